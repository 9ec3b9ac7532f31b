/*
 * Builds the price page. slotFind hands scan a test that loads each symbol's bars into the page's
 * one reader, takes the newest close and keeps the symbol when inRange accepts it, writing rowText
 * into its row. The static helpers hold the range test and the text forms, so the scan lambda
 * needs no page state.
 */
#include "browser/filters/Price.h"

#include "browser/filters/PageLayout.h"

#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace QVBexorBrowser {

namespace {

// This is the top of both bound boxes, and also the width that rowText pads the whole-number part
// to.
constexpr int highestBound = 10000;

QSpinBox *boundBox(int value)
{
    auto *box = new QSpinBox;
    box->setValue(value);
    box->setRange(1, highestBound);
    return box;
}

} // namespace

Price::Price(QPushButton *stopButton, QWidget *parent)
    : Filter(stopButton, parent)
{
    QPushButton *apply = PageLayout::button(tr("&Apply selected"));
    connect(apply, &QPushButton::clicked, this, &Price::slotApply);

    m_pResult = PageLayout::resultTree({tr("Symbol"), tr("Current Price")});

    QPushButton *find = PageLayout::button(tr("Find"));
    connect(find, &QPushButton::clicked, this, &Price::slotFind);
    setFindButton(find);

    m_pLower = boundBox(20);
    m_pUpper = boundBox(40);

    m_reader = QVBexorData::ReaderH(new QVBexorData::Reader);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addLayout(PageLayout::row({new QLabel(tr("Price Range:")), m_pLower, m_pUpper}));
    layout->addWidget(m_pResult);
    layout->addWidget(progressLabel());
    layout->addWidget(find);
    layout->addWidget(apply);
    setLayout(layout);
}

bool Price::inRange(float close, float lower, float upper)
{
    return lower <= close && close <= upper;
}

QString Price::priceText(float close)
{
    return QString::number(double(close));
}

// For example, with close 25.5 priceText gives "25.5" and the loop counts 2 leading digits. places
// is 5 for "10000", so the width is 4 + 3 = 7 and the row reads "   25.5". A close of 10000 gets
// no blanks.
QString Price::rowText(float close)
{
    const QString text = priceText(close);
    int whole = 0;
    while (whole < text.size() && text.at(whole).isDigit())
        ++whole;
    const int places = QString::number(highestBound).size();
    return padded(text, text.size() + qMax(0, places - whole));
}

void Price::slotFind()
{
    if (isScanning())
        return;
    const float lower = float(m_pLower->value());
    const float upper = float(m_pUpper->value());
    // The lambda holds its own copy of the handle, not the member.
    const QVBexorData::ReaderH reader = m_reader;
    scan(m_pResult, [reader, lower, upper](const QString &symbol, Row *row) {
        QVBexorData::Reader &bars = *reader;
        if (!fetch(bars, symbol))
            return false;
        // Only the newest bar matters, and its index is the quote count less one.
        const float close = bars.quote(bars.numberOfQuotes() - 1).close();
        if (!inRange(close, lower, upper))
            return false;
        *row << rowText(close);
        return true;
    });
}

void Price::slotApply()
{
    applySelection(m_pResult);
}

} // namespace QVBexorBrowser
