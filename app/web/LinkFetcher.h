// Collects the links of a page: loads the page in an off-screen web page,
// runs a script in it, and keeps what the script reports through
// `linkFetcher.slotAddUrlAndName(url, name)` as a map from absolute address
// to name.
//
// The page's scripts see a small bridge object under the name "linkFetcher"
// that offers this one call and nothing else of the fetcher.
#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QWebPage>

namespace QVWeb {

class LinkFetcher;

// What a page's script may call: the report of one link. The slot every
// QObject has, deleteLater(), is visible to scripts too; the bridge ignores
// it and lives as long as its fetcher.
class LinkFetcherBridge : public QObject
{
    Q_OBJECT

public:
    explicit LinkFetcherBridge(LinkFetcher *fetcher);

    bool event(QEvent *event) override;

public slots:
    void slotAddUrlAndName(const QString &url, const QString &name);

private:
    LinkFetcher *m_pFetcher;
};

class LinkFetcher : public QObject
{
    Q_OBJECT

public:
    // `script` is the script text, or the path of a UTF-8 script file when it
    // ends with ".js". Relative addresses get `baseAddress` put in front.
    LinkFetcher(const QString &baseAddress, const QString &script, QObject *parent = nullptr);

    // Empties the links and loads `url`; finished() follows.
    void load(const QString &url);
    void clear();
    QMap<QString, QString> namesForUrls() const { return m_links; }

signals:
    void finished(bool ok);

public slots:
    // An address with a scheme of its own ("https:", "mailto:") is kept as it
    // is; one beginning with "//" takes the scheme of the base address;
    // anything else is joined to the base address. A later name for an
    // address replaces the earlier one.
    void slotAddUrlAndName(const QString &url, const QString &name);
    void slotDebug(const QString &text);
    void slotInjectJavaScriptIntoWindowObject();
    void slotFetchLinks(bool ok);

private:
    QWebPage m_page;
    QMap<QString, QString> m_links;
    QString m_strBaseAddress;
    QString m_strScript;
    LinkFetcherBridge *m_pBridge;
};

} // namespace QVWeb
