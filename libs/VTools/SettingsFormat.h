// VTools::SettingsFormat: the settings file's format, INI text written whole.
//
// The text is the toolkit's INI form, so every store, tool and test reads
// the file as before; what differs is the writing. The toolkit's own INI
// writer renames a file over the old one even when the disk took only part
// of its text, so the settings store (SettingsStore) and the application
// object open the file in format(), whose writer puts the text into the file
// through WholeFile: a write that fails keeps the old file, sets the store's
// status to QSettings::AccessError and leaves the reason in lastError().
//
// The reading is the toolkit's INI reader too, from memory, but a value it
// would decode from its binary stream form ("@Variant(...)") is taken apart
// first by a reader that makes room only for what the bytes can hold: one
// that is damaged is read as the text it was written as, and ends nothing.
#pragma once

#include <QSettings>
#include <QString>

namespace VTools {

class SettingsFormat
{
public:
    // The format to open the settings file in.
    static QSettings::Format format();
    // Writes the changes of `settings` to its file now. False, with the file
    // and the reason in `error`, when they could not be written and the file
    // is as it was.
    static bool sync(QSettings *settings, QString *error = nullptr);
    // Why the last write of a settings file failed; empty after one that
    // succeeded.
    static QString lastError();
};

} // namespace VTools
