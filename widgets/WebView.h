// Web views through one factory.
//
// Panes that show a web page never construct a web view class: they ask
// WebViewCreator for one and drive it through WebViewInterface. At start-up
// the program gives the factory one prototype; every view handed out is a
// fresh clone made by it. NativeWebView is the prototype the program
// installs: a QtWebKit view filling the widget.
#pragma once

#include <QString>
#include <QWidget>

namespace QVWidgets {

class WebViewInterface
{
public:
    virtual void load(const QString &url) = 0;
    // Shows the page machine-translated from `source` into `target`.
    virtual void loadTranslated(const QString &url, const QString &source, const QString &target) = 0;
    // A new, empty view of the same class, without parent; the caller owns it.
    virtual QWidget *cloneObj() = 0;
    // Switches the view's own plug-ins on or off, whatever the engine's
    // global default; a view that runs no plug-ins ignores it.
    virtual void setPluginsEnabled(bool on) { Q_UNUSED(on) }
    // Names the setting that holds the host of the addresses loaded next;
    // a view that shows its own page for a failed load names it there.
    virtual void setHostSetting(const QString &key) { Q_UNUSED(key) }

    // The translation service's "/translate" page for `url`, with the keys
    // hl, u, sl and tl in this order. The page address is percent-encoded, so
    // its own "?" and "&" parts stay inside the u value. The service's base
    // address is the setting "TranslationServiceUrl" (default the loopback
    // service, http://127.0.0.1:8642).
    static QString translationLink(const QString &url, const QString &source, const QString &target);

protected:
    ~WebViewInterface() = default;
};

class WebViewCreator
{
public:
    WebViewCreator() = delete;

    // Stores the prototype; the factory neither owns, shows nor deletes it.
    static void setWebView(QWidget *prototype);
    // A clone of the prototype; null without one, or when the prototype is
    // not a WebViewInterface.
    static QWidget *createWebView();

private:
    static QWidget *sm_pWebView;
};

class NativeWebViewInternal;
class WebLoadWatch;

class NativeWebView : public QWidget, public WebViewInterface
{
    Q_OBJECT

public:
    explicit NativeWebView(QWidget *parent = nullptr);

    void load(const QString &url) override;
    void loadTranslated(const QString &url, const QString &source, const QString &target) override;
    // Nothing of this view (page, size, settings) is copied.
    QWidget *cloneObj() override;
    void setPluginsEnabled(bool on) override;
    void setHostSetting(const QString &key) override;

    // The engine's own widget, filling this one.
    QWidget *internalView() const;
    // What puts a page of our own in place of one that failed to load.
    WebLoadWatch *loadWatch() const { return m_pWatch; }

private:
    NativeWebViewInternal *m_pInternal = nullptr;
    WebLoadWatch *m_pWatch = nullptr;
    QString m_strHostSetting;
};

} // namespace QVWidgets
