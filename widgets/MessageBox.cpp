#include "widgets/MessageBox.h"

#include "widgets/Common.h"
#include "widgets/LayoutTools.h"
#include "widgets/ModalAnswers.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace QVWidgets {

namespace {

// The width of the longest line a box's text keeps: seventy characters of
// running text. A character is taken as wide as the average of the small
// letters and the blank, of which a sentence is mostly made; the font's own
// average counts capitals and wide signs alike and comes out a third wider.
int readableMeasure(const QFontMetrics &metrics)
{
    const QString sample = QStringLiteral("abcdefghijklmnopqrstuvwxyz ");
    return 70 * metrics.horizontalAdvance(sample) / sample.size();
}

} // namespace

MessageBox::MessageBox(Icon iconValue, const QString &title, const QString &text, int buttons,
                       QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MessageBox"));
    setWindowTitle(title);

    m_pText = new QLabel(text);
    m_pIcon = new QLabel;
    const QPixmap picture = icon(iconValue);
    m_pIcon->setPixmap(picture);
    m_pIcon->setFixedSize(picture.size());

    // The row order is fixed, whatever order the caller thinks of.
    struct Entry
    {
        Button button;
        const char *caption;
        void (MessageBox::*slot)();
    };
    const Entry entries[] = {
        {Ok, QT_TR_NOOP("Ok"), &MessageBox::slotOk},
        {Cancel, QT_TR_NOOP("Cancel"), &MessageBox::slotCancel},
        {No, QT_TR_NOOP("No"), &MessageBox::slotNo},
        {Yes, QT_TR_NOOP("Yes"), &MessageBox::slotYes},
        {Abort, QT_TR_NOOP("Abort"), &MessageBox::slotAbort},
        {Retry, QT_TR_NOOP("Retry"), &MessageBox::slotRetry},
        {Ignore, QT_TR_NOOP("Ignore"), &MessageBox::slotIgnore},
        {YesAll, QT_TR_NOOP("YesAll"), &MessageBox::slotYesAll},
        {NoAll, QT_TR_NOOP("NoAll"), &MessageBox::slotNoAll},
    };

    auto *buttonRow = withMargins(new QHBoxLayout, 1, 3);
    buttonRow->addStretch(1);
    for (const Entry &entry : entries) {
        if (!(buttons & entry.button))
            continue;
        auto *button = new QPushButton(tr(entry.caption));
        Common::applyPushButtonDetails(button);
        connect(button, &QPushButton::clicked, this, entry.slot);
        buttonRow->addWidget(button);
    }
    buttonRow->addStretch(1);

    auto *topRow = withMargins(new QHBoxLayout, 1, 1);
    topRow->addWidget(m_pIcon);
    topRow->addWidget(m_pText);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addLayout(topRow);
    layout->addLayout(buttonRow);

    fitTextToScreen(topRow);
}

void MessageBox::fitTextToScreen(QLayout *row)
{
    QWidget *parent = parentWidget();
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The measures below are those of the fonts the box is drawn with.
    ensurePolished();
    // A tenth of the screen is left to the window's frame and title bar.
    const QSize room = screen->availableGeometry().size() * 0.9;
    const QSize natural = m_pText->sizeHint();
    // What the icon, the buttons and the margins take beside the text.
    const QSize around = layout()->sizeHint() - natural;
    const QSize limit(std::max(room.width() - around.width(), 1), std::max(room.height() - around.height(), 1));
    // A line of more than seventy characters or so is hard to follow back to
    // the start of the next one, and a box across a wide screen is read
    // with the head turning: a longer text wraps at that measure, or at the
    // screen's width where that is less.
    const int measure = std::min(limit.width(), readableMeasure(m_pText->fontMetrics()));
    if (natural.width() <= measure && natural.height() <= limit.height())
        return;

    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize text = natural;
    if (natural.width() > measure) {
        // Wrapped within the measure, and again within the width left
        // beside a vertical scroll bar when the lines are too many for the
        // screen. A word wider than that keeps the label as wide as the word.
        m_pText->setWordWrap(true);
        for (const int width : {measure, std::min(measure, limit.width() - bar)}) {
            text.setWidth(std::max(width, m_pText->minimumSizeHint().width()));
            text.setHeight(m_pText->heightForWidth(text.width()));
            if (text.height() <= limit.height())
                break;
        }
    }
    const bool across = text.width() > limit.width()
                        || (text.height() > limit.height() && text.width() > limit.width() - bar);
    const bool down = text.height() > limit.height() - (across ? bar : 0);

    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->viewport()->setAutoFillBackground(false);
    area->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    delete row->replaceWidget(m_pText, area);
    m_pText->resize(text);
    area->setWidget(m_pText);
    // The area paints the box's own background behind the text.
    m_pText->setAutoFillBackground(false);
    area->setFixedSize(std::min(text.width() + (down ? bar : 0), limit.width()),
                       std::min(text.height() + (across ? bar : 0), limit.height()));
}

QPixmap MessageBox::icon(Icon iconValue) const
{
    QStyle::StandardPixmap standard;
    switch (iconValue) {
    case Information: standard = QStyle::SP_MessageBoxInformation; break;
    case Warning: standard = QStyle::SP_MessageBoxWarning; break;
    case Critical: standard = QStyle::SP_MessageBoxCritical; break;
    case Question: standard = QStyle::SP_MessageBoxQuestion; break;
    default: return QPixmap();
    }
    const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    return style()->standardIcon(standard, nullptr, this).pixmap(extent, extent);
}

int MessageBox::exec()
{
    QVariant answer;
    if (ModalAnswers::take(m_pText->text(), &answer))
        return answer.toInt();
    return QDialog::exec();
}

int MessageBox::run(Icon iconValue, QWidget *parent, const QString &title, const QString &text,
                    int buttons)
{
    MessageBox box(iconValue, title, text, buttons, parent);
    return box.exec();
}

int MessageBox::critical(QWidget *parent, const QString &title, const QString &text, int buttons, int)
{
    return run(Critical, parent, title, text, buttons);
}

int MessageBox::information(QWidget *parent, const QString &title, const QString &text, int buttons,
                            int)
{
    return run(Information, parent, title, text, buttons);
}

int MessageBox::question(QWidget *parent, const QString &title, const QString &text, int buttons, int)
{
    return run(Question, parent, title, text, buttons);
}

int MessageBox::warning(QWidget *parent, const QString &title, const QString &text, int buttons, int)
{
    return run(Warning, parent, title, text, buttons);
}

void MessageBox::slotOk() { done(Ok); }
void MessageBox::slotCancel() { done(Cancel); }
void MessageBox::slotYes() { done(Yes); }
void MessageBox::slotNo() { done(No); }
void MessageBox::slotAbort() { done(Abort); }
void MessageBox::slotRetry() { done(Retry); }
void MessageBox::slotIgnore() { done(Ignore); }
void MessageBox::slotYesAll() { done(YesAll); }
void MessageBox::slotNoAll() { done(NoAll); }

} // namespace QVWidgets
