// The application object's contact with its users: the reminder schedule,
// the store and maker links, the e-mails and the introduction slide show.

#include "widgets/App.h"

#include "widgets/HelpDialog.h"
#include "widgets/ReminderDialog.h"
#include "widgets/Resources.h"
#include "widgets/SystemBrowser.h"

#include "data/Informator.h"

#include <QButtonGroup>
#include <QFile>
#include <QSysInfo>
#include <QTimer>

#include <limits>

namespace QVWidgets {

namespace {

const char autoReminderKey[] = "AutoReminder";
const char autoReminderCountKey[] = "AutoReminderCount";
// A value for a mailto: header, percent-encoded as RFC 6068 asks: every
// character outside the unreserved set, so "&", "=" and "#" in a program
// name cannot end the field early.
QByteArray mailtoValue(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}

// How often a window of the program's own looks again whether input is
// still held, in milliseconds.
const int ownWindowRetryMs = 100;

std::function<bool()> &inputHeldTest()
{
    static std::function<bool()> test;
    return test;
}

} // namespace

void App::setRemiderCount(int count)
{
    m_nReminderCount = count;
}

void App::setRemiderDelay(int milliseconds)
{
    m_nReminderDelay = milliseconds;
}

void App::callReminder(int count, ReminderKind kind)
{
    if (kind == RateOrTellReminder)
        kind = isAppStore() ? RateReminder : TellReminder;
    m_eReminderKind = kind;
    m_nReminderCount = count;
    startReminderTimer();
}

void App::callRateReminder(int count)
{
    callReminder(count, RateReminder);
}

void App::callTellReminder(int count)
{
    callReminder(count, TellReminder);
}

void App::slotCallRateReminder()
{
    m_eReminderKind = RateReminder;
    startReminderTimer();
}

void App::slotCallTellReminder()
{
    m_eReminderKind = TellReminder;
    startReminderTimer();
}

void App::startReminderTimer()
{
    QTimer::singleShot(m_nReminderDelay, this,
                       [this] { openOwnWindow(this, [this] { slotCallRateReminderInternal(); }); });
}

void App::slotCallRateReminderInternal()
{
    if (!settingsValue(QLatin1String(autoReminderKey), true).toBool())
        return;
    // A count that is not a number (a hand-edited settings file) starts over.
    bool isNumber = false;
    int count = settingsValue(QLatin1String(autoReminderCountKey), 1).toInt(&isNumber);
    if (!isNumber)
        count = 1;

    // A reminder count of 0 would divide by zero: such a schedule shows
    // nothing but still counts the run. The division is done in 64 bits, so
    // a count of -1 cannot overflow either.
    const bool due = m_nReminderCount != 0 && qint64(count) % qint64(m_nReminderCount) == 0;
    if (due) {
        // Guarded: the active window may close, and take its children with
        // it, while the dialog runs.
        QWidget *parent = QApplication::activeWindow();
        QPointer<ReminderDialog> dialog;
        if (m_eReminderKind == RateReminder)
            dialog = new RateReminderDialog(parent);
        else
            dialog = new TellReminderDialog(parent);
        dialog->exec();
        const int state = dialog ? dialog->state() : int(ReminderDialog::NoAnswer);
        delete dialog;
        if (state == ReminderDialog::NeverAskMeAgain) {
            setSettingsValue(QLatin1String(autoReminderKey), false);
        } else if (state == ReminderDialog::Now) {
            slotRateApp();
            setSettingsValue(QLatin1String(autoReminderKey), false);
        }
    }

    const qint64 next = qint64(count) + 1;
    setSettingsValue(QLatin1String(autoReminderCountKey),
                     next < 0 || next > std::numeric_limits<int>::max() ? 1 : int(next));
}

void App::setAppId(const QString &id) { m_strAppId = id; }
QString App::appId() const { return m_strAppId; }
void App::setFaceBookShareLink(const QString &link) { m_strFaceBookShareLink = link; }
QString App::faceBookShareLink() const { return m_strFaceBookShareLink; }
void App::setTwitterShareLink(const QString &link) { m_strTwitterShareLink = link; }
QString App::twitterShareLink() const { return m_strTwitterShareLink; }

QString App::contactAddress()
{
    return QStringLiteral("contact@velmora.example");
}

QString App::makerSiteUrl()
{
    return QVBexorData::Informator::makerSiteUrl();
}

QString App::appStoreUrl()
{
    // The store page has no counterpart on Linux; like every other site it
    // is our loopback service until a setting names it.
    return QVBexorData::Informator::baseUrl(QStringLiteral("AppStoreUrl"));
}

QString App::storeAppLink(const QString &name, const QString &id)
{
    return appStoreUrl() + QStringLiteral("/app/") + name.toLower() + QLatin1Char('/') + id +
           QStringLiteral("?ls=1&mt=12");
}

QUrl App::rateAppUrl() const
{
    return QUrl(storeAppLink(applicationName(), appId()));
}

QUrl App::moreAppsUrl() const
{
    return QUrl(appStoreUrl() + QStringLiteral("/developer/") + organizationName().toLower());
}

QUrl App::supportPageUrl() const
{
    return QUrl(makerSiteUrl() + QLatin1Char('/'));
}

QString App::systemTag() const
{
    QString tag = QStringLiteral("Linux ") + QSysInfo::productVersion() + QLatin1Char(' ') +
                  currentLanguage() + QLatin1Char(' ');
    if (!isAppStore())
        tag += QLatin1Char('I');
    return tag;
}

QUrl App::contactUsUrl() const
{
    const QString subject = QStringLiteral("Contact (") + applicationName() + QLatin1Char(' ') +
                            applicationVersion() + QStringLiteral(") ") + systemTag();
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(contactAddress(), "@") +
                             "?subject=" + mailtoValue(subject) + "&body=");
}

QUrl App::tellFriendUrl() const
{
    const QString lowerName = applicationName().toLower();
    const QString link =
        isAppStore() ? appStoreUrl() + QLatin1Char('/') + currentLanguageOptimized() +
                           QStringLiteral("app/") + lowerName + QLatin1Char('/') + appId() +
                           QStringLiteral("?ls=1&mt=12")
                     : makerSiteUrl() + QStringLiteral("/apps/") + lowerName + QStringLiteral(".html");
    const QString name = applicationName();
    const QString subject = QStringLiteral("I invite you to take a look at ") + name + QStringLiteral("-App");
    const QString body =
        QStringLiteral("Hi, I invite you to take a look at ") + name + QStringLiteral("-App: ") + link;
    return QUrl::fromEncoded("mailto:?subject=" + mailtoValue(subject) + "&body=" + mailtoValue(body));
}

void App::slotRateApp() { SystemBrowser::open(rateAppUrl()); }
void App::slotShowMoreApps() { SystemBrowser::open(moreAppsUrl()); }
void App::slotSupportPage() { SystemBrowser::open(supportPageUrl()); }
void App::slotContactUs() { SystemBrowser::open(contactUsUrl()); }
void App::slotTellFriend() { SystemBrowser::open(tellFriendUrl()); }

void App::slotShareApp()
{
    QPointer<TellDialog> dialog = new TellDialog(QApplication::activeWindow());
    dialog->exec();
    delete dialog;
}

void App::setIntroductionSlides(const QStringList &slides)
{
    m_listIntroductionSlides = slides;
}

QStringList App::introductionSlides() const
{
    return m_listIntroductionSlides;
}

QStringList App::defaultIntroductionSlides(const QString &languageCode)
{
    Resources::init();
    QString set = languageCode.left(2).toLower();
    if (set.isEmpty() || !QFile::exists(QStringLiteral(":/slides/") + set + QStringLiteral("/slide01.jpg")))
        set = QStringLiteral("en");
    QStringList slides;
    for (int i = 1; i <= 12; ++i)
        slides << QStringLiteral(":/slides/%1/slide%2.jpg").arg(set).arg(i, 2, 10, QLatin1Char('0'));
    return slides;
}

void App::showHelpOnStart()
{
    if (HelpDialog::isShowOnStartAvailable())
        QTimer::singleShot(500, this, [this] { openOwnWindow(this, [this] { slotHelp(); }); });
}

void App::setInputHeldTest(std::function<bool()> held)
{
    inputHeldTest() = std::move(held);
}

void App::openOwnWindow(QObject *context, std::function<void()> open)
{
    const std::function<bool()> &held = inputHeldTest();
    if (!held || !held()) {
        open();
        return;
    }
    // Nothing below the scripting library hears of a run's end: the test is
    // asked again a little later, from whatever event loop runs then.
    QTimer::singleShot(ownWindowRetryMs, context,
                       [context, open = std::move(open)]() mutable { openOwnWindow(context, std::move(open)); });
}

HelpDialog *App::helpDialog() const
{
    return m_pHelpDialog;
}

void App::slotHelp()
{
    // Built once per run with the slides set by then; it belongs to the
    // window that was active, which destroys it. One built before any were
    // set (opened early in start-up) would stay blank for the whole run: it
    // is built again once there are slides.
    if (m_pHelpDialog && m_pHelpDialog->viewArea()->buttonGroup()->buttons().isEmpty()
        && !m_listIntroductionSlides.isEmpty()) {
        if (m_pHelpDialog->isVisible())
            return;
        delete m_pHelpDialog;
    }
    if (!m_pHelpDialog) {
        m_pHelpDialog = new HelpDialog(QApplication::activeWindow());
        for (const QString &slide : qAsConst(m_listIntroductionSlides))
            m_pHelpDialog->addSlide(slide);
    }
    m_pHelpDialog->exec();
}

} // namespace QVWidgets
