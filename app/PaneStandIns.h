// Stand-ins for the panes of the scripting and browser libraries, which are
// still being written.
//
// Each carries the name, the constructor and the signals and slots through
// which the main window builds and joins it, and nothing else: it shows a
// short notice in its place, so the main window can be built and its
// connections checked now. When a library brings the real pane, its
// stand-in is removed from this file and the main window includes the real
// header instead; nothing else in the shell changes.
#pragma once

#include "data/Reader.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace QVBexorBrowser {
class CompositeBrowser;
}

// The migration of the first version's data.
class OV1MigrationDlg : public QDialog
{
    Q_OBJECT

public:
    explicit OV1MigrationDlg(QWidget *parent = nullptr);
    void setBrowser(QVBexorBrowser::CompositeBrowser *browser) { m_pBrowser = browser; }
    QVBexorBrowser::CompositeBrowser *browser() const { return m_pBrowser; }
    // Asks ModalAnswers first, like every modal question of the program.
    int exec() override;

private:
    QVBexorBrowser::CompositeBrowser *m_pBrowser = nullptr;
};
