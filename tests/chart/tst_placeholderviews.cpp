// The two placeholder views: a black strip 22 pixels high that draws
// nothing and leaves every event to whoever is behind it.

#include "widgets/App.h"

#include "chart/CommonData.h"
#include "chart/CorrelationView.h"
#include "chart/NormalDistributionView.h"

#include "support/TestMain.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include <functional>
#include <memory>

using Make = std::function<QWidget *(QVBexorView::CommonData *)>;
// Registering the factory type lets a std::function serve as a QTest data column.
Q_DECLARE_METATYPE(Make)

class TestPlaceholderViews : public QObject
{
    Q_OBJECT

private slots:
    void blackStripsThatIgnoreInput_data()
    {
        QTest::addColumn<Make>("make");
        QTest::newRow("normal distribution")
            << Make([](QVBexorView::CommonData *common) { return new QVBexorView::NormalDistributionView(common); });
        QTest::newRow("correlation")
            << Make([](QVBexorView::CommonData *common) { return new QVBexorView::CorrelationView(common); });
    }

    void blackStripsThatIgnoreInput()
    {
        QFETCH(Make, make);
        std::unique_ptr<QWidget> view;
        {
            // The shared state may go before the view: it is not kept.
            QVBexorView::CommonData common;
            // `common` is destroyed at the closing brace, so everything after it runs on a view
            // whose shared state is gone.
            view.reset(make(&common));
        }
        // With no parent, the unique_ptr alone owns the view.
        QVERIFY(!view->parent());
        view->resize(120, 50);
        // The requested height of 50 is overridden: the minimum and maximum both pin it to 22.
        QCOMPARE(view->height(), 22);
        QCOMPARE(view->minimumHeight(), 22);
        QCOMPARE(view->maximumHeight(), 22);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(view->palette().color(group, QPalette::Window), QColor(Qt::black));

        QImage image(view->size(), QImage::Format_RGB32);
        // Filling with red first shows any pixel the view leaves unpainted. Every pixel must come
        // out black.
        image.fill(Qt::red);
        view->render(&image);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(QColor(image.pixel(x, y)), QColor(Qt::black));
        }

        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QCoreApplication::sendEvent(view.get(), &key);
        // An event left unaccepted goes on to the widget behind the view.
        QVERIFY(!key.isAccepted());
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseMove}) {
            // Press, double-click and move are each sent at (5, 5) with the left button.
            QMouseEvent mouse(type, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view.get(), &mouse);
            QVERIFY(!mouse.isAccepted());
        }
    }
};

ORVANTA_APP_TEST_MAIN(TestPlaceholderViews)
#include "tst_placeholderviews.moc"
