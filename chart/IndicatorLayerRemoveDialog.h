// QVBexorView::IndicatorLayerRemoveDialog: the modal list of a view's
// indicator layers by name, from which the user picks those to remove.
//
// It only gathers the choice; the view acts on selectedIndicators(). Each
// row shows the indicator's display name as its tool tip. Like every modal
// question it first asks QVWidgets::ModalAnswers: a queued list of names
// selects those rows and accepts, any other queued answer rejects.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace QVBexorView {

class IndicatorLayerRemoveDialog : public QDialog
{
    Q_OBJECT

public:
    explicit IndicatorLayerRemoveDialog(QWidget *parent = nullptr);

    // Appends one row per name, in the given order.
    void setIndicators(const QStringList &names);
    QStringList selectedIndicators() const;

    QListWidget *list() const { return m_pList; }

    int exec() override;

private:
    QListWidget *m_pList = nullptr;
};

} // namespace QVBexorView
