// QVWidgets::SystemBrowser: the one door to the user's web browser, mail
// program and file manager.
//
// Every web page and e-mail the program hands to the desktop goes through
// open(), and every folder it shows goes through openFolder(). Only http,
// https and mailto addresses are passed on by open(); anything else (file:,
// javascript:, a custom scheme a desktop might run a program for, an empty or
// malformed address) is refused, so a link taken from settings, a downloaded
// page or a share address can never start a local program or open a local
// file. A mailto address passes only with the header keys to, cc, bcc,
// subject and body, however encoded, and with no line break in a header
// field: a mail program that honours "attach" or a header of its own
// choosing would send a local file along, or mail to someone unseen.
//
// When an address or folder may be opened but nothing on the machine takes
// it (no browser, no mail program, no file manager), the user is told so in
// an UnopenedBox that names it and lets it be copied; a refused address is
// not shown to anyone, except a mail link clicked in a web page
// (openLink()), whose refusal a box reports. Callers need do nothing more
// than call open() or openLink().
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

class QTextEdit;

namespace QVWidgets {

class SystemBrowser
{
    Q_DECLARE_TR_FUNCTIONS(QVWidgets::SystemBrowser)

public:
    SystemBrowser() = delete;

    // What hands an address to the desktop; true when something took it.
    using Launcher = std::function<bool(const QUrl &)>;

    // True when `url` may be opened: valid, and http, https or a mailto
    // with no header key but the safe ones and no line break in a header.
    static bool isAllowed(const QUrl &url);
    // Opens `url` with the desktop when allowed; false when refused or when
    // nothing took it (the user has then been told).
    static bool open(const QUrl &url);
    // The same for an address in text form, read leniently as the user wrote it.
    static bool open(const QString &address);
    // open() for the address of a link clicked in a web page: a mail link
    // the gate refuses is reported in a message box, as the click would
    // otherwise do nothing the user can see.
    static bool openLink(const QUrl &url);
    // Shows the local folder `path` in the file manager; false when it is no
    // folder or nothing took it (the user has then been told).
    static bool openFolder(const QString &path);

    // Replaces the desktop's own opener (QDesktopServices::openUrl); an
    // empty launcher puts it back. GUI thread only.
    static void setLauncher(const Launcher &launcher);
};

// The message that nothing opened an address or folder. It says which kind
// of program did not answer and shows the address whole, wrapped, in a
// read-only field whose text can be selected; its Copy button puts the
// address on the clipboard. Before showing itself it asks ModalAnswers (the
// question is its text followed by the address).
class UnopenedBox : public QDialog
{
    Q_OBJECT

public:
    enum Kind { WebPage, MailAddress, Folder };

    UnopenedBox(Kind kind, const QString &address, QWidget *parent = nullptr);

    QString text() const { return m_strText; }
    QString address() const { return m_strAddress; }
    QTextEdit *addressField() const { return m_pAddress; }
    QString question() const;

    int exec() override;

public slots:
    void slotCopy();

private:
    QString m_strText;
    QString m_strAddress;
    QTextEdit *m_pAddress = nullptr;
};

} // namespace QVWidgets
