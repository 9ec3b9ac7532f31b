#include "app/PaneStandIns.h"

#include "widgets/App.h"
#include "widgets/ModalAnswers.h"

#include <QDir>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The notice a stand-in shows in place of its pane.
void putNotice(QWidget *pane, const QString &text)
{
    // The layout is given the pane as parent, so it becomes the pane's layout.
    auto *layout = new QVBoxLayout(pane);
    auto *label = new QLabel(text, pane);
    label->setObjectName(QStringLiteral("StandInNotice"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
}

} // namespace

OV1MigrationDlg::OV1MigrationDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Orvanta1 Migration"));
    putNotice(this, tr("The migration of the first version's data is not available yet."));
}

int OV1MigrationDlg::exec()
{
    QVariant answer;
    // The title is the key, so it must be set before exec(); a kept answer is returned as an int
    // without showing the dialog.
    if (QVWidgets::ModalAnswers::take(windowTitle(), &answer))
        return answer.toInt();
    return QDialog::exec();
}
