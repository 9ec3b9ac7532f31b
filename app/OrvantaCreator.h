// OrvantaCreator: builds, captions, shows and wires the top-level window,
// and seeds the quote storage with the sample data on a fresh installation.
#pragma once

#include <QObject>

class MainWidget;
class OVHybridWidget;
class QWidget;

class OrvantaCreator : public QObject
{
    Q_OBJECT

public:
    // Builds and shows the window; it is on screen when this returns.
    explicit OrvantaCreator(QObject *parent = nullptr);

    // Copies each sample file (":/Storage/...") into the storage folder where
    // no file of its name exists yet: a file the user has, changed or not, is
    // never replaced; a deleted sample comes back.
    static void initSupportData();
    // The sample files, in the order they are copied.
    static QStringList sampleFiles();

    // The main widget, not the top-level window around it.
    QWidget *window() const;
    OVHybridWidget *topLevelWindow() const { return m_pHybridWidget; }
    MainWidget *mainWidget() const { return m_pMainWidget; }

    // The window state is stored on quit by the windows themselves.
    void saveSettings() {}

private:
    void create();

    // Neither has a parent nor is deleted here: both end with the process.
    OVHybridWidget *m_pHybridWidget = nullptr;
    MainWidget *m_pMainWidget = nullptr;
};
