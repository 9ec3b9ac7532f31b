#include "widgets/SystemBrowser.h"

#include "widgets/Common.h"
#include "widgets/LayoutTools.h"
#include "widgets/MessageBox.h"
#include "widgets/ModalAnswers.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace QVWidgets {

namespace {

SystemBrowser::Launcher &launcher()
{
    static SystemBrowser::Launcher current;
    return current;
}

bool launch(const QUrl &url)
{
    return launcher() ? launcher()(url) : QDesktopServices::openUrl(url);
}

// One round of undoing percent-encoding: "%XX" and the "%uXXXX" form some
// servers and mail programs still read, the latter written back as UTF-8.
QByteArray percentDecoded(const QByteArray &text)
{
    const auto hex = [](char c) {
        return c >= '0' && c <= '9' ? c - '0'
             : c >= 'a' && c <= 'f' ? c - 'a' + 10
             : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                    : -1;
    };
    QByteArray out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == '%' && i + 5 < text.size() && (text.at(i + 1) == 'u' || text.at(i + 1) == 'U')) {
            const int a = hex(text.at(i + 2)), b = hex(text.at(i + 3)), c = hex(text.at(i + 4)),
                      d = hex(text.at(i + 5));
            if (a >= 0 && b >= 0 && c >= 0 && d >= 0) {
                out += QString(QChar(ushort((a << 12) | (b << 8) | (c << 4) | d))).toUtf8();
                i += 5;
                continue;
            }
        }
        if (text.at(i) == '%' && i + 2 < text.size()) {
            const int high = hex(text.at(i + 1)), low = hex(text.at(i + 2));
            if (high >= 0 && low >= 0) {
                out += char((high << 4) | low);
                i += 2;
                continue;
            }
        }
        out += text.at(i);
    }
    return out;
}

// UTF-8 read as a lax reader would: an overlong form stands for the
// character it spells ("\xC0\xA6" for "&"), so no separator hides in one;
// any other byte that is no UTF-8 becomes U+FFFD.
QString laxUtf8(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (int i = 0; i < bytes.size();) {
        const uchar lead = uchar(bytes.at(i));
        const int length = lead < 0x80 ? 1 : lead >= 0xC0 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                                                       : lead >= 0xF0 && lead < 0xF8 ? 4 : 0;
        uint code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool whole = length > 0 && i + length <= bytes.size();
        for (int k = 1; whole && k < length; ++k) {
            const uchar next = uchar(bytes.at(i + k));
            whole = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!whole || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
            text += QChar(QChar::ReplacementCharacter);
            ++i;
            continue;
        }
        text += QString::fromUcs4(&code, 1);
        i += length;
    }
    return text;
}

// The text of `encoded` with every layer of encoding undone, folded to the
// compatibility forms ("＆" is "&", "ａ" is "a"); false when the chain of
// encodings is longer than any link a person or a page would write.
bool fullyDecoded(const QByteArray &encoded, QString *text)
{
    QByteArray bytes = encoded;
    for (int round = 0;; ++round) {
        // Held as text, not read back from bytes: a NUL stays in it.
        *text = laxUtf8(percentDecoded(bytes)).normalized(QString::NormalizationForm_KC);
        const QByteArray decoded = text->toUtf8();
        if (decoded == bytes)
            return true;
        if (round == 8)
            return false;
        bytes = decoded;
    }
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char('?') || c == QLatin1Char('&') || c == QLatin1Char(';');
}

// A line break by any name: a mail program may start a new header line at
// any of them.
bool hasLineBreak(const QStringRef &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029)
            return true;
    }
    return false;
}

// Whether a mailto address carries only what a mail link needs: the header
// keys to, cc, bcc, subject and body, in any letter case. Mail programs act
// on other keys ("attach", "attachment" and the like take a file to send
// along, a local file included), and lax ones read keys out of values too,
// past an encoded separator and whatever stray signs, blanks or control
// characters stand before the key. So the whole address is judged with
// every encoding undone: after each "?", "&" or ";" the first letter or
// digit starts a key, which runs to "=" or the next separator and must be
// one of the five. The recipients and the subject are header lines: a line
// break in them would add a header of the sender's choosing, so it refuses
// the address too; the body may hold line breaks. The price is that a
// value holding a separator followed by any other word is refused as well,
// which no mail link of this program writes.
bool hasOnlySafeKeys(const QUrl &url)
{
    QString whole;
    if (!fullyDecoded(url.toEncoded(), &whole))
        return false;
    static const QStringList safe = {QStringLiteral("to"), QStringLiteral("cc"), QStringLiteral("bcc"),
                                     QStringLiteral("subject"), QStringLiteral("body")};
    // The part before the first separator is the address: a header line.
    int start = 0;
    while (start < whole.size() && !isSeparator(whole.at(start)))
        ++start;
    if (hasLineBreak(whole.leftRef(start)))
        return false;
    while (start < whole.size()) {
        int end = start + 1;
        while (end < whole.size() && !isSeparator(whole.at(end)))
            ++end;
        int from = start + 1;
        while (from < end && !whole.at(from).isLetterOrNumber())
            ++from;
        if (from < end) {
            int equals = whole.indexOf(QLatin1Char('='), from);
            if (equals < 0 || equals > end)
                equals = end;
            const QString key = whole.mid(from, equals - from).toLower();
            if (!safe.contains(key))
                return false;
            if (key != QLatin1String("body") && hasLineBreak(whole.midRef(equals, end - equals)))
                return false;
        }
        start = end;
    }
    return true;
}

UnopenedBox::Kind kindOf(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0 ? UnopenedBox::MailAddress
                                                                                     : UnopenedBox::WebPage;
}

// Nothing took the address: say so where the user is looking.
void tellNotOpened(UnopenedBox::Kind kind, const QString &address)
{
    UnopenedBox box(kind, address, QApplication::activeWindow());
    box.exec();
}

} // namespace

bool SystemBrowser::isAllowed(const QUrl &url)
{
    if (url.isEmpty() || !url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return hasOnlySafeKeys(url);
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool SystemBrowser::open(const QUrl &url)
{
    if (!isAllowed(url))
        return false;
    if (launch(url))
        return true;
    tellNotOpened(kindOf(url), url.toString(QUrl::FullyEncoded));
    return false;
}

bool SystemBrowser::openLink(const QUrl &url)
{
    if (kindOf(url) == UnopenedBox::MailAddress && !isAllowed(url)) {
        MessageBox::warning(QApplication::activeWindow(), tr("E-mail not started"),
                            tr("This mail link was refused: it asks the mail program for more than "
                               "recipients, a subject and a text."));
        return false;
    }
    return open(url);
}

bool SystemBrowser::open(const QString &address)
{
    if (address.trimmed().isEmpty())
        return false;
    return open(QUrl(address.trimmed(), QUrl::TolerantMode));
}

bool SystemBrowser::openFolder(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir())
        return false;
    const QString folder = info.absoluteFilePath();
    if (launch(QUrl::fromLocalFile(folder)))
        return true;
    tellNotOpened(UnopenedBox::Folder, QDir::toNativeSeparators(folder));
    return false;
}

void SystemBrowser::setLauncher(const Launcher &newLauncher)
{
    launcher() = newLauncher;
}

UnopenedBox::UnopenedBox(Kind kind, const QString &address, QWidget *parent)
    : QDialog(parent)
    , m_strAddress(address)
{
    setObjectName(QStringLiteral("UnopenedBox"));
    QString title;
    switch (kind) {
    case WebPage:
        title = tr("Page not opened");
        m_strText = tr("No web browser answered, so this page could not be opened. "
                       "Its address, to copy into a browser:");
        break;
    case MailAddress:
        title = tr("E-mail not started");
        m_strText = tr("No mail program answered, so this e-mail could not be started. "
                       "Its address, to copy into a mail program:");
        break;
    case Folder:
        title = tr("Folder not shown");
        m_strText = tr("No file manager answered, so this folder could not be shown. "
                       "Its path, to copy into a file manager:");
        break;
    }
    setWindowTitle(title);

    auto *icon = new QLabel;
    const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(extent, extent));
    icon->setAlignment(Qt::AlignTop);

    // The field is as wide as the text above it; the address wraps at any
    // character, so a long share link shows whole instead of running out.
    const int width = 420;
    auto *text = new QLabel(m_strText);
    text->setWordWrap(true);
    text->setFixedWidth(width);
    m_pAddress = new QTextEdit;
    m_pAddress->setObjectName(QStringLiteral("UnopenedAddress"));
    m_pAddress->setReadOnly(true);
    m_pAddress->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_pAddress->setAcceptRichText(false);
    m_pAddress->setLineWrapMode(QTextEdit::WidgetWidth);
    m_pAddress->setWordWrapMode(QTextOption::WrapAnywhere);
    m_pAddress->setPlainText(address);
    m_pAddress->setFixedWidth(width);
    const int frame = 2 * m_pAddress->frameWidth();
    m_pAddress->document()->setTextWidth(width - frame);
    const int lines = int(m_pAddress->document()->size().height() + 0.999);
    m_pAddress->setFixedHeight(qMin(lines, 8 * m_pAddress->fontMetrics().lineSpacing()) + frame);

    auto *copy = new QPushButton(tr("Copy"));
    Common::applyPushButtonDetails(copy);
    connect(copy, &QPushButton::clicked, this, &UnopenedBox::slotCopy);
    auto *ok = new QPushButton(tr("Ok"));
    Common::applyPushButtonDetails(ok);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *words = new QVBoxLayout;
    words->setSpacing(6);
    words->addWidget(text);
    words->addWidget(m_pAddress);
    auto *topRow = withMargins(new QHBoxLayout, 1, 8);
    topRow->addWidget(icon, 0, Qt::AlignTop);
    topRow->addLayout(words);
    auto *buttonRow = withMargins(new QHBoxLayout, 1, 3);
    buttonRow->addStretch(1);
    buttonRow->addWidget(copy);
    buttonRow->addWidget(ok);
    buttonRow->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addLayout(topRow);
    layout->addLayout(buttonRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString UnopenedBox::question() const
{
    return m_strText + QLatin1Char('\n') + m_strAddress;
}

int UnopenedBox::exec()
{
    QVariant answer;
    if (ModalAnswers::take(question(), &answer))
        return answer.toInt();
    return QDialog::exec();
}

void UnopenedBox::slotCopy()
{
    if (QClipboard *clipboard = QApplication::clipboard())
        clipboard->setText(m_strAddress);
}

} // namespace QVWidgets
