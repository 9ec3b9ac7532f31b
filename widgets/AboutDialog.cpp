/*
 * Builds the about box, the tutorial-link question and the e-mail line edit. Both dialogs override
 * exec so that an answer waiting in ModalAnswers under their window title is used instead of
 * showing them; the link dialog then runs the same slots a click would. The link dialog's remember
 * box mirrors the inverted "ShowTutoralDialog" setting, which is read when the dialog is built and
 * written on every toggle. The e-mail edit forwards its line edit's text and checks it against the
 * e-mail pattern on every change, so its two buttons are enabled exactly while the text matches.
 */
#include "widgets/AboutDialog.h"

#include "widgets/App.h"
#include "widgets/Common.h"
#include "widgets/LayoutTools.h"
#include "widgets/ModalAnswers.h"
#include "widgets/SystemBrowser.h"

#include "VTools/RegExps.h"
#include "VTools/SettingsStore.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace QVWidgets {

namespace {

// Setting key shared by the constructor's read and slotRememberToggled's write; it holds whether
// to show the dialog, the inverse of the box.
const char showTutorialKey[] = "ShowTutoralDialog";

// Prefers the running App's build date. Without an App instance, for example under a plain
// QCoreApplication, it parses the compile date of this file, which App::buildFromDateMacro turns
// into month/day/year form.
QDate buildDate()
{
    if (const App *app = qobject_cast<App *>(QCoreApplication::instance()))
        return app->buildDate();
    return QDate::fromString(App::buildFromDateMacro(QStringLiteral(__DATE__)), QStringLiteral("M/d/yyyy"));
}

} // namespace

QString AboutDialog::informationText(const QDate &date)
{
    return QStringLiteral("<CENTER><H2>") + QCoreApplication::applicationName() +
           QStringLiteral("</H2>") + tr("Build of %1").arg(date.toString(QStringLiteral("yyyy-MM-dd"))) +
           QStringLiteral("<BR><BR>") +
           tr("Copyright %1 %2. All rights reserved.")
               .arg(date.year())
               .arg(QCoreApplication::organizationName()) +
           QStringLiteral("</CENTER>");
}

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
    , m_pPixLabel(new QLabel)
{
    setObjectName(QStringLiteral("AboutDialog"));
    // CustomizeWindowHint limits the title bar to the hints listed here, so it gets no minimize or
    // maximize buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint);
    setWindowTitle(QCoreApplication::applicationName() + tr(" Info"));

    Common::extend(m_pPixLabel, QStringLiteral("AboutDialogPixLabel"),
                   tr("%1: technical analysis of stock prices").arg(QCoreApplication::applicationName()));
    m_pPixLabel->setFixedSize(300, 300);
    m_pPixLabel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    m_pPixLabel->setLineWidth(5);
    m_pPixLabel->setAutoFillBackground(true);

    auto *ok = new QPushButton(tr("&Ok"));
    Common::applyPushButtonDetails(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);

    auto *information = new QLabel(informationText(buildDate()));
    information->setObjectName(QStringLiteral("AboutDialogInfoLabel"));

    QHBoxLayout *buttonRow = boxRow(0, 6);
    buttonRow->addStretch(1);
    buttonRow->addWidget(ok);
    buttonRow->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(m_pPixLabel);
    layout->addWidget(information);
    layout->addLayout(buttonRow);
}

// A waiting answer counts as Accepted whatever its value, and the dialog is not shown for it.
int AboutDialog::exec()
{
    QVariant answer;
    if (ModalAnswers::take(windowTitle(), &answer))
        return QDialog::Accepted;
    return QDialog::exec();
}

LinkDialog::LinkDialog(QWidget *parent)
    : QDialog(parent)
    , m_pRememberBox(new QCheckBox)
{
    setWindowTitle(QCoreApplication::applicationName() + QStringLiteral(" Information"));
    // The setting defaults to true (show), so on first run the box starts unchecked; a stored
    // false checks it.
    m_pRememberBox->setChecked(!VTools::SettingsStore::value(QLatin1String(showTutorialKey), true).toBool());

    auto *yes = new QPushButton(tr("&Yes"));
    auto *no = new QPushButton(tr("&No"));
    Common::applyPushButtonDetails(yes);
    Common::applyPushButtonDetails(no);
    connect(yes, &QPushButton::clicked, this, &LinkDialog::slotGoToLink);
    connect(no, &QPushButton::clicked, this, &LinkDialog::slotReject);
    connect(m_pRememberBox, &QCheckBox::toggled, this, &LinkDialog::slotRememberToggled);

    auto *picture = new QLabel;
    picture->setStyleSheet(QStringLiteral("QLabel{background-image: url(:/pix/nemo2.jpg);}"));
    picture->setFixedSize(360, 177);
    picture->setText(QStringLiteral("<CENTER><H3>") +
                     tr("Do you want to know what you can achieve<BR>with Orvanta?") +
                     tr("<BR>(Watch the Video Introduction)</H3></CENTER>"));

    QHBoxLayout *buttonRow = boxRow(0, 5);
    buttonRow->addWidget(yes);
    buttonRow->addWidget(no);
    QHBoxLayout *rememberRow = boxRow(0, 1);
    rememberRow->addWidget(m_pRememberBox);
    rememberRow->addWidget(new QLabel(tr("Do not show this dialog again")));
    rememberRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(picture);
    layout->addLayout(buttonRow);
    layout->addLayout(rememberRow);
}

// Example: code "de" gives makerSiteUrl + "/de/tutorial/tutorial.htm", while "en", or any code
// containing "en", gives makerSiteUrl + "/tutorial/tutorial.htm".
QUrl LinkDialog::tutorialUrl(const QString &languageCode)
{
    const QString word = languageCode.contains(QLatin1String("en")) ? QString() : languageCode + QLatin1Char('/');
    return QUrl(App::makerSiteUrl() + QLatin1Char('/') + word + QStringLiteral("tutorial/tutorial.htm"));
}

// An answer equal to QDialog::Accepted runs slotGoToLink and opens the page; any other answer
// rejects. Either slot sets result(), which is returned in place of a modal loop's result.
int LinkDialog::exec()
{
    QVariant answer;
    if (ModalAnswers::take(windowTitle(), &answer)) {
        if (answer.toInt() == QDialog::Accepted)
            slotGoToLink();
        else
            slotReject();
        return result();
    }
    return QDialog::exec();
}

void LinkDialog::slotGoToLink()
{
    const App *app = qobject_cast<App *>(QCoreApplication::instance());
    // Without an App instance the English page is used.
    const QString code = app ? app->currentLanguage() : QStringLiteral("en");
    // Accepting first sets the result that exec returns for a waiting answer, and it hides a shown
    // dialog before the browser is asked to open the page.
    accept();
    SystemBrowser::open(tutorialUrl(code));
}

void LinkDialog::slotReject()
{
    reject();
}

void LinkDialog::slotRememberToggled(bool on)
{
    // Stored inverted: a checked box writes false, so the dialog is not offered again. The write
    // happens at each toggle, not when the dialog closes.
    VTools::SettingsStore::setValue(QLatin1String(showTutorialKey), !on);
}

EmailEdit::EmailEdit(QWidget *parent)
    : QWidget(parent)
    , m_pLineEdit(new QLineEdit)
    , m_pECardButton(new QPushButton)
    , m_pEmailButton(new QPushButton)
{
    Common::extend(m_pECardButton, QStringLiteral("CardEditButton"), tr("Send an ecard"));
    Common::extend(m_pEmailButton, QStringLiteral("EmailEditButton"), tr("Send an email"));
    // Both buttons start disabled, and only updateButtons enables them, once the text matches.
    for (QPushButton *button : {m_pECardButton, m_pEmailButton}) {
        button->setFixedSize(24, 24);
        button->setFlat(true);
        button->setEnabled(false);
    }
    connect(m_pLineEdit, &QLineEdit::textChanged, this, &EmailEdit::slotTextChanged);
    connect(m_pECardButton, &QPushButton::clicked, this, &EmailEdit::slotSendECard);
    connect(m_pEmailButton, &QPushButton::clicked, this, &EmailEdit::slotSendEmail);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pLineEdit);
    layout->addWidget(m_pECardButton);
    layout->addWidget(m_pEmailButton);
}

void EmailEdit::updateButtons(const QString &text)
{
    // exactMatch requires the whole text to match the pattern, not just a part of it, before
    // either button is enabled.
    const bool valid = VTools::RegExps::email().exactMatch(text);
    m_pECardButton->setEnabled(valid);
    m_pEmailButton->setEnabled(valid);
}

// Setting a different text also reaches slotTextChanged through the line edit's signal. The direct
// call keeps the buttons in step even when the text is unchanged and no signal fires.
void EmailEdit::setText(const QString &text)
{
    m_pLineEdit->setText(text);
    updateButtons(text);
}

QString EmailEdit::text() const
{
    return m_pLineEdit->text();
}

void EmailEdit::slotTextChanged()
{
    // The signal goes out before the buttons are updated, so a receiver that reads the buttons
    // still sees their state for the previous text.
    emit textChanged(m_pLineEdit->text());
    updateButtons(m_pLineEdit->text());
}

void EmailEdit::slotSendEmail()
{
    // Both send slots pass the text as it stands, without checking it again.
    emit sendEmail(m_pLineEdit->text());
}

void EmailEdit::slotSendECard()
{
    emit sendECard(m_pLineEdit->text());
}

} // namespace QVWidgets
