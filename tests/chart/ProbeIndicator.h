// A stand-in indicator that notes what it could see each time it is
// initialised, and the factory the view tests install: it knows "StubMA"
// and "Probe" and nothing else.
#pragma once

#include "ChartTestSupport.h"

namespace ChartTest {

class Probe : public QVBexorView::IndicatorLayer
{
    Q_OBJECT

public:
    explicit Probe(QObject *parent = nullptr)
        : IndicatorLayer(parent)
    {
        parameters().insert(QStringLiteral("Level"), -50.0f);
        buffer(QStringLiteral("P")).color = Qt::cyan;
    }

    using IndicatorLayer::draw;

    struct Sight
    {
        bool sharedState;
        bool reader;
    };
    QList<Sight> sights;

    // Built-in indicators read the shared state and the bars here (the
    // zoom, the number of bars), so both must be in place.
    void init() override
    {
        sights.append({commonData() != nullptr, !reader().isNull()});
        setLabel(QStringLiteral("Probe(%1)").arg(double(parameters().value(QStringLiteral("Level")))));
    }
    void start() override {}
    void draw(QPainter *) override {}
};

inline void installProbeFactory()
{
    QVBexorView::IndicatorRegistry::install(
        [](const QString &name) -> QVBexorView::IndicatorLayer * {
            if (name == QLatin1String("StubMA"))
                return new StubMA;
            if (name == QLatin1String("Probe"))
                return new Probe;
            return nullptr;
        },
        [](const QString &) { return QString(); });
}

} // namespace ChartTest
