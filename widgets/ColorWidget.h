// QVWidgets::ColorWidget: the program's colour chooser, a small painted
// swatch that drops down a palette of 48 fixed colours when pressed.
//
// Settings pages place one swatch per colour, show the stored colour with
// setColor (which emits nothing) and listen to colorChanged, which fires on
// every pick, also of the colour already shown. The palette,
// ColorWidgetPopup, floats below the swatch as a tool-tip window and hides on
// a pick, on a second press of the swatch, or when the mouse leaves it.
#pragma once

#include <QColor>
#include <QWidget>

class QPushButton;

namespace QVWidgets {

class ColorWidgetPopup : public QWidget
{
    Q_OBJECT

public:
    ColorWidgetPopup(QWidget *parent, Qt::WindowFlags flags);

    // The palette: six rows of eight colours, indexed [row][column].
    static QColor paletteColor(int row, int column);
    static constexpr int Rows = 6;
    static constexpr int Columns = 8;

    QPushButton *createButton(const QColor &colour);
    bool isInAction() const { return m_bInAction; }

public slots:
    void slotColorChanged();

signals:
    void colorChanged(const QColor &colour);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_bInAction = false;
};

class ColorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ColorWidget(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &colour);
    void setOpacity(float opacity);
    ColorWidgetPopup *popup() const { return m_pPopup; }

public slots:
    void slotColorChanged(const QColor &colour);

signals:
    void colorChanged(const QColor &colour);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ColorWidgetPopup *m_pPopup = nullptr;
    QColor m_color;
};

} // namespace QVWidgets
