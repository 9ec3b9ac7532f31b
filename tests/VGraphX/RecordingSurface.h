// A pixel surface for the drawing tests that remembers what is drawn.
#pragma once

#include "VGraphX/GraphX.h"

#include <QHash>
#include <QMetaType>
#include <QPair>
#include <QPoint>
#include <QSet>
#include <QStringList>

using Pixels = QSet<QPair<int, int>>;

// A surface that remembers every pixel written, with no edges of its own
// unless it is given a size.
class RecordingSurface : public VGraphX::GraphX
{
public:
    // A negative width means no edges: every point is inside. Once a width is given, both width
    // and height bound the surface to [0, width) × [0, height).
    explicit RecordingSurface(int width = -1, int height = -1) : m_width(width), m_height(height)
    {
    }

    // Although const, it records through the mutable members. Writes outside the edges are neither
    // stored nor counted; writing a pixel again counts again and replaces its colour.
    void putPixel(int x, int y, int colour) const override
    {
        if (!contains(x, y))
            return;
        ++m_writes;
        m_pixels.insert(qMakePair(x, y), colour);
    }
    // A pixel never written reads as colour 0.
    int getPixel(int x, int y) const override
    {
        return contains(x, y) ? m_pixels.value(qMakePair(x, y), 0) : 0;
    }
    bool contains(int x, int y) const override
    {
        return m_width < 0 || (x >= 0 && y >= 0 && x < m_width && y < m_height);
    }

    // The positions written, including those written with colour 0.
    Pixels drawn() const
    {
        Pixels set;
        for (auto it = m_pixels.cbegin(); it != m_pixels.cend(); ++it)
            set.insert(it.key());
        return set;
    }
    const QHash<QPair<int, int>, int> &colours() const { return m_pixels; }
    int writes() const { return m_writes; }
    // Forgets the pixels and the write count; the size stays.
    void clear()
    {
        m_pixels.clear();
        m_writes = 0;
    }

    // Rows of a picture: '#' is colour 1, '.' colour 0, any digit that
    // colour.
    void load(const QStringList &rows)
    {
        for (int y = 0; y < rows.size(); ++y)
            for (int x = 0; x < rows.at(y).size(); ++x) {
                const QChar c = rows.at(y).at(x);
                // Any other character is colour 0 and is not stored. load() neither counts writes
                // nor clips to the edges.
                const int colour = c == '#' ? 1 : c.isDigit() ? c.digitValue() : 0;
                if (colour)
                    m_pixels.insert(qMakePair(x, y), colour);
            }
    }
    // Needs a size: with no edges (width -1) it returns no rows. Colours above 1 print as '0' +
    // colour, a digit only up to 9.
    QStringList picture() const
    {
        QStringList rows;
        for (int y = 0; y < m_height; ++y) {
            QString row;
            for (int x = 0; x < m_width; ++x) {
                const int colour = getPixel(x, y);
                row += colour == 0 ? QChar('.') : colour == 1 ? QChar('#') : QChar('0' + colour);
            }
            rows << row;
        }
        return rows;
    }

private:
    int m_width, m_height;
    mutable QHash<QPair<int, int>, int> m_pixels;
    mutable int m_writes = 0;
};

inline Pixels pixelsOf(const QList<QPoint> &points)
{
    Pixels set;
    for (const QPoint &p : points)
        set.insert(qMakePair(p.x(), p.y()));
    return set;
}

// The eight neighbours of (cx, cy), without the centre itself.
inline Pixels ring(int cx, int cy)
{
    Pixels set;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy)
                set.insert(qMakePair(cx + dx, cy + dy));
    return set;
}

Q_DECLARE_METATYPE(Pixels)
