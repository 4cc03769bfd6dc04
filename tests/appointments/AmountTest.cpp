/*
 * Runs table-driven checks of Amount's conversions between text and numbers for money written with
 * a comma as the decimal mark. normalise must write valid input with two decimals and turn
 * anything else into 0,00. cents must agree with parse on which texts are valid and, through
 * fromCents, with normalise on the result, for both QString and Latin-1 byte input. generalForm
 * writes a double in its shortest form. A running total of parsed amounts, written and normalised
 * again, must come back as the exact sum.
 */
#include "appointments/Amount.h"

#include <QTest>

class AmountTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalise_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("whole") << "12"
                               << "12,00";
        QTest::newRow("one decimal") << "12,5"
                                     << "12,50";
        QTest::newRow("two decimals") << "12,35"
                                      << "12,35";
        // A third decimal is rounded, not cut. For example, 12,345 becomes 12,35.
        QTest::newRow("three decimals") << "12,345"
                                        << "12,35";
        QTest::newRow("leading zeros") << "007"
                                       << "7,00";
        QTest::newRow("zero") << "0"
                              << "0,00";
        QTest::newRow("cents") << "0,05"
                               << "0,05";
        QTest::newRow("large") << "1250,5"
                               << "1250,50";
        QTest::newRow("fourteen digits") << "99999999999999"
                                         << "99999999999999,00";
        // A half cent is judged on the binary value the amount is held as.
        QTest::newRow("exact half") << "0,125"
                                    << "0,13";
        // 0,125 is exact in binary and rounds up, while 1,005 and 2,675 are held slightly under
        // the half and round down to 1,00 and 2,67.
        QTest::newRow("held above the half") << "2,345"
                                             << "2,35";
        QTest::newRow("held below the half 1,005") << "1,005"
                                                   << "1,00";
        QTest::newRow("held below the half 2,675") << "2,675"
                                                   << "2,67";
        QTest::newRow("below a cent") << "0,004"
                                      << "0,00";
        // Rounding can carry into the whole part, so 9,999 becomes 10,00.
        QTest::newRow("rounds up to a whole") << "9,999"
                                              << "10,00";
        QTest::newRow("trailing comma") << "5,"
                                        << "5,00";
        QTest::newRow("leading comma") << ",5"
                                       << "0,50";
        QTest::newRow("surrounding blanks") << " 12,5 "
                                            << "12,50";
        // The sign is kept and the size rounds as in the positive case, so -2,675 gives -2,67.
        QTest::newRow("negative") << "-2,675"
                                  << "-2,67";
        // Every text that is not a valid amount yields 0,00 instead of an error, including empty
        // and blank-only text.
        QTest::newRow("empty") << ""
                               << "0,00";
        QTest::newRow("blanks") << "   "
                                << "0,00";
        // Only a single comma counts as the decimal mark. A point, a thousands separator, an
        // exponent, a letter or an inner blank makes the whole text invalid.
        QTest::newRow("two commas") << "1,2,3"
                                    << "0,00";
        QTest::newRow("decimal point") << "1.5"
                                       << "0,00";
        QTest::newRow("letter") << "12a"
                                << "0,00";
        QTest::newRow("comma alone") << ","
                                     << "0,00";
        QTest::newRow("thousands separator") << "1.250,50"
                                             << "0,00";
        QTest::newRow("exponent") << "1e3"
                                  << "0,00";
        QTest::newRow("inner blank") << "12 5"
                                     << "0,00";
    }
    void normalise()
    {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QCOMPARE(Amount::normalise(typed), result);
    }

    // Whole cents are the value normalise() writes, for every text it reads.
    void centsAgreeWithNormalise_data() { normalise_data(); }
    void centsAgreeWithNormalise()
    {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        const std::optional<qint64> cents = Amount::cents(typed);
        // A text has cents exactly when parse accepts it, so the two readers agree on what is
        // invalid.
        QCOMPARE(cents.has_value(), Amount::parse(typed).has_value());
        // The byte-view overload gets the Latin-1 form of the same text and must give the same
        // optional, including an empty one.
        QCOMPARE(Amount::cents(QByteArrayView(typed.toLatin1())), cents);
        // Invalid rows have no cents, so their 0,00 result from normalise is not compared here.
        if (cents)
            QCOMPARE(Amount::fromCents(*cents), result);
    }

    void generalForm_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 12.0 << "12";
        QTest::newRow("no trailing zeros") << 12.5 << "12,5";
        QTest::newRow("cents") << 0.05 << "0,05";
        QTest::newRow("zero") << 0.0 << "0";
        // 0.1 + 0.2 is not exactly 0.3 as a double, and fifteen significant digits drop that
        // difference.
        QTest::newRow("sum noise hidden by 15 digits") << 0.1 + 0.2 << "0,3";
    }
    void generalForm()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Amount::generalForm(value), text);
    }

    // A running total of stored amounts, as the treatments history shows it.
    void totalOfStoredAmounts()
    {
        double total = 0;
        for (const char* stored : {"10,00", "2,50", "0,05"})
            total += *Amount::parse(QString::fromLatin1(stored));
        // 10,00 + 2,50 + 0,05 summed as doubles, written in general form and then normalised, must
        // give 12,55 with no binary residue.
        QCOMPARE(Amount::normalise(Amount::generalForm(total)), QString("12,55"));
        // 0,10 + 0,20 would show binary noise if written in full, and the round trip must still
        // yield 0,30.
        QCOMPARE(Amount::normalise(Amount::generalForm(*Amount::parse("0,10") + *Amount::parse("0,20"))),
                 QString("0,30"));
    }

    void parse()
    {
        // parse trims the blanks around the text and returns a double. Empty text, letters or a
        // lone minus give no value.
        QCOMPARE(Amount::parse(" 25,00 "), std::optional<double>(25.0));
        QCOMPARE(Amount::parse("1250,5"), std::optional<double>(1250.5));
        QVERIFY(!Amount::parse("").has_value());
        QVERIFY(!Amount::parse("abc").has_value());
        QVERIFY(!Amount::parse("-").has_value());
    }
};

QTEST_APPLESS_MAIN(AmountTest)
#include "AmountTest.moc"
