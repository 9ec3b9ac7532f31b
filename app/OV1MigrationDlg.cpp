/*
 * Migrates data of the program's first version in two stages. A folder dropped on the drop area
 * goes to parseFolders(), which recognises it by its UserIndicators subfolder. On success,
 * setMigrateMode() swaps the drop area for the explanation and two check boxes, and Migrate stays
 * enabled only while one of them is checked. slotDoMigrate() then imports the CSV files of the
 * Storage folder through the browser, copies the indicator tree into m_strTarget and places two
 * known .bin files there from resources. Copied names collect in m_copied and problems in
 * m_failures; together they choose the closing message.
 */
#include "app/OV1MigrationDlg.h"

#include "app/OV1DropArea.h"
#include "browser/CompositeBrowser.h"
#include "scripting/UserIndicator.h"
#include "widgets/App.h"
#include "widgets/BusyIndicators.h"
#include "widgets/Common.h"
#include "widgets/MessageBox.h"
#include "widgets/ModalAnswers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// Every folder name a drop is tried with; on for tracing only.
Q_LOGGING_CATEGORY(lcMigration, "orvanta.migration", QtWarningMsg)

namespace {

// The subfolder whose presence marks a dropped folder as first-version data.
const QString kIndicatorsFolder = QStringLiteral("UserIndicators");

// Entries of a first-version folder: hidden ones and symbolic links left out.
QFileInfoList entries(const QDir &folder, QDir::Filters kind)
{
    return folder.entryInfoList(kind | QDir::NoDotAndDotDot | QDir::NoSymLinks);
}

// Its files matching `pattern` in any letter case, in the file system's order.
QFileInfoList filesMatching(const QDir &folder, const QString &pattern)
{
    return folder.entryInfoList({pattern}, QDir::Files | QDir::NoSymLinks, QDir::NoSort);
}

} // namespace

OV1MigrationDlg::OV1MigrationDlg(QWidget *parent)
    : QDialog(parent)
    , m_strTarget(QVBexorView::UserIndicator::indicatorsLocation())
{
    setWindowTitle(tr("Orvanta1 Migration Assistant"));
    m_pExplanation = new QLabel(tr("Make sure that you computer is connected to the internet\n"
                                   "and select the Orvanta1 data \nthat should be migrated into Orvanta2:\n"));
    // Everything except the drop area starts hidden; setMigrateMode shows it after a recognised
    // drop.
    m_pExplanation->hide();

    m_pIndicators = new QCheckBox(tr("User Indicators"));
    m_pPrices = new QCheckBox(tr("Historical Prices & Stock Data"));
    for (QCheckBox *box : {m_pIndicators, m_pPrices}) {
        connect(box, &QCheckBox::clicked, this, &OV1MigrationDlg::slotCheckClicked);
        box->hide();
    }

    m_pDropArea = new OV1DropArea;
    connect(m_pDropArea, &OV1DropArea::urlsDropped, this, &OV1MigrationDlg::slotUrlsDropped);

    m_pCancel = new QPushButton(tr("&Cancel"));
    QVWidgets::Common::applyPushButtonDetails(m_pCancel);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
    m_pMigrate = new QPushButton(tr("&Migrate"));
    QVWidgets::Common::applyPushButtonDetails(m_pMigrate);
    connect(m_pMigrate, &QPushButton::clicked, this, &OV1MigrationDlg::slotDoMigrate);
    // Stays disabled until a recognised drop and a checked box; slotCheckClicked keeps it in step.
    m_pMigrate->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(5, 5, 5, 5);
    buttons->setSpacing(3);
    buttons->addStretch(1);
    buttons->addWidget(m_pCancel);
    buttons->addWidget(m_pMigrate);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(m_pDropArea);
    layout->addWidget(m_pExplanation);
    layout->addWidget(m_pPrices);
    layout->addWidget(m_pIndicators);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

int OV1MigrationDlg::exec()
{
    QVariant answer;
    // A recorded answer under the window title ends exec() at once with that result, without
    // showing the dialog.
    if (QVWidgets::ModalAnswers::take(windowTitle(), &answer))
        return answer.toInt();
    return QDialog::exec();
}

void OV1MigrationDlg::slotUrlsDropped(const QList<QUrl> &urls)
{
    // Local folders by their paths, joined below with QDir: a dropped
    // folder is recognised whether or not its address ends with a slash.
    QStringList paths;
    // Remote addresses are dropped here, so a drop of only web links fails the check below.
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    if (parseFolders(paths)) {
        setMigrateMode();
        return;
    }
    QVWidgets::MessageBox::critical(this, QStringLiteral("Migration Orvanta1-Data"),
                                    tr("Error: The requred Orvanta1 data in the\ndropped folder is not available."));
}

bool OV1MigrationDlg::parseFolders(const QStringList &paths)
{
    // State from an earlier drop is reset first, so a failed drop leaves nothing recognised.
    m_bRecognised = false;
    m_userIndicators = QDir();
    m_storage = QDir();
    // Every path is tried, and the last one with a UserIndicators folder wins. Dropping /a that
    // holds UserIndicators gives /a/UserIndicators and /a/Storage; Storage need not exist, because
    // slotDoMigrate checks for it.
    for (const QString &path : paths) {
        const QDir folder(path);
        const QString candidate = folder.filePath(kIndicatorsFolder);
        qCDebug(lcMigration) << candidate;
        if (QFileInfo(candidate).isDir()) {
            m_userIndicators = QDir(candidate);
            m_storage = QDir(folder.filePath(QStringLiteral("Storage")));
            m_bRecognised = true;
        }
    }
    return m_bRecognised;
}

void OV1MigrationDlg::setMigrateMode()
{
    m_pDropArea->hide();
    m_pIndicators->show();
    m_pPrices->show();
    m_pExplanation->show();
    // Both boxes start unchecked, so this leaves Migrate disabled until the user ticks one.
    slotCheckClicked();
}

void OV1MigrationDlg::slotCheckClicked()
{
    m_pMigrate->setEnabled(m_pIndicators->isChecked() || m_pPrices->isChecked());
}

void OV1MigrationDlg::slotDoMigrate()
{
    // accept() hides the dialog first, so only the wait label is on screen while copying runs. The
    // lists are cleared so that a second run reports only its own results.
    accept();
    m_copied.clear();
    m_failures.clear();
    QVWidgets::WaitLabel wait(tr("<H1><CENTER>Migration is in progress<BR>Please, wait ...</CENTER></H1>"));
    wait.show();

    // Prices are imported only when a browser is set and the Storage folder exists. Only its
    // top-level *.csv files are taken, and the import's own failure texts are appended to
    // m_failures.
    if (m_bRecognised && m_pPrices->isChecked() && m_pBrowser && m_storage.exists()) {
        QStringList paths;
        for (const QFileInfo &file : filesMatching(m_storage, QStringLiteral("*.csv")))
            paths << file.absoluteFilePath();
        m_failures << m_pBrowser->importOrvantaFilesMerge(paths);
    }
    // The tree is copied without .bin files; then only top-level .bin files go to recreateBin,
    // which takes its copies from resources.
    if (m_bRecognised && m_pIndicators->isChecked()) {
        copyEverythingFromDir(m_userIndicators);
        for (const QFileInfo &file : filesMatching(m_userIndicators, QStringLiteral("*.bin")))
            recreateBin(file.absoluteFilePath());
    }

    wait.hide();
    if (m_failures.isEmpty()) {
        QVWidgets::MessageBox::information(this, tr("Migration Info"),
                                           tr("The data is succesful migrated into Orvanta2"));
        return;
    }
    QStringList shown;
    // Names are escaped because the warning is HTML with <BR> breaks, so a name holding "<" or "&"
    // shows as written.
    for (const QString &failure : qAsConst(m_failures))
        shown << failure.toHtmlEscaped();
    QVWidgets::MessageBox::warning(
        this, tr("Migration Info"),
        tr("The migration into Orvanta2 is incomplete.<BR>User indicator files copied: %1.<BR>"
           "Not migrated:<BR>%2")
            .arg(m_copied.size())
            .arg(shown.join(QStringLiteral("<BR>"))));
}

void OV1MigrationDlg::copyEverythingFromDir(const QDir &folder)
{
    // Called once per folder, this lets the wait label repaint during a long copy.
    QCoreApplication::processEvents();
    for (const QFileInfo &entry : entries(folder, QDir::Files)) {
        if (entry.fileName().endsWith(QStringLiteral(".bin"), Qt::CaseInsensitive))
            continue;
        const QString relative = m_userIndicators.relativeFilePath(entry.absoluteFilePath());
        QString name = relative;
        // A name already present at the target gets ".OV1" appended, so x.txt becomes x.txt.OV1.
        // If that exists too, the file is skipped without a failure entry.
        if (QFileInfo::exists(m_strTarget + QLatin1Char('/') + relative)) {
            name = relative + QStringLiteral(".OV1");
            if (QFileInfo::exists(m_strTarget + QLatin1Char('/') + name))
                continue;
        }
        copyFile(entry.absoluteFilePath(), name);
    }
    for (const QFileInfo &sub : entries(folder, QDir::Dirs)) {
        const QString relative = m_userIndicators.relativeFilePath(sub.absoluteFilePath());
        // A folder that cannot be made is reported, and its whole subtree is skipped.
        if (!QDir().mkpath(m_strTarget + QLatin1Char('/') + relative)) {
            m_failures << tr("The folder %1 could not be made.").arg(relative);
            continue;
        }
        copyEverythingFromDir(QDir(sub.absoluteFilePath()));
    }
}

void OV1MigrationDlg::recreateBin(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // Only these two names, in this exact letter case, are put in place; other .bin files are left
    // behind.
    if (name != QLatin1String("Moon.bin") && name != QLatin1String("Zodiak.bin"))
        return;
    // A file already at the target is kept, not overwritten.
    if (QFileInfo::exists(m_strTarget + QLatin1Char('/') + name))
        return;
    // The copy comes from the resource of the same name, not from the dropped folder.
    copyFile(QStringLiteral(":/") + name, name);
}

void OV1MigrationDlg::copyFile(const QString &source, const QString &name)
{
    // The count of successes appears in the warning message, and each failure becomes one line of
    // it.
    if (QVWidgets::App::copyTo(source, m_strTarget, name))
        m_copied << name;
    else
        m_failures << tr("%1 could not be copied.").arg(name);
}

QString OV1MigrationDlg::key()
{
    // Kept reversed in the program, so the text is not found whole in it.
    static const char stored[] = "2v-noitargim-1atnavrO-eht-fo-yek";
    // std::reverse turns the stored characters back to front; each call builds a new string.
    QString text = QString::fromLatin1(stored);
    std::reverse(text.begin(), text.end());
    return text;
}
