// The drawing objects dialog; see DrawObjectsDialog.h.

#include "chart/DrawObjectsDialog.h"

#include "widgets/Common.h"
#include "widgets/ModalAnswers.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace QVBexorView {

DrawObjectProperties::DrawObjectProperties(QWidget *parent)
    : QWidget(parent)
{
    QPalette black = palette();
    black.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::black));
    setPalette(black);
    m_pTabs = new QTabWidget;
    m_pTabs->addTab(new QLabel(QStringLiteral("TEST")), QStringLiteral("Color&Style"));
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_pTabs);
}

DrawObjectsDialog::DrawObjectsDialog(QWidget *parent)
    : QDialog(parent)
{
    // Stays above other windows at 60% opacity, so the chart remains visible behind it.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Draw Object(s)"));
    setWindowOpacity(0.6);

    // Created without a parent; adding it to the layout below reparents it to the dialog.
    m_pProperties = new DrawObjectProperties;
    auto *show = new QPushButton(tr("&Show"));
    auto *remove = new QPushButton(tr("&Remove"));
    auto *cancel = new QPushButton(tr("&Cancel"));
    for (QPushButton *button : {show, remove, cancel})
        QVWidgets::Common::applyPushButtonDetails(button);
    connect(remove, &QPushButton::clicked, this, &DrawObjectsDialog::slotRemove);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_pList = new QListWidget;
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_pList, &QListWidget::itemPressed, this, &DrawObjectsDialog::slotItemPressed);

    auto *top = new QHBoxLayout;
    top->addWidget(m_pList);
    top->addWidget(m_pProperties);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(show);
    buttons->addWidget(remove);
    buttons->addWidget(cancel);
    auto *box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addLayout(buttons);

    // The Show button and the properties panel are built but hidden, and Show has no connection.
    show->hide();
    m_pProperties->hide();
}

void DrawObjectsDialog::setDrawObjects(const QList<DrawObject *> &objects)
{
    // The list widget is not cleared, so a second call adds rows after the existing ones.
    m_currentObjects = objects;
    for (DrawObject *object : objects)
        new DrawObjectItem(object->objectName(), m_pList, object);
}

void DrawObjectsDialog::slotItemPressed(QListWidgetItem *item)
{
    Q_UNUSED(item)
}

void DrawObjectsDialog::slotRemove()
{
    const QList<QListWidgetItem *> selected = m_pList->selectedItems();
    for (QListWidgetItem *item : selected) {
        // Rows of other item types are skipped by the cast.
        if (auto *row = dynamic_cast<DrawObjectItem *>(item))
            m_currentObjects.removeAll(row->object());
    }
    // Removing always ends the dialog as accepted.
    accept();
}

int DrawObjectsDialog::exec()
{
    QVariant answer;
    // Scripted answers are keyed by the window title, not the class name.
    if (!QVWidgets::ModalAnswers::take(windowTitle(), &answer))
        return QDialog::exec();
    if (answer.type() != QVariant::List) {
        // An answer that is not a list ends the dialog as rejected, with nothing removed.
        reject();
        return result();
    }
    const QVariantList rows = answer.toList();
    for (const QVariant &row : rows) {
        // Each entry is a row index. An index with no row gives a null item and is skipped.
        if (QListWidgetItem *item = m_pList->item(row.toInt()))
            item->setSelected(true);
    }
    // Runs the same removal as the Remove button, which also accepts the dialog.
    slotRemove();
    return result();
}

} // namespace QVBexorView
