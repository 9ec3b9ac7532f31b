// The update check.
//
// Updater fetches the maker's updates page ("/updates.htm" of the setting
// MakerSiteUrl), reads the release date that follows the product's tag
// ("OV:1.1.") through UpdatesPage, and compares that date with the build
// date. UpdaterDialog then tells the user, offers the
// updates web page ("/updates/") and holds the check box of the setting
// "checkupdates". A page without the tag is no updates page (an error page
// the site sent as a success, say), and a tag followed by no readable date
// names no version: the check failed and says so, as it does when nothing
// came. A silent updater speaks only when a newer build exists.
// The fetch goes through the downloader, whose time-out bounds the check,
// so a silent check at start-up cannot keep the window from appearing; the
// wait label's Cancel ends it sooner, and so does any action the user asks
// for meanwhile that would wait for it (a background QVRequest::FetchWork).
#pragma once

#include <QDate>
#include <QDialog>
#include <QObject>

class QCheckBox;
class QLabel;

namespace QVRequest {
class Downloader;
}

namespace QVWidgets {

class UpdaterDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdaterDialog(QWidget *parent = nullptr);

    void setMessage(const QString &message);
    QString message() const;
    void setPic(const QPixmap &picture);
    QCheckBox *checkBox() const;

    // Asks ModalAnswers first (the question is the message): the button
    // value Yes (0x4000) opens the updates page, any other answer is No.
    int exec() override;

    // The page for a newer version: "/updates/" of the maker's site.
    static QString updatesPageUrl();

public slots:
    void slotUpdate();
    void slotCancel();
    void slotSetChecked(bool on);

private:
    QLabel *m_pPicture = nullptr;
    QLabel *m_pMessage = nullptr;
    QCheckBox *m_pCheck = nullptr;
};

class Updater : public QObject
{
    Q_OBJECT

public:
    // What a check ends in.
    // CheckFailed: a page came, but not the updates page (no product tag),
    // such as a site's error page sent as 200, or one whose tag is followed
    // by no readable date; it says nothing of versions.
    enum Outcome { NoDialog, NewerVersion, NoConnection, LatestVersion, CheckFailed };
    Q_ENUM(Outcome)

    explicit Updater(bool silent, QObject *parent = nullptr);

    // The outcome of a fetched page for a build of `built`.
    static Outcome evaluate(const QByteArray &page, const QString &magic, const QDate &built, bool silent);

    // Fetches and evaluates the page; hides `waitLabel` before a dialog
    // opens. False when the reply was empty.
    bool doUpdate(QLabel *waitLabel);
    Outcome lastOutcome() const;
    QString updatesCheckLink() const;

public slots:
    // One whole check: wait label, fetch, dialog; returns when all are gone.
    void slotUpdate();
    void setMagicString(const QString &magic);
    void setUpdatesCheckLink(const QString &link);
    // Ends the wait for the page (the wait label's Cancel): the check then
    // ends without a dialog.
    void slotCancel();

private:
    void showDialog(Outcome outcome, QLabel *waitLabel);

    bool m_bSilent = false;
    QString m_strMagic;
    QString m_strLink;
    Outcome m_eLastOutcome = NoDialog;
    // The fetch that runs now; null while none runs.
    QVRequest::Downloader *m_pFetch = nullptr;
};

} // namespace QVWidgets
