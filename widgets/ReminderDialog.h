// The dialogs that ask the user to rate the program or to tell friends about
// it, and the column of share buttons they contain.
//
//  ReminderDialog        base of both reminders: a message, a middle row and
//                        three answers (now, never ask me again, maybe later);
//                        it records the answer and stores nothing itself.
//  RateReminderDialog    the rate-the-program reminder.
//  TellReminderDialog    the tell-a-friend reminder: the share buttons take
//                        the place of the "now" answer.
//  TellWidget            Facebook, Twitter and e-mail share buttons.
//  TellDialog            the plain share dialog with the share buttons.
//
// The application object decides when a reminder shows and what each answer
// means. Every dialog here first asks ModalAnswers: a waiting answer is taken
// instead of showing (for a reminder, the state 0..3).
#pragma once

#include <QDialog>
#include <QFrame>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace QVWidgets {

class ReminderDialog : public QDialog
{
    Q_OBJECT

public:
    enum State { NoAnswer = 0, Now = 1, MaybeLater = 2, NeverAskMeAgain = 3 };

    explicit ReminderDialog(QWidget *parent = nullptr);

    int state() const { return m_nState; }
    QString message() const;
    int exec() override;

    QPushButton *nowButton() const { return m_pNowButton; }
    QPushButton *maybeLaterButton() const { return m_pMaybeLaterButton; }
    QPushButton *neverButton() const { return m_pNeverButton; }

public slots:
    void slotNow();
    void slotMaybeLater();
    void slotNeverAskMeAgain();

protected:
    void appendMessage(const QString &text);
    QHBoxLayout *middleRow() const { return m_pMiddleRow; }

private:
    QLabel *m_pMessageLabel = nullptr;
    int m_nState = NoAnswer;
    QPushButton *m_pNowButton = nullptr;
    QPushButton *m_pMaybeLaterButton = nullptr;
    QPushButton *m_pNeverButton = nullptr;
    QHBoxLayout *m_pMiddleRow = nullptr;
};

class RateReminderDialog : public ReminderDialog
{
    Q_OBJECT

public:
    explicit RateReminderDialog(QWidget *parent = nullptr);
};

class TellReminderDialog : public ReminderDialog
{
    Q_OBJECT

public:
    explicit TellReminderDialog(QWidget *parent = nullptr);
};

class TellWidget : public QFrame
{
    Q_OBJECT

public:
    explicit TellWidget(QWidget *parent = nullptr);

    // Flat, 190 by 35, named, checkable; returns the button.
    static QPushButton *applyButtonProperties(QPushButton *button, const QString &objectName);

public slots:
    void slotFaceBookClicked();
    void slotTwitterClicked();
    void slotEmailClicked();
};

class TellDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TellDialog(QWidget *parent = nullptr);

    QString message() const;
    int exec() override;

private:
    QLabel *m_pMessageLabel = nullptr;
};

} // namespace QVWidgets
