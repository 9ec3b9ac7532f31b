/*
 * Builds the e-mail pattern anew on each call, as a QRegExp object.
 */
#include "VTools/RegExps.h"

namespace VTools {

QRegExp RegExps::email()
{
    return QRegExp(QStringLiteral("([a-zA-Z0-9_\\-\\.]+)@([a-zA-Z0-9_.-])+\\.([a-zA-Z]{2,4}|[0-9]{1,3})"),
                   Qt::CaseSensitive, QRegExp::RegExp);
}

} // namespace VTools
