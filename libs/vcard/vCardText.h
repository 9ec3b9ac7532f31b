// Text helpers shared by the vCard writers and readers.
//
// The two versions escape values differently. In 3.0 a backslash escapes
// itself, ";", "," and a line break ("\n"). In 2.1 only "\;" is an escape,
// for a ";" inside one part of a compound value; every other backslash is
// plain text (a Windows path stays as it is), and a value with a line break
// is written quoted-printable, the only way 2.1 carries one.
#pragma once

#include "vcard/vCardParam.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vCardText {

// A name or parameter text in upper case, as UTF-8 bytes. A line break
// becomes "?": a name or parameter cannot escape it, and it would otherwise
// start a content line of its own.
QByteArray upperUtf8(const QString &text);

// True when the parameters say ENCODING=QUOTED-PRINTABLE, or hold the bare
// word QUOTED-PRINTABLE that 2.1 allows (in any case).
bool isQuotedPrintable(const QList<vCardParam> &params);

// True when 2.1 can write these values only quoted-printable: one holds a
// line break, or one before the last ends in a backslash, which would
// otherwise escape the ";" after it.
bool needsQuotedPrintable(const QStringList &values);

// The values of a content line, each escaped as the version defines it and
// joined by ";", as UTF-8 bytes. quotedPrintable (2.1 only) also encodes
// "=", line breaks and a backslash before a ";" as =XX; each line break
// becomes =0D=0A.
QByteArray escapedValues(const QStringList &values, vCardVersion version,
                         bool quotedPrintable = false);

// The values of a content line's value text: split at every ";" that is not
// escaped, each value unescaped as the version defines it. quotedPrintable
// (2.1 only) then decodes =XX bytes as UTF-8, with CR LF read as one line
// break and a lone CR as one too; decoded blanks are read as the blanks
// of any line are: tabs as blanks, a run as one, none at the line's end.
QStringList unescapedValues(const QString &text, vCardVersion version,
                            bool quotedPrintable = false);

} // namespace vCardText
