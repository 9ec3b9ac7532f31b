// QVBexorBrowser::Filter: the base of every page of the browser's filter
// window.
//
// A page narrows the browser's list of symbols. A scanning page takes the
// browser's symbols, loads and tests each in turn and lists the matches in a
// result tree; its Apply makes the selected rows the browser's new list.
// The base holds what every page shares: the window's one Stop button (not
// owned), a progress label that the page places in its own layout, the
// number of symbols a scan takes and of rows it found, the way up to the
// browser, and the scan loop itself (scan()).
//
// A scan reports progress(k * 100 / n) before the k-th of n symbols, gives
// the event loop a turn once per symbol and once per row found, and ends at
// the next symbol once Stop is checked; the rows found so far stay. At its
// end finished() unchecks and disables Stop and reports 0.
//
// Because the event loop runs during a scan, the page, its window or the
// browser may go away in the middle of it: the scan notices and ends without
// touching them. A page's Find button stays disabled while its scan runs, so
// two scans of one page never nest.
#pragma once

#include "data/Reader.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace QVBexorBrowser {

class StorageBrowser;

class Filter : public QWidget
{
    Q_OBJECT

public:
    Filter(QPushButton *stopButton, QWidget *parent);
    ~Filter() override;

    // The nearest ancestor that is the browser; null when there is none.
    StorageBrowser *browser() const;

    // Unchecks and disables Stop, then emits progress(0).
    void finished();

    void setInputNumber(int number) { m_nInputNumber = number; }
    void setOutputNumber(int number) { m_nOutputNumber = number; }
    int inputNumber() const { return m_nInputNumber; }
    int outputNumber() const { return m_nOutputNumber; }

    QLabel *progressLabel() const { return m_pProgressLabel; }
    QPushButton *stopButton() const { return m_pStopButton; }
    bool isScanning() const { return m_bScanning; }

    // The page's title in the filter window; empty gives the class name.
    virtual QString nameHint() const;

signals:
    void progress(int percent);

public slots:
    virtual void slotApply() = 0;
    // Shows the stored numbers; the percentage is not shown here.
    void slotProgress(int percent);

protected:
    // One row of a scan: the texts of columns 1 and after (none for a page
    // with the symbol alone).
    using Row = QStringList;
    // Tests one symbol; true, with the row's value texts, when it matches.
    using Test = std::function<bool(const QString &symbol, Row *row)>;

    // Runs the scan over the browser's symbols into `tree` (cleared first),
    // calling `test` for each. False when the page went away during the
    // scan: the caller then touches nothing of the page either.
    bool scan(QTreeWidget *tree, const Test &test);

    // Loads `symbol` into `reader`; false when the reader holds no bars of
    // that symbol afterwards (a missing or unusable stored file), so that a
    // page never tests the bars of the symbol before it. Objects released
    // with deleteLater() are deleted here, the page itself included: the
    // caller checks that it is still there.
    static bool fetch(QVBexorData::Reader &reader, const QString &symbol);

    // The common Apply: the symbols of the selected rows of `tree`, in the
    // order the tree reports them, become the browser's list.
    void applySelection(QTreeWidget *tree);

    // The page's Find button, disabled while a scan runs.
    void setFindButton(QPushButton *button) { m_pFindButton = button; }

private:
    QPointer<QPushButton> m_pStopButton;
    QLabel *m_pProgressLabel;
    int m_nInputNumber = 0;
    int m_nOutputNumber = 0;
    QPointer<QPushButton> m_pFindButton;
    bool m_bScanning = false;
};

// Right-justifies `text` with blanks to `width`; a longer text stays whole.
inline QString padded(const QString &text, int width)
{
    return text.rightJustified(width, QLatin1Char(' '));
}

} // namespace QVBexorBrowser
