// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/number_text.h"

#include <QLocale>
#include <QtTest>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

using namespace taluv;

// Checks the number texts of the program: reading a typed number, writing one under a mask,
// replacing the first match in a text, and showing decimal points as commas. Qt Test calls a slot
// ending in _data first and then runs its partner once per row, where QFETCH picks up the columns
// by name, so column names and types must agree on both sides. Rows share no state. The exception
// to the pattern is localeNeverMatters, which has no table, changes the locale of the whole
// process and has to put it back before it compares anything.
class NumberTextTest : public QObject
{
    Q_OBJECT

private slots:
    void readNumber_data();
    void readNumber();
    void readNumberLongTexts_data();
    void readNumberLongTexts();
    void readNumberLeavesTextAlone_data();
    void readNumberLeavesTextAlone();
    void formatNumber_data();
    void formatNumber();
    void formatMask_data();
    void formatMask();
    void formatNonFinite_data();
    void formatNonFinite();
    void localeNeverMatters();
    void replaceFirst_data();
    void replaceFirst();
    void decimalCommaText_data();
    void decimalCommaText();
};

// A row gives the text, what ReadNumber returns and the value it must write. Every refused row
// expects 0, so a caller can tell a refusal from an accepted zero by the return value alone.
void NumberTextTest::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<double>("value");

    // The table the data fields rely on.
    QTest::newRow("decimal comma") << "2,5" << true << 2.5;
    QTest::newRow("decimal point") << "2.5" << true << 2.5;
    QTest::newRow("comma first") << ",5" << true << 0.5;
    // The single character "0" is the one zero that is accepted. Other spellings that amount to
    // zero, such as "0,0", "00", "-0" and "0 ", are refused although their value is also 0.
    QTest::newRow("bare zero") << "0" << true << 0.0;
    QTest::newRow("zero comma zero") << "0,0" << false << 0.0;
    QTest::newRow("zero point zero") << "0.0" << false << 0.0;
    QTest::newRow("double zero") << "00" << false << 0.0;
    QTest::newRow("minus zero") << "-0" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("number then letters") << "12abc" << true << 12.0;
    // One decimal separator is allowed, and the next one ends the number just as a letter would:
    // "1,5" is read and ",2" is left over.
    QTest::newRow("second comma ends the number") << "1,5,2" << true << 1.5;
    // The point is taken as the decimal separator, so "1.000" is read as 1 and the comma ends the
    // number. The result is 1, not 1000.5.
    QTest::newRow("thousands point not recognised") << "1.000,5" << true << 1.0;
    QTest::newRow("negative") << "-3" << true << -3.0;
    QTest::newRow("exponent e") << "3e2" << true << 300.0;
    QTest::newRow("exponent E") << "3E2" << true << 300.0;

    // More of the same rules.
    QTest::newRow("plus zero") << "+0" << false << 0.0;
    QTest::newRow("zero then blank") << "0 " << false << 0.0;
    QTest::newRow("blank then zero") << " 0" << false << 0.0;
    QTest::newRow("point first") << ".5" << true << 0.5;
    QTest::newRow("point last") << "5." << true << 5.0;
    QTest::newRow("lone point") << "." << false << 0.0;
    QTest::newRow("lone comma") << "," << false << 0.0;
    QTest::newRow("lone sign") << "-" << false << 0.0;
    QTest::newRow("plus sign") << "+4,5" << true << 4.5;
    QTest::newRow("two signs") << "+-4" << false << 0.0;
    QTest::newRow("signed exponent") << "2.5e-3" << true << 0.0025;
    QTest::newRow("exponent with plus") << "2.5e+3" << true << 2500.0;
    // An exponent counts only when at least one digit follows the letter and its optional sign.
    // Otherwise the number ends before the letter, so "7e" and "7e-" both give 7 instead of being
    // refused.
    QTest::newRow("exponent letter without digits") << "7e" << true << 7.0;
    QTest::newRow("exponent sign without digits") << "7e-" << true << 7.0;
    QTest::newRow("unit with blank") << "7 kg" << true << 7.0;
    QTest::newRow("unit without blank") << "7kg" << true << 7.0;
    QTest::newRow("zero with unit") << "0kg" << false << 0.0;
    QTest::newRow("leading zeros") << "007" << true << 7.0;
    QTest::newRow("zero exponent of zero") << "0e5" << false << 0.0;

    // Blanks and tabs before the number are skipped; one after or inside it ends it.
    QTest::newRow("blank before") << " 7,87" << true << 7.87;
    QTest::newRow("tab and blanks before") << "\t  7.87" << true << 7.87;
    QTest::newRow("blank inside") << "1 000" << true << 1.0;
    // The sign must touch the number. Blanks are skipped before the sign, not after it, so "- 3"
    // has a sign without digits and is refused.
    QTest::newRow("blank after sign") << "- 3" << false << 0.0;
    QTest::newRow("only blanks") << "   " << false << 0.0;
    QTest::newRow("newline is no blank") << "\n7" << false << 0.0;

    // Only plain decimal text is read.
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("minus inf") << "-inf" << false << 0.0;
    QTest::newRow("infinity") << "Infinity" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("NaN") << "NaN" << false << 0.0;
    // No prefix is recognised: reading stops at the "x", which leaves a zero that is not the whole
    // text "0", and that is refused. Reading it as hexadecimal would give 26.
    QTest::newRow("hexadecimal") << "0x1A" << false << 0.0;
    QTest::newRow("hexadecimal float") << "0x1p3" << false << 0.0;
    // Only "e" and "E" start an exponent. "D" ends the number like any other letter, so "1D3" is 1
    // and not 1000.
    QTest::newRow("D exponent") << "1D3" << true << 1.0;
    QTest::newRow("d exponent") << "2,5d2" << true << 2.5;
    // Digits are "0" to "9" only. QChar::isDigit() also accepts this character and the full-width
    // one below, so it can't stand in for that range check.
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0663)) << false << 0.0;
    QTest::newRow("full-width digit") << QString(QChar(0xFF17)) << false << 0.0;
    QTest::newRow("control character") << QString(QChar(1)) + "5" << false << 0.0;
    // A QString carries its length, so a NUL is an ordinary character in it and the "5" after it
    // still belongs to the text. It is neither skipped as a blank nor taken as the end of an empty
    // text; in the next row it merely ends the number.
    QTest::newRow("nul then digit") << QString(QChar(0)) + "5" << false << 0.0;
    QTest::newRow("digit then nul") << "5" + QString(QChar(0)) << true << 5.0;

    // Beyond the range of a double: refused, value 0.
    QTest::newRow("too large") << "1e999" << false << 0.0;
    QTest::newRow("too large negative") << "-1e999" << false << 0.0;
    QTest::newRow("just above the largest") << "1.8e308" << false << 0.0;
    // A nonzero number too small for a double is refused as well, rather than being accepted as 0.
    QTest::newRow("too small") << "1e-999" << false << 0.0;
    QTest::newRow("largest double")
        << "1.7976931348623157e308" << true << std::numeric_limits<double>::max();
    // Leading zeros of the exponent carry no weight: this is 1e1, so 10. The range has to be
    // judged by the exponent's value, not by how many digits it has.
    QTest::newRow("huge exponent digits") << "1e0000000000000000000001" << true << 10.0;
}

// QCOMPARE compares doubles with a small relative tolerance, but an expected 0 is matched only by
// zero itself, so a refused text can't leave even a tiny remainder behind.
void NumberTextTest::readNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(double, value);

    // No row expects 12345, so a call that returns without writing its output fails the comparison
    // below.
    double read = 12345.0; // always written
    QCOMPARE(ReadNumber(text, read), result);
    QCOMPARE(read, value);
    // QCOMPARE treats -0.0 and 0.0 as equal, so the sign bit is checked apart. Refused texts such
    // as "-0" and "-1e999" must give plain zero, without a minus sign that could show up later.
    QVERIFY(!std::signbit(read) || value < 0);
}

// The rules of readNumber at lengths where a fixed buffer or a digit counter of small range would
// give out. The length by itself is never a reason to refuse a text; the value decides.
void NumberTextTest::readNumberLongTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<double>("value");

    const QString million = QString(1000000, u'1');
    const QString zeros = QString(1000000, u'0');
    // A million ones is about 1.1e999999, far above the largest double, so it is refused. The
    // million zeros in the next row are refused for another reason: they are a zero not written as
    // "0".
    QTest::newRow("a million digits") << million << false << 0.0;
    QTest::newRow("a million zeros") << zeros << false << 0.0;
    QTest::newRow("a million zeros then seven") << zeros + "7" << true << 7.0;
    // The decimals alone are worth 10 to the power -1000001, and the exponent 1000001 brings that
    // back to exactly 1. Digits and exponent must be combined before the range is checked; the
    // next row drops the exponent and does underflow.
    QTest::newRow("a million decimals") << "0," + zeros + "1e1000001" << true << 1.0;
    QTest::newRow("a million decimals underflow") << "0," + zeros + "1" << false << 0.0;
    QTest::newRow("a million blanks before") << QString(1000000, u' ') + "2,5" << true << 2.5;
    QTest::newRow("number then a million letters") << "3" + QString(1000000, u'x') << true << 3.0;
    QTest::newRow("a million commas") << QString(1000000, u',') << false << 0.0;
}

void NumberTextTest::readNumberLongTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(double, value);

    double read = -1;
    QCOMPARE(ReadNumber(text, read), result);
    QCOMPARE(read, value);
}

void NumberTextTest::readNumberLeavesTextAlone_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("comma") << "2,5";
    QTest::newRow("two commas") << "1,5,2";
    QTest::newRow("blanks") << "  7,87 kg";
    QTest::newRow("empty") << "";
    QTest::newRow("not a number") << "abc,";
}

void NumberTextTest::readNumberLeavesTextAlone()
{
    QFETCH(QString, text);
    // A field's text shares its data with every copy: none of them may change.
    const QString shared = text;
    // Building from pointer and length copies the characters, whereas "shared" still points at the
    // same data as "text". If ReadNumber wrote a point over the comma in that data, both would
    // change together and only this copy would reveal it.
    const QString before(text.constData(), text.size()); // a copy of its own
    double value = 0;
    ReadNumber(text, value);
    QCOMPARE(text, before);
    QCOMPARE(shared, before);
}

// In a mask "0" is a digit that is always written and "#" one written only when needed.
// FormatNumber leaves no point at the end: 2 under "0.##" gives "2", where FormatMask gives "2.".
void NumberTextTest::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");

    // The table the displays rely on.
    QTest::newRow("zero, no zero placeholder") << 0.0 << "###"
                                               << "";
    QTest::newRow("rounds to zero") << 0.4 << "###"
                                    << "";
    QTest::newRow("rounds up") << 12.7 << "###"
                               << "13";
    // The placeholders before the point set a minimum, not a width. Cutting 12345 to two digits
    // would show a wrong number.
    QTest::newRow("hashes never limit digits") << 12345.0 << "##"
                                               << "12345";
    QTest::newRow("zero with a zero placeholder") << 0.0 << "0.##"
                                                  << "0";
    QTest::newRow("whole number without point") << 2.0 << "0.##"
                                                << "2";
    QTest::newRow("one decimal") << 2.5 << "#0.##"
                                 << "2.5";
    QTest::newRow("negative two decimals") << -3.14159 << "#0.##"
                                           << "-3.14";
    // Without a "0" before the point, the units' zero is left out, so 0.25 gives ".25"; under
    // "0.##" the same value gives "0.25".
    QTest::newRow("below one, no leading zero") << 0.25 << "###.##"
                                                << ".25";
    QTest::newRow("zero under ###.##") << 0.0 << "###.##"
                                       << "";
    QTest::newRow("four digits and a decimal") << 1234.5 << "####.##"
                                               << "1234.5";
    QTest::newRow("two decimals always") << 7.0 << "#0.00"
                                         << "7.00";
    QTest::newRow("half with two decimals") << 0.5 << "#0.00"
                                            << "0.50";

    // Every mask the program uses.
    QTest::newRow("#") << 9.81 << "#"
                       << "10";
    QTest::newRow("##") << 98.1 << "##"
                        << "98";
    QTest::newRow("####") << 1234.4 << "####"
                          << "1234";
    QTest::newRow("0.## rounds") << 2.346 << "0.##"
                                 << "2.35";
    QTest::newRow("0.## below one") << 0.25 << "0.##"
                                    << "0.25";
    // Only zeros at the end of the decimals are optional. The one between the point and the 5
    // holds its place and stays, although its placeholder is "#".
    QTest::newRow("#0.## below one") << 0.05 << "#0.##"
                                     << "0.05";
    QTest::newRow("####.## whole") << 1000.0 << "####.##"
                                   << "1000";
    QTest::newRow("###.## trailing zero removed") << 12.5 << "###.##"
                                                  << "12.5";

    // Exact decimal halves round away from zero, as a student rounds: the value is first taken
    // to 12 significant digits, so a half held just below or above in binary is still a half.
    QTest::newRow("exact half of a cent") << 0.125 << "#0.00"
                                          << "0.13";
    QTest::newRow("exact half of a unit") << 2.5 << "#"
                                          << "3";
    QTest::newRow("exact half, negative") << -2.5 << "#"
                                          << "-3";
    QTest::newRow("half alone") << 0.5 << "#"
                                << "1";
    // The nearest double is about 2.6749999999999998, which rounded straight to cents would give
    // 2.67. Twelve significant digits make it 2.67500000000, and the half then rounds up to 2.68.
    QTest::newRow("2.675, stored below, is a half") << 2.675 << "#0.00"
                                                    << "2.68";
    QTest::newRow("1.005, stored below, is a half") << 1.005 << "#0.00"
                                                    << "1.01";
    QTest::newRow("8.345, stored above, is a half") << 8.345 << "#0.00"
                                                    << "8.35";
    QTest::newRow("-2.675 is a half, negative") << -2.675 << "#0.00"
                                                << "-2.68";
    QTest::newRow("-0.125 is a half, negative") << -0.125 << "#0.00"
                                                << "-0.13";
    // The same thing happens to a computed value: the error of the subtraction and division puts
    // it just under 1.635, twelve digits bring it back to 1.63500000000, and it is shown as 1.64.
    QTest::newRow("apparent gravity held as 1.6349999999999998")
        << 9.81 * (1.20 - 1.00) / 1.20 << "#0.00"
        << "1.64";
    // The limit of the correction: these nine digits fit within twelve, so the first step leaves
    // the value alone and it rounds down. Fewer digits in that step could turn it into a false
    // half.
    QTest::newRow("just below a half stays below") << 2.67499999 << "#0.00"
                                                   << "2.67";
    QTest::newRow("twelve digits, then the mask") << 1000000000000000.125 << "#0.00"
                                                  << "1000000000000000.00";
    // Twelve digits also bind whole numbers: 4503599627370497 keeps 450359962737 and its last four
    // digits become zeros.
    QTest::newRow("large whole number to twelve digits") << 4503599627370497.0 << "#0.00"
                                                         << "4503599627370000.00";
    // The value is 2 to the power 70, which no 64-bit integer holds, so the digits can't be
    // obtained by converting to one.
    QTest::newRow("beyond 2^63") << 1180591620717411303424.0 << "#0.00"
                                 << "1180591620720000000000.00";
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << "#"
                                    << QStringLiteral("179769313486") + QString(297, u'0');
    // In cents the rounded value is 1000, one digit more than the 9.99 it came from, so the carry
    // must be able to lengthen the whole part.
    QTest::newRow("a half of nines carries into a new digit") << 9.995 << "#0.00"
                                                              << "10.00";
    QTest::newRow("nines carry") << 99.996 << "#0.00"
                                 << "100.00";

    // A negative value that rounds to zero is written without "-".
    QTest::newRow("negative rounds to zero, zeros kept") << -0.001 << "#0.00"
                                                         << "0.00";
    QTest::newRow("negative rounds to zero, empty") << -0.4 << "###"
                                                    << "";
    QTest::newRow("negative rounds to zero, 0.##") << -0.004 << "0.##"
                                                   << "0";
    QTest::newRow("negative zero") << -0.0 << "0.##"
                                   << "0";

    // The animation's mask: no grouping and no blank, two decimals.
    QTest::newRow("grouping mask, thousands") << 1234.567 << "#, ##0.00"
                                              << "1234.57";
    QTest::newRow("grouping mask, millions") << 1234567.891 << "#, ##0.00"
                                             << "1234567.89";
    QTest::newRow("grouping mask, below one") << 0.5 << "#, ##0.00"
                                              << "0.50";
    QTest::newRow("grouping mask, density") << 7.87 << "#, ##0.00"
                                            << "7.87";
}

void NumberTextTest::formatNumber()
{
    QFETCH(double, value);
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QCOMPARE(FormatNumber(value, mask), text);
}

// FormatMask keeps the mask's point even when no decimals follow it. That is why zero under
// "###.##" gives a lone "." here and an empty text from FormatNumber.
void NumberTextTest::formatMask_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");

    QTest::newRow("point stays after a whole number") << 2.0 << "0.##"
                                                      << "2.";
    QTest::newRow("lone point for zero") << 0.0 << "###.##"
                                         << ".";
    QTest::newRow("no point, no text") << 0.4 << "###"
                                       << "";
    QTest::newRow("zeros of the fraction kept") << 7.0 << "#0.00"
                                                << "7.00";
    QTest::newRow("grouping mask") << 12.0 << "#, ##0.00"
                                   << "12.00";
    QTest::newRow("integer zeros pad") << 5.0 << "000"
                                       << "005";
    // Beyond the program's masks: more decimals than the fast path holds.
    QTest::newRow("twenty places of 0.1") << 0.1 << "0.####################"
                                          << "0.1";
    // The value is exactly 0.00000095367431640625. Its first twelve significant digits end at the
    // eighteenth decimal, so the nineteenth is zero and is dropped. Rounding straight to nineteen
    // places would have left one more digit.
    QTest::newRow("twelve digits at the nineteenth decimal")
        << 0.00000095367431640625 << "0.###################"
        << "0.000000953674316406";
}

void NumberTextTest::formatMask()
{
    QFETCH(double, value);
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QCOMPARE(FormatMask(value, mask), text);
}

void NumberTextTest::formatNonFinite_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
}

void NumberTextTest::formatNonFinite()
{
    // No digits stand for these: the display stays empty rather than show a word.
    QFETCH(double, value);
    // The masks with "0" matter here too: a digit that is otherwise always written must not appear
    // for these values. QString() equals any empty text, so a null string is not required.
    for (const char *mask : {"#", "0.##", "#0.00", "####.##"}) {
        QCOMPARE(FormatMask(value, QString::fromLatin1(mask)), QString());
        QCOMPARE(FormatNumber(value, QString::fromLatin1(mask)), QString());
    }
}

void NumberTextTest::localeNeverMatters()
{
    // A Spanish desktop writes "2,5" and groups thousands; the program's numbers never do.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // With a null name setlocale only reports the current locale. Its result may be overwritten by
    // the next call, so it is copied into a std::string before the loop changes anything.
    const std::string cLocale = std::setlocale(LC_ALL, nullptr);
    bool commaLocale = false;
    // Locale names and the installed set differ between systems. A name that is not available
    // makes setlocale return null and change nothing, so the loop goes on to the next and stops at
    // the first one that takes effect.
    for (const char *name : {"es_ES.UTF-8", "es_ES.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, name)) {
            commaLocale = *std::localeconv()->decimal_point == ',';
            break;
        }
    }
    // A missing locale is reported but neither fails nor skips the test, since the default QLocale
    // set above still applies.
    if (!commaLocale)
        qInfo("no C locale with a decimal comma here: only Qt's locale is tried");

    double value = 0;
    const bool comma = ReadNumber(QStringLiteral("2,5"), value);
    // The next ReadNumber call writes to the same variable, so this result is kept first.
    const double commaValue = value;
    const bool point = ReadNumber(QStringLiteral("1234.5"), value);
    const double pointValue = value;
    const QString written = FormatNumber(1234.5, QStringLiteral("#0.00"));
    const QString grouped = FormatMask(1234567.25, QStringLiteral("#, ##0.00"));
    const QString manyPlaces =
        FormatMask(0.000123456789012, QStringLiteral("0.####################"));

    // Both locales belong to the whole process, and QVERIFY and QCOMPARE return from the function
    // when they fail. Comparing before this point would let one failure leave the Spanish settings
    // in place for the tests that follow.
    std::setlocale(LC_ALL, cLocale.c_str());
    QLocale::setDefault(before);

    QVERIFY(comma);
    QCOMPARE(commaValue, 2.5);
    QVERIFY(point);
    QCOMPARE(pointValue, 1234.5);
    QCOMPARE(written, QStringLiteral("1234.50"));
    QCOMPARE(grouped, QStringLiteral("1234567.25"));
    QCOMPARE(manyPlaces, QStringLiteral("0.000123456789012"));
}

void NumberTextTest::replaceFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");

    QTest::newRow("first comma only") << "1,5,2"
                                      << ","
                                      << "."
                                      << "1.5,2";
    QTest::newRow("not found") << "1.5"
                               << ","
                               << "."
                               << "1.5";
    QTest::newRow("at the end") << "12,"
                                << ","
                                << "."
                                << "12.";
    // The whole match is removed, not just its first character: "--" at position 1 becomes "+" and
    // the second "--" stays.
    QTest::newRow("longer text to find") << "a--b--c"
                                         << "--"
                                         << "+"
                                         << "a+b--c";
    // The inserted text is not searched again. Replacing until nothing is found would never end
    // here, because each round puts new commas in.
    QTest::newRow("replacement holds the text to find") << "x,y"
                                                        << ","
                                                        << ",,"
                                                        << "x,,y";
    QTest::newRow("empty replacement") << "1,5"
                                       << ","
                                       << ""
                                       << "15";
    QTest::newRow("empty text") << ""
                                << ","
                                << "."
                                << "";
    // Nothing is found in an empty text to find, so nothing changes.
    QTest::newRow("empty text to find") << "abc"
                                        << ""
                                        << "x"
                                        << "abc";
}

void NumberTextTest::replaceFirst()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    QCOMPARE(ReplaceFirst(text, find, replacement), result);
}

// The windows' decimal comma: numbers only, with their units' zero; every other point stays.
void NumberTextTest::decimalCommaText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a number") << "11.77"
                              << "11,77";
    // A point with a digit after it but none before it gets a zero as well as the comma. After a
    // sign, as in the next row, that zero goes between the sign and the comma.
    QTest::newRow("no units' zero") << ".98"
                                    << "0,98";
    QTest::newRow("after a sign") << "-.5"
                                  << "-0,5";
    // Numbers are found anywhere in a line, each by its own neighbours: ".98" follows a blank and
    // gains a zero, "12.5" only changes its point, and the comma after "N" is left as it is.
    QTest::newRow("in a line") << "E max = .98 N, Vs = 12.5 cm³"
                               << "E max = 0,98 N, Vs = 12,5 cm³";
    // A point needs a digit after it to be a decimal point, so the end of a sentence stays even
    // straight after a number.
    QTest::newRow("a final point") << "La masa es 12."
                                   << "La masa es 12.";
    QTest::newRow("a formula") << "E = Vs.Df.g"
                               << "E = Vs.Df.g";
    QTest::newRow("an ellipsis") << "Abrir..."
                                 << "Abrir...";
    // A digit does follow this point, but the letter before it shows that it is not a number
    // lacking its units' zero. Without that check the text would become "fig0,2".
    QTest::newRow("after a letter") << "fig.2"
                                    << "fig.2";
    QTest::newRow("already a comma") << "0,98"
                                     << "0,98";
    QTest::newRow("an integer") << "7"
                                << "7";
    QTest::newRow("empty") << ""
                           << "";
}

void NumberTextTest::decimalCommaText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(DecimalCommaText(text), shown);
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(NumberTextTest)
#include "numtext_number_text_test.moc"
