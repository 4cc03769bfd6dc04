/*
 * Checks the password cipher and the password normalisation against fixed values. Encrypt gives
 * upper-case hexadecimal, two digits for each character, and Decrypt gives the text back, or an
 * empty optional when the input is not hexadecimal. Each known pair is checked in both directions,
 * so a change to either direction fails the same row.
 */
#include "access/Crypt.h"
#include "access/PasswordStore.h"

#include <QTest>

class CryptTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encryptKnownValues_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("hex");
        // Worked out by hand from the cipher's constants.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("one letter") << "A"
                                    << "3A";
        // Both rows begin with the one-letter row's "3A", so adding letters never changes the
        // digits of the letters before them.
        QTest::newRow("three letters") << "ABC"
                                       << "3AF7CF";
        // Only the last pair differs from the row above, so changing the third letter leaves the
        // first two pairs as they were.
        QTest::newRow("third changed") << "ABX"
                                       << "3AF7D4";
        QTest::newRow("latin-1 letter") << QStringLiteral("\u00E8") << "93";
        QTest::newRow("initial password") << "PRIMOACCESSODI"
                                          << "2B5EC46E64F8DCAD9DBB9C95DDBD";
    }
    void encryptKnownValues()
    {
        QFETCH(QString, plain);
        QFETCH(QString, hex);
        QCOMPARE(Crypt::Encrypt(plain), hex);
        QCOMPARE(Crypt::Decrypt(hex), std::optional<QString>(plain));
    }

    void decryptAcceptsLowerCaseAndIgnoresOddDigit()
    {
        QCOMPARE(Crypt::Decrypt("3af7cf"), std::optional<QString>("ABC"));
        const QString stored = "2B5EC46E64F8DCAD9DBB9C95DDBD";
        // A single digit left over at the end is dropped rather than refused.
        QCOMPARE(Crypt::Decrypt(stored + "7"), std::optional<QString>("PRIMOACCESSODI"));
    }

    void decryptRefusesNonHex()
    {
        QVERIFY(!Crypt::Decrypt("3AG7"));
        // A blank counts as a non-hexadecimal digit, so nothing inside the value is skipped or
        // trimmed.
        QVERIFY(!Crypt::Decrypt("3A F7"));
    }

    void roundTripEveryLatin1Character()
    {
        QString all;
        // Codes 1 to 255, every Latin-1 character except code 0, in one string.
        for (int c = 1; c <= 255; ++c)
            all += QChar(c);
        QCOMPARE(Crypt::Decrypt(Crypt::Encrypt(all)), std::optional<QString>(all));
    }

    void normaliseChangesOnlyAsciiLetters()
    {
        QCOMPARE(PasswordStore::normalise("  primoAccessodi \t"), QString("PRIMOACCESSODI"));
        // Only a to z become capitals: the è keeps its case, while blanks and tabs at both ends
        // are removed.
        QCOMPARE(PasswordStore::normalise(QStringLiteral("caff\u00E8")), QStringLiteral("CAFF\u00E8"));
    }
};

QTEST_GUILESS_MAIN(CryptTest)
#include "CryptTest.moc"
