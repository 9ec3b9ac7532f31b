// The chart library's pictures. A static library's resources are registered
// only when something calls Q_INIT_RESOURCE, so the first use does it.

#include "chart/ChartResources.h"

static void initChartResources()
{
    Q_INIT_RESOURCE(chart);
}

namespace QVBexorView {

namespace {

QImage load(const char *path)
{
    ChartResources::registerResources();
    return QImage(QString::fromLatin1(path));
}

} // namespace

void ChartResources::registerResources()
{
    static const bool registered = (initChartResources(), true);
    Q_UNUSED(registered)
}

const QImage &ChartResources::closeButton()
{
    static const QImage image = load(":/pix/close.png");
    return image;
}

const QImage &ChartResources::marker()
{
    static const QImage image = load(":/pix/marker.png");
    return image;
}

const QImage &ChartResources::indicatorIcon()
{
    static const QImage image = load(":/pix/indicator.bmp");
    return image;
}

const QImage &ChartResources::pointer()
{
    static const QImage image = load(":/pix/pointer.png");
    return image;
}

} // namespace QVBexorView
