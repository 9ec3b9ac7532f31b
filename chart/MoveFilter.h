// QVBexorView::MoveFilter: tells when the window it watches moves.
//
// The work area installs one on its window when it first lays the web
// information pane over the chart, so whoever keeps something in step with
// the window's position can listen. It never consumes an event.
#pragma once

#include <QObject>

namespace QVBexorView {

class MoveFilter : public QObject
{
    Q_OBJECT

public:
    explicit MoveFilter(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void positionChanged();
};

} // namespace QVBexorView
