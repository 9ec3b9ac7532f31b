/*
 * Builds the menu strip with the main window beneath it, and forwards the main window's
 * full-screen and settings requests as this widget's own signals. It also paints a textured
 * background behind both.
 */
#include "app/MainWidget.h"

#include "app/Orvanta.h"

#include "widgets/LayoutTools.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

MenuPanel::MenuPanel(QWidget *parent)
    : QWidget(parent)
{
    setMaximumHeight(32);
    setPalette(QApplication::palette());
}

MainWidget::MainWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget"));
    m_pPanel = new MenuPanel;
    // The panel is made first because the main window takes it at construction.
    m_pMainWindow = new Orvanta(m_pPanel);
    connect(m_pMainWindow, &Orvanta::showFullScreen, this, &MainWidget::slotShowFullScreen);
    // This signal is chained straight to MainWidget's signal of the same name, with no slot in
    // between.
    connect(m_pMainWindow, &Orvanta::showVirtualResoltionSettings, this,
            &MainWidget::showVirtualResoltionSettings);

    auto *inner = QVWidgets::withMargins(new QVBoxLayout, 0, 0);
    inner->addWidget(m_pPanel);
    inner->addWidget(m_pMainWindow);
    auto *across = QVWidgets::withMargins(new QHBoxLayout, 0, 0);
    across->addLayout(inner);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(across);
}

void MainWidget::slotShowFullScreen(bool on)
{
    emit showFullScreenMode(on);
}

void MainWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    // A brush with a pixmap tiles the picture over the whole widget; with no pen, the rectangle
    // gets no outline.
    painter.setBrush(QBrush(Qt::black, QPixmap(QStringLiteral(":/OVStyle/Background_15.png"))));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}
