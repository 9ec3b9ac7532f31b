// VGraphX::G3D: a small wire-frame model, points in space joined by edges,
// turned about the three axes in whole degrees, moved, scaled, and drawn in
// perspective onto any GraphX surface.
//
// The model draws in its drawing colour and erases by drawing the same
// figure in its erasing colour. Its vertices (n x 3) and edges (m x 2) live
// in matrices; the sines and cosines come from the tool library's degree
// tables.
#pragma once

#include "VTools/VMatrix.h"

#include <cstdint>

namespace VGraphX {

class GraphX;

class G3D
{
public:
    // Copies n vertices (x, y, z, row after row) and m edges (two vertex
    // indices each), starting with no rotation.
    G3D(const int &n, float *vertices, const int &m, int *edges, const int &drawColour,
        const int &eraseColour, const float &xOffset, const float &yOffset,
        const float &zOffset);
    G3D(const G3D &) = delete;
    G3D &operator=(const G3D &) = delete;

    // Draws the edge from vertex a to vertex b; nothing when either is not
    // a vertex of the model or cannot be projected.
    virtual void verbinden(GraphX *surface, const int &a, const int &b, const int &colour) const;
    virtual ~G3D();
    // Every edge, in order, in the given colour.
    virtual void drawAllgemein(GraphX *surface, const int &colour) const;
    virtual void draw(GraphX *surface) const;
    // A circle of radius 1 round each projected vertex.
    virtual void drawVertex(GraphX *surface) const;
    virtual void del(GraphX *surface) const;
    virtual void delVertex(GraphX *surface) const;
    // Turn every vertex about the x, y or z axis. Angles are taken modulo
    // 360, negative ones included.
    virtual void xDrehen(const int &degrees);
    virtual void yDrehen(const int &degrees);
    virtual void zDrehen(const int &degrees);
    // Move the figure: add d to the x, y or z offset.
    virtual void xVerschieben(const float &d);
    virtual void yVerschieben(const float &d);
    virtual void zVerschieben(const float &d);
    // Multiplies every vertex coordinate by f.
    virtual void zoom(const float &f);
    // The number of models alive.
    virtual int &objectCounter() const;
    // The projection scale P and viewer distance D, shared by every model.
    virtual void setPerspective(const int &scale, const int &distance);

    // Vertex i as it is now (after the turns and zooms so far).
    float vertex(int i, int coordinate) const;
    // Where vertex i lands on the screen: (P x / (D + z) + x offset,
    // P y / (D + z) + y offset), truncated toward zero. False for a vertex
    // in the viewer's plane (D + z = 0), one that lands beyond the int range,
    // or an index the model has no vertex for; such a vertex and its edges
    // are not drawn.
    bool project(int i, int &x, int &y) const;

    float xOffset() const { return m_fXOffset; }
    float yOffset() const { return m_fYOffset; }
    float zOffset() const { return m_fZOffset; }

    static int32_t sm_nObjectCounter;
    struct Perspective
    {
        int32_t scale;
        int32_t distance;
    };
    static Perspective sm_perspective;

private:
    // Sets the turn by `degrees` in the plane of axes a and b into the
    // axis's matrix R: R(a,a) = R(b,b) = c, R(a,b) = sign s, R(b,a) = -sign s;
    // then the vertices become vertices x R.
    void turn(VMatrix<float> &rotation, int degrees, int a, int b, int sign);
    void drawVertices(GraphX *surface, int colour) const;

    VMatrix<float> m_vertices;
    VMatrix<int> m_edges;
    VMatrix<float> m_xRotation;
    VMatrix<float> m_yRotation;
    VMatrix<float> m_zRotation;
    int32_t m_nDrawColour;
    int32_t m_nEraseColour;
    float m_fXOffset;
    float m_fYOffset;
    float m_fZOffset;
};

} // namespace VGraphX
