// QVBexorData::DataUpdater: keeps the stored CSV file of one symbol current.
//
// Every bar series owns one as a child object, asks it to fetch or update its
// symbol and listens to its done(QString): the symbol once the stored file is
// ready, or an empty string when it is not usable.
#pragma once

#include <QObject>
#include <QString>

namespace QVBexorData {

class DataUpdater : public QObject
{
    Q_OBJECT

public:
    explicit DataUpdater(QObject *parent = nullptr);

    // Bring the stored file of `symbol` up to date and report through done().
    // True when an update ran; false when none could run and nothing was emitted.
    virtual bool fetchChartData(const QString &symbol);
    // The same as fetchChartData; the count is not read.
    virtual bool updateChartData(const QString &symbol, int count);

signals:
    void done(QString symbol);
};

} // namespace QVBexorData
