// The widgets that travel on the running quote board (RunningBoard).
//
// RunningBoardItem is their common base: it passes context menus, drags and
// drops on to the board (it marks them unaccepted), remembers whether a drag
// is over it, and offers slotActualize(), which the board calls each time the
// item enters at the left edge.
//
// QuoteBoardItem shows one symbol, its change in percent with an arrow and a
// caption line from the quotes service; it refreshes them when it enters the
// board (a blocking query in a nested event loop) and keeps what it showed
// when the reply is not usable. A left press on its close box (the top right
// 16 x 16 pixels) hides it and emits removeMe(); any other left press emits
// clicked(symbol).
//
// VelmoraBoardItem shows the maker's logo and opens the maker's home page in
// the user's browser when clicked; it emits neither signal.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;

namespace QVBexorView {

class RunningBoardItem : public QWidget
{
    Q_OBJECT

public:
    explicit RunningBoardItem(QWidget *parent = nullptr);

    bool isDragOver() const { return m_bDragOver; }

signals:
    void removeMe();
    void clicked(QString symbol);

public slots:
    virtual void slotActualize();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // Whether the hover look is due: the pointer is over the item and no
    // drag is.
    bool isHovered() const;

    bool m_bDragOver = false;
};

class VelmoraBoardItem : public RunningBoardItem
{
    Q_OBJECT

public:
    explicit VelmoraBoardItem(QWidget *parent = nullptr);

    // The maker's home page for the interface language `language`: the
    // site's root, followed by "<code>/" for any language but English.
    static QString homePageUrl(const QString &language);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_logo;
};

class QuoteBoardItem : public RunningBoardItem
{
    Q_OBJECT

public:
    QuoteBoardItem(const QString &symbol, QWidget *parent = nullptr);

    QString symbol() const { return m_strSymbol; }
    QString caption() const { return m_strCaption; }
    float change() const { return m_fChange; }

public slots:
    // Asks the quotes service for the symbol's name and change; a reply that
    // is not usable leaves both as they were. Repaints in every case.
    void slotActualize() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    virtual void showCloseButton(QPainter *painter);

private:
    const QString m_strSymbol;
    QString m_strCaption;
    float m_fChange = 0.0f;
    QPixmap m_upArrow;
    QPixmap m_downArrow;
};

} // namespace QVBexorView
