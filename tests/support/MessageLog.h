// MessageLog: catches what the program writes through Qt's logging while the
// fixture lives, instead of letting it reach the output.
//
//   TestSupport::MessageLog log;
//   ... code under test ...
//   QCOMPARE(log.texts(QtDebugMsg), QStringList());
//
// LoggingRules turns categories on for one test ("orvanta.webportal.debug=true")
// and back to the defaults when it goes. GUI thread only.
#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

namespace TestSupport {

class MessageLog
{
public:
    struct Message
    {
        QtMsgType type;
        QString category;
        QString text;
    };

    MessageLog()
        : m_previousLog(s_current)
    {
        s_current = this;
        m_previousHandler = qInstallMessageHandler(&MessageLog::handle);
    }
    ~MessageLog()
    {
        qInstallMessageHandler(m_previousHandler);
        s_current = m_previousLog;
    }
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    QList<Message> messages() const { return m_messages; }
    // The texts of the messages of one type, oldest first.
    QStringList texts(QtMsgType type) const
    {
        QStringList found;
        for (const Message &message : m_messages)
            if (message.type == type)
                found << message.text;
        return found;
    }
    // The categories that wrote anything, each once, in order of first use.
    QStringList categories() const
    {
        QStringList found;
        for (const Message &message : m_messages)
            if (!found.contains(message.category))
                found << message.category;
        return found;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (s_current)
            s_current->m_messages << Message{type, QString::fromLatin1(context.category), text};
    }

    inline static MessageLog *s_current = nullptr;
    MessageLog *m_previousLog;
    QtMessageHandler m_previousHandler;
    QList<Message> m_messages;
};

class LoggingRules
{
public:
    explicit LoggingRules(const QString &rules) { QLoggingCategory::setFilterRules(rules); }
    ~LoggingRules() { QLoggingCategory::setFilterRules(QString()); }
    LoggingRules(const LoggingRules &) = delete;
    LoggingRules &operator=(const LoggingRules &) = delete;
};

} // namespace TestSupport
