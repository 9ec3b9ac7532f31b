// The chart's tool bar and its templates menu; see ViewOperationsPanel.h.

#include "chart/ViewOperationsPanel.h"

#include "chart/ChartResources.h"
#include "chart/UserTemplates.h"

#include "widgets/Common.h"
#include "widgets/Fonts.h"
#include "widgets/InputDialog.h"
#include "widgets/MessageBox.h"
#include "widgets/UltraRadioBox.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace QVBexorView {

namespace {

// The predefined templates: menu texts (not translated) and resources.
struct PredefinedTemplate
{
    const char *text;
    const char *resource;
};
// The texts, with their '&' mnemonics, are the menu entries' texts, and slotSetTemplate finds the
// resource by matching the clicked entry's text exactly against them, so each text must be unique.
const PredefinedTemplate predefinedTemplates[] = {
    {"Trawler &Week", ":/Templates/TrawlerWeek.tt"},
    {"Trawler &Day", ":/Templates/TrawlerDay.tt"},
    {"W&ork Template", ":/Templates/WorkTemplate.tt"},
    {"&Elder Rays", ":/Templates/ElderRays.tt"},
    {"&BollingerBands", ":/Templates/BollingerBands.tt"},
};

// The row shared by the panel's main layout and the zoom pair: no margins, with 1 pixel between
// items.
QHBoxLayout *row()
{
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    return layout;
}

// The name a menu entry stands for: user template entries carry it as
// their data, since the text shown is subject to the menu's mnemonic rule.
QString entryName(QObject *sender)
{
    // A sender that is not a QAction gives an empty name.
    auto *action = qobject_cast<QAction *>(sender);
    return action ? action->data().toString() : QString();
}

} // namespace

ViewOperationsPanel::ViewOperationsPanel(CommonData *commonData, QWidget *parent)
    : QWidget(parent)
    , m_pCommonData(commonData)
{
    QVWidgets::Common::extend(this, QStringLiteral("OperationPanel"));
    // A black window brush with auto-fill makes the panel paint black behind its buttons; the
    // fixed height keeps it one row tall.
    QPalette palette;
    palette.setBrush(QPalette::Window, QBrush(Qt::black));
    setPalette(palette);
    setAutoFillBackground(true);
    setFixedHeight(36);

    auto *templateButton = toolButton(QStringLiteral("MenuPanelTemplate"), tr("Template"));

    m_pTimeFrameBox = new QVWidgets::UltraRadioBox;
    m_pDayButton = chooserEntry(QStringLiteral("OperationsPanelD"), tr("Day Time Frame"));
    m_pWeekButton = chooserEntry(QStringLiteral("OperationsPanelW"), tr("Week Time Frame"));
    m_pMonthButton = chooserEntry(QStringLiteral("OperationsPanelM"), tr("Month Time Frame"));
    m_pQuartalButton = chooserEntry(QStringLiteral("OperationsPanelQ"), tr("Quartal Time Frame"));
    m_pYearButton = chooserEntry(QStringLiteral("OperationsPanelY"), tr("Year Time Frame"));
    // The chooser marks a clicked frame before the frame is asked for: a
    // step may wait for the quotes service, and a frame chosen during that
    // wait must stay marked when the wait ends.
    for (QPushButton *button : {m_pDayButton, m_pWeekButton, m_pMonthButton, m_pQuartalButton, m_pYearButton})
        m_pTimeFrameBox->addButton(button, button->accessibleName());
    connect(m_pDayButton, &QPushButton::clicked, this, &ViewOperationsPanel::dayFrameMode);
    connect(m_pWeekButton, &QPushButton::clicked, this, &ViewOperationsPanel::weekFrameMode);
    connect(m_pMonthButton, &QPushButton::clicked, this, &ViewOperationsPanel::monthFrameMode);
    connect(m_pQuartalButton, &QPushButton::clicked, this, &ViewOperationsPanel::quartalFrameMode);
    connect(m_pYearButton, &QPushButton::clicked, this, &ViewOperationsPanel::yearFrameMode);
    // Day is marked at start; setTimeFrame moves the mark later.
    m_pTimeFrameBox->setCurrentButton(m_pDayButton);

    m_pSeparatorBox = new QVWidgets::UltraRadioBox;
    QPushButton *noSeparators = nullptr;
    {
        const struct
        {
            const char *objectName;
            QString text;
            void (ViewOperationsPanel::*signal)();
        } entries[] = {
            {"OperationsPanelWS", tr("Week Separators"), &ViewOperationsPanel::weekSeparator},
            {"OperationsPanelMS", tr("Month Separators"), &ViewOperationsPanel::monthSeparator},
            {"OperationsPanelQS", tr("Quartal Separators"), &ViewOperationsPanel::quartalSeparator},
            {"OperationsPanelYS", tr("Year Separators"), &ViewOperationsPanel::yearSeparator},
            {"OperationsPanelNS", tr("No Separators"), &ViewOperationsPanel::noneSeparator},
        };
        // The table is passed to connect as signals of this panel, so a click re-emits that signal
        // directly. noSeparators is set on every pass, so it ends as the last entry, "No
        // Separators", which is marked at start.
        for (const auto &entry : entries) {
            QPushButton *button = chooserEntry(QLatin1String(entry.objectName), entry.text);
            connect(button, &QPushButton::clicked, this, entry.signal);
            m_pSeparatorBox->addButton(button, entry.text);
            noSeparators = button;
        }
    }
    m_pSeparatorBox->setCurrentButton(noSeparators);

    m_pChartTypeBox = new QVWidgets::UltraRadioBox;
    QPushButton *lineChartButton = nullptr;
    {
        const struct
        {
            const char *objectName;
            QString text;
            void (ViewOperationsPanel::*signal)();
        } entries[] = {
            {"OperationsPanelL", tr("Line Chart"), &ViewOperationsPanel::lineChart},
            {"OperationsPanelC", tr("Candle Chart"), &ViewOperationsPanel::candleChart},
            {"OperationsPanelB", tr("Bar Chart"), &ViewOperationsPanel::barChart},
            {"OperationsPanelN", tr("No Chart"), &ViewOperationsPanel::emptyChart},
        };
        // Only the first entry, "Line Chart", is kept, so the line chart is marked at start.
        for (const auto &entry : entries) {
            QPushButton *button = chooserEntry(QLatin1String(entry.objectName), entry.text);
            connect(button, &QPushButton::clicked, this, entry.signal);
            m_pChartTypeBox->addButton(button, entry.text);
            if (!lineChartButton)
                lineChartButton = button;
        }
    }
    m_pChartTypeBox->setCurrentButton(lineChartButton);

    // The drawing chooser's entries have no signal of their own: the
    // chooser's buttonClicked() reaches drawButtonCliked(), which reads the
    // entry the chooser has just made current.
    m_pDrawBox = new QVWidgets::UltraRadioBox;
    m_pDrawButton = chooserEntry(QStringLiteral("MenuPanelDraw"), tr("Draw"));
    m_pRectButton = chooserEntry(QStringLiteral("MenuPanelRect"), tr("Rect"));
    m_pArcButton = chooserEntry(QStringLiteral("MenuPanelArc"), tr("Arc"));
    m_pEllipseButton = chooserEntry(QStringLiteral("MenuPanelEllipse"), tr("Ellipse"));
    m_pLineButton = chooserEntry(QStringLiteral("MenuPanelLine"), tr("Line"));
    m_pTriangleButton = chooserEntry(QStringLiteral("MenuPanelTriangle"), tr("Triangle"));
    m_pRayButton = chooserEntry(QStringLiteral("MenuPanelRay"), tr("Ray"));
    for (QPushButton *button : {m_pDrawButton, m_pRectButton, m_pArcButton, m_pEllipseButton, m_pLineButton,
                                m_pTriangleButton, m_pRayButton})
        m_pDrawBox->addButton(button, button->accessibleName());
    // Draw is the chooser's idle face; it maps to no shape.
    m_pDrawBox->setCurrentButton(m_pDrawButton);
    connect(m_pDrawBox, &QVWidgets::UltraRadioBox::buttonClicked, this, &ViewOperationsPanel::drawButtonCliked);

    // Any chooser's action reaches slotUltraActionPerformed, which closes the popups of the other
    // three.
    for (QVWidgets::UltraRadioBox *chooser : {m_pTimeFrameBox, m_pDrawBox, m_pSeparatorBox, m_pChartTypeBox})
        connect(chooser, &QVWidgets::UltraRadioBox::actionPerformed, this,
                &ViewOperationsPanel::slotUltraActionPerformed);

    auto *pointerButton = toolButton(QStringLiteral("OperationsPanelPointer"), tr("Pointer Mode"));
    pointerButton->setCheckable(true);
    connect(pointerButton, &QPushButton::clicked, this, &ViewOperationsPanel::pointerMode);
    auto *gridButton = toolButton(QStringLiteral("OperationsPanelGrid"), tr("Grid"));
    gridButton->setCheckable(true);
    connect(gridButton, &QPushButton::clicked, this, &ViewOperationsPanel::grid);
    m_pCprButton = toolButton(QStringLiteral("OperationsPanelCPR"), tr("CRP(Current Price)/EOD(End Of Day) View Mode"));
    m_pCprButton->setCheckable(true);
    connect(m_pCprButton, &QPushButton::clicked, this, &ViewOperationsPanel::cpr);
    m_pWebInfoButton = toolButton(QStringLiteral("OperationsPanelWI"), tr("Web Information"));
    m_pWebInfoButton->setCheckable(true);
    connect(m_pWebInfoButton, &QPushButton::clicked, this, &ViewOperationsPanel::showWebInfo);
    auto *zoomInButton = toolButton(QStringLiteral("OperationsPanelZI"), tr("Zoom In"));
    connect(zoomInButton, &QPushButton::clicked, this, &ViewOperationsPanel::zoomIn);
    auto *zoomOutButton = toolButton(QStringLiteral("OperationsPanelZO"), tr("Zoom Out"));
    connect(zoomOutButton, &QPushButton::clicked, this, &ViewOperationsPanel::zoomOut);

    m_pToolsButton = toolButton(QStringLiteral("ScriptEditorEdit"), tr("Tools"));
    // The menu is a child of its button, so it lives and dies with it.
    auto *toolsMenu = new QMenu(m_pToolsButton);
    toolsMenu->addAction(tr("Screenshot"), this, &ViewOperationsPanel::slotTakePicture);
    toolsMenu->addAction(tr("Save for Excel"), this, &ViewOperationsPanel::slotSaveCsv);
    m_pToolsButton->setMenu(toolsMenu);

    // Parented to the template button; recreateTemplateMenu fills it now and again after each save
    // or delete.
    m_pTemplateMenu = new QMenu(tr("&Templates"), templateButton);
    recreateTemplateMenu();
    templateButton->setMenu(m_pTemplateMenu);

    m_pDelayLabel = new QLabel(tr("<CENTER><FONT COLOR=#CFCFCF>Delay<br>at least 15min.</FONT></CENTER>"));
    m_pDelayLabel->setFont(QVWidgets::Fonts::font(QStringLiteral("Arial"), 9));
    m_pDelayLabel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_pDelayLabel->setLineWidth(3);
    m_pDelayLabel->setWordWrap(true);

    QHBoxLayout *layout = row();
    layout->addWidget(templateButton);
    layout->addWidget(m_pTimeFrameBox);
    layout->addWidget(m_pSeparatorBox);
    layout->addWidget(m_pChartTypeBox);
    layout->addSpacing(6);
    layout->addWidget(m_pDrawBox);
    layout->addSpacing(6);
    layout->addWidget(pointerButton);
    layout->addSpacing(6);
    layout->addWidget(gridButton);
    layout->addSpacing(6);
    layout->addWidget(m_pCprButton);
    layout->addSpacing(6);
    layout->addWidget(m_pWebInfoButton);
    layout->addSpacing(6);
    QHBoxLayout *zoom = row();
    zoom->addWidget(zoomInButton);
    zoom->addWidget(zoomOutButton);
    layout->addLayout(zoom);
    layout->addSpacing(6);
    layout->addWidget(m_pToolsButton);
    layout->addSpacing(6);
    // The stretch pushes the delay label to the right end of the panel.
    layout->addStretch(1);
    layout->addWidget(m_pDelayLabel);
    setLayout(layout);
}

QPushButton *ViewOperationsPanel::toolButton(const QString &objectName, const QString &toolTip)
{
    auto *button = new QPushButton;
    QVWidgets::Common::applyToolButtonDetails(button);
    QVWidgets::Common::extend(button, objectName, toolTip);
    return button;
}

QPushButton *ViewOperationsPanel::chooserEntry(const QString &objectName, const QString &text)
{
    // No tool tip: the chooser shows the current entry's text as its own.
    // The text rides along as the accessible name, so screen readers name
    // the picture and the chooser can be filled from the button alone.
    QPushButton *button = toolButton(objectName, QString());
    button->setAccessibleName(text);
    return button;
}

// Week, Month, Quarter and Year mark their own buttons; Day and any other mode mark the Day
// button.
void ViewOperationsPanel::setTimeFrame(QVBexorData::Reader::TimeFrameMode mode)
{
    QPushButton *button = m_pDayButton;
    switch (mode) {
    case QVBexorData::Reader::Week:
        button = m_pWeekButton;
        break;
    case QVBexorData::Reader::Month:
        button = m_pMonthButton;
        break;
    case QVBexorData::Reader::Quarter:
        button = m_pQuartalButton;
        break;
    case QVBexorData::Reader::Year:
        button = m_pYearButton;
        break;
    default:
        break;
    }
    m_pTimeFrameBox->setCurrentButton(button);
}

// Undoes drawButtonCliked: Draw is shown again in the popup and becomes current.
void ViewOperationsPanel::slotResetDrawButton()
{
    m_pDrawBox->setVisibleButton(m_pDrawButton, true);
    m_pDrawBox->setCurrentButton(m_pDrawButton);
}

// Looks up the entry the chooser has just made current and emits its shape type. When the current
// entry is Draw itself, no signal is sent, though Draw is still hidden below.
void ViewOperationsPanel::drawButtonCliked()
{
    const QAbstractButton *current = m_pDrawBox->currentButton();
    const struct
    {
        QPushButton *button;
        DrawObject::Type type;
    } shapes[] = {
        {m_pRectButton, DrawObject::RectMode},         {m_pArcButton, DrawObject::ArcMode},
        {m_pEllipseButton, DrawObject::EllipseMode},   {m_pLineButton, DrawObject::LineMode},
        {m_pTriangleButton, DrawObject::TriangleMode}, {m_pRayButton, DrawObject::RayMode},
    };
    for (const auto &shape : shapes) {
        if (current == shape.button) {
            emit drawModeClicked(shape.type);
            break;
        }
    }
    // While a shape is chosen the popup offers only the other shapes; the
    // idle face comes back with slotResetDrawButton().
    m_pDrawBox->setVisibleButton(m_pDrawButton, false);
}

// sender() is the chooser that acted; it keeps its own popup open.
void ViewOperationsPanel::slotUltraActionPerformed()
{
    for (QVWidgets::UltraRadioBox *chooser : {m_pTimeFrameBox, m_pDrawBox, m_pSeparatorBox, m_pChartTypeBox}) {
        if (chooser != sender())
            chooser->hidePopup();
    }
}

void ViewOperationsPanel::slotTakePicture()
{
    emit takePicture();
}

void ViewOperationsPanel::slotSaveCsv()
{
    emit saveCsv();
}

// In table order, with the '&' markers left in, since they become menu texts as they are.
QStringList ViewOperationsPanel::predefinedTemplateTexts()
{
    QStringList texts;
    for (const PredefinedTemplate &entry : predefinedTemplates)
        texts << QLatin1String(entry.text);
    return texts;
}

// Compares against the exact texts, markers included; an unknown text gives an empty string.
QString ViewOperationsPanel::predefinedTemplateResource(const QString &menuText)
{
    for (const PredefinedTemplate &entry : predefinedTemplates) {
        if (menuText == QLatin1String(entry.text))
            return QLatin1String(entry.resource);
    }
    return QString();
}

void ViewOperationsPanel::recreateTemplateMenu()
{
    // A rebuild runs from an entry of this menu (save, delete), so the old
    // entries and submenus go only once that entry's signal has returned.
    for (QAction *old : m_pTemplateMenu->actions()) {
        // Only entries the menu itself owns are deleted here; the entries that stand for submenus
        // belong to those submenus, which go in the next loop.
        m_pTemplateMenu->removeAction(old);
        if (old->parent() == m_pTemplateMenu)
            old->deleteLater();
    }
    for (QMenu *old : m_pTemplateMenu->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
        old->deleteLater();

    // The rebuilt order is: predefined submenu, Save, delete submenu, a separator, then one load
    // entry per user template.
    auto *predefined = new QMenu(tr("&Predefined Templates"), m_pTemplateMenu);
    for (const QString &text : predefinedTemplateTexts())
        predefined->addAction(text, this, &ViewOperationsPanel::slotSetTemplate);
    m_pTemplateMenu->addMenu(predefined);

    m_pTemplateMenu->addAction(tr("&Save Template"), this, &ViewOperationsPanel::slotSaveTemplate);

    const QStringList names = UserTemplates::names();
    auto *deletion = new QMenu(tr("&Delete Template"), m_pTemplateMenu);
    for (const QString &name : names)
        deletion->addAction(name, this, &ViewOperationsPanel::slotDeleteTemplate)->setData(name);
    m_pTemplateMenu->addMenu(deletion);

    m_pTemplateMenu->addSeparator();
    for (const QString &name : names)
        m_pTemplateMenu->addAction(name, this, &ViewOperationsPanel::slotLoadTemplate)->setData(name);
}

void ViewOperationsPanel::slotSetTemplate()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // An action's text is the string it was created with, so it matches a table entry exactly.
    const QString resource = predefinedTemplateResource(action->text());
    if (resource.isEmpty())
        return;
    // The resources are registered before the ":/" path is opened, since QFile can read a resource
    // path only once its resource is registered.
    ChartResources::registerResources();
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        QVWidgets::MessageBox::warning(nullptr, tr("Warning"),
                                       tr("The template %1 can not be read: %2").arg(resource, file.errorString()));
        return;
    }
    // The template's bytes are read as Latin-1 text.
    emit setTemplate(QString::fromLatin1(file.readAll()));
}

void ViewOperationsPanel::slotSaveTemplate()
{
    bool accepted = false;
    const QString name = QVWidgets::InputDialog::getText(nullptr, tr("Save template"), tr("Template Name"),
                                                         QLineEdit::Normal, QString(), &accepted);
    // A cancelled dialog leaves `accepted` false, and nothing is saved.
    if (!accepted)
        return;
    // checkName returns the reason a name is refused; an empty string means the name is accepted.
    const QString refused = UserTemplates::checkName(name);
    if (!refused.isEmpty()) {
        QVWidgets::MessageBox::warning(nullptr, tr("Warning"), refused, QVWidgets::MessageBox::Ok);
        return;
    }
    // Receivers get the normalized name. The menu is rebuilt once the signal returns, so with
    // direct connections names() is read after the receivers have run.
    emit storeUserTemplate(UserTemplates::normalized(name));
    recreateTemplateMenu();
}

void ViewOperationsPanel::slotLoadTemplate()
{
    // A direct call without a menu entry as sender does nothing.
    if (!qobject_cast<QAction *>(sender()))
        return;
    emit restoreUserTemplate(entryName(sender()));
}

void ViewOperationsPanel::slotDeleteTemplate()
{
    if (!qobject_cast<QAction *>(sender()))
        return;
    const QString name = entryName(sender());
    // No is the default button; only an explicit Yes goes on to delete.
    const int answer = QVWidgets::MessageBox::warning(
        nullptr, tr("Warning"), tr("Remove \"") + name + tr("\" template?"),
        QVWidgets::MessageBox::Yes | QVWidgets::MessageBox::No, QVWidgets::MessageBox::No);
    if (answer != QVWidgets::MessageBox::Yes)
        return;
    QString error;
    // On failure the error text is shown, no signal is sent, and the menu stays as it was.
    if (!UserTemplates::remove(name, &error)) {
        QVWidgets::MessageBox::warning(nullptr, tr("Warning"),
                                       tr("The template \"%1\" can not be deleted: %2").arg(name, error));
        return;
    }
    // Receivers learn of the deletion before the menu is rebuilt without the name.
    emit userTemplateDeleted(name);
    recreateTemplateMenu();
}

} // namespace QVBexorView
