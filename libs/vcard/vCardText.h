// Text helpers shared by the vCard writers and readers.
#pragma once

#include "vcard/vCardParam.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vCardText {

// A name or parameter text as upper-case Latin-1 bytes: a character outside
// Latin-1 becomes "?", and so does a line break, which a name or parameter
// cannot escape and which would otherwise start a content line of its own.
QByteArray upperLatin1(const QString &text);

// The values of a content line, each escaped (backslash, ";", a line break
// as "\n", and in 3.0 also ",") and joined by ";", as Latin-1 bytes.
QByteArray escapedValues(const QStringList &values, vCardVersion version);

// The values of a content line's value text: split at every ";" that no
// backslash escapes, each value unescaped.
QStringList unescapedValues(const QString &text);

} // namespace vCardText
