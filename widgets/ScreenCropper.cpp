/*
 * Shows a grabbed picture of the screen over the whole window and lets the user drag a rectangle
 * across it. grabScreen takes the picture, shows the overlay by m_nShowMode and sets a cross
 * cursor; press, move and release build m_rectSelection, and on release the selection is scaled,
 * cut from the screen picture into m_pixResult, the overlay closes and done is emitted. slotSave
 * writes that result as a PNG into the folder retranslateUi chose. ScreenMeasurer reuses the
 * overlay to label the selection with its size, has no save folder, and its release only ends the
 * drag. Both share the application's override cursor through the two helpers below.
 */
#include "widgets/ScreenCropper.h"

#include "widgets/App.h"
#include "widgets/Common.h"
#include "widgets/Fonts.h"
#include "widgets/VStandardPaths.h"
#include "widgets/platform/Os.h"

#include "VTools/Clock.h"
#include "VTools/WholeFile.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace QVWidgets {

namespace {

// The label's font: its size counts pixels, as the selection does.
QFont labelFont(int size)
{
    return Fonts::font(QStringLiteral("Times"), size, QFont::Bold);
}

int fontLineHeight(int size)
{
    return QFontMetrics(labelFont(size)).height();
}

// One override cursor at a time: a shape change replaces the cursor on top
// instead of stacking a new one, so closing restores the arrow in one step.
void setOverrideShape(Qt::CursorShape shape)
{
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(shape);
    else
        QApplication::setOverrideCursor(shape);
}

// Pops every override cursor, including any pushed elsewhere, so the arrow returns however many
// were stacked.
void clearOverrideCursors()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace

ScreenCropper::ScreenCropper(QWidget *parent)
    : QFrame(parent)
{
    auto *close = new QAction(QStringLiteral("Close"), this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(close);
    // Connected before escaped, so the overlay has already closed when escaped is emitted.
    connect(close, &QAction::triggered, this, [this] { slotClose(); });
    connect(close, &QAction::triggered, this, &ScreenCropper::escaped);
    // The save folder is known from the start, not only after the first
    // language change.
    retranslateUi();
}

void ScreenCropper::setMessage(const QString &text)
{
    m_strMessage = text;
}

void ScreenCropper::setShowMode(int mode)
{
    m_nShowMode = mode;
}

QString ScreenCropper::defaultMessage() const
{
    // Uses m_strLocation, which stays empty until retranslateUi has run.
    return tr("Select the area you want to crop.\n") + tr("The image file will be saved ") + m_strLocation +
           QLatin1Char('\n') + tr("Hold [ALT] to go, after screenshot is done, to its location\n") +
           tr("Press [ESC] to cancel this operation");
}

QString ScreenCropper::simpleMessage() const
{
    return tr("Select the area you want to crop. \n") + tr("(to cancel this operation press ESC button)");
}

void ScreenCropper::recreatePix2()
{
    m_pixDrawn = m_pixScreen;
}

void ScreenCropper::setScreenPicture(const QPixmap &picture)
{
    m_pixScreen = picture;
    recreatePix2();
    update();
}

QRect ScreenCropper::deviceRect(const QRect &selection, double scale)
{
    // Each corner is multiplied by the scale and truncated toward zero, then the rectangle is
    // normalized so a drag up and to the left still gives a positive size. For example, a
    // selection from (10,20) to (5,8) at scale 2 gives corners (20,40) and (10,16), normalized to
    // left 10, top 16, right 20, bottom 40.
    const auto scaled = [scale](int value) { return static_cast<int>(value * scale); };
    QRect device;
    device.setCoords(scaled(selection.left()), scaled(selection.top()), scaled(selection.right()),
                     scaled(selection.bottom()));
    return device.normalized();
}

QString ScreenCropper::fileName(const QDateTime &moment)
{
    // The name is the local time to the second, so two saves within one second get the same name.
    return QStringLiteral("ScreenShot_") + moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) +
           QStringLiteral(".png");
}

void ScreenCropper::retranslateUi()
{
    // App Store builds always save into the pictures directory and skip the desktop check.
    if (App::isAppStore()) {
        m_strFolder = App::picturesDirectory();
        m_strLocation = QStringLiteral("in ~/Pictures/") + QCoreApplication::applicationName();
        return;
    }
    // The desktop when there is one; many Linux sessions have no desktop
    // folder, and a save there would fail, so the home folder takes its place.
    const QString desktop = VTools::VStandardPaths::standardLocation(0).value(0);
    // value(0) yields an empty string when no location is listed, so the empty check also covers
    // that case.
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir()) {
        m_strFolder = desktop;
        m_strLocation = tr("on Desktop");
    } else {
        m_strFolder = VTools::VStandardPaths::standardLocation(8).value(0);
        m_strLocation = tr("in Home Location");
    }
}

void ScreenCropper::showByMode()
{
    if (m_nShowMode == FullScreen)
        showFullScreen();
    else if (m_nShowMode == Maximized)
        showMaximized();
    else
        show();
}

void ScreenCropper::startCrossCursor()
{
    setFocus();
    setCursor(Qt::CrossCursor);
    setOverrideShape(Qt::CrossCursor);
}

void ScreenCropper::grabScreen()
{
    m_bPressed = false;
    // The picture is taken before showByMode, and the pressed flag is cleared so the first paint
    // shows the message rather than an old selection.
    m_pixScreen = Common::grabScreen();
    showByMode();
    raise();
    activateWindow();
    recreatePix2();
    repaint();
    startCrossCursor();
}

void ScreenCropper::slotClose()
{
    // The cross goes; the ordinary arrow is back.
    clearOverrideCursors();
    m_bPressed = false;
    showByMode();
    hide();
    emit closed();
}

void ScreenCropper::slotSave()
{
    // No folder would put the file at the root of the file system.
    if (m_strFolder.isEmpty())
        return;
    const QString path = m_strFolder + QStringLiteral("/") + fileName(VTools::Clock::now());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The PNG is encoded in memory first; a failed encoding returns without a warning, and the
    // folder stays untouched.
    if (!buffer.open(QIODevice::WriteOnly) || !m_pixResult.save(&buffer, "PNG"))
        return;
    QString why;
    if (!VTools::WholeFile::write(path, bytes, &why)) {
        qWarning("The picture could not be saved to %s: %s", qPrintable(path), qPrintable(why));
        return;
    }
    // Only a save that succeeded is recorded and, when reveal has been asked for, shown in its
    // folder.
    m_strLastSaved = path;
    if (m_bReveal)
        Os::openFolderAndSelectFile(path);
    emit saved();
}

void ScreenCropper::paintMessageBox(QPainter &painter, int pixelSize, double widthDivisor, bool antialias)
{
    QFont font = this->font();
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, antialias);
    painter.setPen(QPen(QColor(200, 200, 200), 4, Qt::SolidLine));
    painter.setBrush(QColor(0, 0, 0, 180));
    // The box is inset by width/widthDivisor on each side and by height/2.5 above and below,
    // leaving a fifth of the height. For example, a width of 1920 with divisor 3.7 gives dx 518
    // and a box 884 wide.
    const int dx = static_cast<int>(width() / widthDivisor);
    const int dy = static_cast<int>(height() / 2.5);
    const QRect box = rect().adjusted(dx, dy, -dx, -dy);
    painter.drawRoundedRect(box, 5, 20, Qt::RelativeSize);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                     m_strMessage.isEmpty() ? defaultMessage() : m_strMessage);
}

void ScreenCropper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPen frame(QColor(255, 255, 255, 128), 7, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(frame);
    painter.setBrush(Qt::black);
    // The frame is drawn twice: first with a black fill under the picture, then unfilled on top,
    // so the border lies over the picture.
    painter.drawRect(0, 0, width(), height());
    painter.drawPixmap(QRect(0, 0, width(), height()), m_pixDrawn);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, width(), height());
    if (m_bPressed) {
        painter.setPen(QPen(QColor(210, 210, 210), 1, Qt::SolidLine));
        painter.setBrush(QColor(10, 10, 80, 100));
        painter.drawRect(m_rectSelection);
    } else {
        paintMessageBox(painter, 20, 3.7, true);
    }
}

void ScreenCropper::mousePressEvent(QMouseEvent *event)
{
    // The press point stays the top-left corner; moves change only the bottom-right, so the
    // rectangle may be inverted until deviceRect or normalized() fixes it.
    m_rectSelection = QRect(event->pos(), event->pos());
    m_bPressed = true;
    repaint();
}

void ScreenCropper::mouseMoveEvent(QMouseEvent *event)
{
    m_rectSelection.setBottomRight(event->pos());
    repaint();
}

void ScreenCropper::mouseReleaseEvent(QMouseEvent *event)
{
    // Holding Alt at release asks the next save to reveal its file; nothing here clears the flag
    // again.
    if (event->modifiers() & Qt::AltModifier)
        m_bReveal = true;
    // The selection is scaled by Os::scaleFactor before it cuts the screen picture.
    m_pixResult = m_pixScreen.copy(deviceRect(m_rectSelection, Os::scaleFactor()));
    // The overlay closes and closed is emitted before either done signal; done carrying the
    // picture comes first.
    slotClose();
    emit done(m_pixResult);
    emit done();
}

void ScreenCropper::keyPressEvent(QKeyEvent *event)
{
    // The base handler runs first; Return only marks reveal and does not finish the crop.
    QFrame::keyPressEvent(event);
    if (event->key() == Qt::Key_Return)
        m_bReveal = true;
}

void ScreenCropper::resizeEvent(QResizeEvent *event)
{
    recreatePix2();
    QFrame::resizeEvent(event);
}

void ScreenCropper::closeEvent(QCloseEvent *event)
{
    // The overlay only hides; its owner decides when it goes.
    event->ignore();
    hide();
}

void ScreenCropper::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
}

void ScreenCropper::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}

ScreenMeasurer::ScreenMeasurer(QWidget *parent)
    : ScreenCropper(parent)
{
    // The measurer saves nothing by itself: no folder.
    m_strFolder.clear();
    m_strLocation.clear();
}

QString ScreenMeasurer::measureText(const QPoint &first, const QPoint &second, double factor)
{
    // The +1 counts both end pixels, and factor converts them to the measured unit. For example,
    // (10,10) to (19,14) with factor 2 gives "20x10".
    const int w = static_cast<int>(std::fabs((second.x() - first.x() + 1) * factor));
    const int h = static_cast<int>(std::fabs((second.y() - first.y() + 1) * factor));
    return QStringLiteral("%1x%2").arg(w).arg(h);
}

int ScreenMeasurer::labelPointSize(int width, int height, int (*lineHeight)(int))
{
    // The size starts at width/4.5; if a line of that size is taller than the selection,
    // height/1.5 is used instead and is not checked again. For example, a width of 90 gives 20,
    // and with a line height of 23 over a height of 15 the result is 10.
    const int size = static_cast<int>(width / 4.5);
    if (lineHeight(size) > height)
        return static_cast<int>(height / 1.5);
    return size;
}

void ScreenMeasurer::retranslateUi()
{
}

void ScreenMeasurer::changeEvent(QEvent *event)
{
    // Skips ScreenCropper::changeEvent, so a language change does not run the cropper's
    // retranslateUi and fill the save folder again.
    QWidget::changeEvent(event);
}

void ScreenMeasurer::grabScreen()
{
    m_bPressed = false;
    m_pixScreen = Common::grabScreen();
    recreatePix2();
    // The measurer does not show itself here; done is emitted before the repaint.
    emit done();
    repaint();
    startCrossCursor();
}

void ScreenMeasurer::slotClose()
{
    clearOverrideCursors();
    // showNormal leaves full screen before hiding, and doQuit is emitted in place of closed.
    showNormal();
    hide();
    emit doQuit();
}

void ScreenMeasurer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(71, 71, 71));
    painter.drawRect(0, 0, width(), height());
    // The picture is centred at its own size on a grey ground rather than stretched to the window.
    painter.drawPixmap((width() - m_pixDrawn.width()) / 2, (height() - m_pixDrawn.height()) / 2, m_pixDrawn);
    if (!m_bPressed) {
        paintMessageBox(painter, 24, 3.5, false);
        return;
    }

    const QPen light(QColor(210, 210, 210), 1, Qt::SolidLine);
    const QColor selectionBrush(10, 10, 80, 100);
    painter.setPen(light);
    painter.setBrush(selectionBrush);
    painter.drawRect(m_rectSelection);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const QPoint first = m_rectSelection.topLeft();
    const QPoint second = m_rectSelection.bottomRight();
    const int w = std::abs(second.x() - first.x() + 1);
    const int h = std::abs(second.y() - first.y() + 1);
    // The label's numbers use m_fMeasureFactor over the scale factor, while w and h stay in widget
    // pixels for sizing the label.
    const QString text = measureText(first, second, m_fMeasureFactor / Os::scaleFactor());
    const int pointSize = labelPointSize(w, h, fontLineHeight);
    // The label goes inside only when the size is positive and a line is at least 9 pixels tall;
    // otherwise a fixed size 13 label sits above the drag's start.
    if (pointSize > 0 && fontLineHeight(pointSize) >= 9) {
        painter.setFont(labelFont(pointSize));
        painter.setPen(light);
        painter.drawText(m_rectSelection.normalized(), Qt::AlignHCenter | Qt::AlignVCenter, text);
        return;
    }
    // Too small to hold its label: the size stands above the drag's start.
    const QFont small = labelFont(13);
    const QFontMetrics metrics(small);
    const int textWidth = metrics.horizontalAdvance(text);
    const int textHeight = metrics.height();
    painter.setFont(small);
    painter.setPen(Qt::NoPen);
    painter.setBrush(selectionBrush);
    // The backing box runs from 2 pixels left of the start to 1 past the text, and from the text
    // height plus 3 above the start down to it.
    painter.drawRect(QRect(QPoint(first.x() - 2, first.y() - 3 - textHeight),
                           QPoint(first.x() + textWidth + 1, first.y())));
    painter.setPen(light);
    painter.drawText(QPoint(first.x(), first.y() - 3), text);
}

void ScreenMeasurer::mouseMoveEvent(QMouseEvent *event)
{
    // Without a press, moves draw nothing. A release only clears the flag without repainting, so
    // the selection stays on screen until the next paint.
    if (!m_bPressed)
        return;
    m_rectSelection.setBottomRight(event->pos());
    repaint();
}

void ScreenMeasurer::mouseReleaseEvent(QMouseEvent *)
{
    m_bPressed = false;
}

void ScreenMeasurer::enterEvent(QEvent *event)
{
    // Enter and leave change the shape on top in place, so no cursors pile up while the mouse
    // crosses the overlay.
    setOverrideShape(Qt::CrossCursor);
    QFrame::enterEvent(event);
}

void ScreenMeasurer::leaveEvent(QEvent *event)
{
    setOverrideShape(Qt::ArrowCursor);
    QFrame::leaveEvent(event);
}

} // namespace QVWidgets
