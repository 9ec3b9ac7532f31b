// Test fixtures shared by every test executable.
//
// Tests never touch the real home folder or the real clock: TempHome points
// HOME and the XDG folders at a fresh temporary folder, TempCurrentDir runs
// the test in a fresh current folder (marker files and reports are looked up
// there), and FixedClock pins the program's clock.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

// Points HOME, XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME and
// XDG_RUNTIME_DIR at a new temporary folder; restores them when destroyed.
class TempHome
{
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome &) = delete;
    TempHome &operator=(const TempHome &) = delete;

    // The temporary home folder, without a trailing slash.
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QMap<QByteArray, QByteArray> m_saved;
};

// Makes a new temporary folder the current folder; restores the old one.
class TempCurrentDir
{
public:
    TempCurrentDir();
    ~TempCurrentDir();
    TempCurrentDir(const TempCurrentDir &) = delete;
    TempCurrentDir &operator=(const TempCurrentDir &) = delete;

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// In a sanitized build, sends the sanitizer reports of every process the
// test starts (the quotes service, helpers) to files of its own; report()
// prints them. A child's report would otherwise end in a pipe that nobody
// reads, or not at all in a child that is stopped rather than crashed.
// Elsewhere it does nothing.
class ChildSanitizerReports
{
public:
    ChildSanitizerReports();
    ChildSanitizerReports(const ChildSanitizerReports &) = delete;
    ChildSanitizerReports &operator=(const ChildSanitizerReports &) = delete;

    // Prints each report to standard error; the number of reports.
    int report() const;

private:
    QTemporaryDir m_dir;
};

// Pins the program's clock to `moment` for the fixture's lifetime.
class FixedClock
{
public:
    explicit FixedClock(const QDateTime &moment);
    ~FixedClock();
    void set(const QDateTime &moment);
};

// The program's style sheet (resources/shell/OVStyle/simple.qss), set on
// the application as start-up sets it until the guard goes, for tests that
// measure texts as the user sees them: under a style sheet a widget takes
// the application's font instead of a font given to its class.
class ProgramStyleSheet
{
public:
    ProgramStyleSheet();
    ~ProgramStyleSheet();
    ProgramStyleSheet(const ProgramStyleSheet &) = delete;
    ProgramStyleSheet &operator=(const ProgramStyleSheet &) = delete;

    // False when the file could not be read (nothing was set).
    bool isSet() const { return m_bSet; }

private:
    bool m_bSet = false;
};

// Reads a whole file; empty when it cannot be read.
QByteArray readFile(const QString &path);
// Writes a whole file, creating its folder; false on failure.
bool writeFile(const QString &path, const QByteArray &bytes);
// A file of the source tree (tests/..., ../shared/data when present).
QString sourcePath(const QString &relative);

} // namespace TestSupport
