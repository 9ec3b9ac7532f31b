// QVWidgets::NativeWebViewInternal: the web engine inside NativeWebView.
//
// Kept out of WebView.h so that only the web-view source needs the QtWebKit
// headers.
#pragma once

#include <QWebView>

namespace QVWidgets {

class NativeWebViewInternal : public QWebView
{
    Q_OBJECT

public:
    explicit NativeWebViewInternal(QWidget *parent = nullptr);

    // Loads `url` as given; no completion or error goes back to the caller.
    void load(const QString &url);
};

} // namespace QVWidgets
