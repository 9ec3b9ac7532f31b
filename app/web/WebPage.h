// A web page whose plug-in objects are real widgets.
//
// For an <object type="application/x-qt-plugin" classid="QPushButton"> the
// page builds a widget of that class with the UI loader, as a child of the
// page's view, and gives it the minimum size of the object's "width" and
// "height" parameters. Only the standard input and display widgets on the
// allow-list below are built: a page never gets to construct an arbitrary
// class the loader knows (dialogs, views, other web views).
//
// Plug-ins must be switched on in the page's settings for the engine to ask.
#pragma once

#include <QStringList>
#include <QWebPage>

namespace QVWeb {

class WebPage : public QWebPage
{
    Q_OBJECT

public:
    explicit WebPage(QObject *parent = nullptr);

    // The widget for one plug-in object, or null for a class outside the
    // allow-list, one the loader cannot build, or a page without a view.
    QObject *createPlugin(const QString &classid, const QUrl &url, const QStringList &paramNames,
                          const QStringList &paramValues) override;

    static const QStringList &allowedClasses();
};

} // namespace QVWeb
