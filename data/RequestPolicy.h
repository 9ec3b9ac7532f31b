// QVRequest::RequestPolicy: the rules every HTTP request of the program obeys.
//
// Both the blocking Downloader and the non-blocking DownloadManager go
// through here, so that no request can wait for ever, swallow an unbounded
// body or hand an error page to a parser:
//   - only http and https are fetched; a URL written without a scheme
//     ("127.0.0.1:8642/d/quotes.csv") is taken as http;
//   - every reply has a time-out (setting "NetworkTimeoutSeconds", default
//     15) counted from the start of the request to its end;
//   - every reply has a size cap; a body, or an announced length, beyond it
//     ends the request;
//   - only an HTTP 200 without a network error counts as a result; any other
//     status, redirects included, is a failure and its body is not data;
//   - a host that has just let a request time out is not waited for the
//     whole time-out again: for a short while (hostMemoryMs) a request to it
//     gets only probeTimeoutMs to answer. Any reply from it, an error status
//     included, ends that at once. A list of rows against a silent service
//     thus costs one time-out, not one per row.
//
// The settings store belongs to the GUI thread. A worker thread that
// fetches is handed the network settings when it starts: Settings::current()
// reads them on the GUI thread, and a SettingsScope on the worker makes every
// request of that thread read the copy instead of the store.
#pragma once

#include <QHash>
#include <QString>
#include <QUrl>
#include <QVariant>

class QNetworkReply;
class QNetworkRequest;

namespace QVRequest {

class RequestPolicy
{
public:
    static constexpr int defaultTimeoutSeconds = 15;
    static constexpr qint64 defaultMaxBytes = 32 * 1024 * 1024;
    static constexpr int hostMemoryMs = 60 * 1000;
    static constexpr int probeTimeoutMs = 2000;

    // The settings a request reads ("NetworkTimeoutSeconds",
    // "QuotesServiceUrl", "MakerSiteUrl"), as they stood when taken.
    class Settings
    {
    public:
        // Reads them from the store: GUI thread only.
        static Settings current();
        QVariant value(const QString &key, const QVariant &defaultValue) const;

    private:
        QHash<QString, QVariant> m_values;
    };

    // While it lives, requests on the thread that made it read `settings`
    // instead of the store. Scopes nest; the innermost one counts.
    class SettingsScope
    {
    public:
        explicit SettingsScope(const Settings &settings);
        ~SettingsScope();
        SettingsScope(const SettingsScope &) = delete;
        SettingsScope &operator=(const SettingsScope &) = delete;

    private:
        Settings m_settings;
        const Settings *m_pOuter;
    };

    // The network setting `key` for a request on the calling thread: from
    // the settings handed to it, or from the store when none were.
    static QVariant setting(const QString &key, const QVariant &defaultValue);

    // The time-out in milliseconds, from the setting "NetworkTimeoutSeconds";
    // a missing, zero, negative or unreadable value gives the default.
    static int timeoutMs();

    // `url` as a QUrl; a text without "://" is taken as an http address.
    // Percent-encoded characters stay encoded, characters a URL may not hold
    // are encoded. Invalid, without a host or not http(s): an empty QUrl,
    // which nothing may fetch.
    static QUrl toUrl(const QString &url);

    // A plain GET request for `url` that follows no redirect.
    static QNetworkRequest request(const QUrl &url);

    // Arms `reply` with the time-out and the size cap: when either is
    // exceeded the reply is aborted and remembered as such for succeeded().
    // The time-out is shortened to probeTimeoutMs when the reply's host
    // timed out a moment ago (see above); a time-out here is remembered.
    static void guard(QNetworkReply *reply, int timeoutMs, qint64 maxBytes);

    // Whether the host of `url` (scheme, host and port) let a request time
    // out within the last hostMemoryMs and has not answered since.
    static bool timedOutRecently(const QUrl &url);
    // Forgets every remembered time-out.
    static void forgetTimeouts();

    // True when the finished `reply` brought a result: no network error, no
    // time-out or cap, status 200. Otherwise `reason` (when given) says why.
    static bool succeeded(QNetworkReply *reply, QString *reason = nullptr);

    // Why a fetch from `site` ("the quotes service") brought no data, as the
    // cause part of a failure text: "the quotes service answered with the
    // error status 500", "... sent a reply that could not be used: <why>",
    // "... could not be reached: <why>". `httpStatus` and `error` are what
    // the Downloader reports; the same split as the history update's texts.
    static QString failureText(const QString &site, int httpStatus, const QString &error);
};

} // namespace QVRequest
