// QVBexorView::BuiltinIndicators: the built-in indicators by name.
//
// The chart knows no indicator; the program installs this table into
// IndicatorRegistry at start-up, so views reading a template, the indicator
// library and the work area can create any built-in by its class name.
#pragma once

#include <QString>
#include <QStringList>

namespace QVBexorView {

class IndicatorLayer;

namespace BuiltinIndicators {

// Every built-in indicator name, sorted.
QStringList names();
// A new indicator without parent, owned by the caller; null for an unknown name.
IndicatorLayer *create(const QString &name);
// Installs create() into IndicatorRegistry.
void install();

} // namespace BuiltinIndicators

} // namespace QVBexorView
