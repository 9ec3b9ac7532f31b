// QVBexorData::StockExchanges: the fixed table of the 52 stock exchanges the
// program knows.
//
// For each exchange: a short name (also the object name of its row in the
// browser's exchange selector), a full display name, the exchange names the
// quotes service reports for its securities (what the fundamentals database
// stores in its column `exchange`), the suffix of its symbols ("de" of
// "ADS.DE") and a small flag. The value NoExchange (52), and any value
// outside 0 to 51, stands for no exchange: empty texts, an empty list and a
// null pixmap.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace QVBexorData {

class StockExchanges
{
public:
    enum Exchange : int {
        NYSE, NASDAQ, ASE, OTC, PinkSheets, XETRA, Frankfurt, Berlin, Dusseldorf, Hamburg,
        Hanover, Munich, Stuttgart, BuenosAires, Wien, Australian, SaoPaolo, Toronto, TSX,
        Shanghai, Shenzhen, Kopenhagen, Paris, HongKong, Bombay, National, Jakarta, Ireland,
        TelAviv, Milan, MDD, Korea, KOSDAQ, Mexico, Amsterdam, NewZealand, Oslo, Lissabon,
        Singapur, Barcelona, Bilbao, MadridFixed, MadridSE, Madrid, Stockholm, Swiss, VirtX,
        KualaLumpur, TaiwanOTC, Taiwan, Thailand, London,
        NoExchange
    };
    static constexpr int count = NoExchange;

    StockExchanges() = delete;

    // The short name, untranslated.
    static QString name(const Exchange &exchange);
    // The display name, translated in the context "QObject".
    static QString fullName(const Exchange &exchange);
    // The names the quotes service reports, in the table's order.
    static QStringList metaNames(const Exchange &exchange);
    // The symbol suffix, lower case and without its dot; empty for the three
    // exchanges of the United States whose symbols carry none.
    static QString code(const Exchange &exchange);
    // The flag's resource path (":/pix/...").
    static QString flagPath(const Exchange &exchange);
    // The flag; needs a QGuiApplication, as every QPixmap does.
    static QPixmap pixmap(const Exchange &exchange);
    // The exchange whose short name is exactly `name`; NoExchange when none.
    static Exchange nameToID(const QString &name);
};

} // namespace QVBexorData
