// The user's chart templates on disk; see UserTemplates.h.

#include "chart/UserTemplates.h"

#include "widgets/App.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace QVBexorView {

namespace {

const QLatin1String suffix(".tt");

} // namespace

QString UserTemplates::directory()
{
    const QString folder = QVWidgets::App::supportDirectory() + QStringLiteral("Templates/");
    QVWidgets::App::ensureDirExists(folder);
    return folder;
}

QStringList UserTemplates::names()
{
    QStringList names;
    const QStringList files = QDir(directory()).entryList({QStringLiteral("*.tt")}, QDir::Files, QDir::Unsorted);
    for (const QString &file : files) {
        // The name filter ignores case; the suffix of our own files does not.
        if (file.endsWith(suffix))
            names << normalized(file);
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int order = QString::compare(a, b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

QString UserTemplates::normalized(const QString &name)
{
    // Every trailing suffix goes: a name listed from "x.tt.tt" would
    // otherwise lose one more on its way back to a file, and never be found.
    QString stored = name;
    while (stored.endsWith(suffix))
        stored.chop(suffix.size());
    return stored;
}

QString UserTemplates::checkName(const QString &name)
{
    const QString stored = normalized(name);
    if (stored.isEmpty())
        return tr("Can not create the template without name");
    if (stored.contains(QLatin1Char('/')) || stored.contains(QLatin1Char('\\')) || stored.contains(QLatin1String("..")))
        return tr("A template name can not hold \"/\", \"\\\" or \"..\"");
    for (const QChar c : stored) {
        if (c.category() == QChar::Other_Control)
            return tr("A template name can not hold control characters");
    }
    return QString();
}

QString UserTemplates::filePath(const QString &name)
{
    return directory() + normalized(name) + suffix;
}

bool UserTemplates::remove(const QString &name, QString *error)
{
    const QString refused = checkName(name);
    if (!refused.isEmpty()) {
        if (error)
            *error = refused;
        return false;
    }
    QFile file(filePath(name));
    if (!file.exists() || file.remove())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace QVBexorView
