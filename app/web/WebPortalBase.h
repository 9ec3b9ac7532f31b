// Logging a user into a web portal by driving the portal's own login page.
//
// WebPortalBase loads the portal's page in its view, looks among the page's
// elements for the user-name field, the password field and the submit
// button, fills in the user name and password, clicks the button through
// the page's script engine and watches whether the portal reports a failed
// login. A portal subclass says how its fields are recognised and where its
// pages are; WebPortalSocial adds a portal's profile and contacts pages.
#pragma once

#include "app/web/WebFormDriver.h"

#include <QWebElement>

namespace QVWeb {

class WebPortalBase : public WebFormDriver
{
    Q_OBJECT

public:
    explicit WebPortalBase(QWidget *parent = nullptr);

    void setUserName(const QString &userName) { m_strUserName = userName; }
    void setPassword(const QString &password) { m_strPassword = password; }

    // Loads the login page, fills and submits its form and waits for the
    // answer; true when the answer page loaded without a failure address.
    // Blocks the caller but keeps the event loop turning.
    bool login();
    // Stops the current load and reports done.
    void forceFinish();
    // Writes every element of the current page to the logging category
    // "orvanta.webportal" (off unless turned on), with the values of password
    // fields masked.
    void dumpElements() const;

    virtual bool isLoginField(const QWebElement &element) const = 0;
    virtual bool isPasswordField(const QWebElement &element) const = 0;
    virtual bool isSubmitButton(const QWebElement &element) const = 0;
    virtual QString pageLink() const = 0;
    virtual bool isLoginFailed() const = 0;

protected:
    // True when the element is an <input> whose first CSS class is `cssClass`.
    static bool isInputOfClass(const QWebElement &element, const QString &cssClass);

private:
    struct LoginForm
    {
        QWebElement userName;
        QWebElement password;
        QWebElement submit;
        bool isComplete() const
        {
            return !userName.isNull() && !password.isNull() && !submit.isNull();
        }
    };

    void searchForm(LoginForm &form) const;

    QString m_strUserName;
    QString m_strPassword;
};

class WebPortalSocial : public WebPortalBase
{
    Q_OBJECT

public:
    explicit WebPortalSocial(QWidget *parent = nullptr);

    // Both portals send a rejected login to an address carrying "fail=".
    bool isLoginFailed() const override;

    virtual QString profileLink() const = 0;
    virtual QString contactsLink() const = 0;

    void gotoContacts();
    void gotoProfile();

protected:
    // The base address held in the setting `key`, without a trailing slash;
    // the loopback service when the setting is empty or missing.
    static QString siteSetting(const QString &key);
};

} // namespace QVWeb
