// The framed web area and the page whose plug-ins are widgets, on local
// pages.

#include "app/web/WebArea.h"
#include "app/web/WebPage.h"

#include "WebFixtureServer.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>

using QVWeb::WebArea;
using QVWeb::WebPage;

namespace {

QString fixtureUrl(const QString &name)
{
    // The fixture path under the source tree becomes a file URL string, used both as text to load
    // and as the expected address.
    return QUrl::fromLocalFile(TestSupport::sourcePath("tests/app/fixtures/web/" + name)).toString();
}

} // namespace

class TestWebArea : public QObject
{
    Q_OBJECT

private slots:
    void slotLoad_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("loaded");
        // Text without a scheme is expected to load over http; PORT stands for the fixture
        // server's port and is replaced in slotLoad.
        QTest::newRow("host name alone") << "127.0.0.1:PORT/page.html" << "http://127.0.0.1:PORT/page.html";
        QTest::newRow("http address") << "http://127.0.0.1:PORT/page.html" << "http://127.0.0.1:PORT/page.html";
        QTest::newRow("file address") << fixtureUrl("page.html") << fixtureUrl("page.html");
    }

    void slotLoad()
    {
        QFETCH(QString, text);
        QFETCH(QString, loaded);
        WebFixtureServer server;
        server.setPage("/page.html", TestSupport::readFile(TestSupport::sourcePath("tests/app/fixtures/web/page.html")));
        // The port is read from the server's base address, so the rows need no fixed port.
        const QString port = QString::number(QUrl(server.baseUrl()).port());

        WebArea area;
        QSignalSpy finished(area.view(), &QWebView::loadFinished);
        // QString::replace changes text in place, so the same string is loaded that the row named.
        area.slotLoad(text.replace("PORT", port));
        QVERIFY(finished.wait(5000));
        // The first argument of loadFinished is the success flag, which must be true.
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(area.view()->url().toString(), loaded.replace("PORT", port));
        QCOMPARE(area.toPlainText(), QString("Quotes today"));
        QVERIFY(area.toHtml().contains("<b>today</b>"));
    }

    void emptyTextLoadsNothing()
    {
        WebArea area;
        QSignalSpy started(area.view(), &QWebView::loadStarted);
        // An empty text must start no load at all: no loadStarted within 100 ms and the view's
        // address stays empty.
        area.slotLoad(QString());
        QTest::qWait(100);
        QCOMPARE(started.count(), 0);
        QCOMPARE(area.view()->url(), QUrl());
    }

    void createPlugin_data()
    {
        QTest::addColumn<QString>("classid");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("built");
        QTest::addColumn<QSize>("minimum");

        const QStringList none;
        // names and values are parallel lists read pair by pair; width and height set the widget's
        // minimum size.
        QTest::newRow("button with size") << "QPushButton" << QStringList{"classid", "width", "height"}
                                          << QStringList{"QPushButton", "200", "30"} << "QPushButton" << QSize(200, 30);
        QTest::newRow("label without size") << "QLabel" << none << none << "QLabel" << QSize(0, 0);
        // A width that is no number and a height with no value both leave the minimum size at 0 by
        // 0.
        QTest::newRow("width no number, height missing value")
            << "QLineEdit" << QStringList{"width", "height"} << QStringList{"wide"} << "QLineEdit" << QSize(0, 0);
        QTest::newRow("first width counts") << "QSpinBox" << QStringList{"width", "width"} << QStringList{"40", "90"}
                                            << "QSpinBox" << QSize(40, 0);
        // An empty built column means createPlugin must return null; dialogs and web views are
        // refused although they are widgets, and class names must match case exactly.
        QTest::newRow("dialog is not on the list") << "QDialog" << none << none << QString() << QSize();
        QTest::newRow("web view is not on the list") << "QWebView" << none << none << QString() << QSize();
        QTest::newRow("unknown class") << "NoSuchWidget" << none << none << QString() << QSize();
        QTest::newRow("names are exact") << "qpushbutton" << none << none << QString() << QSize();
    }

    void createPlugin()
    {
        QFETCH(QString, classid);
        QFETCH(QStringList, names);
        QFETCH(QStringList, values);
        QFETCH(QString, built);
        QFETCH(QSize, minimum);

        auto *page = new WebPage;
        WebArea area(nullptr, page);
        // The area's view must use the page it was given, so plug-ins that page creates can be
        // parented to that view.
        QCOMPARE(area.view()->page(), page);
        QObject *plugin = page->createPlugin(classid, QUrl(), names, values);
        if (built.isEmpty()) {
            QCOMPARE(plugin, nullptr);
            return;
        }
        auto *widget = qobject_cast<QWidget *>(plugin);
        QVERIFY(widget);
        QCOMPARE(widget->metaObject()->className(), qPrintable(built));
        // Parenting to the view lets findChildren on the view find the plug-in widgets in
        // pluginsOnAPage.
        QCOMPARE(widget->parentWidget(), area.view());
        QCOMPARE(widget->minimumSize(), minimum);
    }

    // A page's plug-in objects become widgets in the view, except those
    // naming a class off the allow-list.
    void pluginsOnAPage()
    {
        auto *page = new WebPage;
        // QtWebKit only asks the page for plug-ins when PluginsEnabled is set, so without it no
        // object on the page would become a widget.
        page->settings()->setAttribute(QWebSettings::PluginsEnabled, true);
        WebArea area(nullptr, page);
        area.resize(600, 400);
        area.show();
        QSignalSpy finished(area.view(), &QWebView::loadFinished);
        area.slotLoad(fixtureUrl("plugins.html"));
        QVERIFY(finished.wait(5000));
        // QTRY_COMPARE polls, since plug-in widgets may be created after loadFinished has been
        // emitted.
        QTRY_COMPARE(area.view()->findChildren<QPushButton *>().size(), 1);
        QCOMPARE(area.view()->findChildren<QPushButton *>().first()->minimumSize(), QSize(200, 30));
        QCOMPARE(area.view()->findChildren<QLabel *>().size(), 1);
        QCOMPARE(area.view()->findChildren<QDialog *>().size(), 0);
        QCOMPARE(area.view()->findChildren<QWebView *>().size(), 0);
        QVERIFY(area.toPlainText().contains("After the plug-ins"));
    }

    void pageWithoutAViewGetsNoWidget()
    {
        WebPage page;
        // A page with no view gets no widget, even for a class on the allow-list.
        QCOMPARE(page.createPlugin("QPushButton", QUrl(), {}, {}), nullptr);
    }
};

ORVANTA_GUI_TEST_MAIN(TestWebArea)
#include "tst_webarea.moc"
