#include "widgets/BusyIndicators.h"

#include "widgets/Resources.h"

#include <QHBoxLayout>
#include <QMovie>
#include <QTimer>
#include <QVBoxLayout>

namespace QVWidgets {

namespace {
const char loadingAnimation[] = ":/pix/loading.gif";
}

UpdateIndicationDialog::UpdateIndicationDialog(QWidget *parent)
    : QDialog(parent)
    , m_pTimer(std::make_unique<QTimer>())
{
    Resources::init();
    m_pTimer->setInterval(10000);
    connect(m_pTimer.get(), &QTimer::timeout, this, &UpdateIndicationDialog::slotTimeOut);

    setMinimumHeight(70);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowOpacity(0.9);

    m_pAnimation = new QLabel;
    m_pText = new QLabel;
    m_pMovie = new QMovie(QLatin1String(loadingAnimation), QByteArray(), this);
    m_pMovie->setSpeed(300);
    m_pAnimation->setMovie(m_pMovie);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);
    layout->addWidget(m_pAnimation);
    layout->addWidget(m_pText);
}

UpdateIndicationDialog::~UpdateIndicationDialog() = default;

void UpdateIndicationDialog::setText(const QString &text)
{
    m_pText->setText(text);
}

QString UpdateIndicationDialog::text() const
{
    return m_pText->text();
}

void UpdateIndicationDialog::setTimeLimit(int milliseconds)
{
    m_pTimer->setInterval(milliseconds);
}

int UpdateIndicationDialog::timeLimit() const
{
    return m_pTimer->interval();
}

void UpdateIndicationDialog::slotTimeOut()
{
    accept();
}

void UpdateIndicationDialog::showEvent(QShowEvent *event)
{
    m_pMovie->start();
    m_pAnimation->setFixedSize(m_pMovie->currentPixmap().size());
    QDialog::showEvent(event);
    // The limit counts from each showing.
    m_pTimer->start();
}

void UpdateIndicationDialog::hideEvent(QHideEvent *event)
{
    m_pMovie->stop();
    m_pTimer->stop();
    QDialog::hideEvent(event);
}

WaitLabel::WaitLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    Resources::init();
    // The label lies over the window the user goes on working in while it
    // waits: neither its showing nor a click on it takes the keyboard from
    // that window, whose typing and shortcuts (Quit's Ctrl+Q) still answer.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                   | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWindowOpacity(0.5);
    setText(text);
    // The width a new widget starts with; the text never widens the label.
    setFixedSize(width(), 300);

    m_pAnimation = new QLabel;
    auto *movie = new QMovie(QLatin1String(loadingAnimation), QByteArray(), m_pAnimation);
    m_pAnimation->setMovie(movie);
    movie->start();
    m_pAnimation->setFixedSize(movie->currentPixmap().size() + QSize(5, 5));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);
    layout->addWidget(m_pAnimation);
}

QLabel *WaitLabel::animation() const
{
    return m_pAnimation;
}

} // namespace QVWidgets
