// MainWidget and MenuPanel: the menu panel stacked over the main window.
//
// MenuPanel is the strip, at most 32 pixels high, that the main window fills
// with its menu buttons and the running quote board. MainWidget builds the
// strip and the main window, lays them out on a tiled background picture and
// relays the main window's full-screen and virtual-resolution requests to
// the top-level window.
#pragma once

#include <QWidget>

class Orvanta;

class MenuPanel : public QWidget
{
    Q_OBJECT

public:
    explicit MenuPanel(QWidget *parent = nullptr);
};

class MainWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MainWidget(QWidget *parent = nullptr);

    MenuPanel *menuPanel() const { return m_pPanel; }
    Orvanta *mainWindow() const { return m_pMainWindow; }

signals:
    void showFullScreenMode(bool on);
    void showVirtualResoltionSettings();

public slots:
    void slotShowFullScreen(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MenuPanel *m_pPanel = nullptr;
    Orvanta *m_pMainWindow = nullptr;
};
