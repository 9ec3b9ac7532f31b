/*
 * Builds the rate and tell-a-friend reminders, the plain share dialog and the column of share
 * buttons they hold. ReminderDialog lays out a message label, a middle row and three answer
 * buttons, and each answer's slot records its State in m_nState and accepts. The two reminder
 * subclasses finish the message through appendMessage and change the "now" answer, and the tell
 * reminder fills the middle row with a TellWidget. Both exec overrides first ask ModalAnswers with
 * the current message text, so the message must be complete before exec runs. TellWidget reads its
 * share links from the App instance each time.
 */
#include "widgets/ReminderDialog.h"

#include "widgets/App.h"
#include "widgets/Common.h"
#include "widgets/LayoutTools.h"
#include "widgets/ModalAnswers.h"
#include "widgets/SystemBrowser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace QVWidgets {

namespace {

// Null when the application object is missing or is not an App, which is why every caller checks
// it before use.
App *theApp()
{
    return qobject_cast<App *>(QCoreApplication::instance());
}

} // namespace

ReminderDialog::ReminderDialog(QWidget *parent)
    : QDialog(parent)
    , m_pMessageLabel(new QLabel)
    , m_pNowButton(new QPushButton)
    , m_pMaybeLaterButton(new QPushButton(tr("&Maybe Later")))
    , m_pNeverButton(new QPushButton(tr("&Never Ask Me Again")))
    , m_pMiddleRow(new QHBoxLayout)
{
    const QString name = QCoreApplication::applicationName();
    // The title names the program after the request, as in
    // 'Help Spread the Word "Orvanta2"'.
    setWindowTitle(tr("Help Spread the Word") + QStringLiteral(" \"") + name + QLatin1Char('"'));
    setObjectName(QStringLiteral("Dialog"));

    for (QPushButton *button : {m_pNowButton, m_pMaybeLaterButton, m_pNeverButton})
        Common::applyPushButtonDetails(button);
    connect(m_pNowButton, &QPushButton::clicked, this, &ReminderDialog::slotNow);
    connect(m_pMaybeLaterButton, &QPushButton::clicked, this, &ReminderDialog::slotMaybeLater);
    connect(m_pNeverButton, &QPushButton::clicked, this, &ReminderDialog::slotNeverAskMeAgain);

    // Only the opening of the centred heading is set here; each subclass appends the rest of the
    // text, closing tags included, through appendMessage.
    m_pMessageLabel->setText(tr("<CENTER><H3>If you like ") + name + tr("-App,"));
    m_pMessageLabel->setMinimumHeight(90);

    withMargins(m_pMiddleRow, 0, 0);
    // The answers run left to right as now, never ask again, maybe later, which is not the order
    // the members are declared in.
    auto *buttonRow = withMargins(new QHBoxLayout, 0, 5);
    buttonRow->addWidget(m_pNowButton);
    buttonRow->addWidget(m_pNeverButton);
    buttonRow->addWidget(m_pMaybeLaterButton);

    auto *layout = withMargins(new QVBoxLayout(this), 6, 1);
    layout->addWidget(m_pMessageLabel);
    layout->addLayout(m_pMiddleRow);
    layout->addLayout(buttonRow);
}

QString ReminderDialog::message() const
{
    return m_pMessageLabel->text();
}

void ReminderDialog::appendMessage(const QString &text)
{
    // The text is joined as it stands, so each call adds to the text that exec passes to
    // ModalAnswers.
    m_pMessageLabel->setText(m_pMessageLabel->text() + text);
}

int ReminderDialog::exec()
{
    QVariant answer;
    // A waiting answer runs the matching slot as a click would, setting the state and accepting
    // without showing. Any other value rejects and leaves the state as it was, NoAnswer for a new
    // dialog. For example, an answer of 2 runs slotMaybeLater, so state() is 2 and result() is
    // Accepted.
    if (ModalAnswers::take(message(), &answer)) {
        switch (answer.toInt()) {
        case Now: slotNow(); break;
        case MaybeLater: slotMaybeLater(); break;
        case NeverAskMeAgain: slotNeverAskMeAgain(); break;
        default: reject(); break;
        }
        return result();
    }
    return QDialog::exec();
}

void ReminderDialog::slotNow()
{
    // All three answers accept, so callers tell them apart by state() rather than by exec's
    // result.
    m_nState = Now;
    accept();
}

void ReminderDialog::slotMaybeLater()
{
    m_nState = MaybeLater;
    accept();
}

void ReminderDialog::slotNeverAskMeAgain()
{
    m_nState = NeverAskMeAgain;
    accept();
}

RateReminderDialog::RateReminderDialog(QWidget *parent)
    : ReminderDialog(parent)
{
    nowButton()->setText(tr("&Rate It Now"));
    appendMessage(tr("<br>rate it in the App Store.<br>Thanks!</H3></CENTER>"));
}

TellReminderDialog::TellReminderDialog(QWidget *parent)
    : ReminderDialog(parent)
{
    setWindowTitle(tr("Share"));
    appendMessage(tr("<br>Share it with Your Friends.<br>Thanks!</H3></CENTER>"));
    // The "now" button is only hidden, so nowButton() still returns it; the share buttons below
    // take its place.
    nowButton()->hide();
    // The stretches on both sides keep the share buttons centred in the middle row.
    middleRow()->addStretch(1);
    middleRow()->addWidget(new TellWidget);
    middleRow()->addStretch(1);
}

QPushButton *TellWidget::applyButtonProperties(QPushButton *button, const QString &objectName)
{
    button->setFlat(true);
    button->setFixedSize(190, 35);
    button->setObjectName(objectName);
    button->setCheckable(true);
    return button;
}

TellWidget::TellWidget(QWidget *parent)
    : QFrame(parent)
{
    QPushButton *faceBook =
        applyButtonProperties(new QPushButton, QStringLiteral("FaceBookShareButton"));
    QPushButton *twitter = applyButtonProperties(new QPushButton, QStringLiteral("TwitterShareButton"));
    QPushButton *email = applyButtonProperties(new QPushButton, QStringLiteral("EmailShareButton"));
    // The buttons show only a picture; the tool tip says where it shares to.
    faceBook->setToolTip(tr("Share on FaceBook"));
    twitter->setToolTip(tr("Share on Twitter"));
    email->setToolTip(tr("Tell a friend by e-mail"));
    const App *app = theApp();
    // The Facebook and Twitter buttons show only when the App exists and has a link for them; the
    // e-mail button always shows.
    if (!app || app->faceBookShareLink().isEmpty())
        faceBook->hide();
    if (!app || app->twitterShareLink().isEmpty())
        twitter->hide();
    connect(faceBook, &QPushButton::clicked, this, &TellWidget::slotFaceBookClicked);
    connect(twitter, &QPushButton::clicked, this, &TellWidget::slotTwitterClicked);
    connect(email, &QPushButton::clicked, this, &TellWidget::slotEmailClicked);

    auto *layout = withMargins(new QVBoxLayout(this), 10, 6);
    layout->addWidget(faceBook);
    layout->addWidget(twitter);
    layout->addWidget(email);
}

void TellWidget::slotFaceBookClicked()
{
    // The link is read again at each click rather than kept from construction.
    if (const App *app = theApp())
        SystemBrowser::open(app->faceBookShareLink());
}

void TellWidget::slotTwitterClicked()
{
    if (const App *app = theApp())
        SystemBrowser::open(app->twitterShareLink());
}

void TellWidget::slotEmailClicked()
{
    if (App *app = theApp())
        app->slotTellFriend();
}

TellDialog::TellDialog(QWidget *parent)
    : QDialog(parent)
    , m_pMessageLabel(new QLabel)
{
    const QString name = QCoreApplication::applicationName();
    setWindowTitle(QStringLiteral("Share ") + name);
    setObjectName(QStringLiteral("Dialog"));

    m_pMessageLabel->setText(tr("<CENTER><H3>If you like \"") + name + QLatin1Char('"') +
                             tr(", <br>please share it with your friends.<br>Thanks!</H3></CENTER>"));

    auto *close = new QPushButton(tr("&Close"));
    close->setMinimumHeight(32);
    close->setFlat(true);
    close->setObjectName(QStringLiteral("PushButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *shareRow = withMargins(new QHBoxLayout, 15, 7);
    shareRow->addStretch();
    // Made without a parent; it takes one from the layout it is placed in.
    shareRow->addWidget(new TellWidget(nullptr));
    shareRow->addStretch();
    auto *closeRow = withMargins(new QHBoxLayout, 10, 7);
    closeRow->addStretch();
    closeRow->addWidget(close);
    closeRow->addStretch();

    auto *layout = withMargins(new QVBoxLayout(this), 10, 7);
    layout->addWidget(m_pMessageLabel);
    layout->addLayout(shareRow);
    layout->addLayout(closeRow);
}

QString TellDialog::message() const
{
    return m_pMessageLabel->text();
}

int TellDialog::exec()
{
    QVariant answer;
    // Any waiting answer only closes the dialog as accepted; its value is not looked at.
    if (ModalAnswers::take(message(), &answer)) {
        accept();
        return result();
    }
    return QDialog::exec();
}

} // namespace QVWidgets
