/*
 * Maps each built-in indicator's class name to a function that creates it. make<T> gives one plain
 * function per class, so the table stores ordinary function pointers. table() builds the map once,
 * on its first call, and every later call returns the same map. create() looks up a name and calls
 * its function; names() lists the keys; install() hands create to IndicatorRegistry.
 */
#include "indicators/BuiltinIndicators.h"

#include "chart/IndicatorLayer.h"
#include "chart/IndicatorRegistry.h"

#include "indicators/AC.h"
#include "indicators/AD.h"
#include "indicators/ADX.h"
#include "indicators/Alligator.h"
#include "indicators/AO.h"
#include "indicators/ATR.h"
#include "indicators/Bears.h"
#include "indicators/BollingerBands.h"
#include "indicators/Bulls.h"
#include "indicators/CCI.h"
#include "indicators/CHO.h"
#include "indicators/CHV.h"
#include "indicators/Consolidation.h"
#include "indicators/DeMarker.h"
#include "indicators/DI.h"
#include "indicators/DPO.h"
#include "indicators/EMA.h"
#include "indicators/Envelopes.h"
#include "indicators/Fractals.h"
#include "indicators/FRC.h"
#include "indicators/Gator.h"
#include "indicators/Impuls.h"
#include "indicators/MACD.h"
#include "indicators/Median.h"
#include "indicators/MedianPrice.h"
#include "indicators/MFaI.h"
#include "indicators/MFI.h"
#include "indicators/Momentum.h"
#include "indicators/OBV.h"
#include "indicators/OsMA.h"
#include "indicators/OVPriceChange.h"
#include "indicators/OVPriceChangeBulls.h"
#include "indicators/OVPriceChangeO.h"
#include "indicators/OVVolatility.h"
#include "indicators/OVZelnar.h"
#include "indicators/OVZelnarPR.h"
#include "indicators/ROC.h"
#include "indicators/RSI.h"
#include "indicators/RVI.h"
#include "indicators/SMA.h"
#include "indicators/SMMA.h"
#include "indicators/StdDev.h"
#include "indicators/Stochastic.h"
#include "indicators/Volume.h"
#include "indicators/VROC.h"
#include "indicators/WilliamsBars.h"
#include "indicators/WilliamsPR.h"
#include "indicators/WMA.h"

#include <QHash>

namespace QVBexorView {

namespace {

using Create = IndicatorLayer *(*)();

// Each instantiation uses the default constructor, so the new layer has no parent and the caller
// must delete it.
template<class Indicator>
IndicatorLayer *make()
{
    return new Indicator;
}

const QHash<QString, Create> &table()
{
    // A function-local static is built the first time table() runs, and C++ makes that first build
    // happen only once even across threads. A new indicator needs both its include and an entry
    // here, and the key is the exact, case-sensitive name that create() matches.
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
        {QStringLiteral("ROC"), &make<ROC>},
        {QStringLiteral("Momentum"), &make<Momentum>},
        {QStringLiteral("CCI"), &make<CCI>},
        {QStringLiteral("DeMarker"), &make<DeMarker>},
        {QStringLiteral("StdDev"), &make<StdDev>},
        {QStringLiteral("MedianPrice"), &make<MedianPrice>},
        {QStringLiteral("AO"), &make<AO>},
        {QStringLiteral("AC"), &make<AC>},
        {QStringLiteral("Alligator"), &make<Alligator>},
        {QStringLiteral("Gator"), &make<Gator>},
        {QStringLiteral("Fractals"), &make<Fractals>},
        {QStringLiteral("WilliamsBars"), &make<WilliamsBars>},
        {QStringLiteral("Bears"), &make<Bears>},
        {QStringLiteral("Bulls"), &make<Bulls>},
        {QStringLiteral("WilliamsPR"), &make<WilliamsPR>},
        {QStringLiteral("RVI"), &make<RVI>},
        {QStringLiteral("Stochastic"), &make<Stochastic>},
        {QStringLiteral("Envelopes"), &make<Envelopes>},
        {QStringLiteral("BollingerBands"), &make<BollingerBands>},
        {QStringLiteral("DPO"), &make<DPO>},
        {QStringLiteral("OVVolatility"), &make<OVVolatility>},
        {QStringLiteral("OVZelnar"), &make<OVZelnar>},
        {QStringLiteral("OVZelnarPR"), &make<OVZelnarPR>},
        {QStringLiteral("OVPriceChange"), &make<OVPriceChange>},
        {QStringLiteral("OVPriceChangeO"), &make<OVPriceChangeO>},
        {QStringLiteral("OVPriceChangeBulls"), &make<OVPriceChangeBulls>},
        {QStringLiteral("Consolidation"), &make<Consolidation>},
    };
    return creators;
}

} // namespace

namespace BuiltinIndicators {

QStringList names()
{
    // QHash keys come in no set order, so the list is sorted to keep it the same from run to run.
    QStringList all = table().keys();
    all.sort();
    return all;
}

IndicatorLayer *create(const QString &name)
{
    // QHash::value returns a null pointer for a missing key, so an unknown name gives nullptr
    // without calling anything.
    const Create creator = table().value(name);
    return creator ? creator() : nullptr;
}

void install()
{
    // The registry receives create together with a default-constructed FullNameFunction.
    IndicatorRegistry::install(&create, IndicatorRegistry::FullNameFunction());
}

} // namespace BuiltinIndicators

} // namespace QVBexorView
