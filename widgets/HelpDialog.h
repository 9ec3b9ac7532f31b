// The introduction slide show: a modal dialog that plays the introduction
// slides one at a time, fitted into a black area, advancing every 4 seconds
// and starting over after the last, with a row of small numbered buttons to
// pick a slide by hand.
//
//  HelpDisplay    the black area that paints one slide.
//  HelpViewArea   the area, the slide buttons and the timer of the show.
//  HelpDialog     the dialog: the view area, "Close" and "Never show on start".
//
// The show runs only while the dialog is visible; a click on a slide button
// stops the automatic advance until the dialog is shown again.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QRectF>

class QButtonGroup;
class QHBoxLayout;
class QPushButton;
class QSignalMapper;
class QTimer;

namespace QVWidgets {

class HelpDisplay : public QFrame
{
    Q_OBJECT

public:
    explicit HelpDisplay(QWidget *parent = nullptr);

    void setSlide(const QString &path);
    QString slide() const { return m_strSlide; }
    // Where a picture of `pictureSize` lands in an area of `area`: fitted at
    // twice the density, centred, the halvings truncated.
    static QRectF targetRect(const QSize &pictureSize, const QSize &area);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_strSlide;
};

class HelpViewArea : public QFrame
{
    Q_OBJECT

public:
    explicit HelpViewArea(QWidget *parent = nullptr);

    void addSlide(const QString &path);
    static QPushButton *applyItemButtonProperties(QPushButton *button, const QString &objectName);

    HelpDisplay *display() const { return m_pDisplay; }
    QButtonGroup *buttonGroup() const { return m_pButtonGroup; }
    QTimer *timer() const { return m_pTimer; }

public slots:
    void slotShowSlide(const QString &path);
    void slotStartSlideShow();
    void slotStopSlideShow();
    void slotShowNextSlide();

private:
    QTimer *m_pTimer = nullptr;
    HelpDisplay *m_pDisplay = nullptr;
    QHBoxLayout *m_pButtonRow = nullptr;
    QButtonGroup *m_pButtonGroup = nullptr;
    QSignalMapper *m_pMapper = nullptr;
};

class HelpDialog : public QDialog
{
    Q_OBJECT

public:
    // The answers a waiting ModalAnswers entry may give.
    enum Answer { CloseAnswer = 0, NeverShowAnswer = 1 };

    explicit HelpDialog(QWidget *parent = nullptr);
    ~HelpDialog() override;

    void addSlide(const QString &path);
    // False once the user chose "Never show on start".
    static bool isShowOnStartAvailable();
    int exec() override;

    HelpViewArea *viewArea() const { return m_pViewArea; }
    QPushButton *neverShowButton() const { return m_pNeverShowButton; }

public slots:
    void slotReject();
    void slotNeverShowItAgain();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPushButton *m_pNeverShowButton = nullptr;
    HelpViewArea *m_pViewArea = nullptr;
};

} // namespace QVWidgets
