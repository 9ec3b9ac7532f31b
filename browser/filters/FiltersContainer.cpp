/*
 * Builds the filter window's page stack. Each filter page is created with the shared Stop button,
 * wrapped in a plain named widget and added to a QStackedWidget, so a page's stack index is its
 * row in the window's list. names() reads the wrappers' object names back in stack order.
 * slotSetFilter switches the visible wrapper, and slotApply finds the filter inside the current
 * wrapper and runs its Apply. Each page's progress signal is forwarded as the container's own.
 */
#include "browser/filters/FiltersContainer.h"

#include "browser/filters/ConsolidationFilter.h"
#include "browser/filters/Fill.h"
#include "browser/filters/ImpulsFilter.h"
#include "browser/filters/VolumeFilter.h"
#include "browser/filters/RSIFilter.h"
#include "browser/filters/StochasticFilter.h"
#include "browser/filters/Price.h"
#include "browser/filters/UpToDate.h"
#include "browser/filters/VolumeBreakOut.h"
#include "browser/filters/MoneyFlow.h"
#include "browser/filters/MovingAverage.h"
#include "browser/filters/OVVolatilityFilter.h"
#include "browser/filters/MedianFilter.h"
#include "browser/filters/DPOFilter.h"
#include "browser/filters/PE.h"
#include "browser/filters/TimeMachine.h"
#include "browser/filters/Trend.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace QVBexorBrowser {

FiltersContainer::FiltersContainer(QPushButton *stopButton, QWidget *parent)
    : QWidget(parent)
    , m_pStack(new QStackedWidget)
    , m_pStopButton(stopButton)
{
    setMinimumWidth(200);

    // Created in one order, listed in another: the list puts the pages a
    // user reaches for most near its top.
    auto *fill = new Fill(stopButton, nullptr);
    auto *trend = new Trend(stopButton, nullptr);
    auto *volume = new VolumeFilter(stopButton, nullptr);
    auto *rsi = new RSIFilter(stopButton, nullptr);
    auto *stochastic = new StochasticFilter(stopButton, nullptr);
    auto *timeMachine = new TimeMachine(stopButton, nullptr);
    auto *price = new Price(stopButton, nullptr);
    auto *upToDate = new UpToDate(stopButton, nullptr);
    auto *breakOut = new VolumeBreakOut(stopButton, nullptr);
    auto *moneyFlow = new MoneyFlow(stopButton, nullptr);
    auto *movingAverage = new MovingAverage(stopButton, nullptr);
    auto *volatility = new OVVolatilityFilter(stopButton, nullptr);
    auto *median = new MedianFilter(stopButton, nullptr);
    auto *dpo = new DPOFilter(stopButton, nullptr);
    auto *pe = new PE(stopButton, nullptr);
    auto *impuls = new ImpulsFilter(stopButton, nullptr);
    auto *consolidation = new ConsolidationFilter(stopButton, nullptr);

    // The order of this list fixes the stack indices, and so which name and page each list row
    // stands for.
    for (Filter *filter : std::initializer_list<Filter *>{
             fill, trend, volume, rsi, timeMachine, consolidation, price, upToDate, breakOut,
             moneyFlow, movingAverage, stochastic, median, dpo, pe, volatility, impuls})
        registerFilter(filter);

    auto *layout = new QVBoxLayout;
    layout->addWidget(m_pStack);
    setLayout(layout);
}

void FiltersContainer::registerFilter(Filter *filter)
{
    auto *page = new QWidget;
    const QString hint = filter->nameHint();
    // The title hint names the wrapper. A page with no hint falls back to its class name, which
    // carries the namespace prefix that names() strips.
    page->setObjectName(hint.isEmpty() ? QString::fromLatin1(filter->metaObject()->className()) : hint);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(filter);
    page->setLayout(layout);
    m_pStack->addWidget(page);
    // This connects signal to signal, so a page's progress reaches the container's listeners
    // without the container handling it.
    connect(filter, &Filter::progress, this, &FiltersContainer::progress);
}

QStringList FiltersContainer::names() const
{
    QStringList names;
    for (int i = 0; i < m_pStack->count(); ++i)
        names << m_pStack->widget(i)->objectName().remove(QStringLiteral("QVBexorBrowser::"));
    return names;
}

int FiltersContainer::currentIndex() const
{
    return m_pStack->currentIndex();
}

void FiltersContainer::slotSetFilter(int index)
{
    if (index >= 0 && index < m_pStack->count())
        m_pStack->setCurrentIndex(index);
}

void FiltersContainer::slotApply()
{
    // The stack holds the wrappers; the page is the wrapper's child.
    QWidget *page = m_pStack->currentWidget();
    // Once setLayout has run, the page is a direct child of its wrapper, so only direct children
    // are searched. An empty stack has no current widget, and then nothing runs.
    if (Filter *filter = page ? page->findChild<Filter *>(QString(), Qt::FindDirectChildrenOnly) : nullptr)
        filter->slotApply();
}

} // namespace QVBexorBrowser
