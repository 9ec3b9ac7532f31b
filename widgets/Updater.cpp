/*
 * Checks the maker's site for a newer build and asks whether to open the updates page.
 * Updater::slotUpdate shows a wait label with a Cancel button and calls doUpdate. doUpdate fetches
 * the check page with a local Downloader, lets evaluate() turn the reply into an Outcome by
 * comparing the page's release date with the build date, and passes it to showDialog. showDialog
 * fills an UpdaterDialog, whose Yes opens the updates page through SystemBrowser and whose check
 * box writes the "checkupdates" setting at once. In silent mode every outcome except a newer
 * version shows nothing.
 */
#include "widgets/Updater.h"

#include "widgets/App.h"
#include "widgets/BusyIndicators.h"
#include "widgets/Common.h"
#include "widgets/LayoutTools.h"
#include "widgets/MessageBox.h"
#include "widgets/ModalAnswers.h"
#include "widgets/Resources.h"
#include "widgets/SystemBrowser.h"
#include "widgets/UpdatesPage.h"

#include "data/Downloader.h"
#include "data/Informator.h"

#include "VTools/SettingsStore.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace QVWidgets {

Q_LOGGING_CATEGORY(lcUpdater, "orvanta.updater", QtWarningMsg)

namespace {

QDate buildDate()
{
    // Taken from the App object when there is one; otherwise the compiler's __DATE__, passed
    // through App::buildFromDateMacro, is read as month/day/year.
    if (auto *app = qobject_cast<App *>(QCoreApplication::instance()))
        return app->buildDate();
    return QDate::fromString(App::buildFromDateMacro(QStringLiteral(__DATE__)), QStringLiteral("M/d/yyyy"));
}

} // namespace

UpdaterDialog::UpdaterDialog(QWidget *parent)
    : QDialog(parent)
{
    Resources::init();
    setWindowTitle(QCoreApplication::applicationName() + tr(" Updates Notification"));

    m_pPicture = new QLabel;
    m_pMessage = new QLabel;
    m_pCheck = new QCheckBox;
    // Starts from the stored "checkupdates" value, which is true when never set.
    m_pCheck->setChecked(VTools::SettingsStore::value(QStringLiteral("checkupdates"), true).toBool());
    // Each toggle is stored at once, whether the dialog then ends with Yes or No.
    connect(m_pCheck, &QCheckBox::toggled, this, &UpdaterDialog::slotSetChecked);

    auto *yes = new QPushButton(tr("Yes"));
    auto *no = new QPushButton(tr("No"));
    Common::applyPushButtonDetails(yes);
    Common::applyPushButtonDetails(no);
    connect(yes, &QPushButton::clicked, this, &UpdaterDialog::slotUpdate);
    connect(no, &QPushButton::clicked, this, &UpdaterDialog::slotCancel);

    auto *buttons = withMargins(new QHBoxLayout, 0, 3);
    buttons->addWidget(yes);
    buttons->addWidget(no);

    auto *checkRow = withMargins(new QHBoxLayout, 2, 1);
    checkRow->addWidget(m_pCheck);
    checkRow->addWidget(new QLabel(tr("Check for updates on start")));
    checkRow->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(m_pPicture);
    layout->addWidget(m_pMessage);
    layout->addLayout(buttons);
    layout->addLayout(checkRow);
}

void UpdaterDialog::setMessage(const QString &message)
{
    m_pMessage->setText(message);
}

QString UpdaterDialog::message() const
{
    return m_pMessage->text();
}

void UpdaterDialog::setPic(const QPixmap &picture)
{
    m_pPicture->setPixmap(picture);
}

QCheckBox *UpdaterDialog::checkBox() const
{
    return m_pCheck;
}

int UpdaterDialog::exec()
{
    QVariant answer;
    // Keyed by the message text; with no stored answer the dialog runs normally.
    if (!ModalAnswers::take(message(), &answer))
        return QDialog::exec();
    // A stored MessageBox::Yes acts as the Yes button, and any other answer as No.
    if (answer.toInt() == MessageBox::Yes)
        slotUpdate();
    else
        slotCancel();
    // Both slots end with reject(), so the result is QDialog::Rejected either way; opening the
    // page is the only trace of a Yes.
    return result();
}

QString UpdaterDialog::updatesPageUrl()
{
    return QVBexorData::Informator::makerSiteUrl() + QStringLiteral("/updates/");
}

void UpdaterDialog::slotUpdate()
{
    // The address in text form is checked by SystemBrowser; a refusal or a missing browser still
    // closes the dialog.
    SystemBrowser::open(updatesPageUrl());
    reject();
}

void UpdaterDialog::slotCancel()
{
    reject();
}

void UpdaterDialog::slotSetChecked(bool on)
{
    VTools::SettingsStore::setValue(QStringLiteral("checkupdates"), on);
}

// The magic string and the check page under makerSiteUrl() are defaults; setMagicString and
// setUpdatesCheckLink replace them before a check.
Updater::Updater(bool silent, QObject *parent)
    : QObject(parent)
    , m_bSilent(silent)
    , m_strMagic(QStringLiteral("OV"))
    , m_strLink(QVBexorData::Informator::makerSiteUrl() + QStringLiteral("/updates.htm"))
{
}

void Updater::setMagicString(const QString &magic)
{
    m_strMagic = magic;
}

void Updater::setUpdatesCheckLink(const QString &link)
{
    m_strLink = link;
}

QString Updater::updatesCheckLink() const
{
    return m_strLink;
}

Updater::Outcome Updater::lastOutcome() const
{
    return m_eLastOutcome;
}

Updater::Outcome Updater::evaluate(const QByteArray &reply, const QString &magic, const QDate &built,
                                   bool silent)
{
    // UpdatesPage::read sorts the reply, using the magic string, into Empty, NoTag, NoDate or
    // Dated.
    const UpdatesPage page = UpdatesPage::read(reply, magic);
    switch (page.kind) {
    case UpdatesPage::Empty:
        // An empty reply is taken to mean there is no connection.
        return silent ? NoDialog : NoConnection;
    case UpdatesPage::NoTag:
    case UpdatesPage::NoDate:
        // The page said nothing readable of versions: telling the user the
        // build is the latest would be a guess.
        return silent ? NoDialog : CheckFailed;
    case UpdatesPage::Dated:
        break;
    }
    // Only a strictly later release date counts: a page dated on the build day gives
    // LatestVersion, or NoDialog when silent, while one dated a day later gives NewerVersion even
    // when silent.
    if (page.released > built)
        return NewerVersion;
    return silent ? NoDialog : LatestVersion;
}

bool Updater::doUpdate(QLabel *waitLabel)
{
    qCDebug(lcUpdater, "!!!doUpdate()");
    // The start-up check is the program's own: an action the user asks for
    // meanwhile ends it without a word, rather than waiting for the site.
    QVRequest::FetchWork check;
    check.setBackground(m_bSilent);
    QVRequest::Downloader downloader;
    // Points at the local downloader only while get() runs, so slotCancel can reach it then and
    // does nothing before or after.
    m_pFetch = &downloader;
    const QByteArray reply = downloader.get(m_strLink);
    m_pFetch = nullptr;
    // The user ended the wait: nothing came that could be told.
    m_eLastOutcome = downloader.wasCancelled() ? NoDialog : evaluate(reply, m_strMagic, buildDate(), m_bSilent);
    showDialog(m_eLastOutcome, waitLabel);
    // Reports only that bytes came back with a non-zero first byte, whatever outcome was shown.
    return !reply.isEmpty() && reply.at(0) != '\0';
}

void Updater::slotCancel()
{
    if (m_pFetch)
        m_pFetch->cancel();
}

void Updater::showDialog(Outcome outcome, QLabel *waitLabel)
{
    QString message;
    QString picture;
    switch (outcome) {
    case NoDialog:
        // Returns before hiding the wait label, which the caller then hides itself.
        return;
    case NewerVersion:
        message = tr("The newer version of Orvanta is available.\nGo to the updates web page?");
        picture = QStringLiteral(":/pix/update_available.png");
        break;
    case NoConnection:
        message = tr("No internet connection is available.\nTry to go to the update web page?");
        picture = QStringLiteral(":/pix/update_not_available.png");
        break;
    case CheckFailed:
        message = tr("The update check failed: the updates page names no version.\nTry to go to the update web page?");
        picture = QStringLiteral(":/pix/update_not_available.png");
        break;
    case LatestVersion:
        // Rich text centred by its tags, unlike the other messages, which are plain text broken
        // with "\n".
        message = tr("<CENTER>You are using the latest version available.<BR>Go to the updates web page?</CENTER>");
        picture = QStringLiteral(":/pix/update_not_available.png");
        break;
    }
    // Hidden first, so the label no longer lies over the window while the dialog asks.
    if (waitLabel)
        waitLabel->hide();
    UpdaterDialog dialog;
    dialog.setMessage(message);
    dialog.setPic(QPixmap(picture));
    dialog.exec();
}

void Updater::slotUpdate()
{
    // Held in a unique_ptr, so the label, together with the Cancel button once its layout takes
    // it, is deleted when slotUpdate returns.
    auto waitLabel = std::make_unique<WaitLabel>(
        tr("<H1><CENTER>Searching for the updates<BR>Please, wait ...</CENTER></H1>"));
    // The label lies over the window for as long as the site takes, up to
    // the time-out: the user may end the wait instead.
    auto *cancel = new QPushButton(tr("Cancel"));
    Common::applyPushButtonDetails(cancel);
    connect(cancel, &QPushButton::clicked, this, &Updater::slotCancel);
    // The Cancel button goes in only when the label's layout is a box layout; otherwise it is
    // never shown.
    if (auto *column = qobject_cast<QBoxLayout *>(waitLabel->layout())) {
        column->addStretch(1);
        column->addWidget(cancel, 0, Qt::AlignHCenter);
    }
    waitLabel->show();
    doUpdate(waitLabel.get());
    // Hidden again here, since showDialog does not hide it when the outcome is NoDialog.
    waitLabel->hide();
}

} // namespace QVWidgets
