/*
 * Lays out a narrow checkable button, the quote board and a filler in one row with no margins or
 * spacing, and keeps one of board and filler visible. At construction the stored setting sets the
 * button's checked state and the visibility. Each click stores the new state and applies it again.
 * The board's selection and failure signals are connected straight to the container's own, so
 * listeners need only the container.
 */
#include "chart/RunningBoardContainer.h"

#include "chart/ChartResources.h"
#include "chart/RunningBoard.h"

#include "widgets/App.h"
#include "widgets/Common.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

namespace QVBexorView {

namespace {

const char settingsKey[] = "RunningBoardOn";

} // namespace

EmptyWidget::EmptyWidget(QWidget *parent)
    : QWidget(parent)
{
}

void EmptyWidget::paintEvent(QPaintEvent *event)
{
    // Resources are registered on every paint, before the tile is loaded from its resource path.
    ChartResources::registerResources();
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(QPixmap(QStringLiteral(":/pix/quote_back.png"))));
    painter.drawRect(rect());
    painter.end();
    QWidget::paintEvent(event);
}

RunningBoardContainer::RunningBoardContainer(QWidget *parent)
    : QWidget(parent)
{
    // The main window and its tests find the container by this name.
    setObjectName(QStringLiteral("RunningBoardContainer"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The quote items are 32 pixels high; the menu panel's row is no higher.
    setMaximumHeight(32);

    m_pButton = new QPushButton(this);
    m_pButton->setFlat(true);
    m_pButton->setCheckable(true);
    QVWidgets::Common::extend(m_pButton, QStringLiteral("RunningBoardExpand"),
                              tr("Running Board On/Off"));
    m_pButton->setMaximumWidth(16);
    m_pButton->setFixedSize(16, 32);
    connect(m_pButton, &QPushButton::clicked, this, &RunningBoardContainer::slotExpandClicked);

    m_pBoard = new RunningBoard(this);
    m_pFiller = new EmptyWidget(this);
    m_pFiller->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_pBoard, &RunningBoard::chartItemSeletected, this,
            &RunningBoardContainer::chartItemSeletected);
    connect(m_pBoard, &RunningBoard::updateFailed, this, &RunningBoardContainer::updateFailed);

    const bool boardOff =
        QVWidgets::App::theApp()->settingsValue(QLatin1String(settingsKey), false).toBool();
    // setChecked does not emit clicked, so the slot does not run here and showState is called
    // directly.
    m_pButton->setChecked(boardOff);
    showState(boardOff);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pButton);
    layout->addWidget(m_pBoard);
    layout->addWidget(m_pFiller);
}

void RunningBoardContainer::showState(bool boardOff)
{
    // Board and filler always get opposite visibility, so the row keeps just one of them beside
    // the button.
    m_pBoard->setVisible(!boardOff);
    m_pFiller->setVisible(boardOff);
}

void RunningBoardContainer::slotExpandClicked()
{
    // A checkable button has already toggled when clicked is emitted, so isChecked holds the new
    // state.
    const bool boardOff = m_pButton->isChecked();
    QVWidgets::App::theApp()->setSettingsValue(QLatin1String(settingsKey), boardOff);
    showState(boardOff);
}

} // namespace QVBexorView
