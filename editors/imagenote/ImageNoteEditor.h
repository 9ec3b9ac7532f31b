// QVWidgets::ImageNoteEditor: the window in which a picture, as a rule a
// fresh screenshot, is marked up and then saved or dragged out.
//
// A column of drawing tools on the left (the drag preview on top, the
// new-screenshot button at the bottom), a bar along the top (colour,
// thickness and dash, undo and redo, save, more applications, the
// application menu, quit) and the drawing surface in a scroll area. The
// editor draws nothing itself: its controls only pass tool, colour,
// thickness and dash to the surface, and every change of the surface goes on
// to the drag preview and out as changed().
//
// A host hands in the picture with slotSetPixmap (it sizes the window to
// fit), shows the editor and answers doNewScreenShot() with a new picture.
// Closing, quitting and a new screenshot ask first while the drawing has
// unsaved changes; a save that fails says why in a message box.
#pragma once

#include <QFrame>
#include <QPixmap>

class QAbstractButton;
class QAction;
class QScrollArea;

namespace QVWidgets {

class ImageNoteWorkArea;
class NoteEditDragPreview;

class ImageNoteEditor : public QFrame
{
    Q_OBJECT

public:
    explicit ImageNoteEditor(QWidget *parent = nullptr);

    ImageNoteWorkArea *workArea() const { return m_pWorkArea; }
    NoteEditDragPreview *dragPreview() const { return m_pDragPreview; }

    // A picture of `size` device pixels on a screen of scale `factor`, in
    // the screen's own pixels: each side divided, halves rounded up.
    static QSize scaledPictureSize(const QSize &size, double factor);
    // The window for a picture of `picture` pixels on a desktop of `desktop`
    // pixels: the picture and room for the tools, unless that is wider or
    // taller than two thirds of the desktop, which is then the size.
    static QSize windowSizeFor(const QSize &picture, const QSize &desktop);

public slots:
    void slotSetPixmap(const QPixmap &picture);

signals:
    void changed();
    void shown();
    void doNewScreenShot();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void slotAbout();
    void slotSetThikness(QAction *action);
    void slotSetDashLine(bool dash);
    void slotSetDrawTool(QAction *action);
    void slotSetFont();
    void slotSetPenTool();
    void slotSetEraserTool();
    void slotSetHighlighterTool();
    void slotSetRectangleTool();
    void slotSetFilledRectangleTool();
    void slotSetBlurRectangleTool();
    void slotSetOvalTool();
    void slotSetFilledOvalTool();
    void slotSetLineTool();
    void slotSetArrowTool();
    void slotSetTextTool();
    void slotChanged();
    void slotNewScreenShot();
    void slotQuit();
    void slotSaveFailed(const QString &reason);

private:
    // The answer to "save the changes?" (a MessageBox button value), asked
    // alike before closing and before quitting.
    int askToSaveChanges();
    QAbstractButton *createAppButton();

    ImageNoteWorkArea *m_pWorkArea = nullptr;
    QScrollArea *m_pScrollArea = nullptr;
    QFrame *m_pToolColumn = nullptr;
    NoteEditDragPreview *m_pDragPreview = nullptr;
};

} // namespace QVWidgets
