// Busy indicators: two small frameless, stay-on-top windows with the
// loading animation (":/pix/loading.gif").
//
// UpdateIndicationDialog shows a text beside the animation while a symbol is
// brought up to date; its user connects the updater's done signal to
// accept(). It accepts itself at the latest 10 seconds after each show, so a
// stalled update never leaves it open.
//
// WaitLabel is a translucent label with a text and the animation, shown
// while blocking work runs; it has no timer, its user hides or deletes it.
// It never takes the keyboard from the window it lies over.
#pragma once

#include <QDialog>
#include <QLabel>

#include <memory>

class QMovie;
class QTimer;

namespace QVWidgets {

class UpdateIndicationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateIndicationDialog(QWidget *parent = nullptr);
    ~UpdateIndicationDialog() override;

    // Rich text is fine: callers pass HTML headings.
    void setText(const QString &text);
    QString text() const;

    // How long a showing lasts at most (10000 ms).
    void setTimeLimit(int milliseconds);
    int timeLimit() const;

public slots:
    void slotTimeOut();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QLabel *m_pAnimation = nullptr;
    QLabel *m_pText = nullptr;
    QMovie *m_pMovie = nullptr;
    std::unique_ptr<QTimer> m_pTimer;
};

class WaitLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WaitLabel(const QString &text, QWidget *parent = nullptr);

    // The label that plays the animation.
    QLabel *animation() const;

private:
    QLabel *m_pAnimation = nullptr;
};

} // namespace QVWidgets
