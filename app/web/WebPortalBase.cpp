/*
 * Logs in to a web portal as one blocking call: it finds the form's fields through CSS classes,
 * fills them in and submits. isSubmitButton, isPasswordField and isLoginField tell which element
 * is which, and isLoginFailed tells whether the portal refused. WebPortalSocial decides a refusal
 * from its address and takes its links from site settings. dumpElements writes the page's elements
 * to the debug log with passwords masked.
 */
#include "app/web/WebPortalBase.h"

#include "VTools/Delay.h"
#include "data/Informator.h"

#include <QLoggingCategory>
#include <QWebFrame>
#include <QWebView>

#include <algorithm>

namespace QVWeb {

Q_LOGGING_CATEGORY(lcWebPortal, "orvanta.webportal", QtWarningMsg)

WebPortalBase::WebPortalBase(QWidget *parent)
    : WebFormDriver(parent)
{
}

bool WebPortalBase::isInputOfClass(const QWebElement &element, const QString &cssClass)
{
    // Only an input's first class counts: with class="field user", "field" matches and "user" does
    // not.
    const QStringList classes = element.classes();
    return element.localName() == QLatin1String("input") && !classes.isEmpty() &&
           classes.first() == cssClass;
}

void WebPortalBase::searchForm(LoginForm &form) const
{
    const QWebElementCollection elements = m_pView->page()->mainFrame()->findAllElements(QStringLiteral("*"));
    for (const QWebElement &element : elements) {
        if (element.classes().isEmpty())
            continue;
        // Later elements overwrite earlier matches, so the last match of each kind in document
        // order wins. Each element is tried as submit button first, then as password field, then
        // as login field.
        if (isSubmitButton(element))
            form.submit = element;
        else if (isPasswordField(element))
            form.password = element;
        else if (isLoginField(element))
            form.userName = element;
    }
}

bool WebPortalBase::login()
{
    // forceFinish may emit done() inside this call. With destroy-on-done set, the deletion then
    // waits until login() returns.
    BlockingCall call(this);
    LoginForm form;
    m_bBusy = true;
    m_bError = false;
    m_pView->load(QUrl(pageLink()));
    VTools::Delay delay;
    m_nProgress = 0;

    // The page is searched after every step, and once more after it has
    // loaded completely: a page that loads within one step must still be
    // searched before giving up.
    bool ended = false;
    for (int step = maxWaitSteps(); step > 0 && !ended; --step) {
        delay.wait(stepMs);
        ended = m_bError || m_nProgress == 100;
        searchForm(form);
        if (form.isComplete()) {
            // Once the fields are found, the rest of the load is not needed: it is stopped and
            // done is reported at once.
            forceFinish();
            break;
        }
    }
    if (!form.isComplete()) {
        // A load that has already ended leaves nothing to stop. Only a load still running at the
        // time-out is stopped and failed.
        if (!ended)
            failTimedOutLoad();
        m_bBusy = false;
        return false;
    }

    form.userName.setAttribute(QStringLiteral("value"), m_strUserName);
    form.password.setAttribute(QStringLiteral("value"), m_strPassword);
    form.submit.evaluateJavaScript(QStringLiteral("this.click()"));

    // Busy has been false since forceFinish, so slotLoadFinished itself reports the next page's
    // end as done or error.
    m_nProgress = 0;
    for (int step = maxWaitSteps(); step > 0; --step) {
        delay.wait(stepMs);
        // The refusal test comes before the error and progress flags, so a refused login stops the
        // load even while the page is still loading.
        if (isLoginFailed()) {
            forceFinish();
            qCDebug(lcWebPortal, "Logged:NO :(");
            return false;
        }
        if (m_bError) {
            qCDebug(lcWebPortal, "Logged:NO :(");
            return false;
        }
        if (m_nProgress == 100) {
            qCDebug(lcWebPortal, "Logged:YES!");
            return true;
        }
    }
    failTimedOutLoad();
    qCDebug(lcWebPortal, "Logged:NO :(");
    return false;
}

void WebPortalBase::forceFinish()
{
    m_bBusy = false;
    // slotLoadFinished ignores the stop's abort, so done is reported here. Clearing error keeps a
    // flag left over from the first page out of the submit polling.
    stopLoading();
    if (!m_bBusy)
        reportDone();
    m_bError = false;
}

void WebPortalBase::dumpElements() const
{
    // A diagnostic for whoever turns the category on; otherwise not worth the walk.
    if (!lcWebPortal().isDebugEnabled())
        return;
    const QWebElementCollection elements = m_pView->page()->mainFrame()->findAllElements(QStringLiteral("*"));

    // A password may show in the markup of its field and of every element
    // around it, typed by the user or filled in by login(): every occurrence
    // is masked, as written and as escaped in markup.
    QStringList secrets;
    auto addSecret = [&secrets](const QString &secret) {
        if (secret.isEmpty())
            return;
        secrets << secret << secret.toHtmlEscaped();
    };
    addSecret(m_strPassword);
    for (QWebElement element : elements) {
        const bool passwordInput = element.localName() == QLatin1String("input") &&
                                   element.attribute(QStringLiteral("type")).toLower() ==
                                       QLatin1String("password");
        // A field's markup value and its live script value can differ once the user has typed into
        // it, so both are masked.
        if (passwordInput || (!element.classes().isEmpty() && isPasswordField(element))) {
            addSecret(element.attribute(QStringLiteral("value")));
            addSecret(element.evaluateJavaScript(QStringLiteral("this.value")).toString());
        }
    }
    // Longest first, so that a secret holding another is masked whole.
    std::sort(secrets.begin(), secrets.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    auto masked = [&secrets](QString text) {
        for (const QString &secret : qAsConst(secrets))
            text.replace(secret, QStringLiteral("********"));
        return text;
    };

    for (const QWebElement &element : elements) {
        qCDebug(lcWebPortal, "----------");
        qCDebug(lcWebPortal).noquote() << "!!!Classes:" << masked(element.classes().join(QLatin1Char(' ')));
        qCDebug(lcWebPortal).noquote() << "!!!LocalName:" << element.localName();
        qCDebug(lcWebPortal).noquote() << "!!!NameSpceUri:" << element.namespaceUri();
        qCDebug(lcWebPortal).noquote() << "!!!Prefix:" << element.prefix();
        qCDebug(lcWebPortal).noquote() << "!!!AttrNames:" << element.attributeNames().join(QLatin1Char(' '));
        qCDebug(lcWebPortal).noquote() << "!!!TagName:" << element.tagName();
        qCDebug(lcWebPortal).noquote() << "!!!ToPlainText:" << masked(element.toPlainText());
        qCDebug(lcWebPortal).noquote() << "!!!ToOuterXml:" << masked(element.toOuterXml());
        qCDebug(lcWebPortal).noquote() << "!!!ToInnerXml:" << masked(element.toInnerXml());
    }
}

WebPortalSocial::WebPortalSocial(QWidget *parent)
    : WebPortalBase(parent)
{
}

bool WebPortalSocial::isLoginFailed() const
{
    // A failed login is recognized only by "fail=" anywhere in the address the view shows.
    return m_pView->url().toString().contains(QLatin1String("fail="));
}

void WebPortalSocial::gotoContacts()
{
    m_pView->load(QUrl(contactsLink()));
}

void WebPortalSocial::gotoProfile()
{
    m_pView->load(QUrl(profileLink()));
}

QString WebPortalSocial::siteSetting(const QString &key)
{
    return QVBexorData::Informator::baseUrl(key);
}

} // namespace QVWeb
