// A vCard file: the bytes are a card text from outside, read by
// vCard::fromByteArray; the cards read are written again in both versions
// (vCard::toByteArray) and read back.
//
// Must hold on any text: what is written reads back equal, that is the same
// cards with the same properties in the same order, each with its name (the
// writer upper-cases names) and the same values; and writing the cards read
// back gives the same text again.
#include "common/FuzzSupport.h"

#include "vcard/vCard.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

namespace {

QByteArray write(const QList<vCard> &cards, vCardVersion version)
{
    QByteArray text;
    for (const vCard &card : cards)
        text += card.toByteArray(version) + '\n';
    return text;
}

QString show(const vCardProperty &property)
{
    return property.name() + QLatin1Char('=') + property.values().join(QLatin1Char('|'));
}

void checkRoundTrip(const QList<vCard> &cards, vCardVersion version)
{
    const char *label = version == Version21 ? "2.1" : "3.0";
    const QByteArray text = write(cards, version);
    const QList<vCard> again = vCard::fromByteArray(text);
    FUZZ_CHECK(again.size() == cards.size(),
               QStringLiteral("%1: %2 cards read back as %3 from\n%4")
                   .arg(QLatin1String(label))
                   .arg(cards.size())
                   .arg(again.size())
                   .arg(QString::fromUtf8(text)));
    for (int c = 0; c < cards.size(); ++c) {
        const QList<vCardProperty> written = cards.at(c).properties();
        const QList<vCardProperty> read = again.at(c).properties();
        FUZZ_CHECK(written.size() == read.size(),
                   QStringLiteral("%1: card %2 had %3 properties, read back %4 from\n%5")
                       .arg(QLatin1String(label))
                       .arg(c)
                       .arg(written.size())
                       .arg(read.size())
                       .arg(QString::fromUtf8(text)));
        for (int p = 0; p < written.size(); ++p) {
            const vCardProperty &w = written.at(p);
            const vCardProperty &r = read.at(p);
            FUZZ_CHECK(w.name().toUpper() == r.name() && w.values() == r.values(),
                       QStringLiteral("%1: property %2 written, %3 read back from\n%4")
                           .arg(QLatin1String(label), show(w), show(r), QString::fromUtf8(text)));
        }
    }
    FUZZ_CHECK(write(again, version) == text,
               QStringLiteral("%1: writing again changes\n%2\ninto\n%3")
                   .arg(QLatin1String(label), QString::fromUtf8(text),
                        QString::fromUtf8(write(again, version))));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<vCard> cards = vCard::fromByteArray(Fuzz::bytes(data, size));
    for (const vCard &card : cards) {
        card.isValid();
        card.property(QStringLiteral("N"));
        card.contains(QStringLiteral("TEL"), {vCardParam(QStringLiteral("WORK"), vCardParam::TypeGroup)});
    }
    checkRoundTrip(cards, Version21);
    checkRoundTrip(cards, Version30);
    return 0;
}
