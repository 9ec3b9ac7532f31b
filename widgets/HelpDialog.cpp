/*
 * Plays a set of picture slides inside a modal dialog. Each checkable numbered button in an
 * exclusive group is mapped to a slide path. Checking a button, by hand or through the 4-second
 * timer's advance, sends that path through the signal mapper to the display, which repaints. The
 * dialog starts the show when it is shown and stops it when it is hidden, and a user's click on a
 * slide button stops the timer. exec can be answered from ModalAnswers without showing anything,
 * and "Never show on start" stores a flag that isShowOnStartAvailable reads back.
 */
#include "widgets/HelpDialog.h"

#include "widgets/Common.h"
#include "widgets/LayoutTools.h"
#include "widgets/ModalAnswers.h"

#include "VTools/SettingsStore.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSignalMapper>
#include <QTimer>
#include <QVBoxLayout>

namespace QVWidgets {

namespace {

// Settings key of the stored "never show" flag: slotNeverShowItAgain writes it and
// isShowOnStartAvailable reads it.
const char neverShowKey[] = "NeverShowItAgain";

// Slide buttons of every view area in the process are numbered on from one
// counter, so the first button ever made reads 1.
int slideCounter = 0;

} // namespace

HelpDisplay::HelpDisplay(QWidget *parent)
    : QFrame(parent)
{
}

void HelpDisplay::setSlide(const QString &path)
{
    // Only the path is kept; the picture is loaded in paintEvent, and update() schedules that
    // repaint.
    m_strSlide = path;
    update();
}

QRectF HelpDisplay::targetRect(const QSize &pictureSize, const QSize &area)
{
    // The area is doubled, the picture is fitted inside it keeping its aspect, then the fit is
    // halved and centred with truncating division. Example: picture 1000x500 in area 400x300 gives
    // 800x600, fitted 800x400, half 400x200, so the rect is (0, 50, 400, 200).
    const QSize fitted = pictureSize.scaled(area * 2, Qt::KeepAspectRatio);
    const int halfWidth = fitted.width() / 2;
    const int halfHeight = fitted.height() / 2;
    return QRectF(qAbs(area.width() - halfWidth) / 2, qAbs(area.height() - halfHeight) / 2,
                  halfWidth, halfHeight);
}

void HelpDisplay::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_strSlide.isEmpty())
        return;
    QPainter painter(this);
    // The black fill shows as bars wherever the fitted slide does not cover the widget.
    painter.fillRect(QRect(0, 0, width(), height()), Qt::black);
    // Loaded and scaled on every paint: slides are few and shown one at a time.
    const QPixmap picture(m_strSlide);
    // A path that cannot be loaded leaves the area black.
    if (picture.isNull())
        return;
    // The pixmap is scaled to twice the widget size and drawn into a rect of half that size, so it
    // is painted at double density. targetRect repeats the same fit from the original size, so the
    // target keeps the scaled pixmap's aspect.
    const QPixmap scaled =
        picture.scaled(size() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap(targetRect(picture.size(), size()), scaled, QRectF(scaled.rect()));
}

// The display and the button row are created without a parent; the layouts below adopt them.
HelpViewArea::HelpViewArea(QWidget *parent)
    : QFrame(parent)
    , m_pTimer(new QTimer(this))
    , m_pDisplay(new HelpDisplay(nullptr))
    , m_pButtonRow(new QHBoxLayout)
    , m_pButtonGroup(new QButtonGroup(this))
    , m_pMapper(new QSignalMapper(this))
{
    setObjectName(QStringLiteral("HelpViewArea"));
    m_pTimer->setInterval(4000);
    connect(m_pTimer, &QTimer::timeout, this, &HelpViewArea::slotShowNextSlide);
    // The mapper emits the path registered for whichever button sent map(), so one slot serves
    // every button.
    connect(m_pMapper, &QSignalMapper::mappedString, this,
            &HelpViewArea::slotShowSlide);
    m_pDisplay->setMinimumSize(400, 300);
    // Exclusive: exactly one slide is checked at a time once any is, and checkedButton() marks the
    // current slide for slotShowNextSlide.
    m_pButtonGroup->setExclusive(true);

    m_pButtonRow->setContentsMargins(0, 0, 0, 0);
    m_pButtonRow->setSpacing(3);
    // Stretches on both sides keep the button row centred under the display.
    auto *centred = new QHBoxLayout;
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addStretch();
    centred->addLayout(m_pButtonRow);
    centred->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(m_pDisplay);
    layout->addLayout(centred);
}

// Makes the button an 18x18 flat checkable button and returns the same pointer, so the call can
// wrap a new.
QPushButton *HelpViewArea::applyItemButtonProperties(QPushButton *button, const QString &objectName)
{
    button->setFlat(true);
    button->setFixedSize(18, 18);
    button->setObjectName(objectName);
    button->setCheckable(true);
    return button;
}

void HelpViewArea::addSlide(const QString &path)
{
    // The counter is shared by every view area in the process. Two dialogs of three slides each
    // number their buttons 1-3 and 4-6, and the tooltip uses the same number.
    auto *button = new QPushButton(QString::number(++slideCounter));
    applyItemButtonProperties(button, QStringLiteral("HelpSlideButton"));
    button->setToolTip(tr("Slide %1").arg(slideCounter));
    m_pButtonGroup->addButton(button);
    m_pButtonRow->addWidget(button);
    // toggled fires on uncheck as well as check, so a switch maps two paths; the display keeps
    // whichever is set last. QOverload picks the argument-less map(), which looks up the sender's
    // mapping.
    connect(button, &QPushButton::toggled, m_pMapper, QOverload<>::of(&QSignalMapper::map));
    // clicked comes only from the user, not from setChecked, so the timer's own advance never
    // stops the show.
    connect(button, &QPushButton::clicked, this, &HelpViewArea::slotStopSlideShow);
    m_pMapper->setMapping(button, path);
}

void HelpViewArea::slotShowSlide(const QString &path)
{
    m_pDisplay->setSlide(path);
}

void HelpViewArea::slotStartSlideShow()
{
    const QList<QAbstractButton *> buttons = m_pButtonGroup->buttons();
    // With nothing checked, the first button is checked, which shows its slide through the mapper.
    // A restart after a hide keeps the slide that was checked.
    if (!m_pButtonGroup->checkedButton() && !buttons.isEmpty())
        buttons.first()->setChecked(true);
    m_pTimer->start();
}

void HelpViewArea::slotStopSlideShow()
{
    m_pTimer->stop();
}

void HelpViewArea::slotShowNextSlide()
{
    const QList<QAbstractButton *> buttons = m_pButtonGroup->buttons();
    if (buttons.isEmpty())
        return;
    // With no checked button indexOf gives -1, so the next index is 0. With 3 buttons and index 2
    // checked, (2+1)%3 wraps to the first.
    const int checked = buttons.indexOf(m_pButtonGroup->checkedButton());
    buttons.at((checked + 1) % buttons.size())->setChecked(true);
}

HelpDialog::HelpDialog(QWidget *parent)
    : QDialog(parent)
    , m_pNeverShowButton(new QPushButton(tr("&Never show on start")))
    , m_pViewArea(new HelpViewArea(nullptr))
{
    // The title is also the key under which exec looks for a queued answer.
    setWindowTitle(QCoreApplication::applicationName() + tr(" Introduction"));
    setObjectName(QStringLiteral("Dialog"));

    auto *close = new QPushButton(tr("&Close"));
    Common::applyPushButtonDetails(close);
    Common::applyPushButtonDetails(m_pNeverShowButton);
    connect(close, &QPushButton::clicked, this, &HelpDialog::slotReject);
    connect(m_pNeverShowButton, &QPushButton::clicked, this, &HelpDialog::slotNeverShowItAgain);

    auto *buttonRow = withMargins(new QHBoxLayout, 0, 5);
    buttonRow->addStretch();
    buttonRow->addWidget(m_pNeverShowButton);
    buttonRow->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(m_pViewArea);
    layout->addLayout(buttonRow);
}

HelpDialog::~HelpDialog() = default;

void HelpDialog::addSlide(const QString &path)
{
    m_pViewArea->addSlide(path);
}

bool HelpDialog::isShowOnStartAvailable()
{
    // A missing key reads as false, so the button stays available until the flag is stored.
    return !VTools::SettingsStore::value(QLatin1String(neverShowKey), false).toBool();
}

int HelpDialog::exec()
{
    QVariant answer;
    // A queued answer replaces showing the dialog. NeverShowAnswer stores the flag and accepts,
    // and any other value rejects. result() then returns the code that accept or reject set.
    if (ModalAnswers::take(windowTitle(), &answer)) {
        if (answer.toInt() == NeverShowAnswer)
            slotNeverShowItAgain();
        else
            slotReject();
        return result();
    }
    return QDialog::exec();
}

void HelpDialog::slotReject()
{
    reject();
}

void HelpDialog::slotNeverShowItAgain()
{
    VTools::SettingsStore::setValue(QLatin1String(neverShowKey), true);
    accept();
}

void HelpDialog::showEvent(QShowEvent *event)
{
    // Checked on every show, so the button disappears once the flag is stored.
    m_pNeverShowButton->setVisible(isShowOnStartAvailable());
    m_pViewArea->slotStartSlideShow();
    QDialog::showEvent(event);
}

void HelpDialog::hideEvent(QHideEvent *event)
{
    // Stopping on hide keeps the timer from advancing slides while the dialog is not visible.
    m_pViewArea->slotStopSlideShow();
    QDialog::hideEvent(event);
}

} // namespace QVWidgets
