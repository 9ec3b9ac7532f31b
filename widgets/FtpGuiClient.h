// QVRequest::FtpGuiClient: a small window for trying the FTP client by hand.
//
// Host, user and password fields with a log-in button, a path field with a
// button to change to it, a listing of the current directory (a double click
// changes into an entry, ".." goes up), a refresh button and a button that
// uploads a small test file into the current directory. It drives one
// FtpClient, so every command waits in a nested event loop while the window
// stays live, and it shows no messages: a failed command leaves the listing
// of the directory that is still current.
//
// Nothing is filled in and nothing is contacted until the user logs in. The
// host field takes "host", "host:port" or "[IPv6 address]:port"; without a
// port, 21.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace QVRequest {

class FtpClient;

class FtpGuiClient : public QWidget
{
    Q_OBJECT

public:
    explicit FtpGuiClient(QWidget *parent = nullptr);
    ~FtpGuiClient() override;

    FtpClient *ftpClient() const { return m_pFtpClient; }

    // Splits the host field's text into host and port (21 when none is given).
    static void splitHost(const QString &text, QString *host, quint16 *port);

public slots:
    void slotLogin();
    void slotGo();
    void slotCd(const QString &dir);
    void slotRefresh();
    void slotItemDoubleClicked(QTreeWidgetItem *item, int column);
    void slotTest();

private:
    QLineEdit *m_pHost;
    QLineEdit *m_pUser;
    QLineEdit *m_pPassword;
    QPushButton *m_pLogin;
    QLineEdit *m_pPath;
    QPushButton *m_pGo;
    QTreeWidget *m_pList;
    FtpClient *m_pFtpClient;
};

} // namespace QVRequest
