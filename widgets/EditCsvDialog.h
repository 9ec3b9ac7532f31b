// QVBexorData::EditCsvDialog: the stored CSV file of one symbol as plain text.
//
// The symbol list opens it for a symbol, the user edits the rows and saves
// them back. The file is the one the store reads and the updater writes (the
// symbol in upper case, ".csv", in the storage folder), read and written as
// Latin-1 so that every byte the user did not touch comes back unchanged,
// its line ends ("\n" or "\r\n") included; a UTF-8 byte-order mark before the
// first line is dropped. The text is saved as the user left it, but only
// when every row reads as a bar with prices a market can have
// (QuoteImporter::checkStorageText); otherwise nothing is written and the
// user is told which line is wrong. Nor is it written over a file that
// changed after it was opened here (an update or an import, of this
// instance of the program or of another): the user is told to open it again.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QTextEdit;

namespace QVBexorData {

class EditCsvDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EditCsvDialog(QWidget *parent = nullptr);

    // Shows `symbol` and loads its stored file; a missing file leaves the
    // editor as it was.
    void setSymbol(const QString &symbol);
    QString symbol() const { return m_strSymbol; }

    // The stored file of the shown symbol; empty without a symbol or for one
    // that cannot name a file.
    QString filePath() const;

    QTextEdit *editor() const { return m_pEditor; }

public slots:
    // Writes the editor's text to the stored file and says so, or says why
    // it did not. Does nothing before a symbol is set.
    void slotSave();

private:
    QTextEdit *m_pEditor;
    QLabel *m_pSymbolLabel;
    QString m_strSymbol;
    // The stored file as it was read (null when there was none): a save
    // replaces that file only.
    QByteArray m_opened;
    bool m_bCrLf = false;
};

} // namespace QVBexorData
