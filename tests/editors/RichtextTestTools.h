// Small look-ups shared by the rich-text editor's tests: actions by their
// menu text, the list-style combo, the first entry of an OpenDocument zip.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QWidget>
#include <QtEndian>

namespace RichtextTest {

inline QAction *action(QWidget *window, const QString &text)
{
    for (QAction *candidate : window->findChildren<QAction *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

inline QComboBox *styleCombo(QWidget *window)
{
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        if (combo->count() > 0 && combo->itemText(0) == QLatin1String("Standard"))
            return combo;
    }
    return nullptr;
}

// The name and content of a zip's first entry when it is stored without
// compression, as the OpenDocument standard requires of "mimetype";
// empty strings otherwise.
inline QPair<QByteArray, QByteArray> firstStoredZipEntry(const QByteArray &zip)
{
    // Local file header: signature, version, flags, method (offset 8),
    // time, date, crc, compressed size (18), size (22), name length (26),
    // extra length (28), then the name and the data.
    if (zip.size() < 30 || !zip.startsWith("PK\x03\x04"))
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(zip.constData());
    if (qFromLittleEndian<quint16>(bytes + 8) != 0)
        return {};
    const quint32 size = qFromLittleEndian<quint32>(bytes + 18);
    const quint16 nameLength = qFromLittleEndian<quint16>(bytes + 26);
    const quint16 extraLength = qFromLittleEndian<quint16>(bytes + 28);
    const int dataStart = 30 + nameLength + extraLength;
    if (zip.size() < dataStart + int(size))
        return {};
    return {zip.mid(30, nameLength), zip.mid(dataStart, int(size))};
}

} // namespace RichtextTest
