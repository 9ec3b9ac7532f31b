// QVBexorView::CorrelationView: a place kept for a view of the correlation of two series.
//
// Nothing builds it yet. It is a black strip 22 pixels high that draws
// nothing and handles no input beyond what QWidget does; it takes the work
// area's shared state like every view, but does not keep it.
#pragma once

#include <QWidget>

namespace QVBexorView {

class CommonData;

class CorrelationView : public QWidget
{
    Q_OBJECT

public:
    explicit CorrelationView(QVBexorView::CommonData *commonData, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace QVBexorView
