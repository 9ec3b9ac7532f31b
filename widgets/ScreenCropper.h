// Two overlays that work on a frozen picture of the whole screen.
//
// QVWidgets::ScreenCropper shows the picture over the screen, lets the user
// drag a rectangle, cuts that rectangle out at full device resolution (the
// corners are scaled, not the size) and hands it out; slotSave() writes it as
// "ScreenShot_<yyyy-MM-dd_hh-mm-ss>.png" into its save folder, which is set
// from construction on and again on every language change. saved() is
// emitted only when the file was written.
// QVWidgets::ScreenMeasurer shows the picture on a dark background at its own
// pixel size and, while the user drags, writes the rectangle's size in the
// screen's logical points ("%1x%2") into it.
//
// The owner creates either as a top-level widget, connects to its signals and
// calls grabScreen() to start.
#pragma once

#include <QFrame>
#include <QPixmap>

namespace QVWidgets {

class ScreenCropper : public QFrame
{
    Q_OBJECT

public:
    enum ShowModes { FullScreen = 0, Maximized = 1, Normal = 2 };

    explicit ScreenCropper(QWidget *parent = nullptr);

    void setMessage(const QString &text);
    void setShowMode(int mode);
    QPixmap result() const { return m_pixResult; }
    QString defaultMessage() const;
    QString simpleMessage() const;
    void recreatePix2();

    QString saveFolder() const { return m_strFolder; }
    void setSaveFolder(const QString &folder) { m_strFolder = folder; }
    QString lastSavedPath() const { return m_strLastSaved; }
    bool revealsSavedFile() const { return m_bReveal; }
    // Puts a picture in place of the grabbed screen (for owners that have one).
    void setScreenPicture(const QPixmap &picture);
    // The device-pixel rectangle of a selection: each corner multiplied by
    // the scale and truncated, then normalised.
    static QRect deviceRect(const QRect &selection, double scale);
    // The file name a save at `moment` (local time) uses.
    static QString fileName(const QDateTime &moment);

public slots:
    virtual void grabScreen();
    virtual void slotClose();
    void slotSave();

signals:
    void done();
    void done(const QPixmap &picture);
    void saved();
    void closed();
    void escaped();

protected:
    virtual void retranslateUi();

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

    void showByMode();
    void paintMessageBox(QPainter &painter, int pixelSize, double widthDivisor, bool antialias);
    void startCrossCursor();

    QPixmap m_pixScreen;
    bool m_bPressed = false;
    QRect m_rectSelection;
    QString m_strFolder;
    QString m_strLocation;
    QString m_strMessage;
    QPixmap m_pixResult;
    bool m_bReveal = false;
    int m_nShowMode = FullScreen;
    QPixmap m_pixDrawn;
    double m_fMeasureFactor = 1.0;
    QString m_strLastSaved;
};

class ScreenMeasurer : public ScreenCropper
{
    Q_OBJECT

public:
    explicit ScreenMeasurer(QWidget *parent = nullptr);

    // The label of a drag from `first` to `second`: each side plus 1, times
    // `factor`, absolute value, truncated.
    static QString measureText(const QPoint &first, const QPoint &second, double factor);
    // The point size of the label's font for a selection of w by h, given the
    // line height a font of a size would have.
    static int labelPointSize(int width, int height, int (*lineHeight)(int pointSize));

public slots:
    void grabScreen() override;
    void slotClose() override;

signals:
    void done();
    void doQuit();

protected:
    void retranslateUi() override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
};

} // namespace QVWidgets
