/*
 * Builds the note box: a translucent QTextEdit above a row of flat accept, cancel, increase and
 * decrease buttons that the style sheet dresses by object name. Accept and cancel are passed on as
 * okClicked and cancelClicked; increase and decrease resize all the text by five points through
 * changePointSize. hideAll and showAll switch the box, its field and the accept and cancel buttons
 * together, and showAll puts the focus in the field so typing can start at once.
 */
#include "editors/imagenote/NoteEditWidget.h"

#include "widgets/App.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace QVWidgets {

namespace {

// Buttons are made without a parent; the layout installed on the box gives them one.
QPushButton *flatButton(const QString &objectName, const QString &toolTip)
{
    auto *button = new QPushButton;
    button->setObjectName(objectName);
    button->setToolTip(toolTip);
    button->setFlat(true);
    return button;
}

} // namespace

NoteEditWidget::NoteEditWidget(QWidget *parent)
    : QWidget(parent)
{
    // A new surface starts its saves in the work directory, not wherever
    // another window saved last.
    if (App *app = App::theApp())
        app->setSaveDirPath(App::workDirectory());

    setObjectName(QStringLiteral("NoteEditWidget"));

    m_pTextEdit = new QTextEdit;
    m_pTextEdit->setAttribute(Qt::WA_TranslucentBackground);
    m_pAccept = flatButton(QStringLiteral("NoteEditWidgetAccept"), tr("Accept"));
    m_pCancel = flatButton(QStringLiteral("NoteEditWidgetReject"), tr("Cancel"));
    // Increase and decrease are reached only through the layout, so hideAll and showAll do not
    // switch them by name; they follow the box's own visibility.
    QPushButton *increase = flatButton(QStringLiteral("NoteEditWidgetInc"), tr("Increase"));
    QPushButton *decrease = flatButton(QStringLiteral("NoteEditWidgetDec"), tr("Decrease"));

    connect(m_pAccept, &QPushButton::clicked, this, &NoteEditWidget::okClicked);
    connect(m_pCancel, &QPushButton::clicked, this, &NoteEditWidget::cancelClicked);
    connect(increase, &QPushButton::clicked, this, &NoteEditWidget::slotIncrease);
    connect(decrease, &QPushButton::clicked, this, &NoteEditWidget::slotDecrease);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(m_pAccept);
    buttons->addWidget(m_pCancel);
    buttons->addStretch(1);
    buttons->addWidget(increase);
    buttons->addWidget(decrease);

    // Passing this installs the layout on the box; zero margins and spacing keep the field flush
    // against the button row.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTextEdit);
    layout->addLayout(buttons);
}

void NoteEditWidget::hideAll()
{
    hide();
    m_pTextEdit->hide();
    m_pAccept->hide();
    m_pCancel->hide();
}

void NoteEditWidget::showAll()
{
    show();
    m_pTextEdit->show();
    m_pAccept->show();
    m_pCancel->show();
    m_pTextEdit->setFocus(Qt::OtherFocusReason);
}

qreal NoteEditWidget::fontPointSize() const
{
    return m_pTextEdit->fontPointSize();
}

void NoteEditWidget::slotIncrease()
{
    changePointSize(5);
}

void NoteEditWidget::slotDecrease()
{
    changePointSize(-5);
}

void NoteEditWidget::changePointSize(int step)
{
    // Selecting everything first makes setFontPointSize apply to the whole text. Worked sizes: 12
    // with +5 gives 17; 3 with -5 gives -2, which the clamp below raises to 1.
    m_pTextEdit->selectAll();
    // A font of no size at all cannot be drawn; the smallest step down ends at one point.
    const int size = std::max(1, m_pTextEdit->currentFont().pointSize() + step);
    m_pTextEdit->setFontPointSize(size);
}

} // namespace QVWidgets
