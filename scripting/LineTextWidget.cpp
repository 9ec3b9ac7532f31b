// The line-number gutter; see LineTextWidget.h.

#include "scripting/LineTextWidget.h"

#include "scripting/DocWindow.h"

#include "widgets/App.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace QVBexorView {

namespace {

// The colour stored under `key` in the application's settings, or an invalid QColor when there is
// no application or the setting is empty; the owner's setters can replace it later.
QColor storedColour(const char *key)
{
    QVWidgets::App *app = QVWidgets::App::theApp();
    const QString name = app ? app->settingsValue(QLatin1String(key), QString()).toString() : QString();
    return name.isEmpty() ? QColor() : QColor(name);
}

} // namespace

LineTextWidget::LineTextWidget(QWidget *parent)
    : QWidget(parent)
    , m_background(storedColour("ScriptEditorParameters/Background"))
    , m_foreground(storedColour("ScriptEditorParameters/Text"))
{
}

QWidget *LineTextWidget::textPane(LineTextWidget *gutter, DocWindow *doc)
{
    gutter->setFixedWidth(35);
    gutter->setDocWindow(doc);
    auto *pane = new QWidget;
    auto *layout = new QHBoxLayout(pane);
    // Zero margins and spacing put the gutter flush against the text area, side by side in one
    // row.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(gutter);
    layout->addWidget(doc);
    return pane;
}

void LineTextWidget::setDocWindow(DocWindow *doc)
{
    m_docWindow = doc;
    // Edits, cursor moves (the bold line) and scrolls each repaint the gutter; without the
    // scroll-bar link the numbers would stay put while the text moves.
    connect(doc, &QTextEdit::textChanged, this, &LineTextWidget::updateLines);
    connect(doc, &QTextEdit::cursorPositionChanged, this, &LineTextWidget::updateLines);
    connect(doc->verticalScrollBar(), &QScrollBar::valueChanged, this, &LineTextWidget::updateLines);
}

void LineTextWidget::updateLines()
{
    repaint();
}

QVector<LineTextWidget::Number> LineTextWidget::visibleNumbers() const
{
    QVector<Number> numbers;
    if (!m_docWindow)
        return numbers;
    QTextDocument *document = m_docWindow->document();
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    const int scrolled = m_docWindow->verticalScrollBar()->value();
    // scrolled and limit bound the visible part in document coordinates: with the bar at 120 and a
    // viewport 300 high, blocks whose top lies up to y 420 are visited.
    const int limit = scrolled + m_docWindow->viewport()->height();
    // Where the text area's viewport begins, measured from the gutter's top:
    // both sit side by side, but the text area has a frame.
    const QWidget *top = window();
    const int viewportTop = m_docWindow->viewport()->mapTo(top, QPoint()).y() - mapTo(top, QPoint()).y();
    const QFontMetrics metrics(document->defaultFont());
    const QTextBlock cursorBlock = m_docWindow->textCursor().block();

    // The block at the top edge of the viewport, found by position in the
    // layout rather than estimated from a line height.
    QTextBlock block = m_docWindow->cursorForPosition(QPoint(0, 0)).block();
    if (!block.isValid())
        block = document->firstBlock();
    // The block under the top edge may follow one that still reaches below `scrolled`; walking
    // back while the previous block's bottom lies past it picks up any earlier block partly in
    // view.
    while (block.previous().isValid() && layout->blockBoundingRect(block.previous()).bottom() > scrolled)
        block = block.previous();

    for (; block.isValid(); block = block.next()) {
        // A hidden block gets no number, but counting goes on by blockNumber, so the numbers after
        // it keep their places.
        if (!block.isVisible())
            continue;
        const QRectF rect = layout->blockBoundingRect(block);
        // Blocks lie top down, so the first one that starts below the viewport ends the walk.
        if (rect.top() > limit)
            break;
        qreal lineTop = 0;
        qreal ascent = metrics.ascent();
        // The baseline comes from the block's first laid-out line; a block with no lines yet falls
        // back to the font's ascent at its top.
        if (block.layout() && block.layout()->lineCount() > 0) {
            const QTextLine line = block.layout()->lineAt(0);
            lineTop = line.y();
            ascent = line.ascent();
        }
        // Trace: a block at document y 150 with its first line at 4 and ascent 12, scrolled 120
        // and viewportTop 2 give a baseline of 2 + 166 - 120 = 48 in the gutter. A wrapped block
        // is numbered once, on its first line.
        numbers.append({block.blockNumber() + 1, viewportTop + qRound(rect.top() + lineTop + ascent) - scrolled,
                        block == cursorBlock});
    }
    return numbers;
}

void LineTextWidget::paintEvent(QPaintEvent *)
{
    if (!m_docWindow)
        return;
    QPainter painter(this);
    // The whole gutter is refilled at every paint, so numbers from before a scroll never stay
    // behind.
    painter.fillRect(rect(), m_background);
    painter.setPen(m_foreground);
    const QFont font = m_docWindow->document()->defaultFont();
    const QFontMetrics metrics(font);
    QFont bold = font;
    bold.setBold(true);
    for (const Number &number : visibleNumbers()) {
        const QString text = QString::number(number.number);
        painter.setFont(number.bold ? bold : font);
        // Right-aligned: the text's advance is taken from width - 7, so a "123" 20 pixels wide in
        // the 35-pixel gutter starts at x 8.
        painter.drawText(width() - 7 - metrics.horizontalAdvance(text), number.baseline, text);
    }
}

} // namespace QVBexorView
