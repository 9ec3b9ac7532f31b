/*
 * Builds the note editor window: a tool column, a top bar and the drawing surface in a scroll
 * area. Each control forwards its choice to the ImageNoteWorkArea through a slot. The work area's
 * changed signal refreshes the drag preview and is forwarded unchanged. slotSetPixmap scales an
 * incoming picture to screen pixels, sizes the window and hands the picture to both the work area
 * and the preview. Closing, quitting and asking for a new screenshot each check the work area's
 * dirty flag first. They ask through a message box, and the answer decides whether the drawing is
 * saved, kept or dropped.
 */
#include "editors/imagenote/ImageNoteEditor.h"

#include "editors/EditorResources.h"
#include "editors/imagenote/ImageNoteWorkArea.h"
#include "editors/imagenote/NoteEditDragPreview.h"
#include "editors/widgets/AppButton.h"
#include "widgets/ColorWidget.h"
#include "widgets/Common.h"
#include "widgets/MessageBox.h"
#include "widgets/MoreAppsButton.h"
#include "widgets/platform/Os.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace QVWidgets {

namespace {

// Every top-bar and tool button is made here, so they all get their object name and tool tip
// through Common::extend and are flat.
QPushButton *flatButton(const QString &objectName, const QString &toolTip)
{
    auto *button = new QPushButton;
    Common::extend(button, objectName, toolTip);
    button->setFlat(true);
    return button;
}

// A row with no margins or spacing, so the buttons of one group touch.
QHBoxLayout *tightRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

} // namespace

ImageNoteEditor::ImageNoteEditor(QWidget *parent)
    : QFrame(parent)
{
    // Must run before any ":/" picture below is loaded, since the resources of a static library
    // are not registered until then.
    initEditorResources();

    m_pWorkArea = new ImageNoteWorkArea;
    m_pScrollArea = new QScrollArea;
    m_pDragPreview = new NoteEditDragPreview;

    auto *newScreenShot = new QPushButton(QStringLiteral("New\nScreen\nShot"));
    newScreenShot->setObjectName(QStringLiteral("NewScreenShowButton"));
    newScreenShot->setFixedSize(64, 64);
    newScreenShot->setFlat(false);
    connect(newScreenShot, &QPushButton::clicked, this, &ImageNoteEditor::slotNewScreenShot);

    // The work area fixes its own size to the picture, so a picture larger than the window
    // scrolls.
    m_pScrollArea->setWidget(m_pWorkArea);
    m_pDragPreview->setToolTip(tr("Drag&Drop this into Skype, Mail, GoogleDrive-Folder etc."));

    // Connected in this order, so listeners of changed() are called before the preview is
    // refreshed by slotChanged.
    connect(m_pWorkArea, &ImageNoteWorkArea::changed, this, &ImageNoteEditor::changed);
    connect(m_pWorkArea, &ImageNoteWorkArea::changed, this, &ImageNoteEditor::slotChanged);
    connect(m_pWorkArea, &ImageNoteWorkArea::saveFailed, this, &ImageNoteEditor::slotSaveFailed);

    // The top bar.
    auto *thickness = flatButton(QStringLiteral("ImageNoteEditorThikness"), QString());
    auto *undo = flatButton(QStringLiteral("ImageNoteEditorUndo"), tr("Undo"));
    auto *redo = flatButton(QStringLiteral("ImageNoteEditorRedo"), tr("Redo"));
    auto *save = flatButton(QStringLiteral("ImageNoteEditorSave"), tr("Save"));
    auto *quit = flatButton(QStringLiteral("ImageNoteEditorQuit"), tr("Quit"));
    auto *moreApps = new MoreAppsButton;
    Common::extend(moreApps, QStringLiteral("ImageNoteEditorMoreApps"), tr("MoreApps"));
    moreApps->setFlat(true);
    struct OtherApp
    {
        const char *storeName;
        const char *caption;
        const char *storeId;
    };
    // Each entry adds one menu entry to the more-apps button, built from its store name, caption
    // and store id.
    static const OtherApp otherApps[] = {
        {"Orvanta2", "Orvanta", "id000000000"},
    };
    for (const OtherApp &app : otherApps)
        moreApps->addMenuAppLink(QPixmap(QStringLiteral(":/%164x64.png").arg(QLatin1String(app.storeName))),
                                 QLatin1String(app.caption), QLatin1String(app.storeName),
                                 QLatin1String(app.storeId));
    // Built by createAppButton so that its quit entry goes through slotQuit.
    QAbstractButton *appButton = createAppButton();
    Common::extend(appButton, QStringLiteral("ImageNoteEditorApp"), tr("App"));

    connect(undo, &QPushButton::clicked, m_pWorkArea, &ImageNoteWorkArea::slotUndo);
    connect(redo, &QPushButton::clicked, m_pWorkArea, &ImageNoteWorkArea::slotRedo);
    // Undo and redo are enabled only while the work area reports a state to go back or forward to.
    connect(m_pWorkArea, &ImageNoteWorkArea::undoAvailable, undo, &QPushButton::setEnabled);
    connect(m_pWorkArea, &ImageNoteWorkArea::redoAvailable, redo, &QPushButton::setEnabled);
    connect(save, &QPushButton::clicked, m_pWorkArea, &ImageNoteWorkArea::slotSave);
    // Quitting would lose the drawing as surely as closing: it asks the same.
    connect(quit, &QPushButton::clicked, this, &ImageNoteEditor::slotQuit);

    auto *swatch = new ColorWidget;
    swatch->setFixedSize(22, 22);
    swatch->setColor(Qt::yellow);
    connect(swatch, &ColorWidget::colorChanged, m_pWorkArea, &ImageNoteWorkArea::slotSetColor);

    // The thickness button opens this menu; the action group is exclusive, so exactly one width
    // stays checked.
    auto *thicknessMenu = new QMenu(thickness);
    thickness->setMenu(thicknessMenu);
    auto *thicknesses = new QActionGroup(this);
    thicknesses->setExclusive(true);
    for (int width : {1, 2, 3, 4, 5, 10, 15}) {
        const QString name = QStringLiteral("%1px").arg(width);
        QAction *action = thicknessMenu->addAction(QIcon(QStringLiteral(":/%1.png").arg(name)), name);
        action->setCheckable(true);
        // The width in pixels rides in the action's data, which slotSetThikness reads back.
        action->setData(width);
        action->setChecked(width == 1);
        thicknesses->addAction(action);
    }
    thicknessMenu->addSeparator();
    // Dash is a separate checkable action outside the width group, so it can be combined with any
    // width.
    QAction *dash = thicknessMenu->addAction(QIcon(QStringLiteral(":/dash.png")), QStringLiteral("Dash"));
    dash->setCheckable(true);
    dash->setChecked(false);
    // The group's triggered signal carries the chosen action, and the dash action's triggered
    // carries its new checked state.
    connect(thicknesses, &QActionGroup::triggered, this, &ImageNoteEditor::slotSetThikness);
    connect(dash, &QAction::triggered, this, &ImageNoteEditor::slotSetDashLine);

    // The tool column.
    struct Tool
    {
        const char *objectName;
        const char *toolTip;
        void (ImageNoteEditor::*slot)();
    };
    // The tool tips are marked with QT_TR_NOOP for extraction and translated with tr when each
    // button is built.
    static const Tool tools[] = {
        {"ImageNoteEditorPen", QT_TR_NOOP("Pen"), &ImageNoteEditor::slotSetPenTool},
        {"ImageNoteEditorEraser", QT_TR_NOOP("Eraser"), &ImageNoteEditor::slotSetEraserTool},
        {"ImageNoteEditorHighlighter", QT_TR_NOOP("Highlighter"), &ImageNoteEditor::slotSetHighlighterTool},
        {"ImageNoteEditorRectangle", QT_TR_NOOP("Rectangle"), &ImageNoteEditor::slotSetRectangleTool},
        {"ImageNoteEditorFilledRectangle", QT_TR_NOOP("Filled Rectangle"),
         &ImageNoteEditor::slotSetFilledRectangleTool},
        {"ImageNoteEditorBlur", QT_TR_NOOP("Blur"), &ImageNoteEditor::slotSetBlurRectangleTool},
        {"ImageNoteEditorOval", QT_TR_NOOP("Oval"), &ImageNoteEditor::slotSetOvalTool},
        {"ImageNoteEditorFilledOval", QT_TR_NOOP("Filled Oval"), &ImageNoteEditor::slotSetFilledOvalTool},
        {"ImageNoteEditorLine", QT_TR_NOOP("Line"), &ImageNoteEditor::slotSetLineTool},
        {"ImageNoteEditorArrow", QT_TR_NOOP("Arrow"), &ImageNoteEditor::slotSetArrowTool},
        {"ImageNoteEditorText", QT_TR_NOOP("Text"), &ImageNoteEditor::slotSetTextTool},
    };
    // Exclusive, so checking one tool button unchecks the others; each click also calls the tool's
    // own slot.
    auto *toolGroup = new QButtonGroup(this);
    toolGroup->setExclusive(true);
    QVector<QPushButton *> toolButtons;
    for (const Tool &tool : tools) {
        auto *button = flatButton(QLatin1String(tool.objectName), tr(tool.toolTip));
        button->setCheckable(true);
        button->setFixedSize(32, 32);
        toolGroup->addButton(button);
        connect(button, &QPushButton::clicked, this, tool.slot);
        toolButtons << button;
    }
    // These indexes must follow the order of the tools table, since toolButtons is filled in that
    // order.
    enum { PenButton = 0, EraserButton, HighlighterButton, RectangleButton, FilledRectangleButton,
           BlurButton, OvalButton, FilledOvalButton, LineButton, ArrowButton, TextButton };
    // The filled oval is built like the others but not offered.
    toolButtons[FilledOvalButton]->hide();
    // Checking a button by code emits no clicked signal, so this does not call slotSetPenTool.
    toolButtons[PenButton]->setChecked(true);

    m_pToolColumn = new QFrame;
    auto *toolLayout = new QVBoxLayout(m_pToolColumn);
    toolLayout->setSpacing(0);
    toolLayout->addWidget(m_pDragPreview);
    toolLayout->addStretch(1);
    // The column order differs from the table: the oval comes before the blur. The hidden filled
    // oval keeps its place.
    for (int index : {PenButton, EraserButton, HighlighterButton, RectangleButton, FilledRectangleButton,
                      OvalButton, BlurButton, FilledOvalButton, LineButton, ArrowButton, TextButton})
        toolLayout->addWidget(toolButtons[index]);
    toolLayout->addStretch(1);
    toolLayout->addWidget(newScreenShot);

    auto *colourDecor = new QWidget;
    colourDecor->setObjectName(QStringLiteral("ImageNoteEditorColorDecor"));
    auto *decorLayout = new QHBoxLayout(colourDecor);
    decorLayout->setContentsMargins(5, 5, 5, 5);
    decorLayout->addWidget(swatch);

    // Group A holds colour and thickness, group B undo and redo, group C save, more apps, the app
    // button and quit.
    QHBoxLayout *groupA = tightRow();
    groupA->addWidget(colourDecor);
    groupA->addWidget(thickness);
    QHBoxLayout *groupB = tightRow();
    groupB->addWidget(undo);
    groupB->addWidget(redo);
    QHBoxLayout *groupC = tightRow();
    groupC->addWidget(save);
    groupC->addWidget(moreApps);
    groupC->addWidget(appButton);
    groupC->addWidget(quit);

    // The two stretches push group A to the left, group B to the middle and group C to the right.
    auto *topBar = new QHBoxLayout;
    topBar->setContentsMargins(12, 12, 12, 12);
    topBar->setSpacing(5);
    topBar->addLayout(groupA);
    topBar->addStretch(1);
    topBar->addLayout(groupB);
    topBar->addStretch(1);
    topBar->addLayout(groupC);

    auto *rightColumn = new QVBoxLayout;
    rightColumn->addLayout(topBar);
    rightColumn->addWidget(m_pScrollArea);

    // The tool column runs the full height on the left, and the top bar sits above the scroll area
    // on the right.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pToolColumn);
    layout->addLayout(rightColumn);
}

QAbstractButton *ImageNoteEditor::createAppButton()
{
    // The menu's Quit would lose the drawing as surely as closing: it takes
    // the road of the quit button, with its question.
    auto *button = new AppButton;
    connect(button, &AppButton::quitPressed, this, &ImageNoteEditor::slotQuit);
    return button;
}

// A factor of zero or less is treated as 1. Example: 2880 x 1800 at 2.0 gives 1440 x 900; a width
// of 1001 at 1.5 is 667.33, rounded to 667.
QSize ImageNoteEditor::scaledPictureSize(const QSize &size, double factor)
{
    if (factor <= 0)
        factor = 1.0;
    return QSize(static_cast<int>(std::floor(size.width() / factor + 0.5)),
                 static_cast<int>(std::floor(size.height() / factor + 0.5)));
}

// Example: a 1920 x 1080 desktop allows 1280 x 720. A 1000 x 600 picture wants 1100 x 690 and gets
// it, while a 1200 x 600 picture wants 1300 wide and so gets 1280 x 720.
QSize ImageNoteEditor::windowSizeFor(const QSize &picture, const QSize &desktop)
{
    const QSize largest(static_cast<int>(desktop.width() / 1.5), static_cast<int>(desktop.height() / 1.5));
    const QSize wanted = picture + QSize(100, 90);
    if (wanted.width() <= largest.width() && wanted.height() <= largest.height())
        return wanted;
    return largest;
}

void ImageNoteEditor::slotSetPixmap(const QPixmap &picture)
{
    const QSize size = scaledPictureSize(picture.size(), Os::scaleFactor());
    // Scaled to exactly the rounded size from scaledPictureSize, ignoring the aspect ratio, so the
    // window size, surface and preview all use the same size.
    QPixmap scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A screen grab may carry the screen's pixel ratio; from here on one
    // pixel of the picture is one pixel of the surface.
    scaled.setDevicePixelRatio(1.0);
    // With no primary screen the desktop size stays an invalid QSize.
    QSize desktop;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        desktop = screen->virtualSize();
    resize(windowSizeFor(size, desktop));
    m_pWorkArea->slotSetPixmap(scaled);
    m_pDragPreview->slotSetPixmap(scaled);
    m_pDragPreview->update();
}

void ImageNoteEditor::showEvent(QShowEvent *event)
{
    // shown() is emitted only after the base class has handled the show.
    QFrame::showEvent(event);
    emit shown();
}

int ImageNoteEditor::askToSaveChanges()
{
    MessageBox box(MessageBox::Information, QString(),
                   tr("Do you want to save the current changes to the file?"),
                   MessageBox::Yes | MessageBox::No | MessageBox::Cancel, this);
    // Yes, No or Cancel, or whatever exec returns when the box is dismissed another way; callers
    // treat anything but Yes and No as cancel.
    return box.exec();
}

void ImageNoteEditor::closeEvent(QCloseEvent *event)
{
    // Without unsaved changes the event stays accepted and the window closes with no question.
    if (!m_pWorkArea->isDirty())
        return;
    // With changes the close is always refused: No hides the window instead, Yes saves and leaves
    // it open, and Cancel does nothing.
    event->ignore();
    switch (askToSaveChanges()) {
    case MessageBox::No:
        // The drawing stays in the hidden editor for the next showing.
        hide();
        break;
    case MessageBox::Yes:
        m_pWorkArea->slotSave();
        break;
    default:
        break;
    }
}

// No quits and drops the changes. Yes quits only when the save cleared the dirty flag. Cancel or a
// dismissed box keeps running.
void ImageNoteEditor::slotQuit()
{
    if (m_pWorkArea->isDirty()) {
        switch (askToSaveChanges()) {
        case MessageBox::No:
            break;
        case MessageBox::Yes:
            m_pWorkArea->slotSave();
            // A cancelled or failed save keeps the program, and the drawing, alive.
            if (m_pWorkArea->isDirty())
                return;
            break;
        default:
            return;
        }
    }
    QCoreApplication::quit();
}

// Connected to the work area's saveFailed, which carries the reason PngFile::write gave.
void ImageNoteEditor::slotSaveFailed(const QString &reason)
{
    MessageBox box(MessageBox::Warning, QString(),
                   tr("The picture could not be saved:\n%1").arg(reason), MessageBox::Ok, this);
    box.exec();
}

// Asks only when the drawing has unsaved changes; No leaves the editor as it is. The host answers
// doNewScreenShot, normally by calling slotSetPixmap with a new picture.
void ImageNoteEditor::slotNewScreenShot()
{
    if (m_pWorkArea->isDirty()) {
        MessageBox box(MessageBox::Information, QString(),
                       tr("The changes of the curent image are not saved.\n"
                          "After creation of the new screen shot these changes will be lost.\n"
                          "Continue?"),
                       MessageBox::Yes | MessageBox::No, this);
        if (box.exec() == MessageBox::No)
            return;
    }
    // The editor hides before the host is told.
    hide();
    emit doNewScreenShot();
}

void ImageNoteEditor::slotChanged()
{
    // pixContent composes the picture and the marks again, so the preview shows the current state;
    // repaint draws it at once instead of queueing.
    m_pDragPreview->slotSetPixmap(*m_pWorkArea->pixContent());
    m_pDragPreview->repaint();
}

void ImageNoteEditor::slotAbout()
{
    QMessageBox::about(this, QStringLiteral("About"), QStringLiteral("Note Editor"));
}

void ImageNoteEditor::slotSetThikness(QAction *action)
{
    // A null action changes nothing.
    if (action)
        m_pWorkArea->slotSetThikness(action->data().toInt());
}

void ImageNoteEditor::slotSetDashLine(bool dash)
{
    m_pWorkArea->slotSetDashLine(dash);
}

void ImageNoteEditor::slotSetDrawTool(QAction *action)
{
    // Expects the action's data to hold an ImageNoteWorkArea::Mode value as an int.
    if (action)
        m_pWorkArea->slotSetMode(static_cast<ImageNoteWorkArea::Mode>(action->data().toInt()));
}

void ImageNoteEditor::slotSetFont()
{
    bool accepted = false;
    // No parent window; a dismissed dialog leaves the current font in place.
    const QFont font = QFontDialog::getFont(&accepted, QFont(), nullptr);
    if (accepted)
        m_pWorkArea->slotSetFont(font);
}

// Each of these slots is connected to one entry of the tools table and sets just the matching mode
// on the work area.
void ImageNoteEditor::slotSetPenTool() { m_pWorkArea->slotSetMode(ImageNoteWorkArea::Pen); }
void ImageNoteEditor::slotSetEraserTool() { m_pWorkArea->slotSetMode(ImageNoteWorkArea::Eraser); }
void ImageNoteEditor::slotSetHighlighterTool() { m_pWorkArea->slotSetMode(ImageNoteWorkArea::Highlighter); }
void ImageNoteEditor::slotSetRectangleTool() { m_pWorkArea->slotSetMode(ImageNoteWorkArea::Rectangle); }
void ImageNoteEditor::slotSetFilledRectangleTool()
{
    m_pWorkArea->slotSetMode(ImageNoteWorkArea::FilledRectangle);
}
void ImageNoteEditor::slotSetBlurRectangleTool() { m_pWorkArea->slotSetMode(ImageNoteWorkArea::BlurRectangle); }
void ImageNoteEditor::slotSetOvalTool() { m_pWorkArea->slotSetMode(ImageNoteWorkArea::Oval); }
void ImageNoteEditor::slotSetFilledOvalTool() { m_pWorkArea->slotSetMode(ImageNoteWorkArea::FilledOval); }
void ImageNoteEditor::slotSetLineTool() { m_pWorkArea->slotSetMode(ImageNoteWorkArea::Line); }
void ImageNoteEditor::slotSetArrowTool() { m_pWorkArea->slotSetMode(ImageNoteWorkArea::Arrow); }
void ImageNoteEditor::slotSetTextTool() { m_pWorkArea->slotSetMode(ImageNoteWorkArea::Text); }

} // namespace QVWidgets
