// QVWidgets::NumberEntry: the one rule by which every spin box of the
// program reads the number typed or pasted into it.
//
// Left to itself a Qt spin box drops a separator it does not expect and joins
// the digits around it, so "5,5" became 55. The application object installs a
// NumberEntry on every QSpinBox and QDoubleSpinBox as it is polished
// (App::notify); nothing else has to ask for it. With it:
// - the locale's decimal point is a decimal point; "." and "," are one too
//   where they cannot group digits: only where the field's range reaches a
//   thousand does the locale's group separator group digits, and only in
//   groups of three before the decimal point, the first of which never
//   starts with 0 ("0,500" is a half). Spaces and apostrophes group digits
//   in every locale and are never a decimal point;
// - a number with more decimals than the field keeps, a whole-number field
//   included, is rounded (halves away from zero) when editing finishes, and
//   the field then shows the rounded number;
// - a separator that fits nowhere (a second decimal point, a mark after the
//   decimal point, a group in a field that takes none) is refused, and a
//   tool tip beside the field says why; so it does for a number out of the
//   field's range;
// - a group left unfinished when editing finishes ("1 00") gives the field
//   back the number it had before the typing, and a tool tip says why;
// - a number pasted with the field's own prefix or suffix ("10%"), or with
//   a space after its sign, reads as the number.
// The spin box's value follows the reading as the user types, so its
// valueChanged signals carry the numbers read, never the joined digits. Its
// range, prefix, suffix and special-value text keep their meaning; a text
// that is no number at all is judged by the spin box as before. Spin boxes
// showing another base than ten are left alone.
#pragma once

#include <QLocale>
#include <QString>
#include <QValidator>

class QAbstractSpinBox;
class QLineEdit;

namespace QVWidgets {

class NumberEntry : public QValidator
{
    Q_OBJECT

public:
    // What a text reads as.
    struct Reading
    {
        enum Kind {
            Number,  // `text` is the number in the locale's own form
            Pending, // may become a number with more typing ("", "-", "1 00")
            Refused, // a separator that fits nowhere; `why` says so
            Foreign  // not made of digits, signs and separators
        };
        Kind kind = Foreign;
        QString text;
        QString why;
        bool negative = false;
    };

    // Reads `text` (without prefix or suffix) for a field that keeps
    // `decimals` decimals in `locale` and takes `minimum` to `maximum`; the
    // locale's group separator groups digits only where that range reaches
    // a thousand. The range itself is the spin box's to judge.
    static Reading read(const QString &text, const QLocale &locale, int decimals, double minimum, double maximum);

    // Makes `box` read by the rule; does nothing for other kinds of spin
    // box (dates and times) and nothing the second time.
    static void install(QAbstractSpinBox *box);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit NumberEntry(QAbstractSpinBox *box, QLineEdit *edit);

    // False once the spin box is being destroyed: its parts are gone.
    bool alive() const;
    // The field's text without prefix and suffix, and false when it lacks them.
    bool body(const QString &input, QString *text) const;
    Reading readField(const QString &input) const;
    QString wrapped(const QString &text) const;
    // Before the spin box reads its text itself: the number read, in the
    // form the spin box reads right.
    void settle();
    void slotTextChanged(const QString &text);
    void slotInputRejected();
    void slotValueChanged(double value);
    void tell(const QString &why);

    QAbstractSpinBox *m_pBox;
    QLineEdit *m_pEdit;
    mutable QString m_strRefusal;
    // The number the field had before the typing now in it: set by the
    // program, stepped to, or read when editing finished. The readings
    // handed on while typing do not change it.
    double m_held = 0;
    bool m_bForwarding = false;
};

} // namespace QVWidgets
