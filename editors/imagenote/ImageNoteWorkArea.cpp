/*
 * Draws marks over a picture: the picture stays untouched in m_picture, and the marks go into a
 * same-sized transparent layer, m_layer. Mouse events only record points, set m_bPending and
 * schedule a paint. paintCycle then draws a preview while the button is held and writes the mark
 * into the layer on the paint after release, first pushing the old layer onto the undo stack. Undo
 * and redo swap whole layer pixmaps between two stacks capped at MaxHistory. Text notes pass
 * through a child NoteEditWidget: its OK or Cancel switches to a transient mode for one paint,
 * then back to Text. Saving renders the widget to a PNG and clears the dirty flag only on success.
 */
#include "editors/imagenote/ImageNoteWorkArea.h"

#include "editors/EditorResources.h"
#include "editors/imagenote/NoteEditWidget.h"
#include "editors/imagenote/PngFile.h"
#include "widgets/App.h"
#include "widgets/FileDialog.h"

#include "VGraphX/DrawTools.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>
#include <QTimer>

#include <cmath>
#include <exception>

namespace QVWidgets {

namespace {

// A line of no length still leaves a dot as wide as the pen, with the
// pen's cap; the painter draws nothing for a line from a point to itself.
void drawSegment(QPainter &painter, const QPoint &from, const QPoint &to)
{
    if (from == to)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
}

// An undo or redo state goes on top; past the limit the oldest one goes.
void pushState(QList<QPixmap> &history, const QPixmap &state)
{
    history.append(state);
    // A while rather than an if, so the list ends at MaxHistory whatever size it had.
    while (history.size() > ImageNoteWorkArea::MaxHistory)
        history.removeFirst();
}

} // namespace

ImageNoteWorkArea::ImageNoteWorkArea(QWidget *parent)
    : QWidget(parent)
{
    initEditorResources();
    // A hidden child, placed and shown over the picture only while a text note is being typed.
    m_pNoteEdit = new NoteEditWidget(this);
    m_pNoteEdit->setAutoFillBackground(true);
    m_pNoteEdit->hide();
    connect(m_pNoteEdit, &NoteEditWidget::cancelClicked, this, &ImageNoteWorkArea::slotEditCanceled);
    connect(m_pNoteEdit, &NoteEditWidget::okClicked, this, &ImageNoteWorkArea::slotEditAccepted);
    // The text field starts with the current colour and font, not the style defaults.
    applyToTextEdit();
}

ImageNoteWorkArea::~ImageNoteWorkArea()
{
    // An override cursor still set at destruction would stay on the whole application.
    restoreCursor();
}

QPixmap *ImageNoteWorkArea::pixContent()
{
    // Before the first picture the content pixmap is null and is returned as it is; otherwise the
    // picture and then the layer are drawn onto it.
    if (!m_content.isNull()) {
        // Cleared first: where the picture is transparent, a mark undone
        // since the last call must not linger.
        m_content.fill(Qt::transparent);
        QPainter painter(&m_content);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawPixmap(0, 0, m_picture);
        painter.drawPixmap(0, 0, m_layer);
    }
    return &m_content;
}

void ImageNoteWorkArea::slotSetPixmap(const QPixmap &picture)
{
    // A freshly handed picture counts as unsaved, so closing or quitting asks even before a mark
    // is made.
    m_bDirty = true;
    m_picture = picture;
    m_content = picture;
    setFixedSize(picture.size());
    m_layer = QPixmap(picture.size());
    // Fully transparent, so the empty layer hides nothing of the picture.
    m_layer.fill(QColor(0, 0, 0, 0));
    m_undo.clear();
    m_redo.clear();
    m_stroke.clear();
    emit redoAvailable(false);
    emit undoAvailable(false);
    update();
}

void ImageNoteWorkArea::slotSetMode(const Mode &mode)
{
    // Takes effect on the next press and paint; a stroke already recorded keeps its points.
    m_eMode = mode;
}

void ImageNoteWorkArea::slotSetColor(const QColor &colour)
{
    m_color = colour;
    applyToTextEdit();
}

void ImageNoteWorkArea::slotSetFont(const QFont &font)
{
    m_font = font;
    applyToTextEdit();
}

void ImageNoteWorkArea::slotSetThikness(const int &thickness)
{
    m_nThickness = thickness;
}

void ImageNoteWorkArea::slotSetDashLine(bool dash)
{
    m_bDash = dash;
}

void ImageNoteWorkArea::applyToTextEdit()
{
    QTextEdit *field = m_pNoteEdit->textEdit();
    // QColor::name gives #rrggbb, so the typed text shows the colour without its alpha; the
    // field's background is almost transparent.
    field->setStyleSheet(
        QStringLiteral("QTextEdit{color: %1; background: rgba(10, 10, 10, 5);}").arg(m_color.name()));
    field->setFont(m_font);
}

// --- Mouse ------------------------------------------------------------------

bool ImageNoteWorkArea::isFreeHand() const
{
    // Pen, Eraser and Highlighter, and also any mode comparing below Pen or above EditAccepted,
    // collect segments as they are drawn.
    return m_eMode == Pen || m_eMode == Eraser || m_eMode == Highlighter || m_eMode < Pen ||
           m_eMode > EditAccepted;
}

void ImageNoteWorkArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bPressed = true;
        m_anchor = m_previous = m_current = event->pos();
        // A free-hand stroke is collected here rather than in the paint, so
        // that moves arriving faster than the paints leave no gaps.
        m_stroke.clear();
        if (isFreeHand())
            m_stroke.append({m_current, m_current});
        m_bPending = true;
        update();
    }
    QWidget::mousePressEvent(event);
}

void ImageNoteWorkArea::mouseMoveEvent(QMouseEvent *event)
{
    // buttons() gives the buttons held during the move; button() is NoButton for move events.
    if (event->buttons() & Qt::LeftButton) {
        m_bPressed = true;
        m_previous = m_current;
        m_current = event->pos();
        if (isFreeHand())
            m_stroke.append({m_previous, m_current});
        m_bPending = true;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void ImageNoteWorkArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // With m_bPressed false the next paint writes the mark into the layer instead of only
        // previewing it.
        m_bPressed = false;
        m_previous = m_current;
        m_current = event->pos();
        // The press already added a dot at this point, so a release that did not move adds
        // nothing.
        if (isFreeHand() && m_previous != m_current)
            m_stroke.append({m_previous, m_current});
        m_bPending = true;
        update();
    }
    QWidget::mouseReleaseEvent(event);
}

// --- Cursor -----------------------------------------------------------------

QCursor ImageNoteWorkArea::toolCursor() const
{
    struct Face
    {
        Mode mode;
        const char *path;
        bool recoloured;
    };
    // Modes without an entry here, such as FilledOval, EditCanceled and EditAccepted, get the
    // arrow cursor.
    static const Face faces[] = {
        {Pen, ":/Pen_cur.png", true},
        {Eraser, ":/Eraser_cur.png", false},
        {Highlighter, ":/Highlighter_cur.png", true},
        {Rectangle, ":/Rect_cur.png", true},
        {FilledRectangle, ":/FilledRect_cur.png", true},
        {BlurRectangle, ":/Blur_cur.png", false},
        {Oval, ":/Oval_cur.png", true},
        {Line, ":/Line_cur.png", true},
        {Arrow, ":/Arrow_cur.png", true},
        {Text, ":/Text_cur.png", true},
    };
    for (const Face &face : faces) {
        if (face.mode != m_eMode)
            continue;
        QImage image(QString::fromLatin1(face.path));
        // The cursors are drawn with the parts that take the colour in pure blue.
        if (face.recoloured && !image.isNull())
            image = VGraphX::DrawTools::colorizeImage(image, QColor(0, 0, 255), m_color);
        const QPixmap pixmap = QPixmap::fromImage(image);
        // The hotspot is the middle of the picture.
        return QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
    }
    return QCursor(Qt::ArrowCursor);
}

void ImageNoteWorkArea::enterEvent(QEvent *event)
{
    // One override cursor at most: a second enter without a leave between
    // (the pointer came back before the leave arrived) changes it in place.
    if (m_bCursorSet) {
        QApplication::changeOverrideCursor(toolCursor());
    } else {
        QApplication::setOverrideCursor(toolCursor());
        m_bCursorSet = true;
    }
    QWidget::enterEvent(event);
}

void ImageNoteWorkArea::leaveEvent(QEvent *event)
{
    // Each override cursor set by enterEvent is removed once, here, on hide or in the destructor,
    // whichever comes first.
    restoreCursor();
    QWidget::leaveEvent(event);
}

void ImageNoteWorkArea::hideEvent(QHideEvent *event)
{
    // A widget hidden under the pointer may never get its leave event, which would leave the tool
    // cursor on the application.
    restoreCursor();
    QWidget::hideEvent(event);
}

void ImageNoteWorkArea::restoreCursor()
{
    if (m_bCursorSet) {
        QApplication::restoreOverrideCursor();
        m_bCursorSet = false;
    }
}

// --- Paint --------------------------------------------------------------------

void ImageNoteWorkArea::paintEvent(QPaintEvent *)
{
    // An exception must not leave a paint event; the pending mark is dropped instead of being
    // written by a later paint.
    try {
        paintCycle();
    } catch (const std::exception &error) {
        m_bPending = false;
        qWarning() << "ImageNoteWorkArea: paint failed:" << error.what();
    }
}

void ImageNoteWorkArea::paintCycle()
{
    // Before the first picture there is no layer to draw into.
    if (m_layer.isNull()) {
        m_bPending = false;
        return;
    }

    // The paint after a release keeps the layer as it was before the mark
    // goes in. A click while a text box is open only moves the box.
    if (m_bPending && !m_bPressed && m_pNoteEdit->isHidden()) {
        // Saves the layer as it was before the mark goes in, which slotUndo then brings back.
        pushState(m_undo, m_layer);
        emit undoAvailable(true);
    }

    {
        QPainter layer(&m_layer);
        QPainter surface(this);
        layer.setRenderHint(QPainter::Antialiasing);
        surface.setRenderHint(QPainter::Antialiasing);
        surface.drawPixmap(0, 0, m_picture);

        switch (m_eMode) {
        case Rectangle:
        case FilledRectangle:
        case BlurRectangle:
        case Oval:
        case FilledOval:
        case Line:
        case Arrow:
            // Any open text box is closed as soon as a shape or free-hand tool paints.
            m_pNoteEdit->hideAll();
            paintShape(layer, surface);
            break;
        case Text:
            paintText(surface);
            break;
        case EditCanceled:
            surface.drawPixmap(0, 0, m_layer);
            break;
        case EditAccepted:
            paintAcceptedText(layer, surface);
            break;
        default:
            m_pNoteEdit->hideAll();
            paintFreeHand(layer, surface);
            break;
        }
    }

    // An accepted note writes into the layer even without a pending mouse mark, so it also counts
    // as a change.
    const bool notify = m_bPending || m_eMode == EditAccepted;
    m_bPending = false;
    if (notify) {
        m_bDirty = true;
        emit changed();
    }
}

QPen ImageNoteWorkArea::toolPen() const
{
    const QBrush brush(m_color, Qt::SolidPattern);
    const Qt::PenStyle style = m_bDash ? Qt::DashLine : Qt::SolidLine;
    switch (m_eMode) {
    case Eraser:
        // A transparent pen ten times as wide, with CompositionMode_Source in paintFreeHand,
        // writes transparency into the layer: thickness 2 erases 20 pixels wide.
        return QPen(QBrush(QColor(0, 0, 0, 0)), m_nThickness * 10, Qt::SolidLine, Qt::RoundCap,
                    Qt::BevelJoin);
    case Highlighter:
        // Eight times as wide and drawn at 0.1 opacity: thickness 2 gives a 16-pixel band.
        return QPen(brush, m_nThickness * 8, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    case Oval:
    case FilledOval: {
        // Dashes on a tiny oval only blur its outline.
        const QRect box = shapeRect();
        // Dashes are dropped for ovals smaller than 6 pixels on either side.
        const bool dashed = m_bDash && box.width() >= 6 && box.height() >= 6;
        return QPen(brush, m_nThickness, dashed ? Qt::DashLine : Qt::SolidLine, Qt::SquareCap,
                    Qt::BevelJoin);
    }
    case Rectangle:
    case FilledRectangle:
    case Line:
    case Arrow:
    case Text:
    case EditCanceled:
    case EditAccepted:
        return QPen(brush, m_nThickness, style, Qt::SquareCap, Qt::BevelJoin);
    default:
        return QPen(brush, m_nThickness, style, Qt::RoundCap, Qt::BevelJoin);
    }
}

void ImageNoteWorkArea::paintFreeHand(QPainter &layer, QPainter &surface)
{
    auto drawStroke = [this](QPainter &painter) {
        painter.setPen(toolPen());
        if (m_eMode == Highlighter)
            painter.setOpacity(0.1f);
        if (m_eMode == Eraser)
            painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Each segment on its own: a highlighter darkens where segments overlap.
        for (const Segment &segment : qAsConst(m_stroke))
            drawSegment(painter, segment.first, segment.second);
    };

    // While the button is held, the stroke is drawn only on the screen; the layer is touched once,
    // after release.
    if (m_bPending && m_bPressed) {
        if (m_eMode == Eraser) {
            // The eraser preview works on a copy of the layer: erasing straight on the surface
            // would also clear the picture drawn under it.
            QPixmap erased = m_layer;
            {
                QPainter copy(&erased);
                copy.setRenderHint(QPainter::Antialiasing);
                drawStroke(copy);
            }
            surface.drawPixmap(0, 0, erased);
        } else {
            surface.drawPixmap(0, 0, m_layer);
            drawStroke(surface);
        }
        return;
    }
    if (m_bPending) {
        drawStroke(layer);
        // Cleared once written, so the next paint does not draw the same stroke again.
        m_stroke.clear();
    }
    surface.drawPixmap(0, 0, m_layer);
}

QRect ImageNoteWorkArea::shapeRect() const
{
    // Built from the smaller and the larger corner, so that a shape dragged
    // up and to the left covers exactly the pixels of one dragged down and
    // to the right.
    return QRect(QPoint(qMin(m_anchor.x(), m_current.x()), qMin(m_anchor.y(), m_current.y())),
                 QPoint(qMax(m_anchor.x(), m_current.x()), qMax(m_anchor.y(), m_current.y())));
}

void ImageNoteWorkArea::drawShape(QPainter &painter) const
{
    const QRect box = shapeRect();
    if (m_eMode == BlurRectangle) {
        // The blur reads the original picture, not the layer, and only the part of the box inside
        // the picture is blurred.
        const QRect patch = box.intersected(m_picture.rect());
        if (patch.isEmpty())
            return;
        const QImage blurred =
            VGraphX::DrawTools::blurred(m_picture.toImage(), patch, 10, false);
        painter.drawImage(patch.topLeft(), blurred, patch);
        return;
    }

    painter.setPen(toolPen());
    if (m_eMode == FilledRectangle || m_eMode == FilledOval) {
        QColor fill = m_color;
        // 200 of 255, so the picture shows faintly through a filled shape.
        fill.setAlpha(200);
        painter.setBrush(QBrush(fill, Qt::SolidPattern));
    } else {
        painter.setBrush(Qt::NoBrush);
    }
    switch (m_eMode) {
    case Rectangle:
    case FilledRectangle:
        painter.drawRect(box);
        break;
    case Oval:
    case FilledOval:
        painter.drawEllipse(box);
        break;
    case Line:
        drawSegment(painter, m_anchor, m_current);
        break;
    case Arrow:
        drawArrow(&painter);
        break;
    default:
        break;
    }
}

void ImageNoteWorkArea::drawArrow(QPainter *painter) const
{
    // Example: anchor (0,0), current (100,0): along is (-1,0), across (0,-1), and the barbs end at
    // (70,-12) and (70,12). The tip is at current, where the drag ended.
    drawSegment(*painter, m_anchor, m_current);

    const QPointF back = QPointF(m_anchor - m_current);
    const qreal length = std::hypot(back.x(), back.y());
    // A click without a drag gives an arrow of no direction: no head then.
    if (length == 0)
        return;

    painter->save();
    QPen pen = painter->pen();
    // The head is always solid, even when the shaft is dashed.
    pen.setStyle(Qt::SolidLine);
    painter->setPen(pen);
    // The barbs reach 30 pixels back along the shaft and 12 out to either side.
    const QPointF along = back / length;
    const QPointF across(-along.y(), along.x());
    const QPointF tip(m_current);
    painter->drawLine(tip, tip + 30 * along + 12 * across);
    painter->drawLine(tip, tip + 30 * along - 12 * across);
    painter->restore();
}

void ImageNoteWorkArea::paintShape(QPainter &layer, QPainter &surface)
{
    // Same pattern as free hand: a preview on the surface while dragging, and a single draw into
    // the layer after release.
    if (m_bPending && m_bPressed) {
        surface.drawPixmap(0, 0, m_layer);
        drawShape(surface);
        return;
    }
    if (m_bPending)
        drawShape(layer);
    surface.drawPixmap(0, 0, m_layer);
}

// --- Text notes -----------------------------------------------------------------

void ImageNoteWorkArea::paintText(QPainter &surface)
{
    surface.drawPixmap(0, 0, m_layer);
    if (!m_bPending)
        return;
    if (m_bPressed) {
        // While dragging, only the outline of the box being dragged is shown.
        surface.drawRect(shapeRect());
        return;
    }

    m_pNoteEdit->showAll();
    // A click, or a drag too short to mean a size, gets a box of the usual size.
    const QRect box = (m_anchor - m_current).manhattanLength() < 101
                          ? QRect(m_anchor, QSize(220, 90))
                          : shapeRect();
    // The anchor and current points are set to the box corners, which paintAcceptedText later uses
    // as the text area.
    m_anchor = box.topLeft();
    m_current = box.bottomRight();
    m_pNoteEdit->setGeometry(box);
    surface.drawRect(box);
}

void ImageNoteWorkArea::paintAcceptedText(QPainter &layer, QPainter &surface)
{
    QTextEdit *field = m_pNoteEdit->textEdit();
    const QFont font = field->currentFont();
    const QPen pen = toolPen();
    for (QPainter *painter : {&layer, &surface}) {
        painter->setFont(font);
        painter->setPen(pen);
    }
    // The text starts 3 pixels inside the box's top left and wraps at the box's right edge.
    const QRect area(QPoint(m_anchor.x() + 3, m_anchor.y() + 3), m_current);
    layer.drawText(area, Qt::TextWordWrap, field->document()->toPlainText());
    // Cleared after drawing, so the next box starts empty.
    field->clear();
    surface.drawPixmap(0, 0, m_layer);
}

void ImageNoteWorkArea::slotEditAccepted()
{
    const QObject *origin = sender();
    // Only a widget's signal gets past this check; a direct call with no sender does nothing.
    if (!origin || !origin->isWidgetType())
        return;
    m_pNoteEdit->hideAll();
    m_eMode = EditAccepted;
    // repaint, not update, so the EditAccepted paint runs now, before the timer puts the mode back
    // to Text.
    repaint();
    QTimer::singleShot(100, this, &ImageNoteWorkArea::slotSwitchToEdit);
}

void ImageNoteWorkArea::slotEditCanceled()
{
    const QObject *origin = sender();
    if (!origin || !origin->isWidgetType())
        return;
    m_pNoteEdit->hideAll();
    m_pNoteEdit->textEdit()->clear();
    m_eMode = EditCanceled;
    // The layer is only redrawn; the mode's paint writes nothing, so the cancelled note leaves no
    // mark.
    repaint();
    QTimer::singleShot(100, this, &ImageNoteWorkArea::slotSwitchToEdit);
}

void ImageNoteWorkArea::slotSwitchToEdit()
{
    // A tool the user picked in the meantime wins over the return to text.
    if (m_eMode == EditAccepted || m_eMode == EditCanceled)
        m_eMode = Text;
}

// --- Undo and redo ----------------------------------------------------------------

void ImageNoteWorkArea::slotUndo()
{
    if (!m_undo.isEmpty()) {
        // The current layer goes onto the redo stack, and the newest undo state replaces it.
        pushState(m_redo, m_layer);
        m_layer = m_undo.takeLast();
        repaint();
        emit changed();
    }
    // The availability signals are emitted even when nothing was undone, so the buttons always
    // match the stacks.
    emit undoAvailable(!m_undo.isEmpty());
    emit redoAvailable(!m_redo.isEmpty());
}

void ImageNoteWorkArea::slotRedo()
{
    if (!m_redo.isEmpty()) {
        // The mirror of slotUndo: the current layer goes back onto the undo stack.
        pushState(m_undo, m_layer);
        m_layer = m_redo.takeLast();
        repaint();
        emit changed();
    }
    emit redoAvailable(!m_redo.isEmpty());
    emit undoAvailable(!m_undo.isEmpty());
}

// --- Saving -------------------------------------------------------------------------

void ImageNoteWorkArea::slotSave()
{
    App *app = App::theApp();
    // Proposes a name stamped with the current date and time, in the application's save folder, or
    // in the work directory when there is no App.
    const QString folder = app ? app->saveDirPath() : App::workDirectory();
    const QString proposed = folder + QStringLiteral("/EditedScreenShot_") +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) +
                             QStringLiteral(".png");
    const QString path = FileDialog::getSaveFileName(this, tr("Save Picture"), proposed,
                                                     QStringLiteral("*.png"), nullptr, {});
    // A cancelled dialog returns an empty path: nothing is written and the dirty flag stays set,
    // which slotQuit relies on.
    if (path.isEmpty())
        return;
    saveTo(path);
    if (app)
        app->setSaveDirPath(path);
}

bool ImageNoteWorkArea::saveTo(const QString &path)
{
    QPixmap shot(size());
    // Saves what the widget paints, including child widgets such as an open text box, not the
    // pixContent composition.
    render(&shot, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    QString reason;
    if (!PngFile::write(shot, path, &reason)) {
        emit saveFailed(reason);
        return false;
    }
    // Only a successful write clears the flag; a failure leaves it set and reports the reason
    // through saveFailed.
    m_bDirty = false;
    return true;
}

} // namespace QVWidgets
