// QVBexorView::ChartDialog: the modal dialog that edits the two display
// switches of a price chart layer, 3D and coloured.
//
// It only holds the switches; the price view presets them from its chart
// layer and writes them back when the dialog ends with "&Ok". Like every
// modal question it first asks QVWidgets::ModalAnswers, under its class
// name since it has no title: a queued list of two booleans sets the 3D and
// coloured switches and accepts, a queued number ends it with that result.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace QVBexorView {

class ChartDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ChartDialog(QWidget *parent = nullptr);

    void set3D(bool on);
    void setColored(bool on);
    bool is3D() const;
    bool isColored() const;

    QPushButton *okButton() const { return m_pOk; }
    QPushButton *cancelButton() const { return m_pCancel; }

    int exec() override;

private:
    QCheckBox *m_p3D = nullptr;
    QCheckBox *m_pColored = nullptr;
    QPushButton *m_pOk = nullptr;
    QPushButton *m_pCancel = nullptr;
};

} // namespace QVBexorView
