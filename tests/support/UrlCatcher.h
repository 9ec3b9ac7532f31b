// UrlCatcher: takes the addresses that would go to the system browser.
// A test installs it with QDesktopServices::setUrlHandler(scheme, &catcher,
// "open") and reads `urls` afterwards.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace TestSupport {

class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace TestSupport
