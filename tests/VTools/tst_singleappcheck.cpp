// The single-instance check, within one process and between real processes:
// messages with non-ASCII text, separate keys, a first instance that ended or
// was killed, and a socket open to our own user only.

#include "support/TestMain.h"

#include "VTools/SingleAppCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QSharedMemory>
#include <QSignalSpy>
#include <QUuid>

using VTools::SingleAppCheck;

namespace {

const QString kMessage = QString::fromUtf8("Grüße aus Zürich – ₽ € 日本 \xF0\x9F\x93\x88");

// A key no other test run uses.
QString uniqueKey()
{
    return QStringLiteral("orvanta-test-") + QUuid::createUuid().toString(QUuid::Id128).left(16);
}

// Runs the helper program and waits for its first line ("running ...").
class Helper
{
public:
    explicit Helper(const QStringList &arguments)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(SINGLEAPP_HELPER), arguments);
    }
    ~Helper()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // The next line of output, empty after a time-out; the event loop runs
    // meanwhile so that our own instance can take its messages.
    QByteArray nextLine(int timeoutMs = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine() && clock.elapsed() < timeoutMs) {
            if (m_process.state() == QProcess::NotRunning && !m_process.canReadLine())
                break;
            m_process.waitForReadyRead(20);
            QCoreApplication::processEvents();
        }
        return m_process.canReadLine() ? m_process.readLine().trimmed() : QByteArray();
    }

    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

QString encoded(const QString &message)
{
    return QString::fromLatin1(message.toUtf8().toBase64());
}

} // namespace

class TestSingleAppCheck : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_strKey = uniqueKey(); }

    // Nothing of a test may stay behind: no segment, no socket file.
    void cleanup()
    {
        QSharedMemory probe(m_strKey);
        const bool leftSegment = probe.attach();
        if (leftSegment)
            probe.detach();
        const bool leftSocket = QFileInfo::exists(QDir::tempPath() + '/' + m_strKey);
        QLocalServer::removeServer(m_strKey);
        QVERIFY(!leftSegment);
        QVERIFY(!leftSocket);
    }

    void secondInstanceInTheSameProcess()
    {
        SingleAppCheck first(m_strKey);
        QVERIFY(!first.isRunning());
        QSignalSpy received(&first, &SingleAppCheck::messageAvailable);
        QVERIFY(!first.sendMessage("to myself"));

        SingleAppCheck second(m_strKey);
        QVERIFY(second.isRunning());
        QVERIFY(second.sendMessage(kMessage));
        QVERIFY(received.wait(5000));
        QCOMPARE(received.takeFirst().at(0).toString(), kMessage);

        // A long message arrives whole.
        const QString longMessage = QString("0123456789").repeated(10000);
        QVERIFY(second.sendMessage(longMessage));
        QVERIFY(received.wait(5000));
        QCOMPARE(received.takeFirst().at(0).toString(), longMessage);

        SingleAppCheck other(m_strKey + "-other");
        QVERIFY(!other.isRunning());
    }

    void socketIsOpenToOurUserOnly()
    {
        SingleAppCheck first(m_strKey);
        const QFileInfo socket(QDir::tempPath() + '/' + m_strKey);
        QVERIFY(socket.exists());
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(socket.permissions() & others, QFile::Permissions());
    }

    void secondProcessSendsToUs()
    {
        SingleAppCheck first(m_strKey);
        QSignalSpy received(&first, &SingleAppCheck::messageAvailable);
        Helper helper({"send", m_strKey, encoded(kMessage)});
        QCOMPARE(helper.nextLine(), QByteArray("running 1"));
        QCOMPARE(helper.nextLine(), QByteArray("sent 1"));
        QVERIFY(received.count() == 1 || received.wait(5000));
        QCOMPARE(received.takeFirst().at(0).toString(), kMessage);
        QVERIFY(helper.process().waitForFinished(5000));
    }

    void weSendToAFirstProcess()
    {
        Helper helper({"first", m_strKey});
        QCOMPARE(helper.nextLine(), QByteArray("running 0"));

        SingleAppCheck second(m_strKey);
        QVERIFY(second.isRunning());
        QVERIFY(second.sendMessage(kMessage));
        QCOMPARE(helper.nextLine(), "message " + kMessage.toUtf8().toBase64());

        QVERIFY(second.sendMessage("quit"));
        QCOMPARE(helper.nextLine(), QByteArray("message ") + QByteArray("quit").toBase64());
        QVERIFY(helper.process().waitForFinished(5000));
        QCOMPARE(helper.process().exitStatus(), QProcess::NormalExit);

        // With the first instance gone there is nobody to talk to.
        QVERIFY(!second.sendMessage("anyone?"));
    }

    void killedFirstProcessIsReplaced()
    {
        {
            Helper helper({"first", m_strKey});
            QCOMPARE(helper.nextLine(), QByteArray("running 0"));
            helper.process().kill(); // SIGKILL: no chance to clean up
            QVERIFY(helper.process().waitForFinished(5000));
        }
        // Its segment and socket are still there ...
        QVERIFY(QFileInfo::exists(QDir::tempPath() + '/' + m_strKey));

        // ... and the next instance clears them and becomes the first.
        SingleAppCheck next(m_strKey);
        QVERIFY(!next.isRunning());
        QSignalSpy received(&next, &SingleAppCheck::messageAvailable);
        Helper sender({"send", m_strKey, encoded(kMessage)});
        QCOMPARE(sender.nextLine(), QByteArray("running 1"));
        QCOMPARE(sender.nextLine(), QByteArray("sent 1"));
        QVERIFY(received.count() == 1 || received.wait(5000));
        QCOMPARE(received.takeFirst().at(0).toString(), kMessage);
    }

private:
    QString m_strKey;
};

ORVANTA_TEST_MAIN(TestSingleAppCheck)
#include "tst_singleappcheck.moc"
