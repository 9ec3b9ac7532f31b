// QVBexorData::SymbolCheck: the one gate a symbol passes before it names a file.
//
// Symbols come from the user, from imported files and from service replies,
// and each becomes a file name in the storage folder ("AAPL" -> "AAPL.csv").
// A symbol that could leave that folder or make an odd file name is refused
// here, with a reason the caller can show.
#pragma once

#include <QString>

namespace QVBexorData {

class SymbolCheck
{
public:
    static constexpr int MaxFileNameBytes = 255;

    // True when `symbol` may name a stored file. Refused: the empty symbol,
    // "/" and "\\", NUL and other control characters, a leading "." (which
    // also covers "." and ".."), and a symbol whose file name would be longer
    // than MaxFileNameBytes. On refusal `reason` gets a sentence for the user.
    static bool isValid(const QString &symbol, QString *reason = nullptr);

    // The stored file of `symbol` in `folder` (which ends with "/"): the
    // symbol in upper case and ".csv". Empty when the symbol is refused.
    static QString storageFile(const QString &folder, const QString &symbol);

    // Outside text as a refusal quotes it (a symbol here; a ticker or a
    // price in the imports): whole when it has at most ExcerptLength
    // characters, otherwise its first ExcerptLength, cut with an ellipsis, and
    // its length. A line of ten megabytes in an import file would otherwise
    // make a message of ten megabytes, and a warning box that fills the
    // screen.
    static constexpr int ExcerptLength = 40;
    static QString excerpt(const QString &text);
};

} // namespace QVBexorData
