// OV1MigrationDlg: the assistant that brings the data of the program's
// first major version into this installation.
//
// The user drops the first version's application folder onto the dialog; a
// folder with a "UserIndicators" folder in it is recognised. Then the user
// ticks what to bring over and presses "&Migrate":
// - the stored quotes of its "Storage" folder are merged into the store
//   through the browser: bars stored here are kept, dates they lack are
//   added (the first version's files are older than what this version has
//   kept updating, so replacing would lose bars);
// - its user indicators are copied into "UserIndicators" of the support
//   folder, in folders of the same names. A file whose place is taken
//   arrives beside it as "<name>.OV1"; nothing there is ever overwritten.
//   Compressed scripts are left out, but for the sample scripts "Moon.bin"
//   and "Zodiak.bin" at the top, whose place gets the program's own when
//   it is free.
// Symbolic links are not followed, so a link back up the tree cannot make
// the copy run forever. The closing message says what failed, if anything.
#pragma once

#include <QDialog>
#include <QDir>
#include <QList>
#include <QStringList>
#include <QUrl>

class OV1DropArea;
class QCheckBox;
class QLabel;
class QPushButton;

namespace QVBexorBrowser {
class CompositeBrowser;
}

class OV1MigrationDlg : public QDialog
{
    Q_OBJECT

public:
    explicit OV1MigrationDlg(QWidget *parent = nullptr);

    void setBrowser(QVBexorBrowser::CompositeBrowser *browser) { m_pBrowser = browser; }
    QVBexorBrowser::CompositeBrowser *browser() const { return m_pBrowser; }
    // Asks ModalAnswers first, like every modal question of the program.
    int exec() override;

    // Recognises the first version's folder among `paths`: the last one
    // holding a "UserIndicators" folder wins.
    bool parseFolders(const QStringList &paths);
    void setMigrateMode();

    QDir userIndicatorsFolder() const { return m_userIndicators; }
    QDir storageFolder() const { return m_storage; }
    OV1DropArea *dropArea() const { return m_pDropArea; }
    QCheckBox *indicatorsBox() const { return m_pIndicators; }
    QCheckBox *pricesBox() const { return m_pPrices; }
    QPushButton *migrateButton() const { return m_pMigrate; }
    // What the last migration copied (paths below "UserIndicators") and
    // what failed, each failure a sentence for the user.
    QStringList copied() const { return m_copied; }
    QStringList failures() const { return m_failures; }
    // A 32-character text the first version's assistant carried; no step
    // of the migration reads it.
    static QString key();

public slots:
    void slotUrlsDropped(const QList<QUrl> &urls);
    void slotDoMigrate();
    void slotCheckClicked();

private:
    void copyEverythingFromDir(const QDir &folder);
    void recreateBin(const QString &path);
    void copyFile(const QString &source, const QString &name);

    OV1DropArea *m_pDropArea = nullptr;
    QDir m_userIndicators;
    QDir m_storage;
    QCheckBox *m_pIndicators = nullptr;
    QCheckBox *m_pPrices = nullptr;
    QPushButton *m_pMigrate = nullptr;
    QPushButton *m_pCancel = nullptr;
    QLabel *m_pExplanation = nullptr;
    QVBexorBrowser::CompositeBrowser *m_pBrowser = nullptr;
    bool m_bRecognised = false;
    QString m_strTarget;
    QStringList m_copied;
    QStringList m_failures;
};
