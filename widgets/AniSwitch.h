// Three small controls of the widget library.
//
//  CheckButton    a checkable push button that reports switching on and off
//                 as two signals, onClicked() and offClicked(), whatever
//                 changed the state.
//  AniSwitch      an on/off switch whose handle slides between two positions
//                 over 400 ms, driven by a state machine; the checked state is
//                 held by a CheckButton at its left end. Built once by init(),
//                 after the switch has its final size.
//  SearchFilter   a search field with a clear button, an Escape shortcut and a
//                 "Search:" prompt painted while it is empty.
//
// Their looks come from the style sheet through their object names.
#pragma once

#include <QLineEdit>
#include <QPushButton>

class QStateMachine;

namespace QVWidgets {

class CheckButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CheckButton(QWidget *parent = nullptr);

public slots:
    void slotClicked(bool on);

signals:
    void onClicked();
    void offClicked();
};

class AniSwitch : public QWidget
{
    Q_OBJECT

public:
    explicit AniSwitch(QWidget *parent = nullptr);

    // Builds the switch once; later calls do nothing.
    void init(bool withIcon, bool on);
    bool isChecked() const;

    CheckButton *iconButton() const { return m_pIconButton; }
    QPushButton *handle() const { return m_pHandle; }
    QWidget *track() const { return m_pTrack; }

public slots:
    void slotSetOn();
    void slotSetOff();
    void setOn(bool on);

signals:
    void toggled(bool on);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CheckButton *m_pIconButton = nullptr;
    QStateMachine *m_pMachine = nullptr;
    QPushButton *m_pHandle = nullptr;
    QWidget *m_pTrack = nullptr;
    bool m_bBuilt = false;
};

class SearchFilter : public QLineEdit
{
    Q_OBJECT

public:
    explicit SearchFilter(QWidget *parent = nullptr);
    QPushButton *clearButton() const { return m_pClearButton; }

public slots:
    void slotTextChanged(const QString &text);
    void slotClearClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *m_pClearButton = nullptr;
};

} // namespace QVWidgets
