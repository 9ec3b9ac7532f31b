// QVBexorView::SeriesBridge: how series cross between a script engine and
// the program.
//
// Scripts see a series as a plain script array of numbers, and give one
// back wherever the program takes a series. The engine reads an array only
// element by element, two calls into the engine per element: about a third
// of a millisecond for ten thousand bars, and a typical start() (close(),
// an average of it, the result into a buffer) gives two series back.
//
// The bridge keeps the last few series it turned into arrays, each with a
// pristine array the scripts never see. A series handed out again is a copy
// of its pristine array made inside the engine. An array that comes back
// and is one the bridge handed out is compared with its pristine array,
// inside the engine too; when nothing was changed, the series it was made
// from is taken as it is, sharing its data. Every other array, and every
// changed one, is read element by element. Either way a script holds a
// real array of its own, and what the program gets equals its elements.
// While a debugger watches the engine, arrays coming back are always read
// element by element.
//
// Neither way is longer than MaxSeriesLength. A longer array is not read
// at all: the program gets one value more than the bound, every one 0,
// which the fence of the object called refuses, so that the call is the
// script's error naming the argument, and nothing is computed from a part
// of the script's array. A longer series is not handed to a script at all;
// the call that made it is the script's error. Where the engine builds a
// long array, the memory it needs is asked for first, so that a failure to
// get it is the script's error too and not the end of the program.
// Reading an array element by element looks at the Deadline as it goes, so
// that a script whose time ran out meanwhile is stopped there.
//
// install() registers the bridge as the engine's conversion for
// QVector<float>; it must run before the engine runs any script, so that
// nothing a script does to the built-in objects reaches the bridge.
#pragma once

#include <QObject>
#include <QScriptValue>
#include <QVariant>
#include <QVector>

#include <deque>

class QScriptEngine;

namespace QVBexorView {

class SeriesBridge : public QObject
{
    Q_OBJECT

public:
    // Series shorter than this cross element by element; a copy would not
    // be cheaper.
    static constexpr int MinKeptLength = 256;
    // The longest array read back (a script may give any length) and the
    // longest series handed out: over four thousand years of daily bars,
    // read in about a second even from a sparse array that claims billions
    // of elements, since no clock stops a native call.
    static constexpr quint32 MaxSeriesLength = 1u << 20;

    // The bridge of `engine`, a child of the engine, made and registered on
    // the first call.
    static SeriesBridge *install(QScriptEngine *engine);

    QScriptValue toScript(const QVector<float> &series);
    QVector<float> fromScript(const QScriptValue &value);

private:
    explicit SeriesBridge(QScriptEngine *engine);

    struct Kept
    {
        QVector<float> series;
        QScriptValue pristine;
        std::deque<QScriptValue> handedOut;
    };

    Kept &keep(const QVector<float> &series);
    QScriptValue newArray(const QVector<float> &series);
    static QVector<float> readArray(const QScriptValue &value);

    QScriptEngine *m_pEngine;
    std::deque<Kept> m_kept; // the most recent first
    QScriptValue m_slice;    // the engine's own Array.prototype.slice
    QScriptValue m_same;     // compares two arrays element by element
    QVariantList m_numbers;  // the variants newArray() fills
};

} // namespace QVBexorView
