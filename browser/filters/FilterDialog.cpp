/*
 * Builds the non-modal filter window, which stays above other windows. A list of page names sits
 * on the left with the pages' container beside it, a progress bar with the shared Stop button
 * below, and Hide and Close buttons at the bottom. Choosing a name passes its row number to the
 * container as the page to show. The container's progress drives the bar and decides whether Stop
 * can be pressed.
 */
#include "browser/filters/FilterDialog.h"

#include "browser/filters/FiltersContainer.h"

#include "widgets/Common.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace QVBexorBrowser {

FilterDialog::FilterDialog(QWidget *parent)
    : QDialog(parent)
{
    setModal(false);
    setWindowTitle(QCoreApplication::applicationName() + tr(" Filter"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    m_pStopButton = new QPushButton;
    m_pFilterList = new QListWidget;
    // The Stop button is made here and handed to the container; the container gets its parent once
    // the dialog's layout is set.
    m_pContainer = new FiltersContainer(m_pStopButton, nullptr);
    m_pProgress = new QProgressBar;
    m_pHideButton = new QPushButton(tr("&Hide"));
    m_pCloseButton = new QPushButton(tr("&Close"));

    // Checkable, so one click stays set until a scan sees it; it starts unchecked and disabled
    // until progress enables it.
    m_pStopButton->setCheckable(true);
    m_pStopButton->setChecked(false);
    m_pStopButton->setEnabled(false);
    QVWidgets::Common::extend(m_pStopButton, QStringLiteral("ComboProgressStop"), tr("Stop"));
    m_pStopButton->setFixedSize(20, 20);
    m_pStopButton->setFlat(true);

    // The window is dismissed by hiding it; nothing shows the close button.
    m_pCloseButton->setVisible(false);
    QVWidgets::Common::applyPushButtonDetails(m_pHideButton);
    QVWidgets::Common::applyPushButtonDetails(m_pCloseButton);

    m_pFilterList->setMaximumWidth(150);
    m_pFilterList->addItems(m_pContainer->names());

    connect(m_pContainer, &FiltersContainer::progress, this, &FilterDialog::slotSetProgress);
    connect(m_pFilterList, &QListWidget::currentItemChanged, this,
            QOverload<QListWidgetItem *, QListWidgetItem *>::of(&FilterDialog::slotFilterChanged));
    connect(m_pHideButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_pCloseButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *notice = new QLabel(
        tr("<FONT COLOR=#00BFFF>Important!</FONT><FONT COLOR=#FFFFFF> Before you use any filter, please "
           "make sure that the items are updated<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"
           "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Note, that all filters work with the "
           "EndOfDay-Data only</FONT>"));
    // Its text is white by design; the style sheet gives it a dark field.
    notice->setObjectName(QStringLiteral("FilterDialogNotice"));

    auto *pages = new QHBoxLayout;
    pages->addWidget(m_pFilterList);
    pages->addWidget(m_pContainer);

    auto *progressRow = new QHBoxLayout;
    progressRow->setContentsMargins(0, 0, 0, 0);
    progressRow->setSpacing(0);
    progressRow->addWidget(m_pProgress);
    progressRow->addWidget(m_pStopButton);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pHideButton);
    buttons->addWidget(m_pCloseButton);

    auto *layout = new QVBoxLayout;
    layout->addWidget(notice);
    layout->addLayout(pages);
    layout->addLayout(progressRow);
    layout->addLayout(buttons);
    setLayout(layout);
}

void FilterDialog::enableGUI(bool enable)
{
    // Only Close is switched; the rest of the window stays usable.
    m_pCloseButton->setEnabled(enable);
}

void FilterDialog::slotDone(const QString &text)
{
    Q_UNUSED(text)
}

void FilterDialog::slotApply()
{
}

// Does the same as the two-argument slot, for a caller that has only the current item.
void FilterDialog::slotFilterChanged(QListWidgetItem *current)
{
    m_pContainer->slotSetFilter(m_pFilterList->row(current));
}

void FilterDialog::slotFilterChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    Q_UNUSED(previous)
    m_pContainer->slotSetFilter(m_pFilterList->row(current));
}

void FilterDialog::slotSetProgress(int value)
{
    // Stop is usable only while a scan is under way: for example 25, 50 or 75 enable it, while 0
    // and 100 disable it.
    m_pStopButton->setEnabled(value >= 1 && value <= 99);
    m_pProgress->setValue(value);
}

} // namespace QVBexorBrowser
