/*
 * Builds a test window around one FtpClient that it owns as a child. The constructor lays out a
 * log-in row, a path row, the listing and a test button, all with no margins or spacing, and wires
 * each button to a slot. Logging in comes first: slotLogin parses the host field with splitHost,
 * then connects and logs in. Changing directory through Go, a double click or slotCd always ends
 * in slotRefresh. slotRefresh rebuilds the listing from the client's current directory, so the
 * client and its directory are the only state the slots share.
 */
#include "widgets/FtpGuiClient.h"

#include "data/FtpClient.h"
#include "data/FtpSession.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace QVRequest {

namespace {

QLabel *label(const char *text)
{
    return new QLabel(QString::fromLatin1(text));
}

} // namespace

FtpGuiClient::FtpGuiClient(QWidget *parent)
    : QWidget(parent)
    , m_pHost(new QLineEdit)
    , m_pUser(new QLineEdit)
    , m_pPassword(new QLineEdit)
    , m_pLogin(new QPushButton(QStringLiteral("&Login")))
    , m_pPath(new QLineEdit)
    , m_pGo(new QPushButton(QStringLiteral("&Go")))
    , m_pList(new QTreeWidget)
    , m_pFtpClient(new FtpClient(this))
{
    // Object names let a style sheet rule or findChild address each field.
    m_pHost->setObjectName(QStringLiteral("FtpHost"));
    m_pHost->setPlaceholderText(QStringLiteral("host[:port]"));
    m_pUser->setObjectName(QStringLiteral("FtpUser"));
    m_pPassword->setObjectName(QStringLiteral("FtpPassword"));
    // The password is typed blind: not even its length shows.
    m_pPassword->setEchoMode(QLineEdit::NoEcho);
    m_pPath->setObjectName(QStringLiteral("FtpPath"));
    m_pList->setObjectName(QStringLiteral("FtpList"));
    m_pList->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("LastModified")});
    m_pList->setRootIsDecorated(false);
    // The refresh and test buttons are kept only by the layout; no member points to them.
    auto *refresh = new QPushButton(QStringLiteral("Rfr"));
    auto *test = new QPushButton(QStringLiteral("Test"));

    auto *loginRow = new QHBoxLayout;
    loginRow->addWidget(label("Host:"));
    loginRow->addWidget(m_pHost);
    loginRow->addWidget(label("User:"));
    loginRow->addWidget(m_pUser);
    loginRow->addWidget(label("Password:"));
    loginRow->addWidget(m_pPassword);
    loginRow->addWidget(m_pLogin);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(label("Path:"));
    pathRow->addWidget(m_pPath);
    pathRow->addWidget(m_pGo);
    pathRow->addWidget(refresh);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(loginRow);
    layout->addLayout(pathRow);
    layout->addWidget(m_pList);
    layout->addWidget(test);
    // Each pointer is cast to QBoxLayout so the initializer list has one element type, and all
    // three boxes lose their margins and spacing.
    for (QBoxLayout *box : {static_cast<QBoxLayout *>(layout), static_cast<QBoxLayout *>(loginRow),
                            static_cast<QBoxLayout *>(pathRow)}) {
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
    }

    connect(m_pLogin, &QPushButton::clicked, this, &FtpGuiClient::slotLogin);
    connect(m_pGo, &QPushButton::clicked, this, &FtpGuiClient::slotGo);
    connect(refresh, &QPushButton::clicked, this, &FtpGuiClient::slotRefresh);
    connect(test, &QPushButton::clicked, this, &FtpGuiClient::slotTest);
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, &FtpGuiClient::slotItemDoubleClicked);
}

// The client, a child, queues the closing of the connection as it goes.
FtpGuiClient::~FtpGuiClient() = default;

void FtpGuiClient::splitHost(const QString &text, QString *host, quint16 *port)
{
    // The whole trimmed text with port 21 is the answer whenever no valid port is found later.
    const QString trimmed = text.trimmed();
    *host = trimmed;
    *port = 21;
    QString portText;
    // "[::1]:2121" gives host "::1" and port 2121, and "[::1]" gives port 21. Without a closing
    // bracket, the whole text stays the host.
    if (trimmed.startsWith(QLatin1Char('['))) {
        const int close = trimmed.indexOf(QLatin1Char(']'));
        if (close < 0)
            return;
        *host = trimmed.mid(1, close - 1);
        if (trimmed.midRef(close + 1).startsWith(QLatin1Char(':')))
            portText = trimmed.mid(close + 2);
    } else if (trimmed.count(QLatin1Char(':')) == 1) {
        *host = trimmed.section(QLatin1Char(':'), 0, 0);
        portText = trimmed.section(QLatin1Char(':'), 1);
    }
    if (portText.isEmpty())
        return;
    bool ok = false;
    const uint number = portText.toUInt(&ok);
    // The port must be 1 to 65535. Text such as "host:0" or "host:abc" falls back to the whole
    // trimmed text as host, with port 21.
    if (ok && number > 0 && number <= 65535)
        *port = static_cast<quint16>(number);
    else
        *host = trimmed; // no host of that name: the log-in reports it
}

void FtpGuiClient::slotLogin()
{
    // A session that connected but was refused its log-in starts afresh; a
    // logged-in one is simply replaced by the new connection.
    if (m_pFtpClient->state() == FtpSession::Connected)
        m_pFtpClient->close();
    QString host;
    quint16 port = 21;
    splitHost(m_pHost->text(), &host, &port);
    // Log-in follows the connection at once, with the user and password fields as typed.
    m_pFtpClient->connectToHost(host, port);
    m_pFtpClient->login(m_pUser->text(), m_pPassword->text());
}

void FtpGuiClient::slotGo()
{
    slotCd(m_pPath->text());
}

void FtpGuiClient::slotCd(const QString &dir)
{
    // The listing is refreshed even when cd fails, so it shows whatever directory is still
    // current.
    m_pFtpClient->cd(dir);
    slotRefresh();
}

void FtpGuiClient::slotRefresh()
{
    m_pList->clear();
    // ".." is always the first row, so a double click on it hands ".." to cd.
    m_pList->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("..")}));
    const QIcon folder = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // Folders get the closed-folder icon, and times use a fixed pattern with a literal T,
    // independent of the language shown.
    for (const FtpEntry &entry : m_pFtpClient->dirEntry(QString())) {
        auto *item = new QTreeWidgetItem(
            {entry.name, entry.lastModified.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"))});
        if (entry.isDir)
            item->setIcon(0, folder);
        m_pList->addTopLevelItem(item);
    }
}

void FtpGuiClient::slotItemDoubleClicked(QTreeWidgetItem *item, int)
{
    // Column 0 holds the name, so a double click on any row, a file as well, is passed to cd.
    if (item)
        slotCd(item->text(0));
}

void FtpGuiClient::slotTest()
{
    // The fixed bytes go into the current directory as TestFile.txt. No refresh follows, so the
    // file appears only on the next listing.
    m_pFtpClient->put(QStringLiteral("!!!TESTTEST!!!").toLatin1(), QStringLiteral("TestFile.txt"));
}

} // namespace QVRequest
