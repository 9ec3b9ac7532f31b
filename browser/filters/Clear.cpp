/*
 * Two Filter pages without a scan that share layOut(): a label above an apply button, with 1-pixel
 * margins and spacing. Clear passes its apply on to the browser's slotClear(). Candles disables
 * its button, and its slot does nothing.
 */
#include "browser/filters/Clear.h"

#include "browser/StorageBrowser.h"
#include "browser/filters/PageLayout.h"

#include <QLabel>
#include <QVBoxLayout>

namespace QVBexorBrowser {

namespace {

void layOut(QWidget *page, QLabel *label, QPushButton *apply)
{
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addWidget(label);
    layout->addWidget(apply);
    page->setLayout(layout);
}

} // namespace

Clear::Clear(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    QPushButton *apply = PageLayout::button(tr("&Apply"));
    connect(apply, &QPushButton::clicked, this, &Clear::slotApply);
    layOut(this, new QLabel(tr("Clear all symbols shown \nin the browser window")), apply);
}

void Clear::slotApply()
{
    // When browser() gives null, apply does nothing.
    if (StorageBrowser *owner = browser())
        owner->slotClear();
}

Candles::Candles(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    QPushButton *apply = PageLayout::button(tr("&Apply"));
    // Disabled, the button never emits clicked, so the empty slot is never reached from it.
    apply->setEnabled(false);
    connect(apply, &QPushButton::clicked, this, &Candles::slotApply);
    layOut(this,
           new QLabel(QStringLiteral("Candles (not implemented)\nVERTICAL TRADING!!!\n"
                                     "requires: downtrend and strong reverse signal")),
           apply);
}

void Candles::slotApply()
{
}

} // namespace QVBexorBrowser
