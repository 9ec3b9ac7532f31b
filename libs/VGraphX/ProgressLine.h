// VGraphX::ProgressLine: the progress object the image operations accept.
//
// It keeps a percentage within 0..100 that only ever rises, and offers
// drawing hooks that do nothing here; a derived class with a display of its
// own draws the line and reads the five integers it was built with.
#pragma once

namespace VGraphX {

class ProgressLine
{
public:
    ProgressLine(const int &a, const int &b, const int &c, const int &d, const int &e);
    virtual ~ProgressLine() = default;

    virtual void draw() const {}
    virtual void hide() const {}

    // Sets an absolute progress: ignored when negative or not above the
    // current one, capped at 100.
    void progress(const int &p);
    // Advances by d: ignored when negative, capped at 100.
    void progressRel(const int &d);

    int value() const { return m_nProgress; }

protected:
    int m_nProgress = 0;
    int m_nA, m_nB, m_nC, m_nD, m_nE;
};

} // namespace VGraphX
