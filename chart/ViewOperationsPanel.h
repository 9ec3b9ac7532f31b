// QVBexorView::ViewOperationsPanel: the row of tool buttons over the chart.
//
// From left to right: the templates menu, the choosers of time frame, time
// separators and chart type, the chooser of drawing tools, the toggles for
// the pointer information, the grid, the current price and the web
// information pane, the zoom pair, a tools menu (screenshot, CSV export) and
// the notice that quotes are delayed.
//
// The tool bar holds no chart state and reads no settings: every control
// only emits a signal, which the work area that owns the bar connects to its
// own operation. A chooser entry's signal goes out before the chooser shows
// the entry as chosen. From outside, setTimeFrame() shows a template's time
// frame and slotResetDrawButton() (on the price view's drawFinished()) puts
// the drawing chooser back to its idle "Draw" face; neither emits anything.
//
// The templates menu lists the predefined templates and the user's templates
// (read from their folder, so it needs no work area when it is built). It
// never writes a template itself: applying, storing and restoring go out as
// signals for the work area; only deleting a user template's file is done
// here, as that needs nothing of the work area. A name the user types is
// checked first (UserTemplates::checkName) and refused with the reason.
#pragma once

#include "chart/DrawObject.h"
#include "data/Reader.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;

namespace QVWidgets {
class UltraRadioBox;
}

namespace QVBexorView {

class CommonData;

class ViewOperationsPanel : public QWidget
{
    Q_OBJECT

public:
    // `commonData` is the work area's shared state; not owned, may be null.
    ViewOperationsPanel(QVBexorView::CommonData *commonData, QWidget *parent = nullptr);

    // Shows the time frame on its chooser: week for 1, month for 2, quarter
    // for 3, year for 4, day for anything else. Emits nothing.
    void setTimeFrame(QVBexorData::Reader::TimeFrameMode mode);
    // Empties and refills the templates menu from the template folder.
    void recreateTemplateMenu();

    QMenu *templateMenu() const { return m_pTemplateMenu; }
    QVWidgets::UltraRadioBox *timeFrameChooser() const { return m_pTimeFrameBox; }
    QVWidgets::UltraRadioBox *drawChooser() const { return m_pDrawBox; }
    QVWidgets::UltraRadioBox *separatorChooser() const { return m_pSeparatorBox; }
    QVWidgets::UltraRadioBox *chartTypeChooser() const { return m_pChartTypeBox; }

    // The menu texts of the predefined templates and their resources.
    static QStringList predefinedTemplateTexts();
    static QString predefinedTemplateResource(const QString &menuText);

signals:
    void showWebInfo(bool show);
    void zoomOut();
    void zoomIn();
    void candleChart();
    void lineChart();
    void barChart();
    void emptyChart();
    void grid();
    void dayFrameMode();
    void weekFrameMode();
    void monthFrameMode();
    void quartalFrameMode();
    void yearFrameMode();
    void pointerMode();
    void noneSeparator();
    void weekSeparator();
    void monthSeparator();
    void quartalSeparator();
    void yearSeparator();
    void takePicture();
    void saveCsv();
    void cpr(bool checked);
    void drawModeClicked(QVBexorView::DrawObject::Type type);

    // The templates menu's requests to the work area. setTemplate carries a
    // predefined template's XML text; the names are checked and carry no
    // ".tt", so the work area stores the file <name>.tt.
    void setTemplate(const QString &xml);
    void storeUserTemplate(const QString &name);
    void restoreUserTemplate(const QString &name);
    // A user template's file was deleted.
    void userTemplateDeleted(const QString &name);

public slots:
    void slotResetDrawButton();
    void drawButtonCliked();
    void slotUltraActionPerformed();
    void slotTakePicture();
    void slotSaveCsv();
    void slotSaveTemplate();
    void slotLoadTemplate();
    void slotDeleteTemplate();
    void slotSetTemplate();

private:
    QPushButton *toolButton(const QString &objectName, const QString &toolTip);
    QPushButton *chooserEntry(const QString &objectName, const QString &text);

    QPushButton *m_pWebInfoButton = nullptr;
    QPushButton *m_pDayButton = nullptr;
    QPushButton *m_pWeekButton = nullptr;
    QPushButton *m_pMonthButton = nullptr;
    QPushButton *m_pQuartalButton = nullptr;
    QPushButton *m_pYearButton = nullptr;
    QPushButton *m_pDrawButton = nullptr;
    QPushButton *m_pRectButton = nullptr;
    QPushButton *m_pArcButton = nullptr;
    QPushButton *m_pEllipseButton = nullptr;
    QPushButton *m_pLineButton = nullptr;
    QPushButton *m_pTriangleButton = nullptr;
    QPushButton *m_pRayButton = nullptr;
    QPushButton *m_pToolsButton = nullptr;
    QPushButton *m_pCprButton = nullptr;
    QVWidgets::UltraRadioBox *m_pTimeFrameBox = nullptr;
    QVWidgets::UltraRadioBox *m_pDrawBox = nullptr;
    QVWidgets::UltraRadioBox *m_pSeparatorBox = nullptr;
    QVWidgets::UltraRadioBox *m_pChartTypeBox = nullptr;
    QLabel *m_pDelayLabel = nullptr;
    QMenu *m_pTemplateMenu = nullptr;
    QVBexorView::CommonData *m_pCommonData = nullptr;
};

} // namespace QVBexorView
