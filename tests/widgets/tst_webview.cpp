// The web-view factory, its clones and the translation address.

#include "widgets/App.h"
#include "widgets/WebView.h"

#include "support/TestMain.h"

#include <QUrlQuery>

using QVWidgets::NativeWebView;
using QVWidgets::WebViewCreator;
using QVWidgets::WebViewInterface;

class TestWebView : public QObject
{
    Q_OBJECT

private slots:
    void translationLink_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("plain") << "http://127.0.0.1:8642/news.htm";
        QTest::newRow("own query") << "http://127.0.0.1:8642/q?s=AAPL&f=snl";
        QTest::newRow("blank and hash") << "http://127.0.0.1:8642/a b.htm#top";
    }

    void translationLink()
    {
        QFETCH(QString, page);
        const QString link = WebViewInterface::translationLink(page, "en", "de");
        QVERIFY(link.startsWith("http://127.0.0.1:8642/translate?hl=de&u="));
        const QUrl url(link);
        QVERIFY(url.isValid());
        QCOMPARE(url.path(), QStringLiteral("/translate"));
        QCOMPARE(url.fragment(), QString());
        const QUrlQuery query(url);
        const auto items = query.queryItems(QUrl::FullyDecoded);
        QCOMPARE(items.size(), 4);
        QCOMPARE(items.at(0), qMakePair(QString("hl"), QString("de")));
        QCOMPARE(items.at(1), qMakePair(QString("u"), page));
        QCOMPARE(items.at(2), qMakePair(QString("sl"), QString("en")));
        QCOMPARE(items.at(3), qMakePair(QString("tl"), QString("de")));
    }

    void translationServiceFromTheSettings()
    {
        QVWidgets::App::theApp()->setSettingsValue("TranslationServiceUrl", "http://127.0.0.1:9000");
        QVERIFY(WebViewInterface::translationLink("x", "en", "ru").startsWith("http://127.0.0.1:9000/translate?hl=ru&u=x&sl=en&tl=ru"));
        QVWidgets::App::theApp()->settings()->remove("Orvanta2/TranslationServiceUrl");
    }

    void factoryWithoutAWebView()
    {
        QCOMPARE(WebViewCreator::createWebView(), nullptr);
        QWidget plain;
        WebViewCreator::setWebView(&plain);
        QCOMPARE(WebViewCreator::createWebView(), nullptr);
        WebViewCreator::setWebView(nullptr);
    }

    void clonesAreFreshAndIndependent()
    {
        NativeWebView prototype;
        prototype.resize(300, 200);
        WebViewCreator::setWebView(&prototype);
        std::unique_ptr<QWidget> first(WebViewCreator::createWebView());
        std::unique_ptr<QWidget> second(WebViewCreator::createWebView());
        QVERIFY(first && second);
        QVERIFY(first.get() != second.get());
        QVERIFY(qobject_cast<NativeWebView *>(first.get()));
        QCOMPARE(first->parent(), nullptr);
        QVERIFY(!first->testAttribute(Qt::WA_Resized));

        QVERIFY(TestSupport::writeFile("page.html", "<html><body><h1>Quotes</h1></body></html>"));
        const QString address = QUrl::fromLocalFile(QDir::currentPath() + "/page.html").toString();
        auto *view = dynamic_cast<WebViewInterface *>(first.get());
        QWidget *engine = static_cast<NativeWebView *>(first.get())->internalView();
        QSignalSpy loaded(engine, SIGNAL(loadFinished(bool)));
        view->load(address);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(loaded.first().first().toBool(), true);
        QCOMPARE(engine->property("url").toUrl().toString(), address);
        QCOMPARE(static_cast<NativeWebView *>(second.get())->internalView()->property("url").toUrl(), QUrl());
        QCOMPARE(prototype.internalView()->property("url").toUrl(), QUrl());
        WebViewCreator::setWebView(nullptr);
    }

    void theEngineFillsTheView()
    {
        NativeWebView view;
        view.resize(320, 240);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.internalView()->geometry(), QRect(0, 0, 320, 240));
        view.resize(500, 100);
        QTRY_COMPARE(view.internalView()->geometry(), QRect(0, 0, 500, 100));
    }
};

ORVANTA_APP_TEST_MAIN(TestWebView)
#include "tst_webview.moc"
