// QVWidgets::MobileSimulator: a frame named "MobileSimulator" that hosts a
// main widget 5 pixels inside its edges.
//
// A second setMainWidget adds the new widget to the right of the first,
// 3 pixels apart, and only the record of the main widget changes: nothing
// is replaced or removed.
#pragma once

#include <QFrame>

class QHBoxLayout;

namespace QVWidgets {

class MobileSimulator : public QFrame
{
    Q_OBJECT

public:
    explicit MobileSimulator(QWidget *parent = nullptr);

    void setMainWidget(QWidget *widget);
    QWidget *mainWidget() const { return m_pMainWidget; }

private:
    QHBoxLayout *m_pLayout = nullptr;
    QWidget *m_pMainWidget = nullptr;
};

} // namespace QVWidgets
