// QVBexorView::PlaceholderView: what the placeholder views share, a black
// strip 22 pixels high that draws nothing and handles no input beyond what
// QWidget does.
#pragma once

#include <QWidget>

namespace QVBexorView {

class PlaceholderView : public QWidget
{
    Q_OBJECT

public:
    explicit PlaceholderView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace QVBexorView
