#include "widgets/NumberEntry.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace QVWidgets {

namespace {

bool isPoint(QChar c, const QLocale &locale)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',') || c == locale.decimalPoint();
}

// Marks that group digits and are a decimal point nowhere.
bool isMark(QChar c, const QLocale &locale)
{
    return c.isSpace() || c == QLatin1Char('\'') || c == QChar(0x2019)
           || (c == locale.groupSeparator() && !isPoint(c, locale));
}

// The digit `c` stands for, in ASCII or in the locale's own digits; a null
// character when it is none.
QChar asciiDigit(QChar c, const QLocale &locale)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c;
    const int offset = c.unicode() - locale.zeroDigit().unicode();
    return offset >= 0 && offset <= 9 ? QChar('0' + offset) : QChar();
}

QString localDigits(const QString &ascii, const QLocale &locale)
{
    QString digits = ascii;
    const ushort zero = locale.zeroDigit().unicode();
    for (QChar &c : digits)
        c = QChar(ushort(zero + (c.unicode() - '0')));
    return digits;
}

// Adds one to the last digit of a string of ASCII digits.
QString incremented(QString digits)
{
    for (int i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = QLatin1Char('0');
    }
    return QLatin1Char('1') + digits;
}

QString twoPoints(QChar point)
{
    return NumberEntry::tr("The number has its decimal point (%1) already.").arg(point);
}

QString groupsOfThree()
{
    return NumberEntry::tr("Digits are grouped in threes, and only before the decimal point.");
}

QString leadingZero()
{
    return NumberEntry::tr("Digits grouped in threes do not start with 0.");
}

// A bound of a field's range as the field writes its numbers.
QString bound(double value, const QLocale &locale, int decimals)
{
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    // The toolkit's widest double ranges run to hundreds of digits.
    return std::fabs(value) < 1.0e15 ? plain.toString(value, 'f', std::max(decimals, 0))
                                     : plain.toString(value, 'g', 6);
}

QString outOfRange(const QLocale &locale, int decimals, double minimum, double maximum)
{
    return NumberEntry::tr("This field takes numbers from %1 to %2.")
        .arg(bound(minimum, locale, decimals), bound(maximum, locale, decimals));
}

QString noGroups(const QLocale &locale, int decimals, double minimum, double maximum)
{
    return NumberEntry::tr("This field takes numbers from %1 to %2, without groups of thousands.")
        .arg(bound(minimum, locale, decimals), bound(maximum, locale, decimals));
}

// The reading itself; `thousands` lets the locale's group separator group
// digits.
NumberEntry::Reading readAs(const QString &input, const QLocale &locale, int decimals, bool thousands)
{
    using Reading = NumberEntry::Reading;
    Reading reading;
    const QString text = input.trimmed();

    int at = 0;
    bool &negative = reading.negative;
    if (!text.isEmpty()) {
        const QChar sign = text.at(0);
        if (sign == QLatin1Char('-') || sign == QChar(0x2212) || sign == locale.negativeSign()) {
            negative = true;
            ++at;
        } else if (sign == QLatin1Char('+') || sign == locale.positiveSign()) {
            ++at;
        }
        // "- 5" is written too; a space there groups no digits.
        while (at > 0 && at < text.size() && text.at(at).isSpace())
            ++at;
    }

    // Runs of digits and the separators between them: separator i stands
    // between runs i and i + 1.
    QStringList runs{QString()};
    QString separators;
    for (; at < text.size(); ++at) {
        const QChar c = text.at(at);
        const QChar digit = asciiDigit(c, locale);
        if (!digit.isNull()) {
            runs.last() += digit;
        } else if (isPoint(c, locale) || isMark(c, locale)) {
            separators += c;
            runs << QString();
        } else {
            return reading;
        }
    }

    const auto groups = [&](QChar c) {
        return isMark(c, locale) || (thousands && c == locale.groupSeparator());
    };
    // Whether separators [0, count) group the digits around them: one to
    // three digits first, not starting with 0 (no one writes "0,500" for
    // five hundred), then three at a time, where the last group may be
    // `shortLast` while it is still being typed.
    const auto grouped = [&](int count, bool shortLast = false) {
        const QString &first = runs.first();
        if (count > 0 && (first.isEmpty() || first.size() > 3 || first.startsWith(QLatin1Char('0'))))
            return false;
        for (int i = 0; i < count; ++i) {
            const int size = runs.at(i + 1).size();
            if (!groups(separators.at(i)) || (size != 3 && !(shortLast && i == count - 1 && size < 3)))
                return false;
        }
        return true;
    };

    // The decimal point: the locale's own, else a last "." or "," that does
    // not close a group of three.
    int point = -1;
    const int points = separators.count(locale.decimalPoint());
    if (points > 1) {
        reading.kind = Reading::Refused;
        reading.why = twoPoints(locale.decimalPoint());
        return reading;
    }
    if (points == 1) {
        point = separators.indexOf(locale.decimalPoint());
    } else if (!separators.isEmpty() && isPoint(separators.back(), locale)
               && !grouped(separators.size())) {
        point = separators.size() - 1;
    }

    const int integerSeparators = point >= 0 ? point : separators.size();
    if (point >= 0 && point < separators.size() - 1) {
        reading.kind = Reading::Refused;
        reading.why = isPoint(separators.at(point + 1), locale) ? twoPoints(separators.at(point)) : groupsOfThree();
        return reading;
    }
    for (int i = 0; i < integerSeparators; ++i) {
        if (!groups(separators.at(i))) {
            // The first separator that groups nothing was a decimal point
            // before the one read as the point.
            reading.kind = Reading::Refused;
            reading.why = isPoint(separators.at(i), locale) ? twoPoints(separators.at(i)) : groupsOfThree();
            return reading;
        }
    }
    if (!grouped(integerSeparators)) {
        // A group still being typed at the end may yet reach three digits.
        const bool typing = point < 0 && grouped(integerSeparators, true);
        reading.kind = typing ? Reading::Pending : Reading::Refused;
        reading.why = !typing && runs.first().startsWith(QLatin1Char('0')) ? leadingZero() : groupsOfThree();
        return reading;
    }

    QString whole;
    for (int i = 0; i <= integerSeparators; ++i)
        whole += runs.at(i);
    const QString fraction = point >= 0 ? runs.last() : QString();
    if (whole.isEmpty() && fraction.isEmpty()) {
        reading.kind = Reading::Pending;
        return reading;
    }

    // Rounded to the decimals the field keeps, halves away from zero, on
    // the digits themselves so that no binary fraction tips a half.
    const int kept = std::min<int>(fraction.size(), std::max(decimals, 0));
    QString digits = whole + fraction.left(kept);
    if (fraction.size() > kept && fraction.at(kept) >= QLatin1Char('5'))
        digits = incremented(digits);
    QString integer = digits.left(digits.size() - kept);
    const QString decimalsText = digits.right(kept);
    while (integer.size() > 1 && integer.startsWith(QLatin1Char('0')))
        integer.remove(0, 1);
    if (integer.isEmpty())
        integer = QStringLiteral("0");
    const bool zero = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == QLatin1Char('0'); });

    reading.kind = Reading::Number;
    reading.text = (negative && !zero ? locale.negativeSign() : QString()) + localDigits(integer, locale);
    if (!decimalsText.isEmpty())
        reading.text += locale.decimalPoint() + localDigits(decimalsText, locale);
    return reading;
}

} // namespace

NumberEntry::Reading NumberEntry::read(const QString &text, const QLocale &locale, int decimals, double minimum,
                                       double maximum)
{
    const bool thousands = maximum >= 1000 || minimum <= -1000;
    Reading reading = readAs(text, locale, decimals, thousands);
    if (reading.kind == Reading::Refused && !thousands) {
        // What reads as a number once the locale's marks group digits is a
        // thousand or more: the field takes neither, and says so rather
        // than blame the separator it stumbled over.
        const Reading wide = readAs(text, locale, decimals, true);
        if (wide.kind == Reading::Number || wide.kind == Reading::Pending)
            reading.why = noGroups(locale, decimals, minimum, maximum);
    }
    return reading;
}

void NumberEntry::install(QAbstractSpinBox *box)
{
    if (!qobject_cast<QSpinBox *>(box) && !qobject_cast<QDoubleSpinBox *>(box))
        return;
    auto *edit = box->findChild<QLineEdit *>(QStringLiteral("qt_spinbox_lineedit"), Qt::FindDirectChildrenOnly);
    if (!edit || qobject_cast<const NumberEntry *>(edit->validator()))
        return;
    // The spin box reads its text on every change by itself; from now on it
    // reads what the rule made of it. Should Qt ever name that slot
    // differently, the spin box stays as Qt made it.
    if (!QObject::disconnect(edit, SIGNAL(textChanged(QString)), box, SLOT(_q_editorTextChanged(QString))))
        return;
    new NumberEntry(box, edit);
}

namespace {

QString prefixOf(const QAbstractSpinBox *box)
{
    if (auto *spin = qobject_cast<const QSpinBox *>(box))
        return spin->prefix();
    return static_cast<const QDoubleSpinBox *>(box)->prefix();
}

double minimumOf(const QAbstractSpinBox *box)
{
    if (auto *spin = qobject_cast<const QSpinBox *>(box))
        return spin->minimum();
    return static_cast<const QDoubleSpinBox *>(box)->minimum();
}

QString suffixOf(const QAbstractSpinBox *box)
{
    if (auto *spin = qobject_cast<const QSpinBox *>(box))
        return spin->suffix();
    return static_cast<const QDoubleSpinBox *>(box)->suffix();
}

double maximumOf(const QAbstractSpinBox *box)
{
    if (auto *spin = qobject_cast<const QSpinBox *>(box))
        return spin->maximum();
    return static_cast<const QDoubleSpinBox *>(box)->maximum();
}

int decimalsOf(const QAbstractSpinBox *box)
{
    if (qobject_cast<const QSpinBox *>(box))
        return 0;
    return static_cast<const QDoubleSpinBox *>(box)->decimals();
}

double valueOf(const QAbstractSpinBox *box)
{
    if (auto *spin = qobject_cast<const QSpinBox *>(box))
        return spin->value();
    return static_cast<const QDoubleSpinBox *>(box)->value();
}

} // namespace

NumberEntry::NumberEntry(QAbstractSpinBox *box, QLineEdit *edit)
    : QValidator(box)
    , m_pBox(box)
    , m_pEdit(edit)
    , m_held(valueOf(box))
{
    edit->setValidator(this);
    connect(edit, &QLineEdit::textChanged, this, &NumberEntry::slotTextChanged);
    connect(edit, &QLineEdit::inputRejected, this, &NumberEntry::slotInputRejected);
    if (auto *spin = qobject_cast<QSpinBox *>(box))
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &NumberEntry::slotValueChanged);
    else
        connect(static_cast<QDoubleSpinBox *>(box), QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &NumberEntry::slotValueChanged);
    // A number read as it was typed is the field's own once editing
    // finishes, though its value changed earlier.
    connect(box, &QAbstractSpinBox::editingFinished, this, [this] {
        if (alive())
            m_held = valueOf(m_pBox);
    });
    box->installEventFilter(this);
}

bool NumberEntry::body(const QString &input, QString *text) const
{
    const QString prefix = prefixOf(m_pBox);
    const QString suffix = suffixOf(m_pBox);
    if (input.size() < prefix.size() + suffix.size() || !input.startsWith(prefix) || !input.endsWith(suffix))
        return false;
    *text = input.mid(prefix.size(), input.size() - prefix.size() - suffix.size()).trimmed();
    // A number copied from a field like this one comes with its prefix and
    // suffix ("10%" pasted where "%" stands already).
    const QString barePrefix = prefix.trimmed();
    const QString bareSuffix = suffix.trimmed();
    if (!barePrefix.isEmpty() && text->startsWith(barePrefix))
        text->remove(0, barePrefix.size());
    if (!bareSuffix.isEmpty() && text->endsWith(bareSuffix))
        text->chop(bareSuffix.size());
    return true;
}

bool NumberEntry::alive() const
{
    return qobject_cast<const QSpinBox *>(m_pBox) || qobject_cast<const QDoubleSpinBox *>(m_pBox);
}

NumberEntry::Reading NumberEntry::readField(const QString &input) const
{
    QString text;
    if (!body(input, &text))
        return Reading();
    if (auto *spin = qobject_cast<const QSpinBox *>(m_pBox); spin && spin->displayIntegerBase() != 10)
        return Reading();
    return read(text, m_pBox->locale(), decimalsOf(m_pBox), minimumOf(m_pBox), maximumOf(m_pBox));
}

QString NumberEntry::wrapped(const QString &text) const
{
    return prefixOf(m_pBox) + text + suffixOf(m_pBox);
}

QValidator::State NumberEntry::validate(QString &input, int &pos) const
{
    m_strRefusal.clear();
    if (!alive())
        return Acceptable;
    const QString special = m_pBox->specialValueText();
    if (!special.isEmpty() && input == special)
        return Acceptable;
    // As the spin box's own validator does: a prefix or suffix deleted
    // with the number comes back.
    const QString prefix = prefixOf(m_pBox);
    const QString suffix = suffixOf(m_pBox);
    if (!prefix.isEmpty() && !input.startsWith(prefix)) {
        input.prepend(prefix);
        pos += prefix.size();
    }
    if (!suffix.isEmpty() && !input.endsWith(suffix))
        input.append(suffix);

    const auto range = [this] {
        return outOfRange(m_pBox->locale(), decimalsOf(m_pBox), minimumOf(m_pBox), maximumOf(m_pBox));
    };
    const Reading reading = readField(input);
    switch (reading.kind) {
    case Reading::Foreign:
        return m_pBox->validate(input, pos);
    case Reading::Pending:
        // A minus sign alone is refused where no number below zero is, as
        // the spin box itself would.
        if (reading.negative && minimumOf(m_pBox) >= 0) {
            m_strRefusal = range();
            return Invalid;
        }
        return Intermediate;
    case Reading::Refused:
        m_strRefusal = reading.why;
        return Invalid;
    case Reading::Number:
        break;
    }
    // The range is the spin box's to judge, on the number read; a number
    // it refuses outright lies beyond it.
    QString number = wrapped(reading.text);
    int end = number.size();
    const State state = m_pBox->validate(number, end);
    if (state == Invalid)
        m_strRefusal = range();
    return state;
}

void NumberEntry::fixup(QString &) const
{
    // The spin box's own fix-up removes group separators wherever they
    // stand, which is how "5,5" became 55: settle() has done the work.
}

void NumberEntry::slotTextChanged(const QString &text)
{
    if (!alive())
        return;
    QString seen = text;
    const Reading reading = readField(text);
    if (reading.kind == Reading::Number)
        seen = wrapped(reading.text);
    else if (reading.kind == Reading::Pending)
        seen = wrapped(QString());
    m_bForwarding = true;
    QMetaObject::invokeMethod(m_pBox, "_q_editorTextChanged", Qt::DirectConnection, Q_ARG(QString, seen));
    m_bForwarding = false;
}

void NumberEntry::slotValueChanged(double value)
{
    if (!m_bForwarding)
        m_held = value;
}

void NumberEntry::slotInputRejected()
{
    if (!m_strRefusal.isEmpty())
        tell(m_strRefusal);
}

void NumberEntry::tell(const QString &why)
{
    QToolTip::showText(m_pBox->mapToGlobal(QPoint(0, m_pBox->height())), why, m_pBox);
}

void NumberEntry::settle()
{
    const QString text = m_pEdit->displayText();
    const Reading reading = readField(text);
    if (reading.kind == Reading::Number) {
        const QString number = wrapped(reading.text);
        if (number != text)
            m_pEdit->setText(number);
    } else if (reading.kind == Reading::Pending && !reading.why.isEmpty()) {
        // An unfinished group: the field goes back to the number it had
        // before the typing, not to the digits before the group, which
        // the value followed as they were typed.
        if (auto *spin = qobject_cast<QSpinBox *>(m_pBox))
            spin->setValue(int(m_held));
        else
            static_cast<QDoubleSpinBox *>(m_pBox)->setValue(m_held);
        // Said once the focus has moved on: a tool tip goes the moment
        // the focus moves. A field that went with its window says nothing.
        QTimer::singleShot(0, this, [this, why = reading.why] {
            if (alive() && m_pBox->isVisible())
                tell(why);
        });
    }
}

bool NumberEntry::eventFilter(QObject *watched, QEvent *event)
{
    // A spin box being destroyed loses its focus as a plain widget.
    if (watched != m_pBox || !alive())
        return false;
    // Every road on which the spin box reads its text itself: editing
    // finishes, or a step starts from the number typed.
    switch (event->type()) {
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Enter:
        case Qt::Key_Return:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            settle();
            break;
        default:
            break;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // On the arrows; a click into the text only moves the cursor.
        if (!m_pEdit->geometry().contains(static_cast<QMouseEvent *>(event)->pos()))
            settle();
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::Wheel:
        settle();
        break;
    default:
        break;
    }
    return false;
}

} // namespace QVWidgets
