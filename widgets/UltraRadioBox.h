// QVWidgets::UltraRadioBox: an exclusive choice among a few buttons in the
// room of one button.
//
// The box shows a picture of the current choice with a small drop-down sign;
// a press pops up a column (UltraRadioBoxPopup, a tool-tip window below the
// box) with every other choice beside a text button that names it. Picking
// one makes it current and closes the column. The column's opacity follows
// the user's transparency setting for popups at every press.
#pragma once

#include <QMap>
#include <QPixmap>
#include <QWidget>

class QAbstractButton;
class QPushButton;
class QVBoxLayout;

namespace QVWidgets {

class UltraRadioBoxPopup : public QWidget
{
    Q_OBJECT

public:
    UltraRadioBoxPopup(QWidget *parent, Qt::WindowFlags flags);
    bool isInAction() const { return m_bInAction; }

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_bInAction = false;
};

class UltraRadioBox : public QWidget
{
    Q_OBJECT

public:
    explicit UltraRadioBox(QWidget *parent = nullptr);

    // The button becomes a child of the popup; its text button is made here.
    void addButton(QAbstractButton *button, const QString &text);
    // Makes a button given to addButton current; emits nothing.
    void setCurrentButton(QAbstractButton *button);
    QAbstractButton *currentButton() const { return m_pCurrentButton; }
    void setVisibleButton(QAbstractButton *button, bool visible);
    void setOpacity(const float &opacity);
    void hidePopup();

    UltraRadioBoxPopup *popup() const { return m_pPopup; }
    QPushButton *textButton(QAbstractButton *button) const;

public slots:
    void slotButtonClicked();
    void slotFocusChanged(QWidget *old, QWidget *now);

signals:
    void buttonClicked();
    void actionPerformed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_pColumn = nullptr;
    UltraRadioBoxPopup *m_pPopup = nullptr;
    QPixmap m_pixShown;
    QMap<QAbstractButton *, QPushButton *> m_mapTextButtons;
    QAbstractButton *m_pCurrentButton = nullptr;
    QPixmap m_pixNormal;
    QPixmap m_pixHover;
};

} // namespace QVWidgets
