// A settings file: the bytes are the program's INI settings file
// (settings.plist), opened as the application object opens it and installed
// in the settings store (VTools::SettingsStore), through which the program
// reads and writes every setting.
//
// Must hold on any file: reading any key works; when the program then stores
// a setting, the file afterwards reads back that setting with the value
// written, and every other setting with the value it had before (a setting
// the program writes never costs the user the others). A key of the file
// that the settings object looks up as a written one (its separators doubled
// or at its ends) is that setting, and reads the written value.
#include "common/FuzzSupport.h"

#include "data/Informator.h"

#include "VTools/SettingsFormat.h"
#include "VTools/SettingsStore.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

using VTools::SettingsStore;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

namespace {

// A value's type and content, compared exactly (a NaN equals itself here).
QByteArray form(const QVariant &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// A key as the settings object looks it up: separators run together and
// stripped at both ends, so "Orvanta2/Width//" in a file is "Orvanta2/Width".
QString lookedUp(QString key)
{
    while (key.contains(QLatin1String("//")))
        key.replace(QLatin1String("//"), QLatin1String("/"));
    while (key.startsWith(QLatin1Char('/')))
        key.remove(0, 1);
    while (key.endsWith(QLatin1Char('/')))
        key.chop(1);
    return key;
}

QMap<QString, QByteArray> everything(QSettings &settings)
{
    QMap<QString, QByteArray> values;
    for (const QString &key : settings.allKeys())
        values.insert(key, form(settings.value(key)));
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Qt keeps what it read of a settings file by name and only rereads a
    // file whose size or time changed, so every input gets a name of its own.
    static int run = 0;
    const QString path = QFileInfo(SettingsStore::filePath()).absolutePath()
                         + QStringLiteral("/settings-%1.plist").arg(++run);
    Fuzz::writeFile(path, Fuzz::bytes(data, size));

    QMap<QString, QByteArray> before;
    {
        QSettings settings(path, VTools::SettingsFormat::format());
        SettingsStore::install(&settings);
        before = everything(settings);
        for (const char *key : {"QuotesServiceUrl", "Language", "Width", "FullScreen",
                                "TransparencyParameters/ContextMenus"})
            SettingsStore::value(QLatin1String(key), 0);
        QVBexorData::Informator::quotesServiceUrl();

        SettingsStore::setValue(QStringLiteral("Width"), 917);
        SettingsStore::setValue(QStringLiteral("Notes/Last"), QStringLiteral("a=b; c\\d \"e\""));
        settings.sync();
        SettingsStore::install(nullptr);
    }

    // Read back by the toolkit's own INI reader, not the store's.
    QSettings reread(path, QSettings::IniFormat);
    const QMap<QString, QByteArray> after = everything(reread);
    QMap<QString, QByteArray> expected = before;
    const QList<QPair<QString, QByteArray>> written = {
        {SettingsStore::fullKey(QStringLiteral("Width")), form(917)},
        {SettingsStore::fullKey(QStringLiteral("Notes/Last")), form(QStringLiteral("a=b; c\\d \"e\""))}};
    for (const auto &setting : written) {
        expected.insert(setting.first, setting.second);
        // A key of the file that is looked up as a written one is that
        // setting, spelt another way: it reads the written value too.
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (lookedUp(it.key()) == setting.first)
                it.value() = setting.second;
        }
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // Numbers come back as text: compare what a reader of the key gets.
        const QVariant value = reread.value(it.key());
        QVariant wanted;
        QDataStream stream(it.value());
        stream >> wanted;
        const bool same = it.value() == after.value(it.key())
                          || (wanted.type() == QVariant::Int && value.toInt() == wanted.toInt()
                              && value.toString() == wanted.toString());
        FUZZ_CHECK(same, QStringLiteral("the setting \"%1\" was %2, reads back %3 (status %4)\n%5")
                             .arg(it.key(), wanted.toString(), value.toString())
                             .arg(reread.status())
                             .arg(QString::fromLatin1(Fuzz::readFile(path))));
    }
    QFile::remove(path);
    return 0;
}
