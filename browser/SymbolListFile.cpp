#include "browser/SymbolListFile.h"

#include "data/SymbolCheck.h"

#include "VTools/WholeFile.h"

#include <QDir>
#include <QFile>

namespace QVBexorBrowser {

QStringList SymbolListFile::parse(const QByteArray &bytes)
{
    // A NUL byte does not end the list: the entries after it are the user's
    // symbols all the same, and a list cut there would lose them at the next
    // save. The entry holding it is refused by the symbol check and kept.
    // (QString::fromUtf8 of a QByteArray would itself stop at the NUL.)
    return QString::fromUtf8(bytes.constData(), bytes.size()).split(QLatin1Char(';'));
}

void SymbolListFile::split(const QStringList &entries, QStringList *usable, QStringList *refused)
{
    for (const QString &entry : entries) {
        if (entry.isEmpty())
            continue;
        if (QVBexorData::SymbolCheck::isValid(entry))
            usable->append(entry);
        else
            refused->append(entry);
    }
}

QString SymbolListFile::printable(const QString &entry)
{
    QString text;
    for (const QChar c : entry) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            text += QStringLiteral("\\x") + QString::number(c.unicode(), 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else
            text += c;
    }
    return QLatin1Char('"') + text + QLatin1Char('"');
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
    QString why;
    if (VTools::WholeFile::write(path, format(symbols), &why))
        return true;
    if (error)
        *error = tr("The symbol list %1 could not be written: %2").arg(QDir::toNativeSeparators(path), why);
    return false;
}

} // namespace QVBexorBrowser
