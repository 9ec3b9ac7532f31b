// QVBexorView::guarded: the fence between the chart's event handlers and
// slots and the code they run.
//
// Quote access through an empty reader handle throws VTools::Error, and an
// indicator may throw from its computation; no exception may cross a Qt
// event handler, slot or paint event, so each of them runs its work through
// guarded(), which reports a failure to the warning output and goes on.
#pragma once

#include "VTools/Error.h"

#include <QDebug>

#include <exception>

namespace QVBexorView {

template<typename Step>
void guarded(const char *where, Step step)
{
    try {
        step();
    } catch (const VTools::Error &error) {
        qWarning() << "Chart:" << where << "failed:" << error.message().c_str();
    } catch (const std::exception &error) {
        qWarning() << "Chart:" << where << "failed:" << error.what();
    } catch (...) {
        qWarning() << "Chart:" << where << "failed";
    }
}

} // namespace QVBexorView
