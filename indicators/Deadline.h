// QVBexorView::Deadline: how a long computation learns that the script it
// runs for has had its time.
//
// A script may hand the series operations and the built-in indicators a
// million values and a period of half a million. Window sums that keep
// their last bits then take minutes, and no clock interrupts a call into
// the program. So every loop whose work grows with the values times the
// period counts its work (Meter, pieces()) and, every few milliseconds of
// it, calls check(). check() asks the hook that the scripting library
// installs; when the hook says that the script call under way has used up
// its time, check() throws Deadline::Passed, which the fence around that
// call reports as a script that ran too long.
//
// Without a hook, on any thread but the scripts' own, and outside a
// script's call, the hook says no: the chart, the browser's filters and
// the calibrator compute to the end as before. A computation stopped so
// leaves its results unfinished; only the call that asked for them is
// under way, and it ends with the exception.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <exception>

namespace QVBexorView {

class Deadline
{
public:
    Deadline() = delete;

    class Passed : public std::exception
    {
    public:
        const char *what() const noexcept override;
    };

    // True when the work under way must stop now. Called from any thread.
    using Hook = bool (*)();
    // Replaces the hook; null takes it away.
    static void install(Hook hook);

    // Throws Passed when the hook says so.
    static void check();

    // About how many operations on one value each (an addition, a
    // comparison) run between two checks: a few milliseconds' worth.
    static constexpr qint64 Step = qint64(1) << 22;

    // Counts work and checks once per Step of it.
    class Meter
    {
    public:
        void add(qint64 work)
        {
            m_work += work;
            if (m_work >= Step) {
                m_work = 0;
                check();
            }
        }

    private:
        qint64 m_work = 0;
    };

    // Runs work(from, to) over the places first ... end - 1 in pieces of
    // about Step operations, where one place costs `cost`, and checks after
    // each piece but the last. Every piece but the last holds a whole
    // multiple of `align` places, so that vector loops over blocks of that
    // many places leave nothing over inside the series.
    template<typename Work>
    static void pieces(int first, int end, qint64 cost, int align, Work &&work)
    {
        const qint64 places = std::max<qint64>(1, Step / std::max<qint64>(cost, 1));
        const qint64 piece = std::max<qint64>(align, places / align * align);
        for (int from = first; from < end;) {
            const int to = int(std::min<qint64>(end, from + piece));
            work(from, to);
            from = to;
            if (from < end)
                check();
        }
    }
};

} // namespace QVBexorView
