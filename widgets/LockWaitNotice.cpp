/*
 * Registers announce as the rewrite lock's wait callback. Each call deletes any label already
 * shown and, while a wait runs, shows a new one centred on the active window. A QPointer tracks
 * the label, so current() reads null once it is gone.
 */
#include "widgets/LockWaitNotice.h"

#include "widgets/BusyIndicators.h"

#include "data/SymbolLock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace QVWidgets {

namespace {

QPointer<WaitLabel> &shown()
{
    // A QPointer clears itself if the label is deleted elsewhere, so data() never dangles.
    static QPointer<WaitLabel> label;
    return label;
}

void announce(const QString &symbol, bool waiting)
{
    // The old label is removed both when a wait starts and when it ends; deleting null does
    // nothing.
    delete shown().data();
    if (!waiting)
        return;
    auto *label = new WaitLabel(LockWaitNotice::text(symbol));
    label->setWordWrap(true);
    if (const QWidget *window = QApplication::activeWindow()) {
        // The frame is centred on the active window's frame before the first show; with no active
        // window the label keeps its default position.
        QRect frame = label->frameGeometry();
        frame.moveCenter(window->frameGeometry().center());
        label->move(frame.topLeft());
    }
    label->show();
    shown() = label;
}

} // namespace

void LockWaitNotice::install()
{
    QVBexorData::SymbolLock::setWaitNotice(announce);
}

QLabel *LockWaitNotice::current()
{
    return shown().data();
}

QString LockWaitNotice::text(const QString &symbol)
{
    // The symbol is HTML-escaped because the sentence is rich text.
    return QCoreApplication::translate("QVWidgets::LockWaitNotice",
                                       "<H2><CENTER>Waiting for another instance of the program to "
                                       "finish rewriting %1 ...</CENTER></H2>")
        .arg(symbol.toHtmlEscaped());
}

} // namespace QVWidgets
