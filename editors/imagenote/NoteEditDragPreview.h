// QVWidgets::NoteEditDragPreview: the small picture at the top of the
// image-note editor's tools, and the way a note leaves the program.
//
// It shows the annotated picture squeezed to its own size under a dark band
// that reads "Drag" and a glass overlay. A left-button drag started on it
// writes the picture as a PNG file into the work directory, named
// BrantletDrag.png or, when that name cannot be written, BrantletDrag1.png
// and on up to BrantletDrag31.png, and offers that file's address to the
// drop target. The file stays after the drop; the next drag writes over it.
// Without a picture, or when no name can be written, no drag starts.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

namespace QVWidgets {

class NoteEditDragPreview : public QWidget
{
    Q_OBJECT

public:
    explicit NoteEditDragPreview(QWidget *parent = nullptr);

    QPixmap pixmap() const { return m_picture; }

    // The n-th name a drag file may take (n from 0 to 31) in `folder`, a
    // path ending with a slash.
    static QString dragFileName(const QString &folder, int attempt);
    // Writes the picture to the first name of the work directory that takes
    // the whole file; the path written, or an empty string when the picture
    // is empty or no name could be written.
    QString writeDragFile() const;
    // Writes the drag file and runs the drag; false when no drag ran.
    bool startDrag();

public slots:
    void slotSetPixmap(const QPixmap &picture);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    QPoint m_pressPosition;
};

} // namespace QVWidgets
