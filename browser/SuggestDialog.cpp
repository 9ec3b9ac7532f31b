#include "browser/SuggestDialog.h"

#include "browser/DialogSupport.h"
#include "browser/SymbolReplies.h"

#include "data/Downloader.h"
#include "data/Informator.h"
#include "widgets/Common.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace QVBexorBrowser {

SuggestDialog::SuggestDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    m_pAdd = new QPushButton(tr("&Add Selected"));
    m_pCancel = new QPushButton(tr("&Cancel"));
    QVWidgets::Common::applyPushButtonDetails(m_pAdd);
    QVWidgets::Common::applyPushButtonDetails(m_pCancel);
    connect(m_pAdd, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    m_pList = new QTreeWidget;
    m_pList->setHeaderLabels({tr("Symbol"), tr("Name"), tr("Stock exchange"), tr("Type")});
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pList->setSortingEnabled(true);
    m_pList->sortByColumn(0, Qt::AscendingOrder);
    m_pList->setColumnWidth(0, 105);
    m_pList->setColumnWidth(1, 205);
    m_pList->setColumnWidth(2, 135);
    m_pList->setColumnWidth(3, 75);

    // Says why a request brought nothing; hidden while all went well.
    m_pStatus = new QLabel;
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pStatus->setWordWrap(true);
    m_pStatus->hide();

    auto *inner = new QGridLayout;
    inner->addWidget(m_pList, 0, 0);
    auto *layout = new QGridLayout(this);
    layout->addLayout(inner, 0, 0, 1, 2);
    layout->addWidget(m_pStatus, 1, 0, 1, 2);
    layout->addWidget(m_pAdd, 2, 0);
    layout->addWidget(m_pCancel, 2, 1);
}

void SuggestDialog::setSteppedQuery(const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (const QString &piece : pieces)
        setQuery(piece);
}

void SuggestDialog::setQuery(const QString &text)
{
    setWindowTitle(tr("Suggestions for \"") + text + QLatin1Char('"'));

    const QString url = QVBexorData::Informator::quotesServiceUrl() + QStringLiteral("/autoc?query=")
                        + QVBexorData::Informator::encodeQueryValue(text)
                        + QStringLiteral("&callback=") + SymbolReplies::suggestionCallback();
    QVRequest::Downloader downloader;
    const QByteArray body = downloader.get(url, QEventLoop::AllEvents);
    if (!downloader.errorString().isEmpty()) {
        m_errors << tr("No suggestions came for \"%1\": %2").arg(text, downloader.errorString());
        m_pStatus->setText(errorString());
        m_pStatus->show();
    }

    const QList<Suggestion> suggestions = SymbolReplies::parseSuggestions(SymbolReplies::replyText(body));
    for (const Suggestion &s : suggestions) {
        QString type = s.typeDisplay + QStringLiteral(" [") + s.type + QLatin1Char(']');
        type.replace(QStringLiteral("[S]"), tr("Share"));
        type.replace(QStringLiteral("Fund"), tr("Fund"));
        DialogSupport::addSymbolRow(m_pList, {s.symbol, s.name,
                                              s.exchangeDisplay + QStringLiteral(" [") + s.exchange
                                                  + QLatin1Char(']'),
                                              type});
    }
    m_pList->sortItems(m_pList->sortColumn(), m_pList->header()->sortIndicatorOrder());
}

QStringList SuggestDialog::selectedSymbols() const
{
    return DialogSupport::selectedSymbols(m_pList);
}

int SuggestDialog::exec()
{
    return DialogSupport::exec(this, m_pList, [this]() { return QDialog::exec(); });
}

} // namespace QVBexorBrowser
