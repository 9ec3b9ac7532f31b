// QVWidgets::ImageNoteWorkArea: the drawing surface of the image-note editor.
//
// The picture handed to slotSetPixmap is never drawn into. Every mark lands
// in a transparent annotation layer of the picture's size laid over it: pen,
// eraser and highlighter strokes, outlined or filled rectangles and ovals,
// blurred patches of the picture, lines, arrows and text notes typed into a
// NoteEditWidget laid over the surface. A mark is previewed while the left
// button is held and committed by the paint that follows the release; that
// paint first keeps the layer as it was in the undo history.
//
// Signals: changed() after every paint that handled mouse input (during a
// drag too) and after a note was drawn in, and on undo or redo;
// undoAvailable(bool) and redoAvailable(bool) whenever a history may have
// changed; saveFailed(reason) when a chosen file could not be written. Both
// histories keep at most MaxHistory states, dropping the oldest.
//
// isDirty() is true from construction and from every new picture or change
// until a save has written the whole PNG file; a failed save leaves it set.
// While the pointer is over the surface the application shows one override
// cursor of the current tool, taken back when the pointer leaves, the
// surface hides or goes away.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QPainter;
class QPen;

namespace QVWidgets {

class NoteEditWidget;

class ImageNoteWorkArea : public QWidget
{
    Q_OBJECT

public:
    enum Mode {
        Pen = 0,
        Eraser = 1,
        Highlighter = 2,
        Rectangle = 3,
        FilledRectangle = 4,
        BlurRectangle = 5,
        Oval = 6,
        FilledOval = 7,
        Line = 8,
        Arrow = 9,
        Text = 10,
        // Passing states for 100 ms after a note was cancelled or accepted.
        EditCanceled = 11,
        EditAccepted = 12
    };
    Q_ENUM(Mode)

    // States each history keeps; every state is a full copy of the layer.
    static constexpr int MaxHistory = 30;

    explicit ImageNoteWorkArea(QWidget *parent = nullptr);
    ~ImageNoteWorkArea() override;

    // The picture with the annotation layer over it, drawn anew on each call.
    QPixmap *pixContent();
    bool isDirty() const { return m_bDirty; }

    Mode mode() const { return m_eMode; }
    QColor color() const { return m_color; }
    QFont font() const { return m_font; }
    int thickness() const { return m_nThickness; }
    bool isDashLine() const { return m_bDash; }
    const QPixmap &annotationLayer() const { return m_layer; }
    NoteEditWidget *noteEdit() const { return m_pNoteEdit; }

    // Writes what the surface shows, the open text box included, as a PNG
    // file; clears dirty only when the whole file was written. A failure
    // emits saveFailed and leaves any earlier file of that name untouched.
    bool saveTo(const QString &path);

public slots:
    void slotSetPixmap(const QPixmap &picture);
    void slotSetMode(const QVWidgets::ImageNoteWorkArea::Mode &mode);
    void slotSetColor(const QColor &colour);
    void slotSetFont(const QFont &font);
    void slotSetThikness(const int &thickness);
    void slotSetDashLine(bool dash);
    // Asks for a file, proposed in the remembered save folder, and saves to it.
    void slotSave();
    void slotUndo();
    void slotRedo();

signals:
    void changed();
    void redoAvailable(bool available);
    void undoAvailable(bool available);
    void saveFailed(const QString &reason);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void slotEditCanceled();
    void slotEditAccepted();
    void slotSwitchToEdit();

private:
    using Segment = QPair<QPoint, QPoint>;

    void paintCycle();
    void paintFreeHand(QPainter &layer, QPainter &surface);
    void paintShape(QPainter &layer, QPainter &surface);
    void paintText(QPainter &surface);
    void paintAcceptedText(QPainter &layer, QPainter &surface);
    void drawShape(QPainter &painter) const;
    void drawArrow(QPainter *painter) const;
    QRect shapeRect() const;
    QPen toolPen() const;
    QCursor toolCursor() const;
    void restoreCursor();
    void applyToTextEdit();
    bool isFreeHand() const;

    QPixmap m_picture;
    QPixmap m_layer;
    QPixmap m_content;
    QPoint m_previous;
    QPoint m_current;
    QPoint m_anchor;
    Mode m_eMode = Pen;
    QColor m_color = Qt::yellow;
    QFont m_font;
    int m_nThickness = 1;
    bool m_bDash = false;
    bool m_bPressed = false;
    NoteEditWidget *m_pNoteEdit = nullptr;
    bool m_bPending = false;
    QList<QPixmap> m_undo;
    QList<QPixmap> m_redo;
    QList<Segment> m_stroke;
    bool m_bDirty = true;
    bool m_bCursorSet = false;
};

} // namespace QVWidgets
