// The wire-frame model: turns, moves, zoom and the perspective drawing.

#include "VGraphX/G3D.h"

#include "VGraphX/Convert.h"
#include "VGraphX/GraphX.h"

#include "VTools/Math.h"

#include <climits>

namespace VGraphX {

int32_t G3D::sm_nObjectCounter = 0;
// One projection shared by every model; setPerspective() changes it for all of them at once.
G3D::Perspective G3D::sm_perspective = {20000, 19950};

namespace {

VMatrix<float> identity3()
{
    VMatrix<float> m(3, 3, 0.0f);
    for (int i = 0; i < 3; ++i)
        m(i, i) = 1.0f;
    return m;
}

} // namespace

// The vertex array is read as n rows of x, y, z and the edge array as m rows of two vertex
// indices; each rotation starts as the identity.
G3D::G3D(const int &n, float *vertices, const int &m, int *edges, const int &drawColour,
         const int &eraseColour, const float &xOffset, const float &yOffset,
         const float &zOffset)
    : m_vertices(vertices, n, 3)
    , m_edges(edges, m, 2)
    , m_xRotation(identity3())
    , m_yRotation(identity3())
    , m_zRotation(identity3())
    , m_nDrawColour(drawColour)
    , m_nEraseColour(eraseColour)
    , m_fXOffset(xOffset)
    , m_fYOffset(yOffset)
    , m_fZOffset(zOffset)
{
    ++sm_nObjectCounter;
}

G3D::~G3D()
{
    --sm_nObjectCounter;
}

// Projects as x = scale * vx / (distance + vz) + xOffset, and likewise for y. With the defaults, a
// vertex (100, 0, 50) has depth 20000, so x = 100 + xOffset. Returns false for an index out of
// range, a depth of 0 or a result outside int, and then leaves x and y unchanged.
bool G3D::project(int i, int &x, int &y) const
{
    if (i < 0 || i >= m_vertices.nrows())
        return false;
    const float p = float(sm_perspective.scale);
    const float depth = float(sm_perspective.distance) + m_vertices(i, 2);
    if (depth == 0.0f)
        return false;
    const int sx = truncOrLowest(double(p * m_vertices(i, 0) / depth + m_fXOffset));
    const int sy = truncOrLowest(double(p * m_vertices(i, 1) / depth + m_fYOffset));
    // The lowest integer marks a point no int can hold.
    if (sx == INT_MIN || sy == INT_MIN)
        return false;
    x = sx;
    y = sy;
    return true;
}

void G3D::verbinden(GraphX *surface, const int &a, const int &b, const int &colour) const
{
    int ax, ay, bx, by;
    if (project(a, ax, ay) && project(b, bx, by))
        surface->line(ax, ay, bx, by, colour);
}

// An edge whose ends do not both project is skipped, not clipped.
void G3D::drawAllgemein(GraphX *surface, const int &colour) const
{
    for (int j = 0; j < m_edges.nrows(); ++j)
        verbinden(surface, m_edges(j, 0), m_edges(j, 1), colour);
}

void G3D::draw(GraphX *surface) const
{
    drawAllgemein(surface, m_nDrawColour);
}

// Erasing repaints the present geometry in the erase colour, so it must come before a turn, move
// or zoom to cover what draw() left.
void G3D::del(GraphX *surface) const
{
    drawAllgemein(surface, m_nEraseColour);
}

void G3D::drawVertices(GraphX *surface, int colour) const
{
    for (int i = 0; i < m_vertices.nrows(); ++i) {
        int x, y;
        if (project(i, x, y))
            surface->circle(x, y, 1, colour);
    }
}

void G3D::drawVertex(GraphX *surface) const
{
    drawVertices(surface, m_nDrawColour);
}

void G3D::delVertex(GraphX *surface) const
{
    drawVertices(surface, m_nEraseColour);
}

// Only the four entries of plane (a, b) are set, so the rest of each matrix stays identity. The
// vertices themselves are multiplied, so turns accumulate. At 90 degrees c is 0 and s is 1, so
// with sign 1 entry (a, b) becomes 1 and (b, a) becomes -1.
void G3D::turn(VMatrix<float> &rotation, int degrees, int a, int b, int sign)
{
    // The degree tables reduce any whole angle, negative ones included, to
    // 0..359 before they look it up.
    const float c = VTools::Math::cos(degrees);
    const float s = VTools::Math::sin(degrees);
    rotation(a, a) = c;
    rotation(b, b) = c;
    rotation(a, b) = float(sign) * s;
    rotation(b, a) = -float(sign) * s;
    mult(m_vertices, rotation, m_vertices);
}

void G3D::xDrehen(const int &degrees)
{
    turn(m_xRotation, degrees, 1, 2, -1);
}

void G3D::yDrehen(const int &degrees)
{
    turn(m_yRotation, degrees, 0, 2, 1);
}

void G3D::zDrehen(const int &degrees)
{
    turn(m_zRotation, degrees, 0, 1, 1);
}

// Offsets move the projected picture and leave the stored vertices as they are.
void G3D::xVerschieben(const float &d)
{
    m_fXOffset += d;
}

void G3D::yVerschieben(const float &d)
{
    m_fYOffset += d;
}

void G3D::zVerschieben(const float &d)
{
    m_fZOffset += d;
}

void G3D::zoom(const float &f)
{
    scale(m_vertices, f);
}

int &G3D::objectCounter() const
{
    return sm_nObjectCounter;
}

void G3D::setPerspective(const int &scale, const int &distance)
{
    sm_perspective = {scale, distance};
}

float G3D::vertex(int i, int coordinate) const
{
    return m_vertices(i, coordinate);
}

} // namespace VGraphX
