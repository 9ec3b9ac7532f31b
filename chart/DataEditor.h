// QVBexorView::DataEditor: the stored bars of one symbol in a table, a row
// per bar, oldest first; a double click on a row edits its open, high, low,
// close and volume in a small modal dialog (DataEditorDialog) with a
// one-candle picture (DataEditorPreview). Edits change the table only;
// nothing is written to the store.
//
// Only the fields the user changed in the dialog are written back into the
// row, so an untouched cell keeps its exact text (the dialog shows prices
// with two decimals and would otherwise round them). A changed price is
// written as the 32-bit float the bar holds, in general format with six
// significant digits; volumes travel as 64-bit integers and keep every
// digit.
#pragma once

#include "data/Reader.h"

#include <QDialog>
#include <QWidget>

class QDoubleSpinBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace QVBexorView {

class DataEditorPreview : public QWidget
{
    Q_OBJECT

public:
    explicit DataEditorPreview(QWidget *parent = nullptr);

    // These store the value only; they do not repaint.
    void setOpen(float value) { m_fOpen = value; }
    void setClose(float value) { m_fClose = value; }
    void setHigh(float value) { m_fHigh = value; }
    void setLow(float value) { m_fLow = value; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    float m_fOpen = 0.0f;
    float m_fClose = 0.0f;
    float m_fHigh = 0.0f;
    float m_fLow = 0.0f;
};

class DataEditorDialog : public QDialog
{
    Q_OBJECT

public:
    enum Field { Open, High, Low, Close, Volume };

    explicit DataEditorDialog(QWidget *parent = nullptr);

    void setDate(const QString &date);
    void setOpen(float value);
    void setClose(float value);
    void setHigh(float value);
    void setLow(float value);
    void setVolume(qint64 value);

    float open() const;
    float close() const;
    float high() const;
    float low() const;
    qint64 volume() const;

    // Whether the field now holds another value than its setter put in.
    bool isChanged(Field field) const;

    // Takes a waiting ModalAnswers answer first: a map of field names
    // ("open", "high", "low", "close", "volume") to the values the user
    // enters, then accepted; or a result code.
    int exec() override;

private:
    void set(Field field, double value);

    QDoubleSpinBox *m_pFields[Volume + 1] = {};
    double m_initial[Volume + 1] = {};
    QLabel *m_pDate = nullptr;
    DataEditorPreview *m_pPreview = nullptr;
};

class DataEditor : public QWidget
{
    Q_OBJECT

public:
    enum Column { DateColumn, OpenColumn, HighColumn, LowColumn, CloseColumn, VolumeColumn };

    explicit DataEditor(QWidget *parent = nullptr);

    // Adds a row per stored bar of `symbol`, oldest first; rows already
    // shown are removed first. A symbol without a stored file adds none.
    void setSymbol(const QString &symbol);

    QTreeWidget *table() const { return m_pTable; }

public slots:
    void slotEdit(QTreeWidgetItem *item, int column);

private:
    QVBexorData::ReaderH m_reader;
    QTreeWidget *m_pTable = nullptr;
};

} // namespace QVBexorView
