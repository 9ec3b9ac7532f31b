#include "widgets/EditCsvDialog.h"

#include "data/DataUpdater.h"
#include "data/QuoteImports.h"
#include "data/Reader.h"
#include "data/SymbolCheck.h"
#include "data/SymbolLock.h"
#include "widgets/Common.h"
#include "widgets/MessageBox.h"

#include <QDebug>
#include <QFile>
#include <QGridLayout>
#include <QLoggingCategory>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

// The symbol and file each edit opens; on for tracing only.
Q_LOGGING_CATEGORY(lcEditCsv, "orvanta.editcsv", QtWarningMsg)

namespace QVBexorData {

EditCsvDialog::EditCsvDialog(QWidget *parent)
    : QDialog(parent)
    , m_pEditor(new QTextEdit)
    , m_pSymbolLabel(new QLabel)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("Data"));
    resize(600, 450);

    auto *save = new QPushButton(tr("&Save"));
    auto *close = new QPushButton(tr("&Close"));
    QVWidgets::Common::applyPushButtonDetails(save);
    QVWidgets::Common::applyPushButtonDetails(close);
    connect(save, &QPushButton::clicked, this, &EditCsvDialog::slotSave);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    m_pEditor->setAcceptRichText(false);
    auto *inner = new QGridLayout;
    inner->addWidget(m_pSymbolLabel, 0, 0);
    inner->addWidget(m_pEditor, 1, 0);
    auto *grid = new QGridLayout(this);
    grid->addLayout(inner, 0, 0, 1, 2);
    grid->addWidget(save, 1, 0);
    grid->addWidget(close, 1, 1);
}

QString EditCsvDialog::filePath() const
{
    return DataUpdater().symbolToFilePathAndName(m_strSymbol);
}

namespace {

// The stored file's bytes as they stand; a null array when there is no file
// to read (or none that reads).
QByteArray storedBytes(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QByteArray();
    // An empty file is there all the same.
    return bytes.isNull() ? QByteArray("") : bytes;
}

} // namespace

void EditCsvDialog::setSymbol(const QString &symbol)
{
    m_strSymbol = symbol;
    m_pSymbolLabel->setText(symbol);
    const QString path = filePath();
    qCDebug(lcEditCsv) << "!!!!strSym:" << symbol << "!!!!strPathAndName:" << path;
    m_opened = storedBytes(path);
    if (m_opened.isNull())
        return;
    // A byte-order mark is no part of the rows; it goes on the next save.
    QByteArray bytes = Reader::withoutByteOrderMark(m_opened);
    // The editor keeps "\n" only; a file written with "\r\n" gets them back.
    m_bCrLf = bytes.contains("\r\n");
    if (m_bCrLf)
        bytes.replace("\r\n", "\n");
    // Always plain text: a row that happens to look like markup stays a row.
    m_pEditor->setPlainText(QString::fromLatin1(bytes));
}

void EditCsvDialog::slotSave()
{
    if (m_strSymbol.isEmpty())
        return;
    const QString path = filePath();
    QString reason;
    if (path.isEmpty()) {
        SymbolCheck::isValid(m_strSymbol, &reason);
        QVWidgets::MessageBox::warning(this, tr("Information"), reason);
        return;
    }
    // The raw text keeps no-break spaces (toPlainText turns them into plain
    // blanks); only its paragraph marks need to become line feeds again.
    QString text = m_pEditor->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
        .replace(QChar::LineSeparator, QLatin1Char('\n'));
    // The user may change anything but must not put into the store a row
    // that cannot be read or a price no market has: the dialog stays open
    // with the text, and the message names the line.
    if (!QuoteImporter::checkStorageText(text, &reason)) {
        QVWidgets::MessageBox::warning(
            this, tr("Information"),
            tr("The data for %1 could not be saved: %2").arg(m_strSymbol, reason));
        return;
    }
    QByteArray bytes = text.toLatin1();
    if (m_bCrLf)
        bytes.replace("\n", "\r\n");

    // An update of the symbol under way (waiting for its download) would
    // write its own text over the user's when it ends; one that ended, or
    // an import, since the file was opened here wrote what the user's text
    // lacks. Either way the save is refused and the text stays. The lock is
    // let go before any message: a box left open must not hold it.
    bool saved = false;
    {
        const SymbolLock rewrite(m_strSymbol, path);
        if (!rewrite.isLocked() && !rewrite.errorString().isEmpty())
            reason = rewrite.errorString() + QLatin1Char('.');
        else if (!rewrite.isLocked())
            reason = tr("the prices are being updated. Save again when the update has ended.");
        else if (const QByteArray now = storedBytes(path);
                 now.isNull() != m_opened.isNull() || now != m_opened)
            reason = tr("its stored file was changed after it was opened here. Open the data "
                        "again to edit the new file.");
        else if ((saved = QuoteImporter::writeStoredFile(path, bytes, &reason)))
            m_opened = bytes.isNull() ? QByteArray("") : bytes;
    }
    if (!saved) {
        QVWidgets::MessageBox::warning(
            this, tr("Information"),
            tr("The data for %1 could not be saved: %2").arg(m_strSymbol, reason));
        return;
    }
    QVWidgets::MessageBox::information(this, tr("Information"),
                                       tr("The data for ") + m_strSymbol
                                           + tr(" was successfully saved"));
}

} // namespace QVBexorData
