// QVBexorView::RunningBoardContainer: what the main window puts at the end of
// its menu panel's row: a narrow on/off button, the running quote board and
// a filler (EmptyWidget) that takes the board's place while it is off.
//
// The button's checked state means "board off" and lasts across starts in
// the setting "RunningBoardOn" (false by default, so a first start shows the
// board). A hidden board does not scroll or refresh. The container passes
// the board's chartItemSeletected(reader) on unchanged.
#pragma once

#include "data/Reader.h"

#include <QWidget>

class QPushButton;

namespace QVBexorView {

class RunningBoard;

// The tiled back of the quote items, shown where the board would be.
class EmptyWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EmptyWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class RunningBoardContainer : public QWidget
{
    Q_OBJECT

public:
    explicit RunningBoardContainer(QWidget *parent = nullptr);

    RunningBoard *board() const { return m_pBoard; }
    QPushButton *button() const { return m_pButton; }
    EmptyWidget *filler() const { return m_pFiller; }

signals:
    void chartItemSeletected(QVBexorData::ReaderH reader);
    // The board's updateFailed(), passed on for the main window to show.
    void updateFailed(QString symbol, QString reason);

public slots:
    void slotExpandClicked();

private:
    void showState(bool boardOff);

    QPushButton *m_pButton = nullptr;
    RunningBoard *m_pBoard = nullptr;
    EmptyWidget *m_pFiller = nullptr;
};

} // namespace QVBexorView
