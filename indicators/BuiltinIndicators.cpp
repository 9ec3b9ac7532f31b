#include "indicators/BuiltinIndicators.h"

#include "chart/IndicatorLayer.h"
#include "chart/IndicatorRegistry.h"

#include "indicators/AD.h"
#include "indicators/ADX.h"
#include "indicators/ATR.h"
#include "indicators/CHO.h"
#include "indicators/CHV.h"
#include "indicators/DI.h"
#include "indicators/EMA.h"
#include "indicators/FRC.h"
#include "indicators/Impuls.h"
#include "indicators/MACD.h"
#include "indicators/MFI.h"
#include "indicators/MFaI.h"
#include "indicators/Median.h"
#include "indicators/OBV.h"
#include "indicators/OsMA.h"
#include "indicators/RSI.h"
#include "indicators/SMA.h"
#include "indicators/SMMA.h"
#include "indicators/VROC.h"
#include "indicators/Volume.h"
#include "indicators/WMA.h"

#include <QHash>

namespace QVBexorView {

namespace {

using Create = IndicatorLayer *(*)();

template<class Indicator>
IndicatorLayer *make()
{
    return new Indicator;
}

const QHash<QString, Create> &table()
{
    static const QHash<QString, Create> creators = {
        // Averages, MACD family, volume flow, directional movement.
        {QStringLiteral("AD"), &make<AD>},
        {QStringLiteral("ADX"), &make<ADX>},
        {QStringLiteral("ATR"), &make<ATR>},
        {QStringLiteral("CHO"), &make<CHO>},
        {QStringLiteral("CHV"), &make<CHV>},
        {QStringLiteral("DI"), &make<DI>},
        {QStringLiteral("EMA"), &make<EMA>},
        {QStringLiteral("FRC"), &make<FRC>},
        {QStringLiteral("Impuls"), &make<Impuls>},
        {QStringLiteral("MACD"), &make<MACD>},
        {QStringLiteral("MFI"), &make<MFI>},
        {QStringLiteral("MFaI"), &make<MFaI>},
        {QStringLiteral("Median"), &make<Median>},
        {QStringLiteral("OBV"), &make<OBV>},
        {QStringLiteral("OsMA"), &make<OsMA>},
        {QStringLiteral("RSI"), &make<RSI>},
        {QStringLiteral("SMA"), &make<SMA>},
        {QStringLiteral("SMMA"), &make<SMMA>},
        {QStringLiteral("VROC"), &make<VROC>},
        {QStringLiteral("Volume"), &make<Volume>},
        {QStringLiteral("WMA"), &make<WMA>},

        // Oscillators, Williams, ranges, bands, changes, consolidation.
    };
    return creators;
}

} // namespace

namespace BuiltinIndicators {

QStringList names()
{
    QStringList all = table().keys();
    all.sort();
    return all;
}

IndicatorLayer *create(const QString &name)
{
    const Create creator = table().value(name);
    return creator ? creator() : nullptr;
}

void install()
{
    IndicatorRegistry::install(&create, IndicatorRegistry::FullNameFunction());
}

} // namespace BuiltinIndicators

} // namespace QVBexorView
