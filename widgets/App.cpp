/*
 * Implements the application object. The constructor goes in a fixed order, because each step
 * reads what the one before it set: it names the application, fixes the settings format and
 * folder, opens and installs the store, installs the fonts and starts the translations manager.
 * notify sees every event, which lets it track activation and fit date fields and spin boxes as
 * they are polished. The folder, settings and copy methods forward to VTools. The open and save
 * folders start at the work folder and then follow the files the user picks. Two file-scope
 * values, the store flavour and the editor factory, back static methods.
 */
#include "widgets/App.h"

#include "widgets/DateForms.h"
#include "widgets/Fonts.h"
#include "widgets/HelpDialog.h"
#include "widgets/NumberEntry.h"
#include "widgets/TranslationsManager.h"
#include "widgets/platform/App_linux.h"

#include "VTools/SettingsFormat.h"
#include "VTools/SettingsStore.h"
#include "VTools/UserFolders.h"

#include <QAbstractSpinBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QSettings>
#include <QWidget>

namespace QVWidgets {

namespace {
// Not a member, so it is one value for the whole process; false until setAppStore switches it on.
bool storeFlavour = false;
// Empty until setCssEditorFactory is called; slotShowCssEditor tests it before calling it.
std::function<QWidget *()> cssEditorFactory;
} // namespace

App::App(int &argc, char **argv, const QString &organisationName, const QString &applicationName)
    : QApplication(argc, argv)
    , m_strCurrentLanguage(QStringLiteral("en"))
{
    // Relays the platform helper's dockClicked as the application's own signal.
    connect(App_linux::instance(), &App_linux::dockClicked, this, &App::dockClicked);

    // Every folder and key prefix depends on the application name: set it first.
    setOrganizationName(organisationName);
    setApplicationName(applicationName);

    // Both file choosers start at the work folder until a file is opened or saved.
    m_strSaveDirPath = workDirectory();
    m_strOpenDirPath = m_strSaveDirPath;

    // Set before any QSettings exists, so any QSettings built later without a file name is an INI
    // file under the support folder.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, supportDirectory());
    // Parented to the application, so it is destroyed after this destructor has synced it.
    m_pSettings = new QSettings(VTools::SettingsStore::filePath(), VTools::SettingsFormat::format(), this);
    VTools::SettingsStore::install(m_pSettings);

    // Before the first window: every widget takes its font when it is built.
    Fonts::install();

    // The language is chosen once the settings can be read, so that every
    // text built from here on is already in the user's language.
    TranslationsManager::instance();
}

// A dialog that has a parent is deleted with that parent, so deleting it here as well would free
// it twice.
App::~App()
{
    // An introduction built while no window was active has no parent to go with.
    if (m_pHelpDialog && !m_pHelpDialog->parent())
        delete m_pHelpDialog;
    // Written here rather than when the store goes with its parent, where
    // a failure could no longer be told.
    QString error;
    if (!VTools::SettingsFormat::sync(m_pSettings, &error))
        qWarning("The settings could not be saved: %s", qPrintable(error));
    // Uninstalled because the QSettings object is destroyed with its parent right after this body
    // returns.
    VTools::SettingsStore::install(nullptr);
}

App *App::theApp()
{
    return static_cast<App *>(QCoreApplication::instance());
}

QVariant App::settingsValue(const QString &key, const QVariant &defaultValue) const
{
    return VTools::SettingsStore::value(key, defaultValue);
}

void App::setSettingsValue(const QString &key, const QVariant &value)
{
    VTools::SettingsStore::setValue(key, value);
}

QSettings *App::settings() const
{
    return m_pSettings;
}

void App::setOldSettingsMode(bool on)
{
    VTools::SettingsStore::setOldSettingsMode(on);
}

void App::setCurrentLanguage(const QString &code)
{
    m_strCurrentLanguage = code;
}

QString App::currentLanguage() const
{
    // Makes sure the translations manager exists, and has set the code, before the code is read.
    TranslationsManager::instance();
    return m_strCurrentLanguage;
}

QString App::currentLanguageOptimized() const
{
    const QString code = currentLanguage();
    // Any code that contains "en" gives an empty word: "en_GB" gives "", while "de" gives "de/".
    if (code.contains(QLatin1String("en")))
        return QString();
    return code + QLatin1Char('/');
}

bool App::notify(QObject *receiver, QEvent *event)
{
    // Application activation events reach the application object itself; the flag answers
    // isDeactivated.
    if (event->type() == QEvent::ApplicationDeactivate) {
        m_bDeactivated = true;
        emit applicationDeactivated();
    } else if (event->type() == QEvent::ApplicationActivate) {
        m_bDeactivated = false;
        emit applicationActivated();
    } else if (event->type() == QEvent::Polish || event->type() == QEvent::LanguageChange) {
        // Every date field takes the form of the language shown before it
        // is first seen, and again when the language changes; every spin
        // box of the program reads typed numbers by one rule.
        if (auto *field = qobject_cast<QDateTimeEdit *>(receiver))
            DateForms::fitField(field);
        else if (auto *box = qobject_cast<QAbstractSpinBox *>(receiver); box && event->type() == QEvent::Polish)
            NumberEntry::install(box);
    }
    // Every event is passed on unchanged; the branches above only observe it.
    return QApplication::notify(receiver, event);
}

bool App::isDeactivated() const
{
    return m_bDeactivated;
}

QString App::buildFromDateMacro(const QString &dateMacro)
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Example: "Jan  5 2014" is simplified to "Jan 5 2014", becomes "Jan/5/2014", then "1/5/2014"
    // once the month name is replaced by its number.
    QString text = dateMacro.simplified().replace(QLatin1Char(' '), QLatin1Char('/'));
    for (int i = 0; i < 12; ++i)
        text.replace(QLatin1String(months[i]), QString::number(i + 1));
    return text;
}

QString App::build() const
{
    return buildFromDateMacro(QStringLiteral(__DATE__));
}

QDate App::buildDate() const
{
    // The format takes unpadded numbers, so "1/5/2014" parses; a macro text of any other shape
    // gives an invalid QDate.
    return QDate::fromString(build(), QStringLiteral("M/d/yyyy"));
}

bool App::isAppStore()
{
    return storeFlavour;
}

void App::setAppStore(bool on)
{
    storeFlavour = on;
}

bool App::isChartAutoUpdateOn() const
{
    // The path is relative, so it is looked up in the current working folder on every call.
    return !QFile::exists(QStringLiteral("noautoupdate"));
}

void App::setChartAutoUpdateOn(bool)
{
    // The marker file alone decides.
}

bool App::isSandboxed() const
{
    return m_bSandboxed;
}

void App::setSandboxed(bool on)
{
    m_bSandboxed = on;
}

void App::setProxy()
{
    // The desktop's proxy settings apply as they are.
}

QWidget *App::getWidgetByClassName(const QString &className)
{
    QWidget *found = nullptr;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *topLevel : topLevels) {
        // A match among the top-level windows themselves returns at once.
        if (className == QLatin1String(topLevel->metaObject()->className()))
            return topLevel;
        const QList<QWidget *> children = topLevel->findChildren<QWidget *>();
        for (QWidget *child : children) {
            if (className == QLatin1String(child->metaObject()->className())) {
                // This is overwritten by any later top-level window that also has a match, so the
                // last one wins.
                found = child;
                break;
            }
        }
    }
    return found;
}

bool App::isChildOf(QObject *object, QObject *ancestor) const
{
    if (!object || !ancestor)
        return false;
    // The walk starts at the parent, so an object is never its own ancestor.
    for (QObject *parent = object->parent(); parent; parent = parent->parent()) {
        if (parent == ancestor)
            return true;
    }
    return false;
}

namespace {

void postMouse(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // The event is posted rather than sent, so it is delivered later by the event loop, and Qt
    // takes ownership of it; the global position is worked out now.
    QCoreApplication::postEvent(
        widget, new QMouseEvent(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier));
}

} // namespace

void App::mousePress(QWidget *widget, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (widget)
        postMouse(widget, QEvent::MouseButtonPress, QPoint(x, y), button, buttons);
}

void App::mouseRelease(QWidget *widget, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (widget)
        postMouse(widget, QEvent::MouseButtonRelease, QPoint(x, y), button, buttons);
}

void App::mouseClick(QWidget *widget, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (!widget)
        return;
    // Negative coordinates are resolved here first, because mousePress and mouseRelease use their
    // coordinates literally. A 200×100 widget with (-1, -1) is clicked at (100, 50).
    const QPoint at = calculateMousePosition(widget, x, y);
    mousePress(widget, at.x(), at.y(), button, buttons);
    mouseRelease(widget, at.x(), at.y(), button, buttons);
}

QPoint App::calculateMousePosition(QWidget *widget, int x, int y) const
{
    // Integer halves: a width of 101 gives x = 50.
    return QPoint(x >= 0 ? x : widget->width() / 2, y >= 0 ? y : widget->height() / 2);
}

QString App::bundleIdentifier() const
{
    const QStringList parts = organizationDomain().split(QLatin1Char('.'));
    // "velmora.com" splits into ["velmora", "com"], giving "com.velmora." plus the name; with a
    // domain such as "a.b.c", only "c" and "a" are used.
    return parts.last() + QLatin1Char('.') + parts.first() + QLatin1Char('.') + applicationName();
}

void App::setCssEditorFactory(std::function<QWidget *()> factory)
{
    cssEditorFactory = std::move(factory);
}

void App::slotShowCssEditor()
{
    if (!cssEditorFactory)
        return;
    // A factory that returns null opens nothing.
    if (QWidget *editor = cssEditorFactory())
        editor->show();
}

QString App::workDirectory() { return VTools::UserFolders::workDirectory(); }
QString App::supportDirectory() { return VTools::UserFolders::supportDirectory(); }
QString App::cachesDirectory() { return VTools::UserFolders::cachesDirectory(); }
QString App::picturesDirectory() { return VTools::UserFolders::picturesDirectory(); }
QString App::musicDirectory() { return VTools::UserFolders::musicDirectory(); }
QString App::moviesDirectory() { return VTools::UserFolders::moviesDirectory(); }
QString App::downloadsDirectory() { return VTools::UserFolders::downloadsDirectory(); }

void App::ensureDirExists(const QString &path)
{
    VTools::UserFolders::ensureDirExists(path);
}

bool App::copyTo(const QString &source, const QString &folder, const QString &newName)
{
    return VTools::UserFolders::copyTo(source, folder, newName);
}

bool App::copyToSupportDirectory(const QString &source, const QString &newName)
{
    return copyTo(source, supportDirectory(), newName);
}

QString App::openDirPath() const
{
    return m_strOpenDirPath;
}

QString App::saveDirPath() const
{
    return m_strSaveDirPath;
}

void App::setOpenDirPath(const QString &filePath)
{
    // Keeps only the folder: "/home/u/a.txt" becomes "/home/u". A relative path is resolved
    // against the current folder.
    m_strOpenDirPath = QFileInfo(filePath).absolutePath();
}

void App::setSaveDirPath(const QString &filePath)
{
    m_strSaveDirPath = QFileInfo(filePath).absolutePath();
}

} // namespace QVWidgets
