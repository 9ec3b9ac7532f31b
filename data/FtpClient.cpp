/*
 * Turns FtpSession commands into blocking calls. Each command method has the session start the
 * command, waits in a nested event loop that the session's done signal ends, and returns the
 * number the session gave. m_pLoop points at the running loop, so a client runs at most one wait;
 * a command issued from code run during it returns at once and leaves its end to that wait.
 * Listings collect in m_listEntries through listInfo.
 */
#include "data/FtpClient.h"

#include "data/FtpSession.h"

#include <QDebug>
#include <QEventLoop>
#include <QPointer>

#include <limits>

namespace QVRequest {

FtpClient::FtpClient(QObject *parent)
    : QObject(parent)
    , m_pFtp(new FtpSession(this))
{
    connect(m_pFtp, &FtpSession::dataTransferProgress, this, &FtpClient::slotReadProgress);
    connect(m_pFtp, &FtpSession::done, this, &FtpClient::slotDone);
    connect(m_pFtp, &FtpSession::listInfo, this, &FtpClient::slotAddToList);
}

FtpClient::~FtpClient()
{
    // A wait still running on the stack returns once its loop ends; it
    // checks that the client is gone before touching it.
    if (m_pLoop)
        m_pLoop->exit(0);
    m_pFtp->close();
}

int FtpClient::connectToHost(const QString &host, quint16 port)
{
    // The only command here that returns without waiting.
    return m_pFtp->connectToHost(host, port);
}

int FtpClient::login(const QString &user, const QString &password)
{
    return wait(m_pFtp->login(user, password));
}

int FtpClient::cd(const QString &dir)
{
    return wait(m_pFtp->cd(dir));
}

int FtpClient::get(const QString &file, QIODevice *device)
{
    return wait(m_pFtp->get(file, device));
}

int FtpClient::put(QIODevice *device, const QString &file)
{
    return wait(m_pFtp->put(device, file));
}

int FtpClient::put(const QByteArray &data, const QString &file)
{
    return wait(m_pFtp->put(data, file));
}

int FtpClient::close()
{
    return wait(m_pFtp->close());
}

QList<FtpEntry> FtpClient::dirEntry(const QString &dir)
{
    m_listEntries.clear();
    // The wait runs events that may delete this client; an empty list then comes back instead of a
    // freed member.
    QPointer<FtpClient> alive(this);
    wait(m_pFtp->list(dir));
    return alive ? m_listEntries : QList<FtpEntry>();
}

int FtpClient::state() const
{
    return m_pFtp->state();
}

FtpSession *FtpClient::ftpDevice() const
{
    return m_pFtp;
}

bool FtpClient::fetchData(const QString &, QBuffer &)
{
    return true;
}

bool FtpClient::fetchData(const QString &, QFile *)
{
    return true;
}

int FtpClient::wait(int id)
{
    // One loop per client: a command issued during a wait is covered by it.
    if (m_pLoop)
        return id;
    QEventLoop loop;
    m_pLoop = &loop;
    QPointer<FtpClient> alive(this);
    loop.exec(QEventLoop::AllEvents);
    // If the client was deleted during the loop, m_pLoop went with it and must not be written.
    if (alive)
        m_pLoop = nullptr;
    return id;
}

void FtpClient::slotReadProgress(qint64 done, qint64 total)
{
    // Clamped to fit the int signal: 3000000000 bytes are reported as 2147483647.
    emit progress(int(qMin<qint64>(done, std::numeric_limits<int>::max())));
    // Without an announced size there is no share to report.
    if (total <= 0) {
        qDebug().nospace() << "ProgressDone=" << done << "; ProgressTotal=" << total;
        return;
    }
    // For example, 512 of 2048 bytes gives 25; a count above the announced size is held at 100.
    const int percent = qBound(0, int(float((float(done) * 100.0) / float(total))), 100);
    emit progressPercent(percent);
    qDebug().nospace() << "ProgressDone=" << done << "; ProgressTotal=" << total << "; " << percent
                       << "%";
}

void FtpClient::slotDone(bool error)
{
    // The first done that arrives while a wait runs ends that wait, whichever command it reports.
    if (m_pLoop)
        m_pLoop->exit(0);
    emit done(error);
}

void FtpClient::slotAddToList(const FtpEntry &info)
{
    m_listEntries.append(info);
}

} // namespace QVRequest
