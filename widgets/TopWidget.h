// QVWidgets::TopWidget: the frameless dialog with its own title bar.
//
// A frameless top-level frame whose first row is a title bar (TitleLabel)
// with the title text, an optional icon and flat close, maximize and
// minimize buttons; dragging the bar moves the window. Content goes into
// topLayout(), under the bar. exec() shows the dialog application-modal and
// runs a local event loop until accept() (1) or reject() (0): the close
// button and Escape reject. The look comes from the style sheet through the
// object names "TopWidgetTitle", "TopWidgetClose", "TopWidgetMaximize",
// "TopWidgetMinimize" and "TopOverWidget".
#pragma once

#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QPoint>

class QAction;
class QMovie;
class QPushButton;
class QVBoxLayout;

namespace QVWidgets {

// The title bar: drags its window and carries a floating decoration (a
// parentless Qt::ToolTip window it owns) at a fixed offset over the bar.
class TitleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TitleLabel(QWidget *parent = nullptr);
    ~TitleLabel() override;

    // Replaces (and deletes) the previous decoration; shown with the bar's next show.
    void setDecoration(QWidget *widget, const QPoint &offset);
    QWidget *decoration() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPoint m_ptPress;
    QPoint m_ptOffset;
    QWidget *m_pDecoration = nullptr;
};

class IconLabel : public QLabel
{
    Q_OBJECT

public:
    explicit IconLabel(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

class TopWidget : public QFrame
{
    Q_OBJECT

public:
    // With `inner` the content lies in a widget named "TopOverWidget".
    explicit TopWidget(bool inner = false, QWidget *parent = nullptr);
    ~TopWidget() override;

    QVBoxLayout *topLayout() const;
    void setTitleLabel(const QString &text);
    void setTitleHeight(int height);
    // Shows the icon scaled to 24 by 24 (aspect ratio ignored).
    void setIcon(const QPixmap &pixmap);

    void hideClose();
    void hideMaximize();
    void hideMinimize();
    void showClose();
    void showMaximize();
    void showMinimize();

    void setDecoration(QWidget *widget, const QPoint &offset);
    void setDecoration(QMovie *movie, const QPoint &offset);
    void setDecoration(const QPixmap &pixmap, const QPoint &offset);

    // Runs the dialog modally: 1 after accept(), 0 after reject(). Asks
    // ModalAnswers first (the question is the window title).
    int exec();

    TitleLabel *titleBar() const;

public slots:
    void accept();
    // Ends a running exec() with 0; without one, hides the dialog.
    void reject();

private:
    QVBoxLayout *m_pLayout = nullptr;
    QPushButton *m_pClose = nullptr;
    QPushButton *m_pMaximize = nullptr;
    QPushButton *m_pMinimize = nullptr;
    TitleLabel *m_pTitle = nullptr;
    IconLabel *m_pIcon = nullptr;
    QEventLoop m_loop;
    QAction *m_pEscape = nullptr;
};

} // namespace QVWidgets
