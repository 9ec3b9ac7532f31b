#include "data/DataUpdater.h"

namespace QVBexorData {

DataUpdater::DataUpdater(QObject *parent)
    : QObject(parent)
{
}

bool DataUpdater::fetchChartData(const QString &symbol)
{
    Q_UNUSED(symbol)
    // No history update yet: the history download fills this in.
    return false;
}

bool DataUpdater::updateChartData(const QString &symbol, int count)
{
    Q_UNUSED(count)
    return fetchChartData(symbol);
}

} // namespace QVBexorData
