// QVWidgets::InputDialog: asks for one text or one integer.
//
// getText and getInteger build, run and discard one dialog. Before showing
// itself the dialog asks ModalAnswers (the question is its label): a queued
// text or number is taken as typed and accepted, a null answer cancels.
#pragma once

#include <QDialog>
#include <QLineEdit>

class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace QVWidgets {

class InputDialog : public QDialog
{
    Q_OBJECT

public:
    enum Type { Integer = 0, Text = 1 };

    // `name` and `modal` are accepted for the toolkit's old signature and unused.
    InputDialog(const QString &label, QWidget *parent = nullptr, const char *name = nullptr,
                bool modal = true, Type type = Text);

    // 0 brings the number editor to the front and focuses it, 1 the text
    // editor; any other value is only stored.
    void setType(Type type);
    Type type() const;
    QSpinBox *valueWidget() const;
    QLineEdit *stringWidget() const;

    int exec() override;

    // The text in the editor, also when cancelled; `ok` tells which.
    static QString getText(QWidget *parent, const QString &caption, const QString &label,
                           QLineEdit::EchoMode mode = QLineEdit::Normal,
                           const QString &text = QString(), bool *ok = nullptr,
                           const char *name = nullptr);
    // The value is bounded by the given range alone; the step applies to the arrows.
    static int getInteger(QWidget *parent, const QString &caption, const QString &label,
                          int value = 0, int minValue = -2147483647, int maxValue = 2147483647,
                          int step = 1, bool *ok = nullptr, const char *name = nullptr);

public slots:
    void accept() override;
    void reject() override;

private:
    QSpinBox *m_pValue = nullptr;
    QLineEdit *m_pString = nullptr;
    QPushButton *m_pOk = nullptr;
    QPushButton *m_pCancel = nullptr;
    QStackedWidget *m_pStack = nullptr;
    Type m_eType = Text;
    QString m_strLabel;
};

} // namespace QVWidgets
