// The social site: its login form is recognised by the inputs' names and
// types, the way the site's form posts them ("email", a password input, a
// submit input or button); like every portal, only elements that carry a CSS
// class are looked at. The site's address is the setting "SocialSiteUrl".
#pragma once

#include "app/web/WebPortalBase.h"

namespace QVWeb {

class WebPortalFacebook : public WebPortalSocial
{
    Q_OBJECT

public:
    explicit WebPortalFacebook(QWidget *parent = nullptr);

    bool isLoginField(const QWebElement &element) const override;
    bool isPasswordField(const QWebElement &element) const override;
    bool isSubmitButton(const QWebElement &element) const override;
    // The site's home page, which holds the login form.
    QString pageLink() const override;
    QString profileLink() const override;
    // The site's list of friends, "/friends".
    QString contactsLink() const override;

    static QString siteUrl();
};

} // namespace QVWeb
