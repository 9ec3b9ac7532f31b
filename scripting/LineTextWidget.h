// QVBexorView::LineTextWidget: the line-number gutter beside a DocWindow.
//
// It shows the number of every line visible in the text area, right-aligned
// six pixels before its right edge, in the document's own font (so it
// follows zoom steps), the line that holds the text cursor in bold. The
// numbers are placed on the text's own baselines and counted from the
// document's blocks, so they stay right after any scroll; only the blocks
// within the visible area are visited. The gutter repaints at once on every
// change of the text, cursor move and scroll (updateLines()).
//
// Its colours start from the stored editor colours ("ScriptEditorParameters/
// Background" and ".../Text"); an empty setting leaves a colour invalid until
// the owner sets one. The owner attaches the text area once, with
// setDocWindow() or through textPane(). Without a text area it paints
// nothing.
#pragma once

#include <QColor>
#include <QVector>
#include <QWidget>

namespace QVBexorView {

class DocWindow;

class LineTextWidget : public QWidget
{
    Q_OBJECT

public:
    // One number as the gutter draws it: the baseline is in the gutter's
    // own coordinates.
    struct Number
    {
        int number;
        int baseline;
        bool bold;
    };

    explicit LineTextWidget(QWidget *parent = nullptr);

    // A pane of `gutter`, 35 pixels wide and attached to `doc`, with `doc`
    // beside it, both edge to edge.
    static QWidget *textPane(LineTextWidget *gutter, DocWindow *doc);

    void setDocWindow(DocWindow *doc);
    DocWindow *docWindow() const { return m_docWindow; }

    void setForeground(const QColor &colour) { m_foreground = colour; }
    void setBackground(const QColor &colour) { m_background = colour; }
    QColor foreground() const { return m_foreground; }
    QColor background() const { return m_background; }

    // The numbers of the lines now visible in the text area, top down.
    QVector<Number> visibleNumbers() const;

public slots:
    // Repaints at once, not at the next turn of the event loop.
    void updateLines();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DocWindow *m_docWindow = nullptr;
    QColor m_background;
    QColor m_foreground;
};

} // namespace QVBexorView
