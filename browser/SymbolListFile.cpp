#include "browser/SymbolListFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace QVBexorBrowser {

QStringList SymbolListFile::parse(const QByteArray &bytes)
{
    const int end = bytes.indexOf('\0');
    const QByteArray text = end < 0 ? bytes : bytes.left(end);
    return QString::fromUtf8(text).split(QLatin1Char(';'));
}

QByteArray SymbolListFile::format(const QStringList &symbols)
{
    return symbols.join(QLatin1Char(';')).toUtf8();
}

QString SymbolListFile::withExtension(const QString &name)
{
    return name.endsWith(extension()) ? name : name + extension();
}

bool SymbolListFile::read(const QString &path, QStringList *symbols, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("The symbol list %1 cannot be read: %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    *symbols = parse(file.readAll());
    return true;
}

bool SymbolListFile::write(const QString &path, const QStringList &symbols, QString *error)
{
    QSaveFile file(path);
    const QByteArray bytes = format(symbols);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = tr("The symbol list %1 could not be written: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
    file.cancelWriting();
    return false;
}

} // namespace QVBexorBrowser
