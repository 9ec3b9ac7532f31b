// OVWebView: a web view on the toolkit's own engine, usable as the web-view
// factory's prototype; every clone is an independent, empty view.
#pragma once

#include "widgets/WebView.h"

#include <QFrame>

class QWebView;

class OVWebView : public QFrame, public QVWidgets::WebViewInterface
{
    Q_OBJECT

public:
    explicit OVWebView(QWidget *parent = nullptr);

    void load(const QString &url) override;
    void loadTranslated(const QString &url, const QString &sourceLanguage,
                        const QString &targetLanguage) override;
    QWidget *cloneObj() override;
    void setPluginsEnabled(bool on) override;

    QWebView *view() const { return m_pView; }

private:
    QWebView *m_pView = nullptr;
};
