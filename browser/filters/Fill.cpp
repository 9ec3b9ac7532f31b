/*
 * Builds the Fill page: an exchange check list in a scroll area, a List Operations button whose
 * menu checks, clears or inverts that list, and an Apply button. Apply asks the local fundamentals
 * data for symbols, either all of them or those under the checked exchanges, and hands the answer
 * to the browser as its new list.
 */
#include "browser/filters/Fill.h"

#include "browser/StorageBrowser.h"
#include "browser/filters/ExchangesWidget.h"
#include "browser/filters/PageLayout.h"

#include "data/Informator.h"
#include "data/MetaData.h"
#include "widgets/MessageBox.h"

#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

namespace QVBexorBrowser {

Fill::Fill(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    // The page does no scan, so it has no count to show.
    progressLabel()->setVisible(false);

    QPushButton *apply = PageLayout::button(tr("&Apply"));
    connect(apply, &QPushButton::clicked, this, &Fill::slotApply);

    // Made without a parent; the scroll area takes it over in setWidget.
    m_pExchanges = new ExchangesWidget(nullptr);
    m_pScrollArea = new QScrollArea;
    m_pScrollArea->setWidget(m_pExchanges);

    m_pListOperations = new QPushButton;
    QVWidgets::Common::applyToolButtonDetails(m_pListOperations);
    QVWidgets::Common::extend(m_pListOperations, QStringLiteral("StorageBrowserListOperations"),
                              tr("List Operations"));
    auto *menu = new QMenu(m_pListOperations);
    menu->addAction(tr("Check All"), m_pExchanges, &ExchangesWidget::slotCheckAll);
    menu->addAction(tr("Uncheck All"), m_pExchanges, &ExchangesWidget::slotUncheckAll);
    menu->addAction(tr("Inverte"), m_pExchanges, &ExchangesWidget::slotInvertChecked);
    m_pListOperations->setMenu(menu);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addWidget(new QLabel(
        tr("Fill the browser window with the symbols, according \n to the rules applied to the local data")));
    layout->addStretch(1);
    layout->addWidget(m_pListOperations);
    layout->addWidget(m_pScrollArea);
    layout->addWidget(apply);
    setLayout(layout);
}

void Fill::slotApply()
{
    StorageBrowser *owner = browser();
    if (!owner)
        return;
    QVBexorData::MetaData metaData;
    // The path is set again at each Apply, from Informator's current storage path, before either
    // query runs.
    QVBexorData::MetaData::setStoragePath(QVBexorData::Informator::storagePath());
    bool ok = false;
    // When every box is checked, the query takes the whole table rather than a list of every
    // exchange's names.
    const QStringList symbols = m_pExchanges->allSelected()
                                    ? QVBexorData::MetaData::allLockalSymbols(&ok)
                                    : QVBexorData::MetaData::lockalSymbols(m_pExchanges->exchanges(), &ok);
    if (!ok) {
        // An empty answer here is no answer: keep the list the user has.
        QVWidgets::MessageBox::warning(
            this, tr("Fill"),
            tr("The symbols could not be read from the fundamentals database; the browser's list "
               "was left as it was."));
        return;
    }
    // Reached only when the query succeeded, even if it found no symbols.
    owner->slotSetSymbols(symbols);
}

} // namespace QVBexorBrowser
