/*
 * Gives each test process its own environment. TempHome saves and repoints the home and XDG
 * variables and TempCurrentDir swaps the current folder, both undoing the change when destroyed;
 * ChildSanitizerReports, in address-sanitized builds only, sends child processes' sanitizer logs
 * to a temporary folder that report() lists. FixedClock pins VTools::Clock, and ProgramStyleSheet
 * finds the style sheet through sourcePath().
 */
#include "support/TestSupport.h"

#include "VTools/Clock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace TestSupport {

namespace {
// Both the constructor and the destructor walk only these names, so a variable missing here would
// be neither redirected nor restored.
const char *const homeVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
                                     "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"};
}

TempHome::TempHome()
{
    const QString home = m_dir.path();
    const QMap<QByteArray, QString> folders = {
        {"HOME", home},
        {"XDG_DATA_HOME", home + "/.local/share"},
        {"XDG_CONFIG_HOME", home + "/.config"},
        {"XDG_CACHE_HOME", home + "/.cache"},
        {"XDG_RUNTIME_DIR", home + "/.runtime"},
    };
    for (const char *name : homeVariables) {
        // An unset variable is saved as a null array, which the destructor turns back into
        // unsetting it rather than setting it to an empty value.
        m_saved.insert(name, qgetenv(name));
        const QString folder = folders.value(name);
        QDir().mkpath(folder);
        qputenv(name, QFile::encodeName(folder));
    }
    // Owner-only access, as the XDG base directory rules require of a runtime folder.
    QFile::setPermissions(folders.value("XDG_RUNTIME_DIR"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TempHome::~TempHome()
{
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
        if (it.value().isNull())
            qunsetenv(it.key().constData());
        else
            qputenv(it.key().constData(), it.value());
    }
}

TempCurrentDir::TempCurrentDir()
    : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

TempCurrentDir::~TempCurrentDir()
{
    QDir::setCurrent(m_previous);
}

#if defined(__SANITIZE_ADDRESS__)
#define ORVANTA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANTA_SANITIZED 1
#endif
#endif

ChildSanitizerReports::ChildSanitizerReports()
{
#ifdef ORVANTA_SANITIZED
    // This process has read its options already; only children see the change.
    const QByteArray logPath = "log_path=" + QFile::encodeName(m_dir.path() + "/report");
    // Sanitizer options are colon-separated, so any options already set are kept and log_path is
    // appended after them.
    for (const char *name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const QByteArray options = qgetenv(name);
        qputenv(name, options.isEmpty() ? logPath : options + ':' + logPath);
    }
#endif
}

int ChildSanitizerReports::report() const
{
    int count = 0;
    // Every file in the folder counts as one report; sorting by name keeps the printed order
    // stable.
    const QFileInfoList files = QDir(m_dir.path()).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        ++count;
        std::fprintf(stderr, "FAIL: sanitizer report of a child process (%s):\n%s\n",
                     qPrintable(file.fileName()), readFile(file.filePath()).constData());
    }
    return count;
}

FixedClock::FixedClock(const QDateTime &moment)
{
    set(moment);
}

FixedClock::~FixedClock()
{
    VTools::Clock::setFixed(QDateTime());
}

void FixedClock::set(const QDateTime &moment)
{
    VTools::Clock::setFixed(moment);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // False when the file cannot be opened or when fewer bytes were written than given.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

ProgramStyleSheet::ProgramStyleSheet()
{
    const QByteArray bytes = readFile(sourcePath(QStringLiteral("resources/shell/OVStyle/simple.qss")));
    if (bytes.isEmpty())
        return;
    // As start-up reads it: Latin-1, pictures named from the resources.
    QString text = QString::fromLatin1(bytes);
    // For example "../OVStyle/x.png" becomes ":/OVStyle/x.png", a path inside the compiled Qt
    // resources.
    text.replace(QLatin1String("../OVStyle/"), QLatin1String(":/OVStyle/"));
    qApp->setStyleSheet(text);
    // Recorded so that the destructor clears only a sheet this guard set.
    m_bSet = true;
}

ProgramStyleSheet::~ProgramStyleSheet()
{
    if (m_bSet)
        qApp->setStyleSheet(QString());
}

QString sourcePath(const QString &relative)
{
    QString root = qEnvironmentVariable("ORVANTA_SOURCE_DIR");
    // The environment variable wins; the build-time ORVANTA_SOURCE_DIR is only the fallback.
    if (root.isEmpty())
        root = QStringLiteral(ORVANTA_SOURCE_DIR);
    return root + QLatin1Char('/') + relative;
}

} // namespace TestSupport
