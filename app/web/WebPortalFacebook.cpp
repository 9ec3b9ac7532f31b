/*
 * Recognises the social site's login inputs by tag name and attribute values, and builds its
 * login, profile and friends addresses from the "SocialSiteUrl" setting; the base class tests page
 * elements with the three predicates and loads pageLink() to log in.
 */
#include "app/web/WebPortalFacebook.h"

namespace QVWeb {

WebPortalFacebook::WebPortalFacebook(QWidget *parent)
    : WebPortalSocial(parent)
{
}

bool WebPortalFacebook::isLoginField(const QWebElement &element) const
{
    return element.localName() == QLatin1String("input") &&
           element.attribute(QStringLiteral("name")) == QLatin1String("email");
}

bool WebPortalFacebook::isPasswordField(const QWebElement &element) const
{
    return element.localName() == QLatin1String("input") &&
           element.attribute(QStringLiteral("type")) == QLatin1String("password");
}

bool WebPortalFacebook::isSubmitButton(const QWebElement &element) const
{
    const QString name = element.localName();
    // Both an input and a button count, but only with an explicit type="submit", because a missing
    // attribute reads as an empty string.
    return (name == QLatin1String("input") || name == QLatin1String("button")) &&
           element.attribute(QStringLiteral("type")) == QLatin1String("submit");
}

QString WebPortalFacebook::pageLink() const
{
    return siteUrl() + QLatin1Char('/');
}

QString WebPortalFacebook::profileLink() const
{
    // The profile is the same home page that holds the login form.
    return pageLink();
}

QString WebPortalFacebook::contactsLink() const
{
    return siteUrl() + QStringLiteral("/friends");
}

// siteSetting drops a trailing slash, so appending "/" or "/friends" never doubles it.
QString WebPortalFacebook::siteUrl()
{
    return siteSetting(QStringLiteral("SocialSiteUrl"));
}

} // namespace QVWeb
