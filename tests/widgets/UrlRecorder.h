// UrlRecorder: takes the place of the desktop's browser and mail program for
// one test, so nothing is ever opened and the test sees every address the
// program handed to the desktop, in order.
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    UrlRecorder()
    {
        for (const char *scheme : schemes())
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~UrlRecorder() override
    {
        for (const char *scheme : schemes())
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }

private:
    // Also the schemes that must never get through, so a leak shows here.
    static QList<const char *> schemes() { return {"http", "https", "mailto", "file", "ftp", "javascript"}; }
};
