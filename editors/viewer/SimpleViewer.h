// QVViewer::SimpleViewer: a bare widget that paints one image file stretched
// over its whole area, on dark grey.
//
// The file is read on every paint, scaled to the widget's size where its
// format allows, so a new path shows from the next paint on (a resize, an
// expose or the host's update()); setting it repaints nothing. A path that
// does not read leaves the widget dark grey. GUI thread only.
#pragma once

#include <QString>
#include <QWidget>

namespace QVViewer {

class SimpleViewer : public QWidget
{
    Q_OBJECT

public:
    explicit SimpleViewer(QWidget *parent = nullptr);

    QString itemPath() const { return m_strItemPath; }

public slots:
    void slotSetItem(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_strItemPath;
};

} // namespace QVViewer
