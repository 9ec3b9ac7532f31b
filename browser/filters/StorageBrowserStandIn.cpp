// The list-keeping form of the stock browser that the filters are built
// against; the full browser pane takes its place in the program.
#include "browser/StorageBrowser.h"

namespace QVBexorBrowser {

StorageBrowser::StorageBrowser(QWidget *parent)
    : QWidget(parent)
{
}

QStringList StorageBrowser::symbols() const
{
    return m_symbols;
}

void StorageBrowser::slotSetSymbols(const QStringList &symbols)
{
    m_symbols = symbols;
}

void StorageBrowser::slotClear()
{
    m_symbols.clear();
}

} // namespace QVBexorBrowser
