/*
 * Builds a frameless top-level dialog whose first row is a title bar drawn by TitleLabel. That bar
 * holds the close, maximize and minimize buttons and an optional icon, and dragging it moves the
 * whole window. TitleLabel also owns a separate tool-tip window, the decoration, which it
 * re-places over the bar after each drag and repaint and shows or hides along with the bar.
 * TopWidget::exec() runs its own QEventLoop, which accept() and reject() end with 1 or 0, unless a
 * ModalAnswers answer for the window title replaces the whole run.
 */
#include "widgets/TopWidget.h"

#include "widgets/App.h"
#include "widgets/Common.h"
#include "widgets/ModalAnswers.h"

#include <QAction>
#include <QBitmap>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

namespace QVWidgets {

TitleLabel::TitleLabel(QWidget *parent)
    : QLabel(parent)
{
}

// The decoration has no parent, so nothing else deletes it: the bar owns it for its whole life.
TitleLabel::~TitleLabel()
{
    delete m_pDecoration;
}

void TitleLabel::setDecoration(QWidget *widget, const QPoint &offset)
{
    // Passing the current decoration again keeps it alive and only changes the offset; any other
    // widget, or nullptr, deletes the old one.
    if (m_pDecoration != widget)
        delete m_pDecoration;
    m_pDecoration = widget;
    m_ptOffset = offset;
    // As a Qt::ToolTip window the decoration floats above other windows and is placed in global
    // coordinates rather than inside the bar.
    if (m_pDecoration)
        m_pDecoration->setWindowFlags(Qt::ToolTip);
}

QWidget *TitleLabel::decoration() const
{
    return m_pDecoration;
}

void TitleLabel::mousePressEvent(QMouseEvent *event)
{
    // Stored in bar coordinates so that a drag keeps this point under the cursor: a press at (40,
    // 10) with the cursor later at global (300, 200) puts the window's top-left at (260, 190).
    m_ptPress = event->pos();
    QLabel::mousePressEvent(event);
}

void TitleLabel::mouseMoveEvent(QMouseEvent *event)
{
    // Move events arrive only while a button is held: any button drags.
    if (QWidget *window = parentWidget())
        window->move(event->globalPos() - m_ptPress);
    // The decoration is a separate window, so it must be moved by hand to follow the bar; a bar at
    // global (100, 50) with offset (10, -8) puts it at (110, 42).
    if (m_pDecoration)
        m_pDecoration->move(mapToGlobal(m_ptOffset));
    QLabel::mouseMoveEvent(event);
}

void TitleLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // Re-placed on every repaint as well, so it also follows moves and resizes that did not come
    // from a drag, such as maximizing.
    if (m_pDecoration)
        m_pDecoration->move(mapToGlobal(m_ptOffset));
}

void TitleLabel::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    // Being a separate window, the decoration is not shown or hidden with the bar by Qt; this
    // handler and hideEvent do it.
    if (m_pDecoration)
        m_pDecoration->show();
}

void TitleLabel::hideEvent(QHideEvent *event)
{
    QLabel::hideEvent(event);
    if (m_pDecoration)
        m_pDecoration->hide();
}

IconLabel::IconLabel(QWidget *parent)
    : QLabel(parent)
{
}

void IconLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
}

TopWidget::TopWidget(bool inner, QWidget *parent)
    : QFrame(parent)
{
    // No system frame is drawn, so the title bar built below is the only way to move or close the
    // window.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    // Created without parents; the title row layout below reparents them into the bar.
    m_pClose = new QPushButton;
    m_pMaximize = new QPushButton;
    m_pMinimize = new QPushButton;
    m_pTitle = new TitleLabel;
    m_pIcon = new IconLabel;

    m_pTitle->setAlignment(Qt::AlignCenter);
    m_pIcon->setFixedSize(24, 24);
    m_pIcon->hide();

    Common::extend(m_pClose, QStringLiteral("TopWidgetClose"), tr("Close"));
    Common::extend(m_pMaximize, QStringLiteral("TopWidgetMaximize"), tr("Maximize"));
    Common::extend(m_pMinimize, QStringLiteral("TopWidgetMinimize"), tr("Minimize"));
    for (QPushButton *button : {m_pClose, m_pMaximize, m_pMinimize}) {
        button->setFixedSize(24, 24);
        button->setFlat(true);
    }
    connect(m_pClose, &QPushButton::clicked, this, &TopWidget::reject);
    connect(m_pMaximize, &QPushButton::clicked, this, &TopWidget::showMaximized);
    connect(m_pMinimize, &QPushButton::clicked, this, &TopWidget::showMinimized);

    Common::extend(m_pTitle, QStringLiteral("TopWidgetTitle"), tr("Title"));
    m_pTitle->setFixedHeight(28);
    m_pTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // The layout is set on the title label itself, so the buttons and the icon lie inside the bar,
    // over its text.
    auto *titleRow = new QHBoxLayout(m_pTitle);
    titleRow->setContentsMargins(1, 1, 1, 1);
    titleRow->setSpacing(1);
    // With App::isAppStore() the buttons sit at the left and the icon is centred between two
    // stretches; otherwise the icon is at the left and the buttons at the right, close last.
    if (App::isAppStore()) {
        titleRow->addWidget(m_pClose);
        titleRow->addWidget(m_pMaximize);
        titleRow->addWidget(m_pMinimize);
        titleRow->addStretch(1);
        titleRow->addWidget(m_pIcon);
        titleRow->addStretch(1);
    } else {
        titleRow->addWidget(m_pIcon);
        titleRow->addStretch(1);
        titleRow->addWidget(m_pMinimize);
        titleRow->addWidget(m_pMaximize);
        titleRow->addWidget(m_pClose);
    }

    m_pLayout = new QVBoxLayout;
    // With inner, the frame layout holds the bar and a "TopOverWidget" whose layout is m_pLayout,
    // so content added to topLayout() stays out of the bar's row; otherwise m_pLayout is the
    // frame's own layout with the bar as its first item.
    if (inner) {
        auto *over = new QWidget;
        over->setObjectName(QStringLiteral("TopOverWidget"));
        m_pLayout->setContentsMargins(0, 0, 0, 0);
        m_pLayout->setSpacing(0);
        over->setLayout(m_pLayout);
        auto *frameLayout = new QVBoxLayout(this);
        frameLayout->setContentsMargins(0, 0, 0, 0);
        frameLayout->setSpacing(0);
        frameLayout->addWidget(m_pTitle);
        frameLayout->addWidget(over);
    } else {
        m_pLayout->setContentsMargins(1, 1, 1, 1);
        m_pLayout->setSpacing(1);
        setLayout(m_pLayout);
        m_pLayout->addWidget(m_pTitle);
    }
}

TopWidget::~TopWidget() = default;

QVBoxLayout *TopWidget::topLayout() const
{
    return m_pLayout;
}

TitleLabel *TopWidget::titleBar() const
{
    return m_pTitle;
}

void TopWidget::setTitleLabel(const QString &text)
{
    m_pTitle->setText(text);
    setWindowTitle(text);
}

void TopWidget::setTitleHeight(int height)
{
    m_pTitle->setFixedHeight(height);
}

void TopWidget::setIcon(const QPixmap &pixmap)
{
    m_pIcon->setPixmap(pixmap.scaled(24, 24, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    m_pIcon->show();
}

void TopWidget::hideClose() { m_pClose->hide(); }
void TopWidget::hideMaximize() { m_pMaximize->hide(); }
void TopWidget::hideMinimize() { m_pMinimize->hide(); }
void TopWidget::showClose() { m_pClose->show(); }
void TopWidget::showMaximize() { m_pMaximize->show(); }
void TopWidget::showMinimize() { m_pMinimize->show(); }

void TopWidget::setDecoration(QWidget *widget, const QPoint &offset)
{
    m_pTitle->setDecoration(widget, offset);
}

void TopWidget::setDecoration(QMovie *movie, const QPoint &offset)
{
    // The label is parentless; setDecoration hands it to the bar, which deletes it when it is
    // replaced or when the bar is destroyed.
    auto *label = new QLabel;
    label->setMovie(movie);
    m_pTitle->setDecoration(label, offset);
    // Started before the frame is read, so currentPixmap() holds a frame whose size and mask shape
    // the label; later frames are clipped to that first mask.
    movie->start();
    const QPixmap frame = movie->currentPixmap();
    label->setFixedSize(frame.size());
    label->setAutoFillBackground(false);
    label->setMask(frame.mask());
}

void TopWidget::setDecoration(const QPixmap &pixmap, const QPoint &offset)
{
    auto *label = new QLabel;
    label->setPixmap(pixmap);
    m_pTitle->setDecoration(label, offset);
    label->setFixedSize(pixmap.size());
    label->setAutoFillBackground(false);
    // The mask cuts the pixmap's transparent pixels out of the window, so only the picture's shape
    // floats over the bar.
    label->setMask(pixmap.mask());
}

int TopWidget::exec()
{
    QVariant answer;
    // When ModalAnswers has an answer for the window title, that answer is returned as the result
    // and the window never shows.
    if (ModalAnswers::take(windowTitle(), &answer))
        return answer.toInt();

    // Set before show() so the window is modal from the moment it appears.
    setAttribute(Qt::WA_ShowModal);
    show();
    // The Escape action is made only on the first exec() and kept, so later runs do not add a
    // second shortcut.
    if (!m_pEscape) {
        m_pEscape = new QAction(this);
        m_pEscape->setShortcut(Qt::Key_Escape);
        connect(m_pEscape, &QAction::triggered, this, &TopWidget::reject);
        addAction(m_pEscape);
    }
    // Blocks here, still handling events, until accept() or reject() exits the loop with 1 or 0.
    const int result = m_loop.exec(QEventLoop::DialogExec);
    hide();
    return result;
}

void TopWidget::accept()
{
    m_loop.exit(1);
}

void TopWidget::reject()
{
    if (m_loop.isRunning())
        m_loop.exit(0);
    else
        hide();
}

} // namespace QVWidgets
