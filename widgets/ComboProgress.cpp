#include "widgets/ComboProgress.h"

#include "widgets/Common.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolTip>

namespace QVWidgets {

namespace {

// A bar whose text stands on one line within it: a longer one (a wait and
// what is queued behind it, in a long language) is cut with an ellipsis,
// and the tooltip holds it whole.
class FittingBar : public QProgressBar
{
public:
    QString text() const override
    {
        const QString whole = QProgressBar::text();
        return fontMetrics().elidedText(whole, Qt::ElideRight, room());
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
            const QString whole = QProgressBar::text();
            if (fontMetrics().horizontalAdvance(whole) > room()) {
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), whole, this);
                return true;
            }
        }
        return QProgressBar::event(event);
    }

private:
    // The width the text may take: the bar's inside, less a character's
    // width of air at its ends.
    int room() const { return qMax(0, contentsRect().width() - fontMetrics().averageCharWidth()); }
};

// A label whose plain one-line text, when longer than the label, ends in an
// ellipsis where it is cut (the callers put the whole in the tooltip).
class FittingLabel : public QLabel
{
protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The room QLabel gives a text: inside the margin, and a framed
        // label's text half an x in from the frame on its aligned side.
        QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        int in = indent();
        if (in < 0 && frameWidth() > 0)
            in = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        if (in > 0 && (align & Qt::AlignLeft))
            room.setLeft(room.left() + in);
        if (in > 0 && (align & Qt::AlignRight))
            room.setRight(room.right() - in);
        if (wordWrap() || textFormat() == Qt::RichText
            || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()))
            || fontMetrics().horizontalAdvance(text()) <= room.width()) {
            QLabel::paintEvent(event);
            return;
        }
        QFrame::paintEvent(event);
        QPainter painter(this);
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
        style()->drawItemText(&painter, room, align, palette(), isEnabled(), shown, foregroundRole());
    }
};

} // namespace

ComboProgress::ComboProgress(QWidget *parent)
    : QWidget(parent)
    , m_pBar(new FittingBar)
    , m_pStopButton(new QPushButton)
    , m_pLabel(new FittingLabel)
{
    m_pStopButton->setFixedSize(20, 20);
    m_pStopButton->setFlat(true);
    Common::extend(m_pStopButton, QStringLiteral("ComboProgressStop"), tr("Stop"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pBar);
    layout->addWidget(m_pStopButton);
    layout->addWidget(m_pLabel);
    connect(m_pStopButton, &QPushButton::clicked, this, &ComboProgress::slotStopPressed);
    setLabelMode(true);
}

void ComboProgress::setLabelMode(bool on)
{
    m_pLabel->setVisible(on);
    m_pBar->setVisible(!on);
    m_pStopButton->setVisible(!on);
}

int ComboProgress::progress() const
{
    return m_pBar->value();
}

void ComboProgress::slotSetProgress(int value)
{
    if (value >= 100) {
        setLabelMode(true);
        return;
    }
    // Only a row on screen switches: a hidden window keeps its label.
    if (m_pLabel->isVisible())
        setLabelMode(false);
    m_bStopped = false;
    m_pBar->setValue(value);
}

void ComboProgress::slotStopPressed()
{
    m_bStopped = true;
    if (!m_pLabel->isVisible())
        setLabelMode(true);
}

} // namespace QVWidgets
