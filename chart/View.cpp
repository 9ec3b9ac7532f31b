// The view base: mapping, layers, drawing with the mouse, drops and menus;
// its painting lies in ViewPainting.cpp. See View.h.

#include "chart/View.h"

#include "chart/Arc.h"
#include "chart/CommonData.h"
#include "chart/DrawObjectsDialog.h"
#include "chart/Ellipse.h"
#include "chart/Guarded.h"
#include "chart/IndicatorDialog.h"
#include "chart/IndicatorLayer.h"
#include "chart/IndicatorLayerRemoveDialog.h"
#include "chart/IndicatorRegistry.h"
#include "chart/Line.h"
#include "chart/Ray.h"
#include "chart/Rect.h"
#include "chart/Triangle.h"
#include "chart/WorkArea.h"

#include "data/TimeFrames.h"

#include "widgets/Common.h"

#include <QAction>
#include <QDataStream>
#include <QDebug>
#include <QDomElement>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>

#include <limits>
#include <memory>

namespace QVBexorView {

// This is the format Qt's item views give to dragged model items; indicatorNames reads the
// indicator library's drag in it.
QString View::indicatorDragFormat()
{
    return QStringLiteral("application/x-qabstractitemmodeldatalist");
}

QStringList View::indicatorNames(const QMimeData *data)
{
    // Each record is a row, a column and a map of roles. Only column 0 gives a name, its display
    // text, so a drag of two rows with two columns each yields two names. Reading stops at the
    // first record the stream cannot decode and keeps the names read before it.
    QStringList names;
    if (!data || !data->hasFormat(indicatorDragFormat()))
        return names;
    QByteArray encoded = data->data(indicatorDragFormat());
    QDataStream stream(&encoded, QIODevice::ReadOnly);
    while (!stream.atEnd()) {
        int row = 0;
        int column = 0;
        QMap<int, QVariant> roles;
        stream >> row >> column >> roles;
        if (stream.status() != QDataStream::Ok)
            break;
        if (column == 0)
            names << roles.value(Qt::DisplayRole).toString();
    }
    return names;
}

View::View(CommonData *common, QWidget *parent)
    : QWidget(parent)
    , m_pCommonData(common)
{
    m_gridLayer.setCommonData(common);
    // Mouse tracking delivers moves with no button held, which the triangle's third corner needs
    // in order to follow the pointer between clicks.
    setMouseTracking(true);
    setAcceptDrops(true);
    // close(), as slotClose calls it, then deletes the view.
    setAttribute(Qt::WA_DeleteOnClose);

    QPalette black = palette();
    black.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::black));
    setPalette(black);

    m_pContextMenu = new QMenu(this);
    m_pContextMenu->addAction(tr("Remove Indicator..."), this, &View::slotRemoveIndicatorLayer);
    m_pContextMenu->addAction(tr("Draw Objects..."), this, &View::slotDrawObjects);
    m_pPropertiesMenu = new QMenu(tr("&Properties"), m_pContextMenu);
    m_pContextMenu->addMenu(m_pPropertiesMenu);
    m_pContextMenu->setWindowOpacity(0.7);
    m_pPropertiesMenu->setWindowOpacity(0.7);

    // Starts checked to match the grid shown by default. mousePressEvent sets it from the shared
    // state before the menu opens, and slotGrid writes it back.
    m_pGridAction = new QAction(tr("&Grid"), this);
    m_pGridAction->setCheckable(true);
    m_pGridAction->setChecked(true);
}

View::~View()
{
    // The lists are emptied first, and each layer and object is disconnected before it goes, so
    // slotLayerDestroyed and slotDrawObjectDestroyed never run on a view being destroyed.
    const QList<IndicatorLayer *> layers = m_layers;
    m_layers.clear();
    m_actionMap.clear();
    for (IndicatorLayer *layer : layers) {
        disconnect(layer, nullptr, this, nullptr);
        layer->discard();
    }
    const QList<DrawObject *> objects = m_drawObjects;
    m_drawObjects.clear();
    for (DrawObject *object : objects) {
        disconnect(object, nullptr, this, nullptr);
        delete object;
    }
}

View::Busy::Busy(View *view)
    : m_pView(view)
{
    // Busy scopes nest: m_nBusy counts them, and the view may be deleted only while the count is
    // zero.
    ++m_pView->m_nBusy;
}

View::Busy::~Busy()
{
    // A deferred deletion that arrived while the view was busy is posted again once the outermost
    // scope ends.
    if (--m_pView->m_nBusy == 0 && m_pView->m_bDeleteWhenIdle) {
        m_pView->m_bDeleteWhenIdle = false;
        m_pView->deleteLater();
    }
}

bool View::event(QEvent *event)
{
    // Deleting the view while one of its handlers is still on the stack, such as a script's event
    // loop inside a paint or an init, would pull the view from under that handler. Instead the
    // deletion is held in m_bDeleteWhenIdle.
    if (event->type() == QEvent::DeferredDelete) {
        if (m_nBusy == 0)
            return QWidget::event(event);
        m_bDeleteWhenIdle = true;
        return true;
    }
    const Busy busy(this);
    if (event->type() != QEvent::Paint)
        return QWidget::event(event);
    // m_nPainting counts nested paints; a close asked for during one waits until the outermost
    // paint ends.
    ++m_nPainting;
    const bool handled = QWidget::event(event);
    if (--m_nPainting == 0 && m_bCloseWhenPainted) {
        m_bCloseWhenPainted = false;
        // Not from here either: the toolkit paints the rest of the window
        // after this view.
        QMetaObject::invokeMethod(this, &View::slotClose, Qt::QueuedConnection);
    }
    return handled;
}

int View::getX(const QDateTime &dateTime) const
{
    // Requires a reader. The bar index becomes a column relative to the first shown bar: with
    // position 100 and zoom 4, index 110 gives x 40 and index 90 gives -40.
    const QDate date = dateTime.date();
    qint64 index = m_reader->dateToPosition(date);
    // A date past the newest bar lies in the columns that stand for the bars
    // to come, where a drawing's corner dropped right of the newest bar
    // stays (anchorOnPosition).
    if (!m_reader->isEmpty() && date > m_reader->lastDate())
        index = m_reader->numberOfQuotes() - 1
                + QVBexorData::TimeFrames::columnsAfter(m_reader->lastDate(), date, m_reader->timeFrameMode());
    const qint64 x = (index - m_pCommonData->position()) * m_pCommonData->zoom();
    // Computed in 64 bits and clamped, because an index far from the position, times the zoom, can
    // exceed an int.
    return int(qBound(qint64(std::numeric_limits<int>::min()), x, qint64(std::numeric_limits<int>::max())));
}

bool View::mapValue(float value, int *row) const
{
    // Returns false when ValueScale gives the value no row, for example a NaN or a view with no
    // height.
    return ValueScale(masterMin(), masterMax(), height()).row(value, row);
}

int View::getY(const float &value) const
{
    // -1 stands for no row.
    int row = -1;
    return mapValue(value, &row) ? row : -1;
}

QDateTime View::dateTimeOnPosition(int x) const
{
    // This is the inverse of getX, using integer division: position 100, zoom 4 and x 41 give
    // index 110. Columns outside the series give an invalid date-time.
    if (m_reader.isNull())
        return QDateTime();
    const int index = m_pCommonData->position() + x / m_pCommonData->zoom();
    if (index < 0 || index >= m_reader->numberOfQuotes())
        return QDateTime();
    return m_reader->quoteRef(index).datetime();
}

QDateTime View::anchorOnPosition(int x) const
{
    // Unlike dateTimeOnPosition, columns right of the newest bar get a date. With 50 bars,
    // position 40, zoom 5 and x 60, the index is 52, three columns past bar 49, so the date lies
    // three time-frame columns after the last date.
    if (m_reader.isNull() || m_reader->isEmpty())
        return QDateTime();
    const int index = m_pCommonData->position() + x / m_pCommonData->zoom();
    const int past = index - (m_reader->numberOfQuotes() - 1);
    if (past <= 0)
        return dateTimeOnPosition(x);
    const QDate date =
        QVBexorData::TimeFrames::columnDate(m_reader->lastDate(), past, m_reader->timeFrameMode());
    // Dated at midnight like the bars; noon where a clock change skips it,
    // since only the date places the corner.
    const QDateTime midnight(date, QTime(0, 0));
    return midnight.isValid() ? midnight : QDateTime(date, QTime(12, 0));
}

float View::valueOnPosition(int y) const
{
    // The inverse of mapValue, built from the same scale.
    return ValueScale(masterMin(), masterMax(), height()).value(y);
}

int View::numberOfVisibleQuotes() const
{
    // Counts the whole bars that fit left of the right margin: width 605, margin 5 and zoom 4 give
    // 150.
    return (width() - m_nRightMargin) / m_pCommonData->zoom();
}

void View::setPosition(int index)
{
    // Requires a reader. An index outside the series is ignored rather than clamped, so the move
    // does not happen at all; within the series, the work area moves every view.
    const int count = m_reader->numberOfQuotes();
    if (index < 0 || index >= count)
        return;
    if (WorkArea *workArea = m_pCommonData->viewsContainer())
        workArea->slotSetPosition(index);
}

void View::layOutIndicatorLayer(IndicatorLayer *layer)
{
    layer->setWidth(width());
    layer->setHeight(height());
    layer->setRightMargin(m_nRightMargin);
    // Capped by the bars left from the position: 150 columns, 120 bars and position 40 give 80.
    int visible = numberOfVisibleQuotes();
    if (!m_reader.isNull())
        visible = qMin(visible, m_reader->numberOfQuotes() - m_pCommonData->position());
    layer->setNumberOfVisibleQuotes(visible);
}

// Layers.

void View::addIndicatorProperty(const QString &text, IndicatorLayer *layer)
{
    // The map lets slotIndicatorPropertyClicked find the layer of the clicked entry.
    QAction *action = m_pPropertiesMenu->addAction(text, this, &View::slotIndicatorPropertyClicked);
    m_actionMap.insert(action, layer);
}

void View::addViewProperty(const QString &text)
{
    m_pPropertiesMenu->addAction(text, this, &View::slotProperties);
}

void View::addIndicatorLayer(IndicatorLayer *layer)
{
    if (!layer)
        return;
    // Busy holds off any deletion requested while init() handles events.
    const Busy busy(this);
    layer->setParent(this);
    // The first layer of a view other than the price view becomes its master.
    if (m_layers.isEmpty() && !isPriceView())
        layer->setMaster(true);
    m_layers.append(layer);
    // Connected before init(), so a layer deleted during init() leaves the list at once.
    connect(layer, &QObject::destroyed, this, &View::slotLayerDestroyed);
    layer->init();
    // A script's init() handles events: the layer may have been taken off
    // meanwhile, and then it has no entry.
    if (m_layers.contains(layer))
        addIndicatorProperty(layer->name(), layer);
}

void View::appendIndicatorElements(QDomDocument &document, QDomElement &element) const
{
    for (IndicatorLayer *layer : m_layers) {
        // Layers the registry marks as failed are left out of the template.
        if (layer && !IndicatorRegistry::isFailed(layer))
            element.appendChild(layer->domTemplateElement(document));
    }
}

IndicatorLayer *View::addTemplateIndicator(const QDomElement &element)
{
    // The unique_ptr deletes a layer that is missing or failed. Once added, the layer is owned by
    // the view as its parent, and the template is applied after init().
    std::unique_ptr<IndicatorLayer> created(IndicatorRegistry::create(element.attribute(QStringLiteral("name"))));
    if (!created || IndicatorRegistry::isFailed(created.get()))
        return nullptr;
    IndicatorLayer *layer = created.get();
    layer->setCommonData(m_pCommonData);
    layer->setReader(m_reader);
    addIndicatorLayer(created.release());
    layer->setDomTemplate(element);
    return layer;
}

void View::removeIndicatorLayer(IndicatorLayer *layer)
{
    Q_UNUSED(layer)
}

void View::startIndicators()
{
    const Busy busy(this);
    // A layer's start() may handle events (a script held in its debugger
    // does, for as long as the user likes), in which layers come and go:
    // each one starts only while it is still the view's.
    const QList<IndicatorLayer *> layers = m_layers;
    for (IndicatorLayer *layer : layers) {
        if (m_layers.contains(layer))
            layer->start();
    }
}

void View::rebuildPropertiesMenu()
{
    m_pPropertiesMenu->clear(); // deletes the entries, which the menu owns
    // The map's keys were the entries just deleted, so the map is emptied before being refilled.
    m_actionMap.clear();
    for (IndicatorLayer *layer : qAsConst(m_layers))
        addIndicatorProperty(layer->name(), layer);
}

void View::removeIndicatorLayers(const QStringList &names)
{
    // Every layer whose name is listed goes, so two layers with one name go together. They leave
    // the list and the menu, and are disconnected, before discard(), so slotLayerDestroyed does
    // not remove them a second time.
    QList<IndicatorLayer *> removed;
    for (IndicatorLayer *layer : qAsConst(m_layers)) {
        if (names.contains(layer->name()))
            removed.append(layer);
    }
    for (IndicatorLayer *layer : qAsConst(removed))
        m_layers.removeAll(layer);
    rebuildPropertiesMenu();
    for (IndicatorLayer *layer : qAsConst(removed)) {
        disconnect(layer, nullptr, this, nullptr);
        layer->discard();
    }
    // The first remaining layer takes the master role, which a removed layer may have held.
    if (!isPriceView() && !m_layers.isEmpty())
        m_layers.first()->setMaster(true);
}

void View::removeAllIndicatorLayers()
{
    QStringList names;
    for (IndicatorLayer *layer : qAsConst(m_layers))
        names << layer->name();
    removeIndicatorLayers(names);
}

void View::removeAction(IndicatorLayer *layer)
{
    // Deleting an entry also takes it out of the properties menu.
    for (auto it = m_actionMap.begin(); it != m_actionMap.end();) {
        if (it.value() == layer) {
            delete it.key();
            it = m_actionMap.erase(it);
        } else {
            ++it;
        }
    }
}

void View::slotLayerDestroyed(QObject *object)
{
    // A layer deleted behind the view's back (by a script or its dialog)
    // leaves the list; the next one scales the view when it was the master.
    for (int i = 0; i < m_layers.size(); ++i) {
        // Compared as pointers only: the object is being destroyed, so none of its members is
        // called.
        if (static_cast<QObject *>(m_layers.at(i)) != object)
            continue;
        IndicatorLayer *gone = m_layers.takeAt(i);
        removeAction(gone);
        if (!isPriceView() && !m_layers.isEmpty())
            m_layers.first()->setMaster(true);
        return;
    }
}

// Reader and drawings.

void View::setReader(QVBexorData::ReaderH reader)
{
    // A null reader is ignored, and the old reader is kept along with its drawings.
    if (reader.isNull())
        return;
    m_reader = reader;
    for (IndicatorLayer *layer : qAsConst(m_layers))
        layer->setReader(reader);
    // Drawings belong to the series they were drawn on.
    dropDrawing();
    // Removes and deletes every drawing; any unfinished one was already deleted by dropDrawing
    // just before.
    setDrawObjects({});
}

void View::addDrawObject(DrawObject *object)
{
    // Null and repeated objects are ignored, so the list holds each object at most once.
    if (!object || m_drawObjects.contains(object))
        return;
    m_drawObjects.append(object);
    connect(object, &QObject::destroyed, this, &View::slotDrawObjectDestroyed);
}

void View::setDrawObjects(const QList<DrawObject *> &objects)
{
    // Objects in the old list but missing from the new one are deleted. They are disconnected
    // first, because the list no longer holds them.
    const QList<DrawObject *> previous = m_drawObjects;
    m_drawObjects.clear();
    for (DrawObject *object : objects)
        addDrawObject(object);
    for (DrawObject *object : previous) {
        if (m_drawObjects.contains(object))
            continue;
        if (object == m_pDrawing) {
            dropDrawing(); // deletes it
            continue;
        }
        disconnect(object, nullptr, this, nullptr);
        delete object;
    }
}

void View::slotDrawObjectDestroyed(QObject *object)
{
    for (int i = 0; i < m_drawObjects.size(); ++i) {
        if (static_cast<QObject *>(m_drawObjects.at(i)) == object) {
            m_drawObjects.removeAt(i);
            break;
        }
    }
}

void View::drawDrawObjects(QPainter *painter)
{
    // Objects are drawn in list order, so a later object covers an earlier one.
    for (DrawObject *object : qAsConst(m_drawObjects))
        object->draw(painter);
}

DrawObject *View::createDrawObject(int tool)
{
    // A tool without a class gives null, and the press that asked for it then draws nothing.
    switch (tool) {
    case DrawObject::LineMode:
        return new Line(this);
    case DrawObject::ArcMode:
        return new Arc(this);
    case DrawObject::EllipseMode:
        return new Ellipse(this);
    case DrawObject::RectMode:
        return new Rect(this);
    case DrawObject::TriangleMode:
        return new Triangle(this);
    case DrawObject::RayMode:
        return new Ray(this);
    default:
        return nullptr;
    }
}

void View::finishDrawing()
{
    // The object stays in the list as a finished drawing, and resetting the draw mode keeps the
    // next press from starting another.
    if (m_pDrawing)
        m_pDrawing->setPreview(false);
    m_pDrawing = nullptr;
    m_nDrawingStep = 0;
    m_pCommonData->setDrawMode(DrawObject::None);
    m_movePosition = QPoint(-1, -1);
    emit drawFinished();
}

void View::dropDrawing()
{
    // With nothing in progress, no signal is emitted.
    if (!m_pDrawing && m_nDrawingStep == 0)
        return;
    DrawObject *unfinished = m_pDrawing;
    m_pDrawing = nullptr;
    m_nDrawingStep = 0;
    m_movePosition = QPoint(-1, -1);
    if (unfinished) {
        m_drawObjects.removeAll(unfinished);
        disconnect(unfinished, nullptr, this, nullptr);
        delete unfinished;
    }
    m_pCommonData->setDrawMode(DrawObject::None);
    emit drawFinished();
}

// Mouse, keys, wheel.

void View::mousePressEvent(QMouseEvent *event)
{
    // The context menu runs its own event loop, in which the view may go.
    QPointer<View> self(this);
    guarded("mouse press", [&] {
        m_pressPosition = event->pos();
        if (event->button() == Qt::RightButton) {
            m_pGridAction->setChecked(m_pCommonData->grid());
            QVWidgets::Common::setMenuOpacity(m_pContextMenu);
            m_pContextMenu->exec(event->globalPos());
            if (!self)
                return;
            update();
        }
        // Any press, including a right press once its menu closes, goes on to the drawing steps.
        const int tool = m_pCommonData->drawMode();
        if (tool == DrawObject::None)
            return;
        if (!m_pDrawing) {
            DrawObject *object = createDrawObject(tool);
            if (!object)
                return;
            const QDateTime when = anchorOnPosition(m_pressPosition.x());
            const float value = valueOnPosition(m_pressPosition.y());
            // The first press puts every anchor on the pressed point, including the triangle's
            // third, so the preview starts as a point that then stretches with the pointer.
            if (tool == DrawObject::TriangleMode)
                object->setX3Y3(when, value);
            object->setX1Y1(when, value);
            object->setX2Y2(when, value);
            object->setColor(Qt::green);
            object->setPreview(true);
            m_pDrawing = object;
            m_nDrawingStep = 1;
            addDrawObject(object);
        } else if (tool == DrawObject::TriangleMode && m_nDrawingStep == 2) {
            // A triangle's second press, made at step 2, fixes the third corner and ends the
            // drawing.
            finishDrawing();
        }
    });
    // The view may have been deleted in the menu's event loop; if so, nothing of it is touched.
    if (!self)
        return;
    QWidget::mousePressEvent(event);
    update();
}

void View::mouseMoveEvent(QMouseEvent *event)
{
    guarded("mouse move", [&] {
        m_movePosition = event->pos();
        if (m_pCommonData->drawMode() != DrawObject::None && m_pDrawing) {
            const QDateTime when = anchorOnPosition(m_movePosition.x());
            const float value = valueOnPosition(m_movePosition.y());
            // At step 1 the first side stretches to the pointer; at step 2 only a triangle moves
            // its third corner.
            if (m_nDrawingStep == 1)
                m_pDrawing->setX2Y2(when, value);
            else if (m_nDrawingStep == 2 && qobject_cast<Triangle *>(m_pDrawing))
                m_pDrawing->setX3Y3(when, value);
            m_pDrawing->setPreview(true);
        }
    });
    QWidget::mouseMoveEvent(event);
    update();
}

void View::mouseReleaseEvent(QMouseEvent *event)
{
    guarded("mouse release", [&] {
        // Two-anchor tools finish on the release of their drag. A triangle's release only moves it
        // to step 2, where its third corner follows the pointer until the next press.
        switch (m_pCommonData->drawMode()) {
        case DrawObject::LineMode:
        case DrawObject::ArcMode:
        case DrawObject::EllipseMode:
        case DrawObject::RectMode:
        case DrawObject::RayMode:
            if (m_pDrawing)
                finishDrawing();
            break;
        case DrawObject::TriangleMode:
            if (m_pDrawing && m_nDrawingStep == 1)
                m_nDrawingStep = 2;
            break;
        default:
            break;
        }
    });
    QWidget::mouseReleaseEvent(event);
    update();
}

void View::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
}

void View::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}

void View::wheelEvent(QWheelEvent *event)
{
    guarded("wheel", [&] {
        if (m_reader.isNull())
            return;
        // angleDelta counts eighths of a degree, so one notch of 120 moves 15 bars, toward older
        // bars when the wheel turns away from the user. setPosition drops any move that would pass
        // either end of the series.
        setPosition(m_pCommonData->position() - event->angleDelta().y() / 8);
    });
    QWidget::wheelEvent(event);
}

// Drops from the indicator library.

void View::dragEnterEvent(QDragEnterEvent *event)
{
    // Only drags from the indicator library are accepted.
    if (event->mimeData()->hasFormat(indicatorDragFormat()))
        event->acceptProposedAction();
    QWidget::dragEnterEvent(event);
}

void View::dropEvent(QDropEvent *event)
{
    const QStringList names = indicatorNames(event->mimeData());
    if (names.isEmpty())
        return;
    for (const QString &name : names) {
        // Each name is guarded on its own, so an indicator that fails still lets the others be
        // added.
        guarded("indicator drop", [&] {
            std::unique_ptr<IndicatorLayer> created(IndicatorRegistry::create(name));
            if (!created)
                return;
            IndicatorLayer *layer = created.get();
            layer->setCommonData(m_pCommonData);
            layer->setReader(m_reader);
            addIndicatorLayer(created.release());
            // Its init() may have handled events in which it was taken off.
            if (!m_layers.contains(layer))
                return;
            // A dropped layer is never master: this undoes the role addIndicatorLayer gives the
            // first layer of a view other than the price view.
            layer->setMaster(false);
            layer->start();
        });
    }
    repaint();
    QWidget::dropEvent(event);
}

// Slots.

void View::slotRemoveIndicatorLayer()
{
    guarded("indicator removal", [&] {
        QStringList names;
        for (IndicatorLayer *layer : qAsConst(m_layers))
            names << layer->name();
        QPointer<View> self(this);
        // The dialog has no parent and the unique_ptr deletes it; self tells whether the view
        // outlived the dialog's event loop.
        std::unique_ptr<IndicatorLayerRemoveDialog> dialog(new IndicatorLayerRemoveDialog(nullptr));
        dialog->setIndicators(names);
        QVWidgets::Common::setChartDialogOpacity(dialog.get());
        if (dialog->exec() == QDialog::Accepted && self)
            removeIndicatorLayers(dialog->selectedIndicators());
    });
}

void View::slotDrawObjects()
{
    guarded("drawing objects", [&] {
        QPointer<View> self(this);
        std::unique_ptr<DrawObjectsDialog> dialog(new DrawObjectsDialog(nullptr));
        dialog->setDrawObjects(m_drawObjects);
        QVWidgets::Common::setChartDialogOpacity(dialog.get());
        if (dialog->exec() != QDialog::Accepted || !self)
            return;
        // Objects deleted while the dialog ran are no longer ours to keep.
        QList<DrawObject *> kept;
        for (DrawObject *object : dialog->currentObjects()) {
            if (m_drawObjects.contains(object))
                kept << object;
        }
        // setDrawObjects deletes the objects the dialog no longer lists.
        setDrawObjects(kept);
        repaint();
    });
}

void View::slotIndicatorPropertyClicked()
{
    auto *action = qobject_cast<QAction *>(sender());
    // An entry not in the map, or a call that does not come from an action, opens nothing.
    IndicatorLayer *layer = action ? m_actionMap.value(action) : nullptr;
    if (!layer)
        return;
    guarded("indicator properties", [&] {
        // Not modal: the user goes on working with the chart while the
        // dialog applies each change; it deletes itself when closed.
        auto *dialog = new IndicatorDialog(layer, this);
        connect(dialog, &IndicatorDialog::refresh, this, &View::slotRefresh);
        QVWidgets::Common::setChartDialogOpacity(dialog);
        dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
        dialog->show();
    });
}

void View::slotGrid()
{
    // The grid flag is shared across the work area, so every view repaints with it.
    m_pCommonData->setGrid(m_pGridAction->isChecked());
    if (WorkArea *workArea = m_pCommonData->viewsContainer())
        workArea->repaintViews();
}

void View::slotClose()
{
    // The layers go now, not with the view: a script of theirs that runs,
    // or that its debugger holds, ends here rather than whenever the user
    // lets it go on, and the view's deletion then waits for no one.
    removeAllIndicatorLayers();
    // Taken out of its window in its own paint (a script's draw() handles
    // events), the view would leave the toolkit painting a widget that is
    // no longer there: it goes once the paint has ended.
    if (m_nPainting > 0) {
        m_bCloseWhenPainted = true;
        return;
    }
    // The view is hidden and taken out of its window before close(). With WA_DeleteOnClose,
    // close() posts the deletion, which event() holds back while the view is busy.
    hide();
    setParent(nullptr);
    close();
}

void View::slotProperties() {}

void View::slotRefresh()
{
    // repaint() paints at once rather than queuing an update.
    repaint();
}

} // namespace QVBexorView
