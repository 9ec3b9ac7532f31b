// QVBexorView::RSI: the Relative Strength Index of the closes, 0 to 100,
// with Wilder's smoothing, drawn on a fixed scale between two level lines.
//
// The RSI also replays a fixed trading rule on its values (simulate) and
// searches periods and level pairs for it, writing the profitable ones of
// one symbol to a report (calibrate). The rule buys when the RSI rises
// above the low level after having been at or below it, and sells when it
// falls below the high level after having been at or above it. The report is
// "Calibrator/RSI_<symbol>_<bars>.csv"; when it cannot be written (a symbol
// that may not name a file, no series, a folder or disk that refuses it)
// calibrate() says so through calibrationFailed() and calibrationError() and
// returns, so the caller's completion report still follows.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class RSI : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit RSI(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

    // The trades of the rule over the RSI values of the last `bars` bars,
    // with the levels `low` and `high`, in the order they were closed; a
    // position still open at the end is not reported. A `period` other than
    // the Period parameter becomes the parameter and the RSI is computed
    // again. The window starts no earlier than the first RSI value.
    QVector<QVBexorView::BayAndSale> simulate(int bars, int period, int low, int high) override;

    // Runs the rule for every period 2 to 99 and every level pair at least
    // 33 apart over the last `bars` bars, emitting progress(period) once per
    // period, and writes each pair whose mean profit per held bar exceeds
    // 0.3 % to the report (a row equal in that profit to the row before it
    // is left out). `unused` is not read. Leaves Period at 99.
    void calibrate(int bars, int unused) override;

    // What a rule's trades made over the closes: the trades, the bars held in
    // all, the summed profit in percent of each sale's close, and that sum
    // per bar held (NaN without a trade).
    struct TradeSummary
    {
        int trades = 0;
        int days = 0;
        float total = 0.0f;
        float dayProfit = 0.0f;
    };
    static TradeSummary summarize(const QVector<float> &closes, const QVector<BayAndSale> &trades);
    // Whether a pair with `dayProfit` gets a report row after a row with
    // `last` (0 before the first row): above 0.3 and not equal to `last`.
    static bool isReported(float dayProfit, float last);
    // One report row, without its line end.
    static QString reportRow(int period, int low, int high, const TradeSummary &summary);

    // The report of a calibration over `bars` bars of `symbol`.
    static QString reportPath(const QString &folder, const QString &symbol, int bars);
    // The first line of every report.
    static QString reportHeader();

    // Why the last calibration wrote no report; empty after one that did.
    QString calibrationError() const { return m_strCalibrationError; }

signals:
    // The last calibration could not write its report, for `reason`.
    void calibrationFailed(const QString &reason);

public slots:
    void init() override;
    void start() override;
    void deinit() override;

private:
    void failCalibration(const QString &reason);

    QString m_strCalibrationError;
};

} // namespace QVBexorView
