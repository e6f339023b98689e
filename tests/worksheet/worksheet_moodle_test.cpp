// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The question bank read back as Moodle reads it: a category for each family, one embedded-answers
// question per exercise with a field for each asked quantity, equal to the key and its margin by
// the tolerance rule, the sheet's data line, names that sort in sheet order, the key and the
// working as feedback, UTF-8 with the texts in CDATA, the same file from the same seed.

#include "test_files.h"
#include "worksheet/moodle_export.h"

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>

using namespace taluv;
using namespace taluv::testing;
using namespace Qt::StringLiterals;

namespace {

struct Question
{
    QString type;
    QString name;
    QString category; // a category question's path; for the others, the category they are in
    QString text;
    QString feedback;
};

// The questions of a bank, each filed under the category before it, or nothing when it is not
// well-formed XML.
std::optional<QList<Question>> Read(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    QList<Question> questions;
    QStringList path;
    QString category;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path << xml.name().toString();
            if (xml.name() == u"question") {
                const QString type = xml.attributes().value(u"type"_s).toString();
                questions.append({type, {}, type == u"category"_s ? QString() : category, {}, {}});
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == u"question" && questions.last().type == u"category"_s)
                category = questions.last().category;
            path.removeLast();
        } else if ((xml.isCharacters() && !xml.isWhitespace()) && path.size() >= 3 &&
                   !questions.isEmpty()) {
            const QString parent = path[path.size() - 2];
            Question &q = questions.last();
            if (parent == u"name")
                q.name += xml.text();
            else if (parent == u"category")
                q.category += xml.text();
            else if (parent == u"questiontext")
                q.text += xml.text();
            else if (parent == u"generalfeedback")
                q.feedback += xml.text();
        }
    }
    if (xml.hasError())
        return std::nullopt;
    return questions;
}

SheetTables Tables()
{
    return {{{u"Corcho"_s, u"0.24"_s}, {u"Hielo"_s, u"0.92"_s}, {u"Granito"_s, u"2.70"_s}},
            {{u"Aceite"_s, u"0.92"_s}, {u"Glicerina"_s, u"1.26"_s}}};
}

const QString kTitle = u"Empuje & <flotación> 3/B"_s;
const QString kCategory = u"$course$/top/TALUV/Empuje & <flotación> 3//B/"_s;

ClassSet Set(std::uint32_t seed, int count, int sheets = 1, bool worked = false, bool comma = false,
             double g = kGravity, const QString &title = kTitle)
{
    SheetSettings settings = SheetSettings::AllAllowed();
    settings.seed = seed;
    settings.count = count;
    settings.sheets = sheets;
    settings.worked = worked;
    settings.decimalComma = comma;
    settings.g = g;
    settings.title = title;
    return ComposeClassSet(settings, Tables());
}

// Where an exercise is: its sheet (from 0) and its number on it (from 0).
struct Place
{
    qsizetype sheet = 0;
    qsizetype k = 0;
};

// The exercises in the order the bank must give them: family by family, each family's in sheet
// order, then exercise order.
QList<Place> BankOrder(const QList<Worksheet> &sheets)
{
    QList<Place> order;
    for (int f = 0; f < kFamilyCount; ++f)
        for (qsizetype j = 0; j < sheets.size(); ++j)
            for (qsizetype k = 0; k < sheets[j].data.size(); ++k)
                if (int(sheets[j].data[k].family) == f)
                    order.append({j, k});
    return order;
}

// The symbols of the answer fields of a question's text, in order, with their values and margins.
struct Field
{
    QString symbol;
    QString value;
    QString margin;
    QString unit;
};
QList<Field> Fields(const QString &text)
{
    static const QRegularExpression field(
        u"<p>([^<]*) = \\{1:NUMERICAL:=([^:}]*):([^}]*)\\} ([^<]*)</p>"_s);
    QList<Field> fields;
    for (auto it = field.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        fields.append({m.captured(1), m.captured(2), m.captured(3), m.captured(4)});
    }
    return fields;
}

} // namespace

class WorksheetMoodleTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void margins_data();
    void margins();
    void answers_data();
    void answers();
    void familyBAsksWhatItsStatementAsks();
    void namesSortInSheetOrder_data();
    void namesSortInSheetOrder();
    void everySheetOfAClassInItsFamilysCategory();
    void defaultTitleCarriesTheSeed();
    void sameFileFromTheSameSeed();
    void writtenWholeOrNotAtAll();

private:
    std::optional<CurrentTemporaryDir> dir;
};

void WorksheetMoodleTest::init()
{
    dir.emplace();
    QVERIFY(dir->IsCurrent());
}

void WorksheetMoodleTest::cleanup()
{
    dir.reset();
}

void WorksheetMoodleTest::margins_data()
{
    // max(P % of the key, half a unit of its last decimal); a key writes its quantity's decimals.
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("margin");
    QTest::newRow("a force at 2 %") << u"8.00"_s << 2.0 << u"0.16"_s;
    QTest::newRow("a small force: half a unit") << u"0.20"_s << 2.0 << u"0.005"_s;
    QTest::newRow("a zero force") << u"0.00"_s << 2.0 << u"0.005"_s;
    QTest::newRow("a zero force at 10 %") << u"0.00"_s << 10.0 << u"0.005"_s;
    QTest::newRow("a density") << u"1.08"_s << 2.0 << u"0.0216"_s;
    QTest::newRow("a volume at 0 %") << u"600"_s << 0.0 << u"0.5"_s;
    QTest::newRow("a comma") << u"9,30"_s << 10.0 << u"0.93"_s;
}

void WorksheetMoodleTest::margins()
{
    QFETCH(QString, key);
    QFETCH(double, percent);
    QFETCH(QString, margin);
    QCOMPARE(MoodleTolerance(key, percent), margin);
    QCOMPARE(MoodleAnswer(key, percent),
             u"{1:NUMERICAL:=%1:%2}"_s.arg(QString(key).replace(u',', u'.'), margin));
}

void WorksheetMoodleTest::answers_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<bool>("worked");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<double>("g");
    QTest::addColumn<QString>("dataLine");
    QTest::newRow("2 %") << 2.0 << false << false << 9.81 << u"Datos: g = 9.81 m/s²"_s;
    QTest::newRow("0 %: half a unit, working, commas")
        << 0.0 << true << true << 9.8 << u"Datos: g = 9,8 m/s²"_s;
    QTest::newRow("10 %") << 10.0 << true << false << 10.0 << u"Datos: g = 10 m/s²"_s;
}

void WorksheetMoodleTest::answers()
{
    QFETCH(double, percent);
    QFETCH(bool, worked);
    QFETCH(bool, comma);
    QFETCH(double, g);
    QFETCH(QString, dataLine);
    const ClassSet set = Set(2016, 30, 1, worked, comma, g);
    QCOMPARE(set.outcome, SheetOutcome::Composed);
    const Worksheet &sheet = set.sheets.first();
    const QByteArray bytes = MoodleXml(set.sheets, percent);
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QVERIFY(bytes.contains("<![CDATA["));
    const std::optional<QList<Question>> read = Read(bytes);
    QVERIFY(read);
    QList<Question> questions;
    for (const Question &q : *read)
        if (q.type != u"category"_s)
            questions << q;
    QCOMPARE(questions.size(), 30);

    const QList<Place> order = BankOrder(set.sheets);
    for (qsizetype n = 0; n < questions.size(); ++n) {
        const qsizetype k = order[n].k;
        const Question &q = questions[n];
        QCOMPARE(q.type, u"cloze"_s);
        QCOMPARE(q.name, u"Empuje & <flotación> 3/B · %1"_s.arg(k + 1, 2, 10, QChar(u'0')));
        const QString statement =
            comma ? WithDecimalComma(sheet.exercises[k].Statement) : sheet.exercises[k].Statement;
        QVERIFY2(q.text.startsWith(u"<p>"_s + statement.toHtmlEscaped() + u"</p>"_s),
                 qPrintable(q.text));
        // The text ends with the sheet's data line, in its decimal mark.
        QVERIFY2(q.text.endsWith(u"<p>"_s + dataLine + u"</p>"_s), qPrintable(q.text));
        // One field per asked quantity, each the key's text with a point, its margin
        // max(P % of it, half a unit of its last digit).
        QList<SolvedQuantity> asked;
        for (const SolvedQuantity &quantity : sheet.solutions[k].quantities)
            if (quantity.asked)
                asked << quantity;
        const QList<Field> fields = Fields(q.text);
        QCOMPARE(fields.size(), asked.size());
        for (qsizetype a = 0; a < asked.size(); ++a) {
            const QString value = fields[a].value;
            QCOMPARE(fields[a].symbol, asked[a].symbol);
            QCOMPARE(fields[a].unit, asked[a].unit);
            QCOMPARE(value, QString(asked[a].text).replace(u',', u'.'));
            QVERIFY(!value.contains(u','));
            const qsizetype point = value.indexOf(u'.');
            const double half = 0.5 * std::pow(10.0, point < 0 ? 0 : -(value.size() - point - 1));
            const double margin = std::max(std::fabs(value.toDouble()) * percent / 100, half);
            QVERIFY(qAbs(fields[a].margin.toDouble() - margin) <= 1e-12 * margin);
            // Never looser than the stated margin: a force written with its two decimals.
            if (asked[a].unit == u"N"_s)
                QCOMPARE(value.size() - point - 1, 2);
        }
        const QString key = u"R: "_s + sheet.exercises[k].Solution;
        QVERIFY(q.feedback.startsWith(
            u"<p>"_s + (comma ? WithDecimalComma(key) : key).toHtmlEscaped() + u"</p>"_s));
        QCOMPARE(q.feedback.count(u"<p>"_s),
                 1 + (worked ? sheet.solutions[k].quantities.size() : 0));
    }
}

// "Calcular el empuje ... y su volumen sumergido": E and Vs are asked, the % is in the key.
void WorksheetMoodleTest::familyBAsksWhatItsStatementAsks()
{
    SheetSettings settings;
    settings.seed = 77;
    settings.count = 12;
    settings.options[1] = {1, 2, 3};
    const ClassSet set = ComposeClassSet(settings, Tables());
    QCOMPARE(set.outcome, SheetOutcome::Composed);
    const std::optional<QList<Question>> questions = Read(MoodleXml(set.sheets, 2));
    QVERIFY(questions);
    QCOMPARE(questions->size(), 13);
    static const QRegularExpression percent(u"Vs = [0-9]+ cm³ \\([0-9]+ %\\)</p>$"_s);
    for (qsizetype n = 1; n < questions->size(); ++n) {
        const Question &q = questions->at(n);
        const QList<Field> fields = Fields(q.text);
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields[0].symbol, u"E"_s);
        QCOMPARE(fields[1].symbol, u"Vs"_s);
        QVERIFY(!q.text.contains(u'%'));
        QVERIFY2(percent.match(q.feedback).hasMatch(), qPrintable(q.feedback));
    }
}

void WorksheetMoodleTest::namesSortInSheetOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<QString>("first");
    QTest::newRow("one sheet of 9") << 9 << 1 << u"Empuje & <flotación> 3/B · 1"_s;
    QTest::newRow("one sheet of 12") << 12 << 1 << u"Empuje & <flotación> 3/B · 01"_s;
    QTest::newRow("12 sheets of 10") << 10 << 12 << u"Empuje & <flotación> 3/B · hoja 01 · 01"_s;
    QTest::newRow("3 sheets of 50") << 50 << 3 << u"Empuje & <flotación> 3/B · hoja 1 · 01"_s;
}

// Moodle lists a category's questions by their names as texts: they must come in the order the
// bank gives them, which is sheet order.
void WorksheetMoodleTest::namesSortInSheetOrder()
{
    QFETCH(int, count);
    QFETCH(int, sheets);
    QFETCH(QString, first);
    const ClassSet set = Set(3, count, sheets);
    QCOMPARE(set.outcome, SheetOutcome::Composed);
    const std::optional<QList<Question>> questions = Read(MoodleXml(set.sheets, 2));
    QVERIFY(questions);
    QMap<QString, QStringList> byCategory;
    QStringList all;
    for (const Question &q : *questions)
        if (q.type == u"cloze"_s) {
            byCategory[q.category] << q.name;
            all << q.name;
        }
    QCOMPARE(all.size(), qsizetype(count) * sheets);
    for (const QStringList &names : byCategory) {
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(sorted, names);
    }
    // Every exercise once under its own name: the first exercise of the first sheet is there.
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
    QVERIFY2(all.contains(first), qPrintable(all.first()));
}

// A quiz draws from a family's category: each family once, its caption as the window shows it,
// every sheet's exercises of that family in it, in sheet order then exercise order.
void WorksheetMoodleTest::everySheetOfAClassInItsFamilysCategory()
{
    const ClassSet set = Set(5, 6, 4);
    QCOMPARE(set.outcome, SheetOutcome::Composed);
    const std::optional<QList<Question>> questions = Read(MoodleXml(set.sheets, 2));
    QVERIFY(questions);
    QStringList categories;
    QList<Question> exercises;
    for (const Question &q : *questions) {
        if (q.type == u"category"_s)
            categories << q.category;
        else
            exercises << q;
    }
    QCOMPARE(exercises.size(), 4 * 6);
    QStringList expected;
    const QList<Place> order = BankOrder(set.sheets);
    for (int f = 0; f < kFamilyCount; ++f)
        for (const Place &place : order)
            if (int(set.sheets[place.sheet].data[place.k].family) == f) {
                expected << kCategory + QString::fromUtf16(kFamilyCaptions[std::size_t(f)]);
                break;
            }
    QVERIFY(expected.size() >= 2);
    QCOMPARE(categories, expected);
    QCOMPARE(questions->first().type, u"category"_s);
    for (qsizetype n = 0; n < exercises.size(); ++n) {
        const Worksheet &sheet = set.sheets[order[n].sheet];
        const qsizetype k = order[n].k;
        QCOMPARE(exercises[n].category,
                 kCategory +
                     QString::fromUtf16(kFamilyCaptions[std::size_t(sheet.data[k].family)]));
        QCOMPARE(exercises[n].name,
                 u"Empuje & <flotación> 3/B · hoja %1 · %2"_s.arg(sheet.number).arg(k + 1));
        QVERIFY(exercises[n].text.startsWith(
            u"<p>"_s + sheet.exercises[k].Statement.toHtmlEscaped() + u"</p>"_s));
    }
}

// Two banks of the default title are told apart by their first seed; a title of one's own is the
// category alone.
void WorksheetMoodleTest::defaultTitleCarriesTheSeed()
{
    const QString heading = QString::fromUtf16(kDefaultSheetTitle);
    for (const QString &title : {heading, QString()}) {
        const ClassSet set = Set(4000000000u, 3, 2, false, false, kGravity, title);
        const std::optional<QList<Question>> questions = Read(MoodleXml(set.sheets, 2));
        QVERIFY(questions);
        QVERIFY2(questions->first().category.startsWith(u"$course$/top/TALUV/"_s + heading +
                                                        u" (semilla 4000000000)/"_s),
                 qPrintable(questions->first().category));
        QCOMPARE(questions->at(1).name.section(u" · "_s, 0, 0), heading);
    }
    QCOMPARE(MoodleTitle(Set(4, 2, 1, false, false, kGravity, u"3º B"_s).sheets), u"3º B"_s);
}

void WorksheetMoodleTest::sameFileFromTheSameSeed()
{
    QCOMPARE(MoodleXml(Set(9, 20).sheets, 2), MoodleXml(Set(9, 20).sheets, 2));
    QVERIFY(MoodleXml(Set(9, 20).sheets, 2) != MoodleXml(Set(10, 20).sheets, 2));
}

void WorksheetMoodleTest::writtenWholeOrNotAtAll()
{
    const ClassSet set = Set(1, 3);
    QVERIFY(SaveMoodleXml(set.sheets, 2, u"banco.xml"_s));
    QCOMPARE(ReadBytes(u"banco.xml"_s), MoodleXml(set.sheets, 2));
    QVERIFY(!SaveMoodleXml(set.sheets, 2, u"no hay/banco.xml"_s));
    QVERIFY(!QFileInfo::exists(u"no hay"_s));
}

QTEST_GUILESS_MAIN(WorksheetMoodleTest)
#include "worksheet_moodle_test.moc"
