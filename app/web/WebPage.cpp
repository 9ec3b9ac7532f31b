/*
 * Builds native widgets for a page's plug-in objects after checking each class against a fixed
 * list.
 */
#include "app/web/WebPage.h"

#include <QUiLoader>
#include <QWidget>

namespace QVWeb {

WebPage::WebPage(QObject *parent)
    : QWebPage(parent)
{
}

const QStringList &WebPage::allowedClasses()
{
    static const QStringList classes{
        QStringLiteral("QCheckBox"),      QStringLiteral("QComboBox"),
        QStringLiteral("QDateEdit"),      QStringLiteral("QDoubleSpinBox"),
        QStringLiteral("QLabel"),         QStringLiteral("QLineEdit"),
        QStringLiteral("QPlainTextEdit"), QStringLiteral("QProgressBar"),
        QStringLiteral("QPushButton"),    QStringLiteral("QRadioButton"),
        QStringLiteral("QSlider"),        QStringLiteral("QSpinBox"),
        QStringLiteral("QTextEdit"),      QStringLiteral("QToolButton"),
    };
    return classes;
}

QObject *WebPage::createPlugin(const QString &classid, const QUrl &, const QStringList &paramNames,
                               const QStringList &paramValues)
{
    // Without a view there is no parent for the widget, so nothing is built.
    if (!allowedClasses().contains(classid) || !view())
        return nullptr;
    QUiLoader loader;
    // The view becomes the widget's parent and thereby its owner.
    QWidget *widget = loader.createWidget(classid, view(), QString());
    if (!widget)
        return nullptr;

    // A parameter's value stands at its name's index; a value that is no
    // number gives 0, and a value missing from the list counts as empty.
    auto sizeParameter = [&](const char *name, int &size) {
        const int index = paramNames.indexOf(QLatin1String(name));
        if (index < 0)
            return false;
        // A "width" of "120" gives a minimum width of 120. "120px" does not parse and gives 0.
        size = paramValues.value(index).toInt(nullptr, 10);
        return true;
    };
    int size = 0;
    // One variable serves both sizes, and it is read only right after a successful lookup.
    if (sizeParameter("width", size))
        widget->setMinimumWidth(size);
    if (sizeParameter("height", size))
        widget->setMinimumHeight(size);
    return widget;
}

} // namespace QVWeb
