#include "browser/filters/Filter.h"

#include "browser/StorageBrowser.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace QVBexorBrowser {

Filter::Filter(QPushButton *stopButton, QWidget *parent)
    : QWidget(parent)
    , m_pStopButton(stopButton)
    , m_pProgressLabel(new QLabel)
{
    connect(this, &Filter::progress, this, &Filter::slotProgress);
}

Filter::~Filter()
{
    // A page that never placed its label still owns it.
    if (!m_pProgressLabel->parent())
        delete m_pProgressLabel;
}

StorageBrowser *Filter::browser() const
{
    for (QObject *ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto *found = qobject_cast<StorageBrowser *>(ancestor))
            return found;
    }
    return nullptr;
}

void Filter::finished()
{
    if (m_pStopButton) {
        m_pStopButton->setChecked(false);
        m_pStopButton->setEnabled(false);
    }
    emit progress(0);
}

QString Filter::nameHint() const
{
    return QString();
}

void Filter::slotProgress(int percent)
{
    Q_UNUSED(percent)
    m_pProgressLabel->setText(tr("Found: %1 of %2").arg(m_nOutputNumber).arg(m_nInputNumber));
}

bool Filter::scan(QTreeWidget *tree, const Test &test)
{
    if (m_bScanning)
        return true;
    QPointer<Filter> self(this);
    QPointer<QTreeWidget> rows(tree);
    m_bScanning = true;
    if (m_pFindButton)
        m_pFindButton->setEnabled(false);

    StorageBrowser *owner = browser();
    // A copy: the browser's list may change while the scan runs.
    const QStringList symbols = owner ? owner->symbols() : QStringList();
    tree->clear();
    const int n = symbols.size();
    setInputNumber(n);
    setOutputNumber(0);

    int counter = 0;
    for (const QString &symbol : symbols) {
        if (m_pStopButton && m_pStopButton->isChecked())
            break;
        ++counter;
        emit progress(int(qint64(counter) * 100 / n));
        QCoreApplication::processEvents();
        if (!self || !rows)
            return false;

        Row row;
        const bool match = test(symbol, &row);
        // The test loads bars, which may run the event loop.
        if (!self || !rows)
            return false;
        if (match) {
            new QTreeWidgetItem(tree, QStringList(symbol) + row, 0);
            QCoreApplication::processEvents();
            if (!self || !rows)
                return false;
            setOutputNumber(tree->topLevelItemCount());
        }
    }
    setOutputNumber(tree->topLevelItemCount());
    m_bScanning = false;
    if (m_pFindButton)
        m_pFindButton->setEnabled(true);
    finished();
    return true;
}

bool Filter::fetch(QVBexorData::Reader &reader, const QString &symbol)
{
    reader.fetchChartData(symbol);
    return reader.symbol() == symbol && !reader.isEmpty();
}

void Filter::applySelection(QTreeWidget *tree)
{
    StorageBrowser *owner = browser();
    if (!owner)
        return;
    QStringList symbols;
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    for (const QTreeWidgetItem *item : selected)
        symbols << item->text(0);
    owner->slotSetSymbols(symbols);
}

} // namespace QVBexorBrowser
