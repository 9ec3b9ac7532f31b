// The mail portal: its login form is recognised by the first CSS class of
// its three inputs. The portal's address is the setting "MailPortalUrl".
#pragma once

#include "app/web/WebPortalBase.h"

namespace QVWeb {

class WebPortalMailRu : public WebPortalSocial
{
    Q_OBJECT

public:
    explicit WebPortalMailRu(QWidget *parent = nullptr);

    bool isLoginField(const QWebElement &element) const override;
    bool isPasswordField(const QWebElement &element) const override;
    bool isSubmitButton(const QWebElement &element) const override;
    QString pageLink() const override;
    QString profileLink() const override;
    QString contactsLink() const override;

    static QString siteUrl();
};

} // namespace QVWeb
