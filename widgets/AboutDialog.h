// Three small components of the widget library.
//
//  AboutDialog   the about box: the program's picture (painted by the style
//                sheet), its name with the build date, the maker's notice
//                and an Ok button. Built, run and deleted per request.
//  LinkDialog    asks whether to open the maker's video tutorial page, with
//                a do-not-show-again box written to "ShowTutoralDialog" at
//                once.
//  EmailEdit     a line edit for an e-mail address with e-card and e-mail
//                buttons, enabled only while the text is a valid address.
//
// The two dialogs first ask ModalAnswers: a waiting answer is taken instead
// of showing (for the link dialog, QDialog::Accepted opens the page).
#pragma once

#include <QDialog>
#include <QUrl>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace QVWidgets {

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    // The name, the build date and the maker's notice with the build year.
    static QString informationText(const QDate &buildDate);
    int exec() override;

private:
    QLabel *m_pPixLabel = nullptr;
};

class LinkDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LinkDialog(QWidget *parent = nullptr);

    // The tutorial page for a language code: no language word when the code
    // contains "en", otherwise the code and "/".
    static QUrl tutorialUrl(const QString &languageCode);
    QCheckBox *rememberBox() const { return m_pRememberBox; }
    int exec() override;

public slots:
    void slotGoToLink();
    void slotReject();
    void slotRememberToggled(bool on);

private:
    QCheckBox *m_pRememberBox = nullptr;
};

class EmailEdit : public QWidget
{
    Q_OBJECT

public:
    explicit EmailEdit(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    QLineEdit *lineEdit() const { return m_pLineEdit; }
    QPushButton *eCardButton() const { return m_pECardButton; }
    QPushButton *emailButton() const { return m_pEmailButton; }

public slots:
    void slotSendEmail();
    void slotSendECard();
    void slotTextChanged();

signals:
    void sendEmail(const QString &address);
    void sendECard(const QString &address);
    void textChanged(const QString &text);

private:
    void updateButtons(const QString &text);

    QLineEdit *m_pLineEdit = nullptr;
    QPushButton *m_pECardButton = nullptr;
    QPushButton *m_pEmailButton = nullptr;
};

} // namespace QVWidgets
