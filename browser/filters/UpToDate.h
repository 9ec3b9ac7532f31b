// QVBexorBrowser::UpToDate: keeps the symbols whose newest stored bar is
// dated no more than a chosen number of calendar days before today. Loading
// a symbol brings its stored file up to date first, so the page tells which
// symbols are current after that update.
#pragma once

#include "browser/filters/Filter.h"

#include <QDate>

class QSpinBox;
class QTreeWidget;

namespace QVBexorBrowser {

class UpToDate : public Filter
{
    Q_OBJECT

public:
    UpToDate(QPushButton *stopButton, QWidget *parent);

    QSpinBox *distanceBox() const { return m_pDistance; }
    QTreeWidget *resultTree() const { return m_pResult; }

    // Whether a newest bar dated `newest` is at most `distance` days older
    // than `today`; a bar dated after today is current too.
    static bool isCurrent(const QDate &newest, const QDate &today, int distance);

public slots:
    void slotApply() override;
    void slotFind();

private:
    QVBexorData::ReaderH m_reader;
    QSpinBox *m_pDistance;
    QTreeWidget *m_pResult;
};

} // namespace QVBexorBrowser
