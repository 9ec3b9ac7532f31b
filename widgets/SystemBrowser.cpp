/*
 * Opens web and mail addresses and local folders with the system's handlers, after checking each
 * address. Every request goes through launch(), which uses a launcher set with setLauncher or,
 * while none is set, QDesktopServices::openUrl. When that reports failure, a modal UnopenedBox
 * shows the address with a Copy button. The box's exec first asks ModalAnswers, keyed by its text
 * and address, so a queued answer replaces the modal run.
 */
#include "widgets/SystemBrowser.h"

#include "widgets/Common.h"
#include "widgets/LayoutTools.h"
#include "widgets/MailtoGate.h"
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
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace QVWidgets {

namespace {

SystemBrowser::Launcher &launcher()
{
    // Function-local static: one launcher for the whole process, empty until setLauncher fills it.
    static SystemBrowser::Launcher current;
    return current;
}

bool launch(const QUrl &url)
{
    return launcher() ? launcher()(url) : QDesktopServices::openUrl(url);
}

UnopenedBox::Kind kindOf(const QUrl &url)
{
    // Only the scheme decides, ignoring case; every non-mail address counts as a web page.
    return url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0 ? UnopenedBox::MailAddress
                                                                                     : UnopenedBox::WebPage;
}

// Nothing took the address: say so where the user is looking.
void tellNotOpened(UnopenedBox::Kind kind, const QString &address)
{
    // The active window may be null, and the box then opens as its own top-level window.
    UnopenedBox box(kind, address, QApplication::activeWindow());
    box.exec();
}

} // namespace

bool SystemBrowser::isAllowed(const QUrl &url)
{
    // An empty or unparsable address is refused before the scheme is looked at.
    if (url.isEmpty() || !url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return MailtoGate::isSafe(url);
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool SystemBrowser::open(const QUrl &url)
{
    if (!isAllowed(url))
        return false;
    if (launch(url))
        return true;
    // FullyEncoded shows the address as it would be sent, for example a space as %20.
    tellNotOpened(kindOf(url), url.toString(QUrl::FullyEncoded));
    return false;
}

bool SystemBrowser::openLink(const QUrl &url)
{
    // Only refused mail links get this warning; a refused web link reaches open() and is turned
    // down there without a message.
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
    // TolerantMode accepts common slips such as unencoded spaces; the trimmed text is parsed, so
    // leading blanks do not spoil the scheme.
    return open(QUrl(address.trimmed(), QUrl::TolerantMode));
}

bool SystemBrowser::openFolder(const QString &path)
{
    const QFileInfo info(path);
    // Only an existing folder qualifies; a relative path is resolved against the current working
    // directory.
    if (path.isEmpty() || !info.isDir())
        return false;
    const QString folder = info.absoluteFilePath();
    if (launch(QUrl::fromLocalFile(folder)))
        return true;
    // The native separators let the path be pasted straight into the platform's file manager.
    tellNotOpened(UnopenedBox::Folder, QDir::toNativeSeparators(folder));
    return false;
}

void SystemBrowser::setLauncher(const Launcher &newLauncher)
{
    // Setting an empty launcher hands opening back to QDesktopServices.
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
    // Rounds the document height up to whole pixels, for example 52.3 becomes 53.
    const int lines = int(m_pAddress->document()->size().height() + 0.999);
    // The field grows to fit the address, up to at most eight lines, and then scrolls. With a line
    // spacing of 16 and a frame of 1, a long address gives 8 × 16 + 2 = 130 pixels.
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
    // The dialog keeps its size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString UnopenedBox::question() const
{
    // This text is the key ModalAnswers matches, so a queued answer must name both the message and
    // the exact address.
    return m_strText + QLatin1Char('\n') + m_strAddress;
}

int UnopenedBox::exec()
{
    QVariant answer;
    // A queued answer is returned as the result without showing the box.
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
