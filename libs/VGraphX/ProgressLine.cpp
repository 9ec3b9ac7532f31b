#include "VGraphX/ProgressLine.h"

#include <algorithm>
#include <cstdint>

namespace VGraphX {

ProgressLine::ProgressLine(const int &a, const int &b, const int &c, const int &d, const int &e)
    : m_nA(a), m_nB(b), m_nC(c), m_nD(d), m_nE(e)
{
}

void ProgressLine::progress(const int &p)
{
    if (p < 0)
        return;
    if (p > m_nProgress)
        m_nProgress = std::min(p, 100);
}

void ProgressLine::progressRel(const int &d)
{
    if (d < 0)
        return;
    // In 64 bits, so that a huge step cannot wrap round.
    m_nProgress = int(std::clamp<int64_t>(int64_t(m_nProgress) + d, 0, 100));
}

} // namespace VGraphX
