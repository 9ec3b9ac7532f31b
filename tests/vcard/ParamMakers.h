// Short makers of vCard parameters for the vCard tests.
#pragma once

#include "vcard/vCardParam.h"

#include <QMetaType>

using Params = QList<vCardParam>;
// Registers vCardParam with Qt's meta-type system, so QTest data columns and QFETCH can carry a
// single parameter.
Q_DECLARE_METATYPE(vCardParam)

inline vCardParam type(const QString &v)
{
    // Each maker fixes the group and keeps the value as given, so type("home") and bare("home")
    // differ only in group.
    return vCardParam(v, vCardParam::TypeGroup);
}
inline vCardParam bare(const QString &v)
{
    return vCardParam(v, vCardParam::NoGroup);
}
inline vCardParam encoding(const QString &v)
{
    return vCardParam(v, vCardParam::EncodingGroup);
}
inline vCardParam charset(const QString &v)
{
    return vCardParam(v, vCardParam::CharsetGroup);
}
