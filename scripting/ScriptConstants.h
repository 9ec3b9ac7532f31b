// The constant objects of a script indicator's engine: the globals
// "DrawStyle", "PenStyle", "BrushStyle" and "Image".
//
// Each name is both a read-only property and an argument-less slot, so a
// script may write PenStyle.DashLine or PenStyle.dashLine(). The pen and
// brush values are the toolkit's own, taken from its enums, so that the
// Painter hands them on unchanged; the draw styles are those of a buffer.
#pragma once

#include "chart/Buffer.h"
#include "scripting/ScriptRun.h"

#include <QObject>
#include <QString>

namespace QVBexorView {

// The draw styles of an indicator buffer, for setBufferDrawStyle().
class DrawStyle : public ScriptObject
{
    Q_OBJECT
    ORVANTA_SCRIPT_OWN_DISPATCH(DrawStyle)
    Q_PROPERTY(int LINE READ line CONSTANT)
    Q_PROPERTY(int POINTS READ points CONSTANT)
    Q_PROPERTY(int HISTOGRAM READ histogram CONSTANT)

public:
    explicit DrawStyle(QObject *parent = nullptr) : ScriptObject(parent) {}

public slots:
    int line() const { return Buffer::Line; }
    int histogram() const { return Buffer::Histogram; }
    int points() const { return Buffer::Points; }
};

// The toolkit's pen styles, for Painter.setPenStyle() and Painter.setPen().
class PenStyle : public ScriptObject
{
    Q_OBJECT
    ORVANTA_SCRIPT_OWN_DISPATCH(PenStyle)
    Q_PROPERTY(int NoPen READ noPen CONSTANT)
    Q_PROPERTY(int SolidLine READ solidLine CONSTANT)
    Q_PROPERTY(int DashLine READ dashLine CONSTANT)
    Q_PROPERTY(int DotLine READ dotLine CONSTANT)
    Q_PROPERTY(int DashDotLine READ dashDotLine CONSTANT)
    Q_PROPERTY(int DashDotDotLine READ dashDotDotLine CONSTANT)
    Q_PROPERTY(int CustomDashLine READ customDashLine CONSTANT)

public:
    explicit PenStyle(QObject *parent = nullptr) : ScriptObject(parent) {}

public slots:
    int noPen() const { return Qt::NoPen; }
    int solidLine() const { return Qt::SolidLine; }
    int dashLine() const { return Qt::DashLine; }
    int dotLine() const { return Qt::DotLine; }
    int dashDotLine() const { return Qt::DashDotLine; }
    int dashDotDotLine() const { return Qt::DashDotDotLine; }
    int customDashLine() const { return Qt::CustomDashLine; }
};

// The toolkit's brush styles, for Painter.setBrushStyle() and Painter.setBrush().
class BrushStyle : public ScriptObject
{
    Q_OBJECT
    ORVANTA_SCRIPT_OWN_DISPATCH(BrushStyle)
    Q_PROPERTY(int NoBrush READ noBrush CONSTANT)
    Q_PROPERTY(int SolidPattern READ solidPattern CONSTANT)
    Q_PROPERTY(int Dense1Pattern READ dense1Pattern CONSTANT)
    Q_PROPERTY(int Dense2Pattern READ dense2Pattern CONSTANT)
    Q_PROPERTY(int Dense3Pattern READ dense3Pattern CONSTANT)
    Q_PROPERTY(int Dense4Pattern READ dense4Pattern CONSTANT)
    Q_PROPERTY(int Dense5Pattern READ dense5Pattern CONSTANT)
    Q_PROPERTY(int Dense6Pattern READ dense6Pattern CONSTANT)
    Q_PROPERTY(int Dense7Pattern READ dense7Pattern CONSTANT)
    Q_PROPERTY(int HorPattern READ horPattern CONSTANT)
    Q_PROPERTY(int VerPattern READ verPattern CONSTANT)
    Q_PROPERTY(int CrossPattern READ crossPattern CONSTANT)
    Q_PROPERTY(int BDiagPattern READ bDiagPattern CONSTANT)
    Q_PROPERTY(int FDiagPattern READ fDiagPattern CONSTANT)
    Q_PROPERTY(int DiagCrossPattern READ diagCrossPattern CONSTANT)
    Q_PROPERTY(int LinearGradientPattern READ linearGradientPattern CONSTANT)
    Q_PROPERTY(int ConicalGradientPattern READ conicalGradientPattern CONSTANT)
    Q_PROPERTY(int RadialGradientPattern READ radialGradientPattern CONSTANT)
    Q_PROPERTY(int TexturePattern READ texturePattern CONSTANT)

public:
    explicit BrushStyle(QObject *parent = nullptr) : ScriptObject(parent) {}

public slots:
    int noBrush() const { return Qt::NoBrush; }
    int solidPattern() const { return Qt::SolidPattern; }
    int dense1Pattern() const { return Qt::Dense1Pattern; }
    int dense2Pattern() const { return Qt::Dense2Pattern; }
    int dense3Pattern() const { return Qt::Dense3Pattern; }
    int dense4Pattern() const { return Qt::Dense4Pattern; }
    int dense5Pattern() const { return Qt::Dense5Pattern; }
    int dense6Pattern() const { return Qt::Dense6Pattern; }
    int dense7Pattern() const { return Qt::Dense7Pattern; }
    int horPattern() const { return Qt::HorPattern; }
    int verPattern() const { return Qt::VerPattern; }
    int crossPattern() const { return Qt::CrossPattern; }
    int bDiagPattern() const { return Qt::BDiagPattern; }
    int fDiagPattern() const { return Qt::FDiagPattern; }
    int diagCrossPattern() const { return Qt::DiagCrossPattern; }
    int linearGradientPattern() const { return Qt::LinearGradientPattern; }
    int conicalGradientPattern() const { return Qt::ConicalGradientPattern; }
    int radialGradientPattern() const { return Qt::RadialGradientPattern; }
    int texturePattern() const { return Qt::TexturePattern; }
};

// Paths of the pictures compiled into the program. The argument is put in
// unchanged; whether such a picture exists is not checked.
class Image : public ScriptObject
{
    Q_OBJECT
    ORVANTA_SCRIPT_OWN_DISPATCH(Image)
    Q_PROPERTY(QString UpTick READ upTick CONSTANT)
    Q_PROPERTY(QString DownTick READ downTick CONSTANT)

public:
    explicit Image(QObject *parent = nullptr) : ScriptObject(parent) {}

public slots:
    QString flag(QString code) const { return QStringLiteral(":/pix/f%1.bmp").arg(code); }
    QString planet(QString name) const { return QStringLiteral(":/pix/planets/%1.png").arg(name); }
    QString zodiac(QString name) const { return QStringLiteral(":/pix/zodiacs/%1.png").arg(name); }
    QString upTick() const { return QStringLiteral(":/pix/UT.png"); }
    QString downTick() const { return QStringLiteral(":/pix/DT.png"); }
};

} // namespace QVBexorView
