// QVViewer::Viewer: the preview area turned into a viewer for a list of
// image files, with a timed slide show.
//
// The host gives the list (slotSetItems) and shows the first file itself;
// the viewer then steps through the list with wrap-around. Space, Page Down
// and the slide show's tick step back, Page Up steps forward. Any key, press
// or double-click stops a running slide show; the right-button menu's one
// entry, "&Slide show", starts or stops it (5 s a picture). The viewer never
// hides itself: Escape and every double-click emit hideMe() for the host.
//
// The position in the list is where the last step went, or the shown file
// when the list was given; it stays inside the list or just past its end
// (the shown file was not in the list). A step over an empty list does
// nothing, and a forward step from past the end goes to the first entry, so
// a step never reads outside the list. A file that does not read leaves the
// previous picture on screen, and the next step goes on from it.
// GUI thread only.
#pragma once

#include "editors/viewer/PreviewArea.h"

#include <QList>
#include <QString>

class QTimer;

namespace QVViewer {

class Viewer : public PreviewArea
{
    Q_OBJECT

public:
    explicit Viewer(QWidget *parent = nullptr);

    QList<QString> items() const { return m_listItems; }
    // The entry last shown or found, items().size() past the end, -1 with no list yet.
    int position() const { return m_nPosition; }
    bool isSlideShowRunning() const;

public slots:
    void slotSetItems(const QList<QString> &items);
    // Starts the slide show, or stops it when it runs.
    void slotSlideShow();
    void slotShowNext();
    void slotShowPrevious();
    void slotTimeOut();

signals:
    void hideMe();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void stopSlideShow();

    int m_nPosition = -1;
    QList<QString> m_listItems;
    QTimer *m_pTimer = nullptr;
};

} // namespace QVViewer
