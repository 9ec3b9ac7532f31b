// QVWidgets::AdvancedLabel: a small painted picture button.
//
// It stretches its background picture over the widget inside the margin,
// writes its caption in bold Courier over the full width from the top edge
// (centred, wrapped at words), and emits clicked() on every press with any
// button. While the pointer is over it, it shows a pointing hand and the
// picture brightened: each colour channel raised by 30 (capped at 255), drawn
// opaque. Setting any of the three values repaints at once.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace QVWidgets {

class AdvancedLabel : public QWidget
{
    Q_OBJECT

public:
    explicit AdvancedLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    void setBackgroundPixmap(const QPixmap &pixmap);
    void setMargin(int margin);

    // The picture as drawn under the pointer: every channel + 30, opaque.
    static QImage brightened(const QImage &image);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_strText = QStringLiteral("");
    QPixmap m_pixBackground;
    int m_nMargin = 0;
    bool m_bHover = false;
};

} // namespace QVWidgets
