// QVBexorView::View: the base widget of every view of a chart work area:
// the price view, the indicator panes, the date axis and the overview bar.
//
// It links the work area's shared state (CommonData, not owned) with the bar
// series shown (a ReaderH) and maps between them: the bar under pixel column
// x is position + x / zoom, a bar takes zoom columns, the last 45 columns are
// the value margin, and values map to rows through the view's master scale
// (masterMax/masterMin, which each view kind supplies).
//
// A view owns its indicator layers (the first layer of a view other than the
// price view is the master that scales it; removing it promotes the next)
// and the user's drawing objects, which it creates with the mouse while the
// shared drawing tool is chosen: one drag for a line, arc, ellipse,
// rectangle or ray; a drag and then a click for a triangle. A new series
// deletes every drawing (a drawing still being placed is dropped first); a
// change of time frame keeps them, since they are anchored by date.
//
// It also offers the context menu, the wheel (one notch scrolls 15 bars
// older), the dropping of indicators dragged from the indicator library
// (recognised by the item-list MIME data, created by name through the
// IndicatorRegistry), and the common painting: background, grid, frame,
// margin gradient and time separators. Scrolling goes through the work area
// (CommonData::viewsContainer); without one, nothing scrolls.
//
// Exceptions (an empty reader handle) never leave an event handler or slot.
#pragma once

#include "chart/DrawObject.h"
#include "chart/GridLayer.h"

#include "data/Reader.h"

#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QStaticText>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QAction;
class QDomDocument;
class QDomElement;
class QMenu;
class QMimeData;

namespace QVBexorView {

class CommonData;
class IndicatorLayer;

class View : public QWidget
{
    Q_OBJECT

public:
    enum TimeSeparator : int {
        WeekSeparator = 0,
        MonthSeparator = 1,
        QuarterSeparator = 2,
        YearSeparator = 3,
        NoSeparator = 4
    };
    Q_ENUM(TimeSeparator)

    // The MIME format of the drags the views take: the item lists of the
    // toolkit's item views, whose first column holds indicator names.
    static QString indicatorDragFormat();
    // The names in the first column of such a drag, in the drag's order.
    static QStringList indicatorNames(const QMimeData *data);

    explicit View(CommonData *common, QWidget *parent = nullptr);
    ~View() override;

    CommonData *commonData() const { return m_pCommonData; }
    QVBexorData::ReaderH reader() const { return m_reader; }

    // The first column of the bar of `dateTime`'s date: (i - position) * zoom
    // with i the newest bar dated on or before it (-1 when none, so a null
    // date lies one bar before the first). A date past the newest bar lies in
    // the column that stands for it right of that bar (anchorOnPosition).
    // Throws VTools::Error without a reader.
    int getX(const QDateTime &dateTime) const;
    // The row of `value` on the master scale; -1 (above the view) when the
    // value has no row (see mapValue).
    int getY(const float &value) const;
    // The row of `value` on the master scale (a flat one shows its value on
    // the middle row); false when the scale is not finite, the view has no
    // height, or the value is not finite.
    bool mapValue(float value, int *row) const;
    // The date-time of the bar under column x; null without one.
    QDateTime dateTimeOnPosition(int x) const;
    // Where a drawing's corner dropped on column x is anchored: the bar's
    // date-time, or right of the newest bar the date that column stands for,
    // counted on from the newest bar in the series' frame
    // (TimeFrames::columnDate), so the corner stays where it was dropped.
    // Null before the first bar and for a series without bars.
    QDateTime anchorOnPosition(int x) const;
    float valueOnPosition(int y) const;
    int numberOfVisibleQuotes() const;
    int rightMargin() const { return m_nRightMargin; }
    // Where the last mouse press and the last mouse move were; the move
    // position is (-1, -1) until the first move and after each drawing.
    QPoint pressPosition() const { return m_pressPosition; }
    QPoint movePosition() const { return m_movePosition; }
    // Scrolls the whole work area to bar `index` when it is a bar of the
    // series; other values are ignored. Throws VTools::Error without a reader.
    void setPosition(int index);

    void addIndicatorProperty(const QString &text, IndicatorLayer *layer);
    void addViewProperty(const QString &text);
    // Appends `object` to the drawings; the view owns it from now on.
    void addDrawObject(DrawObject *object);
    void drawDrawObjects(QPainter *painter);
    void showTimeSeparators(QPainter *painter);
    void drawMarginGradient(QPainter *painter);
    void showWeekTimeSeparators(QPainter *painter);
    void showMonthTimeSeparators(QPainter *painter);
    void showQuartalTimeSeparators(QPainter *painter);
    void showYearTimeSeparators(QPainter *painter);

    const QList<IndicatorLayer *> &indicatorLayers() const { return m_layers; }
    const QList<DrawObject *> &drawObjects() const { return m_drawObjects; }
    // Replaces the drawings; those left out are deleted.
    void setDrawObjects(const QList<DrawObject *> &objects);
    DrawObject *drawingInProgress() const { return m_pDrawing; }
    int drawingStep() const { return m_nDrawingStep; }
    QMenu *contextMenu() const { return m_pContextMenu; }
    QMenu *propertiesMenu() const { return m_pPropertiesMenu; }

    virtual void setReader(QVBexorData::ReaderH reader);
    virtual void addIndicatorLayer(IndicatorLayer *layer);
    virtual void removeIndicatorLayer(IndicatorLayer *layer);
    virtual void startIndicators();
    virtual float masterMax() const = 0;
    virtual float masterMin() const = 0;
    virtual void removeIndicatorLayers(const QStringList &names);
    virtual void removeAllIndicatorLayers();
    // The price view answers true: its chart layer scales it, so no
    // indicator layer of it is ever master.
    virtual bool isPriceView() const { return false; }
    // The column right of what the view writes across the top of its plot,
    // from column 10 on the baseline of row 20 (the price view's caption, a
    // pane's indicator labels), written as the view writes it when it
    // paints with `painter`; 0 for nothing.
    virtual int titleEnd(const QPainter *painter) const;

signals:
    void drawFinished();

public slots:
    void slotGrid();
    void slotIndicatorPropertyClicked();
    void slotRemoveIndicatorLayer();
    void slotDrawObjects();
    void slotClose();
    virtual void slotProperties();
    void slotRefresh();

protected:
    // Every event the view handles is one of its frames under way (see Busy).
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // A view whose painting covers each of its pixels with an opaque colour
    // says so (Qt::WA_OpaquePaintEvent), which spares Qt the fill of the
    // window's background behind it on every frame. The claim follows the
    // colours at each paint: with a translucent background colour (only a
    // hand-edited setting gives one) the window shows through, so the view
    // withdraws the claim and paints once more, this time over the window.
    void claimOpaque(bool opaque);

    // Hands `layer` the view's size, margin and visible bar count (cut to the
    // bars from the first visible one) before it draws.
    void layOutIndicatorLayer(IndicatorLayer *layer);

    // The labels of the indicator layers, each followed by "; ", one after
    // another in the views' titles.
    QStringList layerTitles() const;

    // Appends the template element of each indicator layer, in list order;
    // a failed layer (IndicatorRegistry::isFailed) is left out.
    void appendIndicatorElements(QDomDocument &document, QDomElement &element) const;
    // Creates the indicator an "Indicator" element of a template names,
    // hands it the shared state and the series (its init() may read them),
    // adds it and applies the element's parameters and colours. A name the
    // indicator factory does not know, or one that failed as it was made,
    // is skipped: null.
    IndicatorLayer *addTemplateIndicator(const QDomElement &element);

    GridLayer m_gridLayer;

    // A frame of the view under way, for its life. A layer's script handles
    // events while it runs, and the debugger holds one for as long as the
    // user likes: a view closed in them (its pane's Close, a template) is
    // deleted once its last frame under way has returned, not beneath it.
    class Busy
    {
    public:
        explicit Busy(View *view);
        ~Busy();
        Busy(const Busy &) = delete;
        Busy &operator=(const Busy &) = delete;

    private:
        View *m_pView;
    };

private slots:
    void slotLayerDestroyed(QObject *layer);
    void slotDrawObjectDestroyed(QObject *object);

private:
    template<typename Step>
    void scanSeparators(QPainter *painter, int frameLimit, Step step);
    void drawSeparator(QPainter *painter, int x, const QString &label, bool yearMark);
    void drawSeparatorLabel(QPainter *painter, const QPoint &baseline, const QString &label);

    DrawObject *createDrawObject(int tool);
    void finishDrawing();
    // Ends a drawing in progress without keeping anything of it.
    void dropDrawing();
    void rebuildPropertiesMenu();
    void removeAction(IndicatorLayer *layer);

    QList<IndicatorLayer *> m_layers;
    QList<DrawObject *> m_drawObjects;
    int m_nRightMargin = 45;
    QVBexorData::ReaderH m_reader;
    QMenu *m_pContextMenu = nullptr;
    QMenu *m_pPropertiesMenu = nullptr;
    CommonData *m_pCommonData = nullptr;
    QAction *m_pGridAction = nullptr;
    QMap<QAction *, IndicatorLayer *> m_actionMap;
    QPoint m_pressPosition = QPoint(0, 0);
    QPoint m_movePosition = QPoint(-1, -1);
    QPointer<DrawObject> m_pDrawing;
    int m_nDrawingStep = 0;
    // While separators are drawn: the last row each one draws itself, and
    // the columns whose lines go on below it, drawn together at the end.
    int m_nSeparatorLinesEnd = 0;
    QVector<int> m_separatorColumns;
    // While separators are drawn: titleEnd().
    int m_nTitleEnd = 0;
    // The separator labels laid out for the font.
    QHash<QString, QStaticText> m_separatorLabels;
    QFont m_separatorLabelFont;
    qreal m_fSeparatorLabelAscent = -1; // none laid out yet
    // Frames under way (Busy), and a deletion asked for meanwhile.
    int m_nBusy = 0;
    bool m_bDeleteWhenIdle = false;
    // Paints of the view under way, and a close asked for in one, done
    // once it has ended.
    int m_nPainting = 0;
    bool m_bCloseWhenPainted = false;
};

} // namespace QVBexorView
