// QVViewer::PreviewArea: a framed area that shows one image file fitted to
// its current size, on dark grey inside a 2-pixel box.
//
// The area carries out nothing itself. A left double-click asks the host to
// show the file (showItem); the right-button menu's "&Edit" and its three
// operations become editItem and operateItem with the shown file's path and
// the operation's text ("&Rotate", with its ampersand), and emit nothing
// while no file is shown. A file that cannot be read as a picture, or that
// ImageFile refuses, leaves the area as it was and is reported to the debug
// output only. The slide-show viewer derives from it. GUI thread only.
#pragma once

#include "editors/viewer/Thumbnail.h"

#include <QFrame>
#include <QPixmap>
#include <QString>

class QMenu;

namespace QVViewer {

class PreviewArea : public QFrame
{
    Q_OBJECT

public:
    explicit PreviewArea(QWidget *parent = nullptr);

    // The shown picture as last fitted to the area.
    QPixmap pixmap() const { return m_pixFitted; }
    // The file shown; empty before the first successful displayItem.
    QString itemPath() const { return m_strItemPath; }
    QMenu *menu() const { return m_pMenu; }

    // Reads the shown file from disk again.
    virtual void refresh();

public slots:
    void displayItem(const QString &path);
    // Shows a picture that has no file; the item path stays.
    void displayPixmap(const QPixmap &pixmap);
    void slotEditItem();
    // For the operation entries: the sender action's text names the operation.
    void slotOperateItem();

signals:
    void showItem(const QString &path);
    void editItem(const QString &path);
    void operateItem(const QString &path, const QString &operation);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_strItemPath = QStringLiteral("");
    Thumbnail m_pixPicture;
    QPixmap m_pixFitted;
    QMenu *m_pMenu = nullptr;
};

} // namespace QVViewer
