// The property dialogs of the views: the chart dialog's switches (its run
// from the price view is in tst_chartview) and the live indicator dialog,
// here with real built-in indicators whose levels are negative.

#include "widgets/App.h"

#include "chart/IndicatorDialog.h"
#include "chart/IndicatorView.h"

#include "indicators/IndicatorFactory.h"

#include "widgets/ColorWidget.h"

#include "ChartTestSupport.h"

#include "support/TestMain.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace QVBexorView;
using namespace ChartTest;

namespace {

// Three parameters whose names sort differently from their insertion, a
// fraction among them, and two buffers.
class Levels : public IndicatorLayer
{
    Q_OBJECT

public:
    Levels()
    {
        parameters().insert("Period", 14.0f);
        parameters().insert("LevelUp", 0.7f);
        parameters().insert("LevelDown", -0.333f);
        buffer("Main").color = Qt::red;
        buffer("Level").color = Qt::gray;
    }
    using IndicatorLayer::draw;
    void init() override { setLabel(QStringLiteral("Levels(%1)").arg(double(parameters().value("LevelDown")))); }
    void start() override {}
};

IndicatorLayer *make(const QString &name)
{
    if (name == "Levels")
        return new Levels;
    return IndicatorFactory::create(name);
}

QGridLayout *rowsOf(IndicatorDialog &dialog)
{
    auto *outer = qobject_cast<QGridLayout *>(dialog.layout());
    return outer ? qobject_cast<QGridLayout *>(outer->itemAtPosition(0, 0)->layout()) : nullptr;
}

// What row `row` of the dialog shows: "name: field" or "name: swatch".
QString rowText(QGridLayout *rows, int row)
{
    QLayoutItem *label = rows->itemAtPosition(row, 0);
    QLayoutItem *editor = rows->itemAtPosition(row, 1);
    if (!label || !editor)
        return QString();
    QString text = qobject_cast<QLabel *>(label->widget())->text() + ": ";
    QWidget *widget = editor->widget();
    if (auto *field = qobject_cast<QDoubleSpinBox *>(widget))
        text += "field " + field->objectName() + " " + field->text();
    else if (qobject_cast<QVWidgets::ColorWidget *>(widget))
        text += "swatch " + widget->objectName();
    return text;
}

// Picks palette colour number `index` as the user does: a click in the
// swatch's palette.
QColor pick(QVWidgets::ColorWidget *swatch, int index)
{
    const QList<QPushButton *> buttons = swatch->popup()->findChildren<QPushButton *>();
    buttons.at(index)->click();
    return swatch->color();
}

} // namespace

class TestViewDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { IndicatorFactory::install(); }

    void rowsFollowTheNameOrder()
    {
        Levels layer;
        IndicatorDialog dialog(&layer, nullptr);
        QCOMPARE(dialog.windowTitle(), QString("Levels"));
        QVERIFY(dialog.testAttribute(Qt::WA_DeleteOnClose));
        QGridLayout *rows = rowsOf(dialog);
        QVERIFY(rows);
        QCOMPARE(rows->rowCount(), 5);
        QStringList texts;
        for (int row = 0; row < rows->rowCount(); ++row)
            texts << rowText(rows, row);
        QCOMPARE(texts, (QStringList{"LevelDown: field LevelDown -0.333", "LevelUp: field LevelUp 0.70",
                                     "Period: field Period 14.00", "Level: swatch Level", "Main: swatch Main"}));
        QCOMPARE(dialog.parameterFields().size(), 3);
        QCOMPARE(dialog.colorSwatches().size(), 2);
        QCOMPARE(dialog.colorSwatches().at(1)->color(), QColor(Qt::red));

        // The "&Close" button sits alone below, between two stretches.
        auto *outer = qobject_cast<QGridLayout *>(dialog.layout());
        auto *buttons = qobject_cast<QHBoxLayout *>(outer->itemAtPosition(1, 0)->layout());
        QVERIFY(buttons);
        QCOMPARE(buttons->count(), 3);
        QCOMPARE(buttons->itemAt(1)->widget(), dialog.closeButton());
        QCOMPARE(dialog.closeButton()->text(), QString("&Close"));
    }

    void anIndicatorWithoutParametersGetsOnlyTheButton()
    {
        StubSeries layer;
        IndicatorDialog dialog(&layer, nullptr);
        QCOMPARE(rowsOf(dialog)->count(), 0);
        QVERIFY(dialog.parameterFields().isEmpty());
        QVERIFY(dialog.colorSwatches().isEmpty());
    }

    void buildingComputesNothing()
    {
        StubMA layer;
        layer.parameters()["Period"] = 20000.0f; // past the range a field once had
        IndicatorDialog dialog(&layer, nullptr);
        QCOMPARE(layer.inits, 0);
        QCOMPARE(layer.starts, 0);
        QCOMPARE(layer.parameters().value("Period"), 20000.0f);
        QCOMPARE(dialog.parameterFields().first()->value(), 20000.0);
    }

    void everyChangeWritesEveryFieldAndRecomputes()
    {
        StubMA layer;
        layer.setReader(dailyReader(10));
        IndicatorDialog dialog(&layer, nullptr);
        QSignalSpy refreshed(&dialog, &IndicatorDialog::refresh);
        dialog.parameterFields().first()->setValue(5.0);
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(layer.inits, 1);
        QCOMPARE(layer.starts, 1);
        QCOMPARE(layer.parameters().value("Period"), 5.0f);
        QCOMPARE(layer.label(), QString("MA(5)"));
        QCOMPARE(layer.buffers().value("MA").data.at(4), (10.5f + 11.5f + 12.5f + 13.5f + 14.5f) / 5);

        // A parameter changed behind the dialog is written back from its field.
        layer.parameters()["Period"] = 2.0f;
        const QColor picked = pick(dialog.colorSwatches().first(), 3);
        QCOMPARE(refreshed.count(), 2);
        QCOMPARE(layer.starts, 2);
        QCOMPARE(layer.parameters().value("Period"), 5.0f);
        QCOMPARE(layer.buffers().value("MA").color, picked);
    }

    // A period typed in the user's locale reaches the indicator as typed,
    // and while it is typed the indicator never computes with digits joined
    // across the separator (Enter computes once more).
    void aTypedPeriodReachesTheIndicator_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<float>>("periods");
        QTest::newRow("C, a comma") << "C" << "5,5" << QList<float>{5.0f, 5.5f, 5.5f};
        QTest::newRow("de_DE, a point") << "de_DE" << "12.5" << QList<float>{1.0f, 12.0f, 12.5f, 12.5f};
        QTest::newRow("ru_RU, a point") << "ru_RU" << "-0.5" << QList<float>{0.0f, -0.5f, -0.5f};
    }

    void aTypedPeriodReachesTheIndicator()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QList<float>, periods);
        QLocale::setDefault(QLocale(locale));
        StubMA layer;
        layer.setReader(dailyReader(10));
        IndicatorDialog dialog(&layer, nullptr);
        QList<float> computed;
        connect(&dialog, &IndicatorDialog::refresh, [&] { computed << layer.parameters().value("Period"); });
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QDoubleSpinBox *field = dialog.parameterFields().first();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Enter);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(computed, periods);
        QCOMPARE(field->value(), double(periods.last()));
    }

    // A field is at most 60 pixels wide, so a long number shows only in
    // part; the whole number is then in its tooltip, in the user's locale,
    // also after a change. The room is measured as the field's line edit
    // lays it out once the dialog is shown.
    void wholeNumbersReachTheReader_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<float>("value");
        QTest::addColumn<double>("changed");
        for (const char *locale : {"en_US", "de_DE", "ru_RU"}) {
            QTest::newRow(qPrintable(QString("%1 -100").arg(locale))) << locale << -100.0f << 1000.5;
            QTest::newRow(qPrintable(QString("%1 1000.5").arg(locale))) << locale << 1000.5f << -100.0;
            QTest::newRow(qPrintable(QString("%1 -1000000").arg(locale))) << locale << -1000000.0f << 14.0;
            QTest::newRow(qPrintable(QString("%1 7 digits and decimals").arg(locale)))
                << locale << 9876543.0f << -9876543.0;
            QTest::newRow(qPrintable(QString("%1 short").arg(locale))) << locale << 14.0f << -0.125;
        }
    }

    void wholeNumbersReachTheReader()
    {
        QFETCH(QString, locale);
        QFETCH(float, value);
        QFETCH(double, changed);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        const TestSupport::ProgramStyleSheet styleSheet;
        QVERIFY(styleSheet.isSet());
        StubMA layer;
        layer.setReader(dailyReader(10));
        layer.parameters()["Period"] = value;
        IndicatorDialog dialog(&layer, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QDoubleSpinBox *field = dialog.parameterFields().first();
        QVERIFY(field->width() <= 60);
        QLocale shown(locale);
        shown.setNumberOptions(QLocale::OmitGroupSeparator);
        const QString whole = shown.toString(double(value), 'f', field->decimals());
        QCOMPARE(field->text(), whole);
        auto readable = [field](const QString &text) {
            QLineEdit *edit = field->findChild<QLineEdit *>();
            const QMargins margins = edit->textMargins();
            // QLineEdit keeps two pixels on either side of its text.
            const int room = edit->contentsRect().width() - margins.left() - margins.right() - 2 * 2;
            const int needed = QFontMetrics(edit->font()).horizontalAdvance(text);
            if (needed <= room || field->toolTip() == text)
                return QString();
            return QString("\"%1\" needs %2 pixels, has %3, tooltip \"%4\"")
                .arg(text).arg(needed).arg(room).arg(field->toolTip());
        };
        QString cut = readable(whole);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));

        field->setValue(changed);
        cut = readable(field->text());
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    void aColourChangeKeepsTheParameters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("CCI") << "CCI" << "CCI(14,-100,100)";
        QTest::newRow("Williams %R") << "WilliamsPR" << "";
        QTest::newRow("fractions") << "Levels" << "Levels(-0.333)";
        QTest::newRow("RSI") << "RSI" << "";
    }

    void aColourChangeKeepsTheParameters()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        CommonData common;
        IndicatorView pane(&common);
        pane.resize(300, 100);
        pane.setReader(dailyReader(60));
        std::unique_ptr<IndicatorLayer> created(make(name));
        QVERIFY(created);
        IndicatorLayer *layer = created.get();
        layer->setCommonData(&common);
        layer->setReader(pane.reader());
        pane.addIndicatorLayer(created.release());
        layer->start();
        const QMap<QString, float> before = layer->parameters();
        const QString labelBefore = layer->label();
        if (!label.isEmpty())
            QCOMPARE(labelBefore, label);

        IndicatorDialog dialog(layer, &pane);
        QSignalSpy refreshed(&dialog, &IndicatorDialog::refresh);
        QVERIFY(!dialog.colorSwatches().isEmpty());
        QVWidgets::ColorWidget *swatch = dialog.colorSwatches().last();
        const QColor picked = pick(swatch, 5);
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(layer->buffers().value(swatch->objectName()).color, picked);
        QCOMPARE(layer->parameters(), before);
        QCOMPARE(layer->label(), labelBefore);
    }

    void theDialogClosesWhenItsIndicatorGoes()
    {
        CommonData common;
        IndicatorView pane(&common);
        auto *layer = new StubMA;
        pane.addIndicatorLayer(layer);
        QPointer<IndicatorDialog> dialog = new IndicatorDialog(layer, &pane);
        dialog->show();
        QDoubleSpinBox *field = dialog->parameterFields().first();
        pane.removeAllIndicatorLayers();
        QVERIFY(dialog);
        QVERIFY(dialog->isHidden());
        field->setValue(9.0); // writes into nothing
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    void thePropertiesEntryOpensTheDialogBesideTheView()
    {
        CommonData common;
        IndicatorView pane(&common);
        pane.resize(300, 100);
        auto *layer = new StubMA;
        pane.addIndicatorLayer(layer);
        pane.setReader(dailyReader(20));
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));

        QCOMPARE(pane.propertiesMenu()->actions().size(), 1);
        pane.propertiesMenu()->actions().first()->trigger();
        const QList<IndicatorDialog *> dialogs = pane.findChildren<IndicatorDialog *>();
        QCOMPARE(dialogs.size(), 1);
        IndicatorDialog *dialog = dialogs.first();
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(dialog->windowTitle(), QString("StubMA"));
        QCOMPARE(dialog->indicator(), static_cast<IndicatorLayer *>(layer));

        // Each change repaints the view at once.
        struct PaintCounter : QObject
        {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                paints += event->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        } counter;
        QCoreApplication::processEvents();
        pane.installEventFilter(&counter);
        dialog->parameterFields().first()->setValue(7.0);
        QCOMPARE(counter.paints, 1);
        QCOMPARE(layer->label(), QString("MA(7)"));
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pane.findChildren<IndicatorDialog *>().isEmpty());
    }
};

ORVANTA_APP_TEST_MAIN(TestViewDialogs)
#include "tst_viewdialogs.moc"
