#include "widgets/MessageBox.h"

#include "widgets/Common.h"
#include "widgets/LayoutTools.h"
#include "widgets/ModalAnswers.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace QVWidgets {

namespace {

// The width of the longest line a box's text keeps: seventy characters of
// running text. A character is taken as wide as the average of the small
// letters and the blank, of which a sentence is mostly made; the font's own
// average counts capitals and wide signs alike and comes out a third wider.
int readableMeasure(const QFontMetrics &metrics)
{
    const QString sample = QStringLiteral("abcdefghijklmnopqrstuvwxyz ");
    return 70 * metrics.horizontalAdvance(sample) / sample.size();
}

// Where a word may end a line when it is too long for one, besides the
// places the toolkit breaks at anyway: after the marks that join the parts
// of file names, paths and addresses.
bool joinsParts(QChar c)
{
    switch (c.unicode()) {
    case '_': case '-': case '.': case '/': case '\\': case ',': case ';': case ':': case '+': case '=':
    case '&': case '?': case '~': case 0xa0:
        return true;
    default:
        return false;
    }
}

// Tags of rich text that end a line or a block, and so a word.
bool endsWord(const QString &tag)
{
    static const QStringList breaking = {"br", "p", "div", "li", "ul", "ol", "tr", "td", "th", "table",
                                         "h1", "h2", "h3", "h4", "h5", "h6", "hr", "center", "pre", "blockquote"};
    return breaking.contains(tag.toLower());
}

// The character an entity of rich text stands for, as far as its width goes.
QString entityText(const QString &entity)
{
    const QString name = entity.mid(1, entity.size() - 2);
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                       : name.mid(1).toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10ffff)
            return QString::fromUcs4(&code, 1);
    }
    static const QHash<QString, QString> named = {{"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""},
                                                  {"apos", "'"}, {"nbsp", QString(QChar(0xa0))}};
    return named.value(name, QStringLiteral("M"));
}

// One shown character of a text, or the tag or entity of rich text that
// stands for it, with where it lies in the text.
struct Piece
{
    int start;
    int end;
    QString shown; // empty for a tag
};

// `text` with a zero-width space wherever a word wider than `width` may
// end a line: after the marks that join the parts of a name, and, in a
// stretch between two of them that is still wider than a line, after every
// character, so that the line fills up to its end as a word processor's
// does. Words that fit are left as they are. The label's line breaking
// then keeps every character within the width, none cut and none scrolled
// to; nothing shown changes, as the space has no width.
QString breakLongWords(const QString &text, bool rich, const QFontMetrics &metrics, int width)
{
    const QChar breakHere(0x200b);
    // The pieces of the text, each a character (a whole cluster of them:
    // a letter and its accents, a surrogate pair), a tag or an entity.
    QVector<Piece> pieces;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    int at = 0;
    while (at < text.size()) {
        if (rich && text.at(at) == QLatin1Char('<')) {
            const int close = text.indexOf(QLatin1Char('>'), at);
            if (close > at) {
                pieces.append({at, close + 1, QString()});
                at = close + 1;
                continue;
            }
        }
        if (rich && text.at(at) == QLatin1Char('&')) {
            const int close = text.indexOf(QLatin1Char(';'), at);
            if (close > at && close - at <= 10) {
                pieces.append({at, close + 1, entityText(text.mid(at, close + 1 - at))});
                at = close + 1;
                continue;
            }
        }
        clusters.setPosition(at);
        int next = clusters.toNextBoundary();
        if (next <= at)
            next = at + 1;
        // A tag or an entity inside a cluster ends the cluster there.
        if (rich) {
            for (int i = at + 1; i < next; ++i) {
                if (text.at(i) == QLatin1Char('<') || text.at(i) == QLatin1Char('&')) {
                    next = i;
                    break;
                }
            }
        }
        pieces.append({at, next, text.mid(at, next - at)});
        at = next;
    }

    // The words: runs of pieces between blanks and breaking tags.
    QVector<bool> breakAfter(pieces.size(), false);
    const auto isBlank = [](const Piece &piece) {
        return piece.shown.size() == 1 && piece.shown.at(0).isSpace() && piece.shown.at(0) != QChar(0xa0);
    };
    const auto isWordEnd = [&](const Piece &piece) {
        if (!piece.shown.isEmpty())
            return isBlank(piece);
        const QString tag = text.mid(piece.start + 1, piece.end - piece.start - 2).trimmed();
        const QString name = tag.startsWith(QLatin1Char('/')) ? tag.mid(1) : tag;
        static const QRegularExpression nameEnd(QStringLiteral("[\\s/]"));
        return endsWord(name.section(nameEnd, 0, 0));
    };
    // The widths summed up piece by piece: a word measured whole is as
    // wide or, kerned, a little narrower.
    QVector<qint64> before(pieces.size() + 1, 0);
    QHash<QString, int> advances;
    for (int i = 0; i < pieces.size(); ++i) {
        const QString &shown = pieces.at(i).shown;
        auto known = advances.find(shown);
        if (known == advances.end())
            known = advances.insert(shown, shown.isEmpty() ? 0 : metrics.horizontalAdvance(shown));
        before[i + 1] = before.at(i) + known.value();
    }
    const auto shownWidth = [&](int from, int to) { return before.at(to) - before.at(from); };
    int wordStart = 0;
    for (int i = 0; i <= pieces.size(); ++i) {
        if (i < pieces.size() && !isWordEnd(pieces.at(i)))
            continue;
        const int wordEnd = i;
        if (wordEnd > wordStart && shownWidth(wordStart, wordEnd) > width) {
            int partStart = wordStart;
            for (int j = wordStart; j < wordEnd; ++j) {
                const Piece &piece = pieces.at(j);
                const bool joint = piece.shown.size() == 1 && joinsParts(piece.shown.at(0));
                if (!joint && j + 1 < wordEnd)
                    continue;
                if (shownWidth(partStart, j + 1) > width) {
                    for (int k = partStart; k < j; ++k)
                        breakAfter[k] = !pieces.at(k).shown.isEmpty();
                }
                breakAfter[j] = joint && j + 1 < wordEnd;
                partStart = j + 1;
            }
        }
        wordStart = i + 1;
    }

    QString broken;
    broken.reserve(text.size() * 2);
    for (int i = 0; i < pieces.size(); ++i) {
        broken += text.midRef(pieces.at(i).start, pieces.at(i).end - pieces.at(i).start);
        if (breakAfter.at(i))
            broken += breakHere;
    }
    return broken;
}

} // namespace

MessageBox::MessageBox(Icon iconValue, const QString &title, const QString &text, int buttons,
                       QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MessageBox"));
    setWindowTitle(title);

    m_strText = text;
    m_pText = new QLabel(text);
    m_pIcon = new QLabel;
    const QPixmap picture = icon(iconValue);
    m_pIcon->setPixmap(picture);
    m_pIcon->setFixedSize(picture.size());

    // The row order is fixed, whatever order the caller thinks of.
    struct Entry
    {
        Button button;
        const char *caption;
        void (MessageBox::*slot)();
    };
    const Entry entries[] = {
        {Ok, QT_TR_NOOP("Ok"), &MessageBox::slotOk},
        {Cancel, QT_TR_NOOP("Cancel"), &MessageBox::slotCancel},
        {No, QT_TR_NOOP("No"), &MessageBox::slotNo},
        {Yes, QT_TR_NOOP("Yes"), &MessageBox::slotYes},
        {Abort, QT_TR_NOOP("Abort"), &MessageBox::slotAbort},
        {Retry, QT_TR_NOOP("Retry"), &MessageBox::slotRetry},
        {Ignore, QT_TR_NOOP("Ignore"), &MessageBox::slotIgnore},
        {YesAll, QT_TR_NOOP("YesAll"), &MessageBox::slotYesAll},
        {NoAll, QT_TR_NOOP("NoAll"), &MessageBox::slotNoAll},
    };

    auto *buttonRow = withMargins(new QHBoxLayout, 1, 3);
    buttonRow->addStretch(1);
    for (const Entry &entry : entries) {
        if (!(buttons & entry.button))
            continue;
        auto *button = new QPushButton(tr(entry.caption));
        Common::applyPushButtonDetails(button);
        connect(button, &QPushButton::clicked, this, entry.slot);
        buttonRow->addWidget(button);
    }
    buttonRow->addStretch(1);

    auto *topRow = withMargins(new QHBoxLayout, 1, 1);
    topRow->addWidget(m_pIcon);
    topRow->addWidget(m_pText);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addLayout(topRow);
    layout->addLayout(buttonRow);

    fitTextToScreen(topRow);
}

void MessageBox::fitTextToScreen(QLayout *row)
{
    QWidget *parent = parentWidget();
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The measures below are those of the fonts the box is drawn with.
    ensurePolished();
    // A tenth of the screen is left to the window's frame and title bar.
    const QSize room = screen->availableGeometry().size() * 0.9;
    const QSize natural = m_pText->sizeHint();
    // What the icon, the buttons and the margins take beside the text.
    const QSize around = layout()->sizeHint() - natural;
    const QSize limit(std::max(room.width() - around.width(), 1), std::max(room.height() - around.height(), 1));
    // A line of more than seventy characters or so is hard to follow back to
    // the start of the next one, and a box across a wide screen is read
    // with the head turning: a longer text wraps at that measure, or at the
    // screen's width where that is less.
    const int measure = std::min(limit.width(), readableMeasure(m_pText->fontMetrics()));
    if (natural.width() <= measure && natural.height() <= limit.height())
        return;

    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize text = natural;
    if (natural.width() > measure) {
        // Wrapped within the measure, and again within the width left
        // beside a vertical scroll bar when the lines are too many for the
        // screen. A word wider than that, a file name or a path without
        // blanks, is broken where it can be, so that it keeps to the
        // measure too.
        m_pText->setWordWrap(true);
        const int narrowest = std::max(std::min(measure, limit.width() - bar), 1);
        if (m_pText->minimumSizeHint().width() > narrowest) {
            // The label keeps its automatic format: rich where the text
            // looks so.
            const bool rich = Qt::mightBeRichText(m_strText);
            // Rich text may set a word in bold, the widest of its styles.
            QFont font = m_pText->font();
            font.setBold(font.bold() || rich);
            m_pText->setText(breakLongWords(m_strText, rich, QFontMetrics(font, m_pText), narrowest));
        }
        for (const int width : {measure, std::min(measure, limit.width() - bar)}) {
            text.setWidth(std::max(width, m_pText->minimumSizeHint().width()));
            text.setHeight(m_pText->heightForWidth(text.width()));
            if (text.height() <= limit.height())
                break;
        }
    }
    const bool across = text.width() > limit.width()
                        || (text.height() > limit.height() && text.width() > limit.width() - bar);
    const bool down = text.height() > limit.height() - (across ? bar : 0);

    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->viewport()->setAutoFillBackground(false);
    area->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    delete row->replaceWidget(m_pText, area);
    m_pText->resize(text);
    area->setWidget(m_pText);
    // The area paints the box's own background behind the text.
    m_pText->setAutoFillBackground(false);
    area->setFixedSize(std::min(text.width() + (down ? bar : 0), limit.width()),
                       std::min(text.height() + (across ? bar : 0), limit.height()));
}

QPixmap MessageBox::icon(Icon iconValue) const
{
    QStyle::StandardPixmap standard;
    switch (iconValue) {
    case Information: standard = QStyle::SP_MessageBoxInformation; break;
    case Warning: standard = QStyle::SP_MessageBoxWarning; break;
    case Critical: standard = QStyle::SP_MessageBoxCritical; break;
    case Question: standard = QStyle::SP_MessageBoxQuestion; break;
    default: return QPixmap();
    }
    const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    return style()->standardIcon(standard, nullptr, this).pixmap(extent, extent);
}

int MessageBox::exec()
{
    QVariant answer;
    if (ModalAnswers::take(m_strText, &answer))
        return answer.toInt();
    return QDialog::exec();
}

int MessageBox::run(Icon iconValue, QWidget *parent, const QString &title, const QString &text,
                    int buttons)
{
    MessageBox box(iconValue, title, text, buttons, parent);
    return box.exec();
}

int MessageBox::critical(QWidget *parent, const QString &title, const QString &text, int buttons, int)
{
    return run(Critical, parent, title, text, buttons);
}

int MessageBox::information(QWidget *parent, const QString &title, const QString &text, int buttons,
                            int)
{
    return run(Information, parent, title, text, buttons);
}

int MessageBox::question(QWidget *parent, const QString &title, const QString &text, int buttons, int)
{
    return run(Question, parent, title, text, buttons);
}

int MessageBox::warning(QWidget *parent, const QString &title, const QString &text, int buttons, int)
{
    return run(Warning, parent, title, text, buttons);
}

void MessageBox::slotOk() { done(Ok); }
void MessageBox::slotCancel() { done(Cancel); }
void MessageBox::slotYes() { done(Yes); }
void MessageBox::slotNo() { done(No); }
void MessageBox::slotAbort() { done(Abort); }
void MessageBox::slotRetry() { done(Retry); }
void MessageBox::slotIgnore() { done(Ignore); }
void MessageBox::slotYesAll() { done(YesAll); }
void MessageBox::slotNoAll() { done(NoAll); }

} // namespace QVWidgets
