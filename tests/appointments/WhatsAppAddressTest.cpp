/*
 * Checks the texts and the address used to send a message through WhatsApp Web. The confirmation
 * and reminder wording must carry trimmed values. The address must pass a strict parse, decode as
 * a server would with phone and text intact, and survive a tolerant re-encoding unchanged.
 * serverReading decodes independently of the code under test, so any delimiter left bare in a
 * value would show up as a wrong or extra key. No application object is needed.
 */
#include "appointments/WhatsApp.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

namespace {
// Reads a query the way a web server reads a form: pairs split on "&" and
// "=", "+" taken as a blank, then percent-decoded as UTF-8.
QMap<QString, QString> serverReading(const QString& query)
{
    QMap<QString, QString> values;
    for (const QString& pair : query.split(QLatin1Char('&'))) {
        // With no "=", indexOf gives -1, and left(-1) and mid(0) both return the whole pair, used
        // as both key and value.
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        auto decoded = [](QString part) {
            // Plus signs become blanks before percent-decoding, so an encoded "%2B" still comes
            // out as a plus; toLatin1 loses nothing because a fully encoded query is plain ASCII.
            return QUrl::fromPercentEncoding(part.replace(QLatin1Char('+'), QLatin1Char(' ')).toLatin1());
        };
        values.insert(decoded(pair.left(equals)), decoded(pair.mid(equals + 1)));
    }
    return values;
}
} // namespace

class WhatsAppAddressTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messageTexts()
    {
        // Hour, minute and date are trimmed, and hour and minute are then joined with a colon.
        QCOMPARE(WhatsApp::confirmationText(" 10", "30 ", " 12/05/2024 "),
                 QString("Gentile Cliente, le confermiamo l'appuntamento presso il nostro centro estetico alle ore "
                         "10:30 del giorno 12/05/2024"));
        QCOMPARE(WhatsApp::reminderText(" 09:05 ", "12/05/2024"),
                 QString("Gentile Cliente, le ricordiamo l'appuntamento presso il nostro centro estetico alle ore "
                         "09:05 del giorno 12/05/2024"));
        // Empty values stay empty; nothing is checked here.
        QCOMPARE(WhatsApp::reminderText("", ""),
                 QString("Gentile Cliente, le ricordiamo l'appuntamento presso il nostro centro estetico alle ore "
                         " del giorno "));
    }

    void plainAddress()
    {
        const QString text = WhatsApp::confirmationText("10", "30", "12/05/2024");
        // Blanks around the phone are dropped; in the text, blanks become %20 and commas,
        // apostrophes, colons and slashes are percent-encoded.
        QCOMPARE(WhatsApp::sendAddress(" 3331234567 ", text),
                 QString("https://web.whatsapp.com/send?phone=3331234567&text=Gentile%20Cliente%2C%20le%20confermiamo"
                         "%20l%27appuntamento%20presso%20il%20nostro%20centro%20estetico%20alle%20ore%2010%3A30%20del"
                         "%20giorno%2012%2F05%2F2024"));
    }

    void addressCarriesExactValues_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("international prefix and blanks") << "+39 333 123-4567"
                                                         << "alle ore 10:30";
        QTest::newRow("query delimiters") << "333&text=x"
                                          << "a & b = c; d#e";
        // A literal "%20" in the text must arrive as those three characters, not as a blank.
        QTest::newRow("plus and percent") << "3331234567"
                                          << "1+1 = 100% 50%20";
        QTest::newRow("accents and apostrophe") << "3331234567"
                                                << "l'appuntamento è confermato, città"
                                                   " più vicina";
        QTest::newRow("empty") << ""
                               << "";
    }
    void addressCarriesExactValues()
    {
        QFETCH(QString, number);
        QFETCH(QString, text);
        const QString address = WhatsApp::sendAddress(number, text);

        // Strict mode rejects the address if any character that needs encoding was left bare.
        const QUrl url(address, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QCOMPARE(url.scheme(), QString("https"));
        QCOMPARE(url.host(), QString("web.whatsapp.com"));
        QCOMPARE(url.path(), QString("/send"));
        // A "#" in the text must be encoded, or everything after it would become a fragment.
        QVERIFY(!url.hasFragment());

        const QMap<QString, QString> values = serverReading(url.query(QUrl::FullyEncoded));
        // QMap orders its keys alphabetically, so this checks that exactly these two names appear,
        // not their order in the address.
        QCOMPARE(values.keys(), QStringList({"phone", "text"}));
        // Only the outer blanks of the phone are removed; plus signs, inner blanks and dashes pass
        // through encoded.
        QCOMPARE(values.value("phone"), number.trimmed());
        QCOMPARE(values.value("text"), text);

        // The shell's opener parses the address tolerantly; it must come out unchanged.
        QCOMPARE(QUrl(address, QUrl::TolerantMode).toString(QUrl::FullyEncoded), address);
    }
};

QTEST_APPLESS_MAIN(WhatsAppAddressTest)
#include "WhatsAppAddressTest.moc"
