/*
 * Recognises the mail portal's three login inputs by their first CSS class through isInputOfClass,
 * and builds the login, profile and address-book addresses from the "MailPortalUrl" setting.
 */
#include "app/web/WebPortalMailRu.h"

namespace QVWeb {

WebPortalMailRu::WebPortalMailRu(QWidget *parent)
    : WebPortalSocial(parent)
{
}

bool WebPortalMailRu::isLoginField(const QWebElement &element) const
{
    return isInputOfClass(element, QStringLiteral("mailbox__login__field"));
}

bool WebPortalMailRu::isPasswordField(const QWebElement &element) const
{
    return isInputOfClass(element, QStringLiteral("mailbox__password__field"));
}

bool WebPortalMailRu::isSubmitButton(const QWebElement &element) const
{
    // The submit control must be an input too; a button element carrying this class does not
    // match.
    return isInputOfClass(element, QStringLiteral("mailbox__submit__button"));
}

QString WebPortalMailRu::pageLink() const
{
    return siteUrl() + QLatin1Char('/');
}

QString WebPortalMailRu::profileLink() const
{
    return siteUrl() + QStringLiteral("/my/userinfo");
}

QString WebPortalMailRu::contactsLink() const
{
    return siteUrl() + QStringLiteral("/cgi-bin/addressbook");
}

// With no trailing slash from siteSetting, the paths appended above each start a new segment.
QString WebPortalMailRu::siteUrl()
{
    return siteSetting(QStringLiteral("MailPortalUrl"));
}

} // namespace QVWeb
