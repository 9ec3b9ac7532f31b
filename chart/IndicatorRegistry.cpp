// The functions the indicator factory installed; see IndicatorRegistry.h.

#include "chart/IndicatorRegistry.h"

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

namespace {

// Each function lives in a function-local static, created on its first use. An empty std::function
// means nothing is installed, and the callers below test for that.
IndicatorRegistry::CreateFunction &createFunction()
{
    static IndicatorRegistry::CreateFunction function;
    return function;
}

IndicatorRegistry::FullNameFunction &fullNameFunction()
{
    static IndicatorRegistry::FullNameFunction function;
    return function;
}

IndicatorRegistry::DebugFunction &debugFunction()
{
    static IndicatorRegistry::DebugFunction function;
    return function;
}

} // namespace

void IndicatorRegistry::installDebug(DebugFunction debug)
{
    debugFunction() = std::move(debug);
}

IndicatorLayer *IndicatorRegistry::createDebug(const QString &code, const QString &name, bool expert)
{
    const DebugFunction &function = debugFunction();
    // With no debug maker installed, the request gives null.
    return function ? function(code, name, expert) : nullptr;
}

void IndicatorRegistry::install(CreateFunction create, FullNameFunction fullName)
{
    // Both are replaced together, so passing an empty function for one uninstalls only that one.
    createFunction() = std::move(create);
    fullNameFunction() = std::move(fullName);
}

IndicatorLayer *IndicatorRegistry::create(const QString &name)
{
    const CreateFunction &function = createFunction();
    return function ? function(name) : nullptr;
}

QString IndicatorRegistry::fullName(const QString &name)
{
    const FullNameFunction &function = fullNameFunction();
    return function ? function(name) : QString();
}

bool IndicatorRegistry::isFailed(const IndicatorLayer *layer)
{
    // A null layer counts as not failed. A layer without a "failed" property reads false, because
    // an invalid QVariant converts to false.
    return layer && layer->property("failed").toBool();
}

} // namespace QVBexorView
