// The framework's buttons that carry no text: under the program's own style
// sheet each shows a picture and explains itself in a tool tip; and the menu
// button writes its word under its picture, not over it. Besides the named
// ones, every text-less button of every window the program opens (the main
// window and whatever its commands open) is found by walking the windows,
// so a button added tomorrow is checked too.
//
// The style sheet and the web pane belong to the shell, so this test of the
// framework's widgets links the shell and styles the application the way
// start-up does.

#include "widgets/App.h"

#include "widgets/AboutDialog.h"
#include "widgets/AniSwitch.h"
#include "widgets/ComboProgress.h"
#include "widgets/HelpDialog.h"
#include "widgets/MenuButton.h"
#include "widgets/ReminderDialog.h"
#include "widgets/SettingsDialog.h"
#include "widgets/TopWidget.h"

#include "chart/CommonData.h"
#include "chart/ViewOperationsPanel.h"

#include "app/MainWidget.h"
#include "app/OV1DropArea.h"
#include "app/Orvanta.h"
#include "app/ShellResources.h"
#include "app/StartUp.h"
#include "app/WebBrowser.h"
#include "app/WebDialog.h"

#include "browser/StorageBrowser.h"
#include "browser/filters/FilterDialog.h"
#include "chart/ChartResources.h"
#include "indicators/IndicatorFactory.h"
#include "scripting/Scripting.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"
#include "support/UrlCatcher.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QHash>
#include <QLabel>
#include <QPainter>

#include <functional>
#include <memory>

using namespace QVWidgets;

using Maker = std::function<QWidget *()>;
Q_DECLARE_METATYPE(Maker)

namespace {

// The share of pixels that differ from the most common colour, in percent.
double percentOffTheCommonColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    int most = 0;
    for (int count : qAsConst(counts))
        most = qMax(most, count);
    const int total = image.width() * image.height();
    return total ? 100.0 * (total - most) / total : 0.0;
}

QWidget *aniSwitch()
{
    auto *sw = new AniSwitch;
    sw->resize(100, 24);
    sw->init(true, false);
    return sw;
}

QWidget *helpDialog()
{
    auto *dialog = new HelpDialog;
    dialog->addSlide(QStringLiteral(":/slides/en/slide01.jpg"));
    dialog->addSlide(QStringLiteral(":/slides/en/slide02.jpg"));
    return dialog;
}

QWidget *searchFilter()
{
    auto *filter = new SearchFilter;
    filter->resize(160, 22);
    filter->setText(QStringLiteral("bank"));
    return filter;
}

QImage rendered(QWidget *widget)
{
    widget->ensurePolished();
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Looks at every window that shows while it lives: each text-less button in
// it, shown or not (a page of a tab, a disabled row), must draw a picture.
// Windows that shows modally are looked at and closed at once.
class WindowWalker : public QObject
{
public:
    QStringList blank;       // "window: button" of every face without a picture
    QStringList walked;      // the windows looked at, by class
    QSet<QString> checked;   // buttons already looked at, by window and name

    void walk(QWidget *window)
    {
        if (m_seen.contains(window))
            return;
        m_seen.insert(window);
        walked << QString::fromLatin1(window->metaObject()->className());
        const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            // A button with a text or an icon carries its own face.
            if (!button->text().trimmed().isEmpty() || !button->icon().isNull())
                continue;
            // The toolkit's own parts (scroll arrows of a tab bar, a
            // spin box's steps) are drawn by the style, not by us.
            if (button->objectName().isEmpty() || button->objectName().startsWith(QLatin1String("qt_")))
                continue;
            if (button->width() < 8 || button->height() < 8)
                button->resize(32, 32);
            const QString key = QString::fromLatin1(window->metaObject()->className()) + QStringLiteral(": ")
                                + button->objectName();
            if (checked.contains(key))
                continue;
            checked.insert(key);
            if (percentOffTheCommonColour(rendered(button)) < 2.0)
                blank << key;
        }
    }

    // Walks and closes every new shown window but `keep`.
    void walkNewWindows(QWidget *keep)
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window == keep || !window->isVisible() || qobject_cast<QMenu *>(window))
                continue;
            walk(window);
            if (auto *dialog = qobject_cast<QDialog *>(window))
                dialog->reject();
            else
                window->close();
        }
    }

    void start(QWidget *keep)
    {
        m_pTimer = new QTimer(this);
        connect(m_pTimer, &QTimer::timeout, this, [this, keep] { walkNewWindows(keep); });
        m_pTimer->start(20);
    }

private:
    QSet<QWidget *> m_seen;
    QTimer *m_pTimer = nullptr;
};

} // namespace

class TestButtonPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Shell::initResources();
        qApp->setStyleSheet(Shell::styleSheet());
        QVERIFY(!qApp->styleSheet().isEmpty());
    }

    // The main window with its panes and docks (the browser, the chart's
    // tool bar, the libraries and their script editors), the browser's
    // filter window and the settings dialog with all its pages: every
    // window that shows is walked (questions are closed unanswered, pages
    // go to a catcher instead of the system browser).
    void everyWindowsTextlessButtonsShowPictures()
    {
        QVBexorView::ChartResources::registerResources();
        QVBexorView::IndicatorFactory::install();
        // The libraries' script editors come through the hook start-up fills.
        QVBexorView::Scripting::install();
        TestSupport::UrlCatcher catcher;
        const QStringList schemes = {"http", "https", "mailto", "file", "ftp"};
        for (const QString &scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");

        auto *main = new MainWidget;
        main->resize(1000, 700);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        // Every page of every tab widget once, so that what a page builds
        // when it first shows (a library and its script editor) is there.
        for (QTabWidget *tabs : main->findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
            }
        WindowWalker walker;
        walker.start(main);

        if (auto *browser = main->findChild<QVBexorBrowser::StorageBrowser *>())
            browser->slotCreateFilter();
        main->mainWindow()->slotSettings();
        QCoreApplication::processEvents();
        walker.walkNewWindows(main);

        // Whatever else the windows built, wherever it lives (a dock's
        // editor, a page not yet placed): every window of every widget.
        walker.walk(main);
        for (QWidget *widget : QApplication::allWidgets())
            if (!qobject_cast<QMenu *>(widget->window()))
                walker.walk(widget->window());
        delete main;
        for (const QString &scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);

        QVERIFY2(walker.walked.contains(QStringLiteral("QVBexorBrowser::FilterDialog")),
                 qPrintable(walker.walked.join(", ")));
        QVERIFY2(walker.walked.contains(QStringLiteral("QVWidgets::SettingsDialog")),
                 qPrintable(walker.walked.join(", ")));
        const QString checked = QStringList(walker.checked.values()).join(QStringLiteral(", "));
        QVERIFY2(walker.checked.size() >= 20, qPrintable(checked));
        for (const char *name : {"ScriptEditorS", "ScriptEditorDV", "StorageBrowserLS", "ComboProgressStop"})
            QVERIFY2(checked.contains(QLatin1String(name)), qPrintable(QStringLiteral("%1 not among %2").arg(QLatin1String(name), checked)));
        QVERIFY2(walker.blank.isEmpty(), qPrintable(QStringLiteral("no picture: ") + walker.blank.join(", ")));
    }

    void everyTextlessButtonShowsAPictureAndATip_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<QString>("name");
        const Maker topWidget = [] { return new TopWidget; };
        const Maker webDialog = [] { return new QVWeb::WebDialog; };
        const Maker tellWidget = [] { return new TellWidget; };
        const Maker about = [] { return new AboutDialog; };
        const Maker settings = [] { return new SettingsDialog; };
        const Maker progress = [] { return new ComboProgress; };
        const Maker emailEdit = [] { return new EmailEdit; };
        const Maker browser = [] { return new QVWeb::WebBrowser; };

        QTest::newRow("title bar") << topWidget << "TopWidgetTitle";
        QTest::newRow("title bar close") << topWidget << "TopWidgetClose";
        QTest::newRow("title bar maximize") << topWidget << "TopWidgetMaximize";
        QTest::newRow("title bar minimize") << topWidget << "TopWidgetMinimize";
        QTest::newRow("web dialog close") << webDialog << "TopWidgetClose";
        QTest::newRow("share on facebook") << tellWidget << "FaceBookShareButton";
        QTest::newRow("share on twitter") << tellWidget << "TwitterShareButton";
        QTest::newRow("share by e-mail") << tellWidget << "EmailShareButton";
        QTest::newRow("about picture") << about << "AboutDialogPixLabel";
        QTest::newRow("save settings") << settings << "StorageBrowserSS";
        QTest::newRow("load settings") << settings << "StorageBrowserLS";
        QTest::newRow("stop progress") << progress << "ComboProgressStop";
        QTest::newRow("clear filter") << Maker(searchFilter) << "SearchFilterDel";
        QTest::newRow("send ecard") << emailEdit << "CardEditButton";
        QTest::newRow("send e-mail") << emailEdit << "EmailEditButton";
        QTest::newRow("switch icon") << Maker(aniSwitch) << "AniSwitchIcon";
        QTest::newRow("switch on area") << Maker(aniSwitch) << "AniSwitchOnArea";
        QTest::newRow("switch off area") << Maker(aniSwitch) << "AniSwitchOffArea";
        QTest::newRow("switch handle") << Maker(aniSwitch) << "AniSwitchHandler";
        QTest::newRow("slide button") << Maker(helpDialog) << "HelpSlideButton";
        QTest::newRow("web back") << browser << "WebBrowserBack";
        QTest::newRow("web forward") << browser << "WebBrowserForward";
        QTest::newRow("web stop") << browser << "WebBrowserStop";
        QTest::newRow("web refresh") << browser << "WebBrowserRefresh";
        QTest::newRow("web zoom in") << browser << "WebBrowserZI";
        QTest::newRow("web zoom out") << browser << "WebBrowserZO";
    }
    void everyTextlessButtonShowsAPictureAndATip()
    {
        QFETCH(Maker, make);
        QFETCH(QString, name);
        const std::unique_ptr<QWidget> owner(make());
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));

        QWidget *widget = owner->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        QVERIFY2(!widget->toolTip().isEmpty(), qPrintable(name + " has no tool tip"));

        // Some appear only in a state (a running progress, a network with a
        // share link); what is checked here is how they look when shown. A
        // caption alone, such as a slide's number, is no picture.
        widget->show();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setText(QString());
        if (auto *label = qobject_cast<QLabel *>(widget))
            label->setText(QString());
        QCoreApplication::sendPostedEvents();
        QVERIFY2(!widget->size().isEmpty(), qPrintable(name + " has no room"));

        QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        const double percent = percentOffTheCommonColour(image);
        QVERIFY2(percent >= 2.0, qPrintable(QStringLiteral("%1 is one flat colour (%2% of it differs)")
                                                .arg(name)
                                                .arg(percent, 0, 'f', 1)));
    }

    // The chart tool bar's faces, in and out of the choosers' popups; a
    // checkable button looks different while checked.
    void chartToolBarButtonsShowPictures_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name :
             {"MenuPanelTemplate", "OperationsPanelD", "OperationsPanelW", "OperationsPanelM", "OperationsPanelQ",
              "OperationsPanelY", "OperationsPanelWS", "OperationsPanelMS", "OperationsPanelQS", "OperationsPanelYS",
              "OperationsPanelNS", "OperationsPanelL", "OperationsPanelC", "OperationsPanelB", "OperationsPanelN",
              "MenuPanelDraw", "MenuPanelRect", "MenuPanelArc", "MenuPanelEllipse", "MenuPanelLine",
              "MenuPanelTriangle", "MenuPanelRay", "OperationsPanelPointer", "OperationsPanelGrid",
              "OperationsPanelCPR", "OperationsPanelWI", "OperationsPanelZI", "OperationsPanelZO", "ScriptEditorEdit"})
            QTest::newRow(name) << QString(name);
    }
    void chartToolBarButtonsShowPictures()
    {
        QFETCH(QString, name);
        QVBexorView::CommonData common;
        QVBexorView::ViewOperationsPanel panel(&common);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto *button = panel.findChild<QAbstractButton *>(name);
        QVERIFY2(button, qPrintable(name));
        auto render = [button] {
            QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            button->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
            return image;
        };
        const bool checkable = button->isCheckable();
        button->setChecked(false);
        const QImage normal = render();
        QVERIFY2(percentOffTheCommonColour(normal) >= 2.0, qPrintable(name + " is one flat colour"));
        if (checkable) {
            button->setChecked(true);
            QVERIFY2(render() != normal, qPrintable(name + " looks the same checked"));
        }
    }

    // Texts whose colour is fixed white in their rich text stand on a field
    // dark enough to read them: the filter window's notice and the migration
    // dialog's heading, whose picture has the drop area's own size, so
    // nothing is scaled up.
    void whiteTextStandsOnADarkField_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::newRow("filter notice") << Maker([]() -> QWidget * {
            auto *dialog = new QVBexorBrowser::FilterDialog(nullptr);
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (label->text().contains(QLatin1String("Important!")))
                    return label;
            return nullptr;
        });
        QTest::newRow("migration heading") << Maker([] { return static_cast<QWidget *>(new OV1DropArea); });
    }
    void whiteTextStandsOnADarkField()
    {
        QFETCH(Maker, make);
        QWidget *widget = make();
        QVERIFY(widget);
        const std::unique_ptr<QWidget> owner(widget->window());
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
        const QImage image = rendered(widget);
        QHash<QRgb, int> counts;
        int white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = QColor::fromRgba(image.pixel(x, y));
                if (c.alpha() < 128)
                    continue;
                ++counts[image.pixel(x, y) | 0xff000000];
                if (c.red() > 230 && c.green() > 230 && c.blue() > 230)
                    ++white;
            }
        // The field: the most common opaque colour, under the text.
        QRgb field = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                field = it.key();
            }
        const double lightness = QColor(field).lightnessF();
        QVERIFY2(most > image.width() * image.height() / 3,
                 qPrintable(QStringLiteral("no field behind the text (%1 of %2 pixels)")
                                .arg(most)
                                .arg(image.width() * image.height())));
        QVERIFY2(lightness < 0.35, qPrintable(QStringLiteral("field %1 is too light (%2)")
                                                  .arg(QColor(field).name())
                                                  .arg(lightness)));
        QVERIFY2(white >= 50, qPrintable(QStringLiteral("%1 white pixels of text").arg(white)));
        if (qobject_cast<OV1DropArea *>(widget))
            QCOMPARE(QImage(QStringLiteral(":/droparea.png")).size(), widget->size());
    }

    // The migration dialog's heading stands inside the dashed frame of its
    // picture (3 pixels wide, 9 pixels in from each edge), on its dark
    // field: no white pixel of it lies on or outside the frame, and none on
    // the edges of the label's text room, where a line too long is cut.
    void migrationHeadingStaysInsideTheFrame()
    {
        OV1DropArea area;
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        const QImage image = rendered(&area);
        const QRect inner = QRect(QPoint(0, 0), area.size()).adjusted(12, 12, -12, -12);
        const QRect room = area.contentsRect();
        int heading = 0;
        QStringList outside;
        QStringList cut;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = QColor::fromRgba(image.pixel(x, y));
                if (c.alpha() < 128 || c.red() <= 230 || c.green() <= 230 || c.blue() <= 230)
                    continue;
                if (y < image.height() / 3)
                    ++heading;
                if (!inner.contains(x, y) && outside.size() < 5)
                    outside << QStringLiteral("%1,%2").arg(x).arg(y);
                if ((x <= room.left() || x >= room.right()) && y < room.top() + room.height() / 3 && cut.size() < 5)
                    cut << QStringLiteral("%1,%2").arg(x).arg(y);
            }
        QVERIFY2(heading >= 50, qPrintable(QStringLiteral("%1 white pixels of heading").arg(heading)));
        QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("text on the frame at ") + outside.join(' ')));
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("text cut at ") + cut.join(' ')));
    }

    // Load and save (of the symbols and of the settings) look different
    // from each other, and each looks different while pressed and while
    // disabled.
    void loadAndSaveShowTheirStates()
    {
        auto face = [](const char *name, int state) {
            QPushButton button;
            button.setObjectName(QLatin1String(name));
            button.setFlat(true);
            button.setFixedSize(32, 32);
            button.setDown(state == 1);
            button.setEnabled(state != 2);
            return rendered(&button);
        };
        for (const char *name : {"StorageBrowserLS", "StorageBrowserSS"}) {
            const QImage normal = face(name, 0);
            QVERIFY2(percentOffTheCommonColour(normal) >= 2.0, name);
            QVERIFY2(face(name, 1) != normal, qPrintable(QStringLiteral("%1 looks the same pressed").arg(name)));
            QVERIFY2(face(name, 2) != normal, qPrintable(QStringLiteral("%1 looks the same disabled").arg(name)));
            QVERIFY2(face(name, 2) != face(name, 1), name);
        }
        QVERIFY(face("StorageBrowserLS", 0) != face("StorageBrowserSS", 0));
    }

    void menuWordIsWrittenUnderThePicture_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("font");
        QTest::newRow("the panel's 48 by 32") << QSize(48, 32) << "";
        QTest::newRow("taller") << QSize(48, 56) << "";
        QTest::newRow("wider") << QSize(96, 32) << "";
        QTest::newRow("larger word") << QSize(48, 32) << "font-size: 15px;";
    }
    void menuWordIsWrittenUnderThePicture()
    {
        QFETCH(QSize, size);
        QFETCH(QString, font);
        MenuButton button;
        button.setObjectName(QStringLiteral("MenuPanelMenu"));
        button.setFixedSize(size);
        // The word in pure red, over pure green: red and green alone mix to
        // no blue, while every colour of the picture has some. The word sits
        // on the panel, not on the picture, so it takes the text colour the
        // style sheet gives.
        button.setStyleSheet(QStringLiteral("QPushButton#MenuPanelMenu { color: #ff0000; %1 }").arg(font));

        QImage image(button.size(), QImage::Format_ARGB32);
        image.fill(QColor(0, 255, 0));
        button.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        QRect word, picture;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() <= 8 && c.red() >= 64)
                    word |= QRect(x, y, 1, 1);
                else if (c.blue() >= 24)
                    picture |= QRect(x, y, 1, 1);
            }
        QVERIFY2(!word.isEmpty(), "no word written in the button's text colour");
        QVERIFY2(picture.height() >= size.height() / 3, "no picture drawn");
        QVERIFY2(picture.bottom() < word.top(),
                 qPrintable(QStringLiteral("picture rows %1..%2, word rows %3..%4")
                                .arg(picture.top())
                                .arg(picture.bottom())
                                .arg(word.top())
                                .arg(word.bottom())));
        // "Menu" has no descenders: ink on the last row would be a word cut off.
        QVERIFY(word.bottom() < size.height() - 1);
    }
};

ORVANTA_APP_TEST_MAIN(TestButtonPictures)
#include "tst_buttonpictures.moc"
