/*
 * Builds an animated on/off switch, a check button that reports each toggle as an on or off
 * signal, and a search line edit with a clear button. The switch is assembled by init from its
 * current size: a track with two click areas, a handle that slides across it, and an optional icon
 * button whose checked state is the switch's value. A two-state machine moves the handle with a
 * 400 ms animation on a handle click or on the icon's on/off signals. Each state writes the icon's
 * checked state back, so setOn, area clicks and handle clicks all end in the same state.
 */
#include "widgets/AniSwitch.h"

#include "widgets/Common.h"
#include "widgets/Resources.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSignalTransition>
#include <QState>
#include <QStateMachine>

namespace QVWidgets {

CheckButton::CheckButton(QWidget *parent)
    : QPushButton(parent)
{
    setCheckable(true);
    setChecked(false);
    // Connected to toggled rather than clicked, so setChecked calls also emit onClicked or
    // offClicked and drive the switch's state machine.
    connect(this, &QPushButton::toggled, this, &CheckButton::slotClicked);
}

void CheckButton::slotClicked(bool on)
{
    if (on)
        emit onClicked();
    else
        emit offClicked();
}

AniSwitch::AniSwitch(QWidget *parent)
    : QWidget(parent)
{
}

void AniSwitch::init(bool withIcon, bool on)
{
    // Sizes come from width() and height() at call time, so the widget must be sized before init.
    // Until then isChecked is false and setOn does nothing. Later calls return at once, whatever
    // their arguments.
    if (m_bBuilt)
        return;
    m_bBuilt = true;
    const int w = width();
    const int h = height();

    m_pIconButton = new CheckButton;
    m_pIconButton->setFixedSize(h, h);
    m_pIconButton->setFlat(true);
    Common::extend(m_pIconButton, QStringLiteral("AniSwitchIcon"), tr("Switch on or off"));
    // Forwards every change of the icon's checked state, whether it came from a click, setOn or a
    // state's property assignment.
    connect(m_pIconButton, &CheckButton::toggled, this, &AniSwitch::toggled);

    m_pTrack = new QWidget;
    auto *onArea = new QPushButton;
    auto *offArea = new QPushButton;
    Common::extend(onArea, QStringLiteral("AniSwitchOnArea"), tr("Switch off"));
    Common::extend(offArea, QStringLiteral("AniSwitchOffArea"), tr("Switch on"));
    auto *areas = new QHBoxLayout(m_pTrack);
    areas->setContentsMargins(0, 0, 0, 0);
    areas->setSpacing(0);
    areas->addWidget(onArea);
    areas->addStretch(1);
    areas->addWidget(offArea);
    // A click on the area the handle leaves uncovered moves the switch over.
    connect(onArea, &QPushButton::clicked, this, &AniSwitch::slotSetOff);
    connect(offArea, &QPushButton::clicked, this, &AniSwitch::slotSetOn);

    m_pHandle = new QPushButton(m_pTrack);
    m_pHandle->setAutoFillBackground(true);
    m_pHandle->setFlat(true);
    Common::extend(m_pHandle, QStringLiteral("AniSwitchHandler"), tr("Switch on or off"));
    // Example: a 100×20 switch with icon gives a 20×20 icon, leaving a track about 80 wide, and a
    // 40×20 handle that covers half of it. Without the icon the handle is 50 wide over a track
    // about 100 wide.
    m_pHandle->setFixedSize(withIcon ? w / 2 - h / 2 : w / 2, h);
    m_pHandle->show();
    m_pHandle->raise();
    if (!withIcon)
        m_pIconButton->hide();

    m_pMachine = new QStateMachine(this);
    auto *offState = new QState(m_pMachine);
    auto *onState = new QState(m_pMachine);
    offState->assignProperty(m_pHandle, "pos", QPoint(0, 0));
    offState->assignProperty(m_pIconButton, "checked", false);
    // The on position is one handle width to the right, so the handle covers the right half of the
    // track when on and the left half when off.
    onState->assignProperty(m_pHandle, "pos", QPoint(m_pHandle->width(), 0));
    onState->assignProperty(m_pIconButton, "checked", true);
    m_pMachine->setInitialState(on ? onState : offState);

    auto *toOn = new QPropertyAnimation(m_pHandle, "pos", this);
    toOn->setDuration(400);
    auto *toOff = new QPropertyAnimation(m_pHandle, "pos", this);
    toOff->setDuration(400);
    // Each state reacts only to the signals that lead away from it. An onClicked arriving in
    // onState, for example from that state's own checked assignment, starts no transition.
    offState->addTransition(m_pHandle, &QPushButton::clicked, onState)->addAnimation(toOn);
    offState->addTransition(m_pIconButton, &CheckButton::onClicked, onState)->addAnimation(toOn);
    onState->addTransition(m_pHandle, &QPushButton::clicked, offState)->addAnimation(toOff);
    onState->addTransition(m_pIconButton, &CheckButton::offClicked, offState)->addAnimation(toOff);
    // Once the machine runs, the initial state's assignments set the handle position and the
    // icon's checked state to the requested value.
    m_pMachine->start();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pIconButton);
    layout->addWidget(m_pTrack);
}

bool AniSwitch::isChecked() const
{
    // Reads the icon button even when it is hidden, since the states keep the switch's value in
    // its checked state.
    return m_pIconButton && m_pIconButton->isChecked();
}

// Changing the checked state makes the icon emit onClicked or offClicked, which moves the machine
// with the animation. Setting the present value emits nothing.
void AniSwitch::setOn(bool on)
{
    if (m_pIconButton)
        m_pIconButton->setChecked(on);
}

void AniSwitch::slotSetOn()
{
    setOn(true);
}

void AniSwitch::slotSetOff()
{
    setOn(false);
}

void AniSwitch::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

SearchFilter::SearchFilter(QWidget *parent)
    : QLineEdit(parent)
    , m_pClearButton(new QPushButton)
{
    Resources::init();
    Common::extend(this, QStringLiteral("SearchFilter"), tr("Search Filter"));
    m_pClearButton->hide();
    m_pClearButton->setCursor(Qt::ArrowCursor);
    m_pClearButton->setMouseTracking(true);
    m_pClearButton->setFlat(true);
    m_pClearButton->setFixedSize(16, 16);
    Common::extend(m_pClearButton, QStringLiteral("SearchFilterDel"), tr("Clear"));
    connect(m_pClearButton, &QPushButton::clicked, this, &SearchFilter::slotClearClicked);
    connect(this, &QLineEdit::textChanged, this, &SearchFilter::slotTextChanged);

    // Escape, as a shortcut on this widget, runs the same slot as the clear button.
    auto *escape = new QAction(QStringLiteral("Close"), this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(escape);
    connect(escape, &QAction::triggered, this, &SearchFilter::slotClearClicked);

    // The stretch pushes the clear button to the right edge inside the line edit.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(m_pClearButton);
}

void SearchFilter::slotTextChanged(const QString &text)
{
    // A visible button hides when the text becomes empty; a hidden one is shown on any change.
    if (!m_pClearButton->isHidden() && text.isEmpty())
        m_pClearButton->hide();
    else if (m_pClearButton->isHidden())
        m_pClearButton->show();
}

void SearchFilter::slotClearClicked()
{
    // clear() emits textChanged only when there was text. The explicit hide also covers a visible
    // button over text that was already empty.
    clear();
    m_pClearButton->hide();
}

void SearchFilter::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    // Draws over the base line edit only while it is empty. The "Search:" hint appears when the
    // filter lacks focus, and the magnifier, scaled to a square as tall as the widget at the right
    // edge, appears in any case.
    if (!text().isEmpty())
        return;
    QPainter painter(this);
    if (QApplication::focusWidget() != this) {
        painter.setPen(Qt::white);
        painter.drawText(rect().translated(5, 0), Qt::AlignLeft | Qt::AlignVCenter, tr("Search:"));
    }
    const int h = height();
    // Loaded from the resources at each paint; a picture that cannot be loaded is skipped instead
    // of drawn.
    const QPixmap magnifier(QStringLiteral(":/pix/search.png"));
    if (!magnifier.isNull())
        painter.drawPixmap(width() - h, 0,
                           magnifier.scaled(h, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace QVWidgets
