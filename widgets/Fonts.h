// QVWidgets::Fonts: the fonts the program names, at the sizes its windows
// were laid out for.
//
// The windows were drawn where one point of a font is one pixel and the
// families the program names (Arial, Times, Courier, Lucida Console) exist.
// On Linux neither holds: the screen counts 96 or more points per inch, so a
// size given in points grows with the resolution, and the named families are
// missing. Every font the program sizes is therefore made here, in pixels
// (a size of n is n pixels, at any resolution), and install() maps the named
// families, once at start-up, to the metric-compatible fonts that
// scripts/install-deps brings, so each text keeps the width its window gives
// it. A family the system does have is left alone.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QTextEdit;

namespace QVWidgets {

namespace Fonts {

// Maps the named families to their installed metric-compatible fonts and
// gives the application its default fonts, in pixels. Called by the
// application object; further calls change nothing.
void install();

// The fonts that stand in for `family` where the system lacks it, best
// first (empty for a family the program does not name).
QStringList standIns(const QString &family);

// A font of `family` whose size is `pixels` pixels, whatever the screen's
// resolution.
QFont font(const QString &family, int pixels, int weight = QFont::Normal, bool italic = false);

// The same for a size held in a font: `base` with its size set to `pixels`.
QFont sized(QFont base, int pixels);

// Makes the default font of `edit`'s document `steps` pixels larger (smaller
// for a negative count), not below one pixel. QTextEdit::zoomIn() steps in
// points and leaves a font sized in pixels as it is.
void zoomText(QTextEdit *edit, int steps);

} // namespace Fonts

} // namespace QVWidgets
