#include "indicators/BuiltinIndicators.h"

#include "chart/IndicatorLayer.h"
#include "chart/IndicatorRegistry.h"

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
