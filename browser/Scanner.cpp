/*
 * Runs the scanner dialog: it turns each generator value into a candidate symbol and sends
 * candidates to its DataUpdater one request at a time. slotScan starts or stops a scan and numbers
 * it, and sendPending sends whatever waits in m_strPending. slotDone, called with each answer,
 * reports a found symbol, updates progress and status, and leaves the next candidate pending.
 * applySettings keeps the alphabet and padding fields and the generator in step.
 */
#include "browser/Scanner.h"

#include "data/DataUpdater.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <utility>

namespace QVBexorBrowser {

namespace {

// Puts the widgets side by side in a new layout; the optional trailing stretch keeps them at their
// width on the left.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets, bool stretch)
{
    auto *layout = new QHBoxLayout;
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    if (stretch)
        layout->addStretch();
    return layout;
}

} // namespace

Scanner::Scanner(QWidget *parent)
    : QDialog(parent)
    , m_generator(0)
{
    setWindowTitle(QCoreApplication::applicationName() + tr(" Scanner"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setModal(false);

    m_pPostfix = new QLineEdit(QStringLiteral(".de"));
    m_pPostfix->setMaximumWidth(70);
    // The fields start from the generator's own alphabet and padding, and their change signals are
    // connected only later, so these values are not checked by applySettings.
    m_pSymbols = new QLineEdit(m_generator.symbols());
    m_pFillOut = new QLineEdit;
    m_pFillOut->setMaximumWidth(20);
    m_pPadding = new QSpinBox;
    m_pPadding->setRange(1, 20);
    m_pPadding->setValue(m_generator.padding());
    m_pPrefix = new QLineEdit;
    m_pPrefix->setMaximumWidth(70);
    m_pStatus = new QLabel;
    m_pStatus->setFrameShape(QFrame::WinPanel);
    m_pStatus->setFrameShadow(QFrame::Sunken);
    m_pStatus->setLineWidth(1);
    m_pStatus->setTextFormat(Qt::RichText);
    m_pScan = new QPushButton(tr("&Scan"));
    m_pScan->setCheckable(true);
    m_pHide = new QPushButton(tr("&Hide"));
    m_pClose = new QPushButton(tr("&Close"));
    // Close stays hidden, so the dialog is left through "&Hide", which only hides it.
    m_pClose->setVisible(false);
    for (QPushButton *button : {m_pScan, m_pHide, m_pClose})
        button->setFlat(true);
    m_pProgress = new QProgressBar;
    m_pProgress->setValue(0);
    m_pStartValue = new QSpinBox;
    m_pStartValue->setRange(0, 20000000);
    m_pStartValue->setMinimumWidth(40);
    m_pStartValueLabel = new QLabel(QStringLiteral("&Start value:"));
    m_pStartValueLabel->setBuddy(m_pStartValue);

    m_pDataUpdater = new QVBexorData::DataUpdater(this);

    connect(m_pSymbols, &QLineEdit::textChanged, this, &Scanner::slotSymbolsChanged);
    connect(m_pPadding, QOverload<int>::of(&QSpinBox::valueChanged), this, &Scanner::slotPaddingChanged);
    connect(m_pHide, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_pClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pDataUpdater, &QVBexorData::DataUpdater::done, this, &Scanner::slotDone);
    connect(m_pScan, &QPushButton::clicked, this, &Scanner::slotScan);

    auto *grid = new QGridLayout(this);
    grid->addLayout(row({new QLabel(tr("Symbols:")), m_pSymbols, new QLabel(tr("Padding:")), m_pPadding,
                         new QLabel(tr("Fill out:")), m_pFillOut},
                        false),
                    0, 0, 1, 4);
    grid->addLayout(row({m_pStartValueLabel, m_pStartValue}, true), 1, 0);
    grid->addLayout(row({new QLabel(tr("Prefix:")), m_pPrefix}, true), 2, 0);
    grid->addLayout(row({new QLabel(tr("Postfix:")), m_pPostfix}, true), 3, 0);
    grid->addWidget(m_pStatus, 1, 1, 3, 2);
    grid->addWidget(m_pProgress, 4, 0, 1, 4);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pScan);
    buttons->addWidget(m_pHide);
    buttons->addWidget(m_pClose);
    grid->addLayout(buttons, 5, 1);
}

QString Scanner::drawText()
{
    // Taking the text moves the generator on. Only the first character of the fill field is used,
    // and text already as wide as the padding stays whole: with padding 4 and fill "0", "AB"
    // becomes "00AB".
    QString text = m_generator.next();
    const QString fill = m_pFillOut->text();
    if (!fill.isEmpty())
        text = text.rightJustified(m_pPadding->value(), fill.at(0));
    return text;
}

QString Scanner::drawCandidate()
{
    return m_strPrefix + drawText() + m_strPostfix;
}

void Scanner::enableGUI(bool enable)
{
    m_nFound = 0;
    // Both starting and stopping reset the found count and put the generator back to the start
    // value, so each scan begins there.
    m_generator.setValue(m_pStartValue->value());
    for (QWidget *widget : std::initializer_list<QWidget *>{m_pStartValueLabel, m_pStartValue, m_pScan, m_pClose,
                                                             m_pPostfix, m_pPrefix, m_pSymbols, m_pPadding,
                                                             m_pFillOut})
        widget->setEnabled(enable);
}

void Scanner::slotScan()
{
    m_strPostfix = m_pPostfix->text();
    m_strPrefix = m_pPrefix->text();
    // The click has already toggled the checkable button, so checked means a scan begins.
    const bool starting = m_pScan->isChecked();
    enableGUI(!starting);
    m_pScan->setText(starting ? tr("&Stop") : tr("&Scan"));
    // enableGUI disabled this button along with the fields, but it must stay usable to stop the
    // scan.
    m_pScan->setEnabled(true);
    // Any chain of the scan before this click ends here.
    ++m_nScan;
    m_strPending.clear();
    if (!starting)
        return;
    // If the stopped scan's request is still waiting, sendPending returns at once; this candidate
    // goes out once that request has returned.
    m_strPending = drawCandidate();
    sendPending();
}

void Scanner::sendPending()
{
    if (m_bRequesting || m_strPending.isEmpty())
        return;
    const QString candidate = std::exchange(m_strPending, QString());
    m_bRequesting = true;
    m_nRequestScan = m_nScan;
    // The request may run a nested event loop in which the dialog can be deleted; no member may be
    // touched then.
    QPointer<Scanner> self(this);
    m_pDataUpdater->fetchChartData(candidate);
    if (!self)
        return;
    m_bRequesting = false;
    // The answer has drawn the next candidate (or a restart has): it goes
    // out from the event loop, so the stack does not grow per candidate.
    if (!m_strPending.isEmpty())
        QMetaObject::invokeMethod(this, &Scanner::sendPending, Qt::QueuedConnection);
}

void Scanner::slotDone(const QString &symbol)
{
    const qint64 value = m_generator.value();
    const qint64 num = m_generator.num();
    if (num > 0) {
        // Multiplied in 128 bits, since value times 100 can leave 64 bits when the count nears
        // 2^63. For example, value 50 of 200 gives 25.
        const __int128 percent = static_cast<__int128>(value) * 100 / num;
        if (percent >= 0 && percent <= 100)
            m_pProgress->setValue(static_cast<int>(percent));
    }
    // The answer of a scan stopped (and perhaps started again) since its
    // request went out is still reported, since its series is stored now,
    // but counts for no later scan and draws nothing more.
    const bool current = m_nRequestScan == m_nScan;
    if (!symbol.isEmpty()) {
        emit found(symbol);
        if (current)
            ++m_nFound;
    }
    if (!m_pScan->isChecked() || !current)
        return;
    // The generator has run out, so no candidate is drawn and the chain ends.
    if (value >= num)
        return;
    const QString text = drawText();
    // The status shows the value after the draw, and the candidate is escaped because the label
    // renders rich text.
    m_pStatus->setText(QStringLiteral("<CENTER>Scaned %1 of %2<BR>Found: %3<BR>Current: %4<BR></CENTER>")
                           .arg(m_generator.value())
                           .arg(num)
                           .arg(m_nFound)
                           .arg(text.toHtmlEscaped()));
    // Left pending, not sent: sendPending posts it once the current request has returned.
    m_strPending = m_strPrefix + text + m_strPostfix;
}

void Scanner::slotSymbolsChanged(const QString &text)
{
    // Both fields are reread together, so the argument is not needed.
    Q_UNUSED(text)
    applySettings();
}

void Scanner::slotPaddingChanged(int value)
{
    Q_UNUSED(value)
    applySettings();
}

void Scanner::applySettings()
{
    const QString alphabet = m_pSymbols->text();
    const int padding = m_pPadding->value();
    const bool usable = SymbolGenerator::fits(alphabet, padding);
    if (usable) {
        // Padding 1 fits every alphabet of two or more characters, so the
        // generator can take the pair in this order.
        m_generator.setPadding(1);
        m_generator.setSymbols(alphabet);
        m_generator.setPadding(padding);
        // On failure the generator keeps its last usable settings while the fields show the new
        // text.
        m_pStatus->clear();
    } else {
        m_pStatus->setText(tr("<CENTER>The symbols need at least two characters, and the padding must "
                              "leave fewer than 2<SUP>63</SUP> candidates.</CENTER>"));
    }
    m_pScan->setEnabled(usable);
}

} // namespace QVBexorBrowser
