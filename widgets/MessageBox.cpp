#include "widgets/MessageBox.h"

#include "widgets/Common.h"
#include "widgets/LayoutTools.h"
#include "widgets/ModalAnswers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace QVWidgets {

MessageBox::MessageBox(Icon iconValue, const QString &title, const QString &text, int buttons,
                       QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MessageBox"));
    setWindowTitle(title);

    m_pText = new QLabel(text);
    m_pIcon = new QLabel;
    const QPixmap picture = icon(iconValue);
    m_pIcon->setPixmap(picture);
    m_pIcon->setFixedSize(picture.size());

    // The row order is fixed, whatever order the caller thinks of.
    struct Entry
    {
        Button button;
        const char *caption;
        void (MessageBox::*slot)();
    };
    const Entry entries[] = {
        {Ok, QT_TR_NOOP("Ok"), &MessageBox::slotOk},
        {Cancel, QT_TR_NOOP("Cancel"), &MessageBox::slotCancel},
        {No, QT_TR_NOOP("No"), &MessageBox::slotNo},
        {Yes, QT_TR_NOOP("Yes"), &MessageBox::slotYes},
        {Abort, QT_TR_NOOP("Abort"), &MessageBox::slotAbort},
        {Retry, QT_TR_NOOP("Retry"), &MessageBox::slotRetry},
        {Ignore, QT_TR_NOOP("Ignore"), &MessageBox::slotIgnore},
        {YesAll, QT_TR_NOOP("YesAll"), &MessageBox::slotYesAll},
        {NoAll, QT_TR_NOOP("NoAll"), &MessageBox::slotNoAll},
    };

    auto *buttonRow = withMargins(new QHBoxLayout, 1, 3);
    buttonRow->addStretch(1);
    for (const Entry &entry : entries) {
        if (!(buttons & entry.button))
            continue;
        auto *button = new QPushButton(tr(entry.caption));
        Common::applyPushButtonDetails(button);
        connect(button, &QPushButton::clicked, this, entry.slot);
        buttonRow->addWidget(button);
    }
    buttonRow->addStretch(1);

    auto *topRow = withMargins(new QHBoxLayout, 1, 1);
    topRow->addWidget(m_pIcon);
    topRow->addWidget(m_pText);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addLayout(topRow);
    layout->addLayout(buttonRow);
}

QPixmap MessageBox::icon(Icon iconValue) const
{
    QStyle::StandardPixmap standard;
    switch (iconValue) {
    case Information: standard = QStyle::SP_MessageBoxInformation; break;
    case Warning: standard = QStyle::SP_MessageBoxWarning; break;
    case Critical: standard = QStyle::SP_MessageBoxCritical; break;
    case Question: standard = QStyle::SP_MessageBoxQuestion; break;
    default: return QPixmap();
    }
    const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    return style()->standardIcon(standard, nullptr, this).pixmap(extent, extent);
}

int MessageBox::exec()
{
    QVariant answer;
    if (ModalAnswers::take(m_pText->text(), &answer))
        return answer.toInt();
    return QDialog::exec();
}

int MessageBox::run(Icon iconValue, QWidget *parent, const QString &title, const QString &text,
                    int buttons)
{
    MessageBox box(iconValue, title, text, buttons, parent);
    return box.exec();
}

int MessageBox::critical(QWidget *parent, const QString &title, const QString &text, int buttons, int)
{
    return run(Critical, parent, title, text, buttons);
}

int MessageBox::information(QWidget *parent, const QString &title, const QString &text, int buttons,
                            int)
{
    return run(Information, parent, title, text, buttons);
}

int MessageBox::question(QWidget *parent, const QString &title, const QString &text, int buttons, int)
{
    return run(Question, parent, title, text, buttons);
}

int MessageBox::warning(QWidget *parent, const QString &title, const QString &text, int buttons, int)
{
    return run(Warning, parent, title, text, buttons);
}

void MessageBox::slotOk() { done(Ok); }
void MessageBox::slotCancel() { done(Cancel); }
void MessageBox::slotYes() { done(Yes); }
void MessageBox::slotNo() { done(No); }
void MessageBox::slotAbort() { done(Abort); }
void MessageBox::slotRetry() { done(Retry); }
void MessageBox::slotIgnore() { done(Ignore); }
void MessageBox::slotYesAll() { done(YesAll); }
void MessageBox::slotNoAll() { done(NoAll); }

} // namespace QVWidgets
