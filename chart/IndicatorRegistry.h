// QVBexorView::IndicatorRegistry: how the chart makes indicators by name.
//
// The chart creates indicators where a name reaches it: a drop from the
// indicator library, a view reading its template, the work area's slots.
// The factory that knows the names lives in a library above the chart, so
// it installs its functions here at start-up; the chart's own tests install
// stubs. Without an installed factory every name is unknown: create gives
// null and fullName an empty text, and callers skip the name.
#pragma once

#include <QString>

#include <functional>

namespace QVBexorView {

class IndicatorLayer;

class IndicatorRegistry
{
public:
    IndicatorRegistry() = delete;

    // A new indicator layer without parent for `name`, owned by the caller;
    // null for a name the factory does not know.
    using CreateFunction = std::function<IndicatorLayer *(const QString &name)>;
    // The display name of `name` ("Relative Strength Index" for "RSI");
    // empty when none is known.
    using FullNameFunction = std::function<QString(const QString &name)>;

    // A new script layer without parent in debug mode, running `code` under
    // the name `name` (an expert's when `expert`); null when none can be made.
    using DebugFunction = std::function<IndicatorLayer *(const QString &code, const QString &name, bool expert)>;

    // Replaces the installed functions; an empty function uninstalls one.
    static void install(CreateFunction create, FullNameFunction fullName);
    // Replaces the installed maker of debugged scripts, which the scripting
    // library puts here; without one a debug request is ignored.
    static void installDebug(DebugFunction debug);

    static IndicatorLayer *create(const QString &name);
    static QString fullName(const QString &name);
    static IndicatorLayer *createDebug(const QString &code, const QString &name, bool expert);

    // Whether `layer` can compute nothing any more: a script indicator whose
    // script failed says so in its property "failed". The work area takes
    // no such layer in, and no template keeps one.
    static bool isFailed(const IndicatorLayer *layer);
};

} // namespace QVBexorView
