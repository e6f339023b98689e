// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet on A4 as a PDF, read back with pdftotext: the heading, the numbered exercises, the
// solutions on pages of their own, the seed in every foot, the fonts embedded.

#include "platform/text_file.h"
#include "sheet_text.h"
#include "test_files.h"
#include "worksheet/sheet_document.h"
#include "worksheet/sheet_exporters.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <optional>

using namespace taluv;
using namespace taluv::testing;
using namespace Qt::StringLiterals;

namespace {

Worksheet Sheet(int count, std::uint32_t seed, const QString &subtitle = QString())
{
    SheetSettings settings = SheetSettings::AllAllowed();
    settings.count = count;
    settings.seed = seed;
    settings.subtitle = subtitle;
    const SheetTables tables{{{u"Corcho"_s, u"0.24"_s}, {u"Granito"_s, u"2.70"_s}}, {}};
    return ComposeWorksheet(settings, tables).sheet;
}

} // namespace

class WorksheetPdfTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pagesAsTheTeacherReadsThem_data();
    void pagesAsTheTeacherReadsThem();
    void classSet();
    void whereTheKeysGo_data();
    void whereTheKeysGo();
    void unitsNeverSplit();
    void fontsEmbedded();
    void failedWriteLeavesNoFile();

private:
    std::optional<CurrentTemporaryDir> dir;
};

void WorksheetPdfTest::init()
{
    dir.emplace();
    QVERIFY(dir->IsCurrent());
}

void WorksheetPdfTest::cleanup()
{
    dir.reset();
}

void WorksheetPdfTest::pagesAsTheTeacherReadsThem_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<uint>("seed");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("one exercise") << 1 << 0u << QString();
    QTest::newRow("ten, a second line") << 10 << 2016u << u"3º ESO B, 12 de marzo"_s;
    QTest::newRow("fifty, the largest seed") << 50 << 4294967295u << QString();
}

void WorksheetPdfTest::pagesAsTheTeacherReadsThem()
{
    QFETCH(int, count);
    QFETCH(uint, seed);
    QFETCH(QString, subtitle);
    const Worksheet sheet = Sheet(count, seed, subtitle);
    QCOMPARE(sheet.exercises.size(), count);
    QVERIFY(SaveWorksheetPdf(sheet, u"hoja.pdf"_s));

    const QStringList pages = PdfPages(u"hoja.pdf"_s);
    QVERIFY(!pages.isEmpty());
    QCOMPARE(PdfInfo(u"hoja.pdf"_s, u"Pages"_s), QString::number(pages.size()));
    QCOMPARE(PdfInfo(u"hoja.pdf"_s, u"Title"_s), u"Principio de Arquímedes: ejercicios"_s);
    QCOMPARE(MissingPiece(pages, ExpectedPieces(sheet)), QString());

    // The heading opens the first page; the solutions start a page of their own, after every
    // exercise; the students' feet have the sheet's number and the page's, the keys' the seed.
    QVERIFY(pages.first().startsWith(sheet.title));
    qsizetype solutions = -1;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (solutions < 0 && pages[p].startsWith(u"Soluciones de la hoja 1"))
            solutions = p;
        const QString sheetFoot =
            solutions < 0 ? u"Hoja 1 de 1"_s
                          : QStringLiteral("Hoja 1 de 1: juego de la semilla %1").arg(seed);
        const QString foot =
            sheetFoot + QStringLiteral(" Página %1 de %2").arg(p + 1).arg(pages.size());
        QVERIFY2(pages[p].endsWith(foot), qPrintable(pages[p].right(60)));
    }
    QVERIFY(solutions > 0);
    const QString last = QStringLiteral("%1. %2").arg(count).arg(sheet.exercises.last().Statement);
    QVERIFY(pages[solutions - 1].contains(Normalised(last)));
    QVERIFY(!pages[solutions].contains(u"Calcular"_s));
    for (qsizetype p = 0; p < solutions; ++p)
        QVERIFY(!pages[p].contains(u"emilla"_s));
    QVERIFY(pages.first().contains(u"Nombre: ____________________________ Curso: __________ "
                                   u"Fecha: __________ Datos: g = 9.81 m/s²"_s));
}

namespace {

ClassSet Class(int sheets, std::uint32_t seed, SolutionsPlace place = SolutionsPlace::AtEnd)
{
    SheetSettings settings = SheetSettings::AllAllowed();
    settings.count = 4;
    settings.seed = seed;
    settings.sheets = sheets;
    settings.solutions = place;
    const SheetTables tables{{{u"Corcho"_s, u"0.24"_s}, {u"Granito"_s, u"2.70"_s}}, {}};
    return ComposeClassSet(settings, tables);
}

// The pages that start with a text.
QList<qsizetype> Starting(const QStringList &pages, const QString &text)
{
    QList<qsizetype> found;
    for (qsizetype p = 0; p < pages.size(); ++p)
        if (pages[p].startsWith(text))
            found << p;
    return found;
}

} // namespace

// Three sheets from the largest seed: each from a new page, numbered from 1, "Hoja k de 3" in
// its foot; the keys after every sheet, each from a new page with the set's seed.
void WorksheetPdfTest::classSet()
{
    const ClassSet set = Class(3, 4294967295u);
    QCOMPARE(SaveClassSet(set.sheets, SolutionsPlace::AtEnd, u"clase.pdf"_s, QString()), QString());
    const QStringList pages = PdfPages(u"clase.pdf"_s);
    const QList<qsizetype> sheets = Starting(pages, set.sheets[0].title);
    QCOMPARE(sheets.size(), 3);
    for (int k = 0; k < 3; ++k) {
        const Worksheet &sheet = set.sheets[k];
        QCOMPARE(sheet.seed, 4294967295u);
        const QList<qsizetype> keys = Starting(pages, u"Soluciones de la hoja %1"_s.arg(k + 1));
        QCOMPARE(keys.size(), 1);
        QVERIFY(keys[0] > sheets.last());
        const QString first = pages[sheets[k]];
        QVERIFY(first.contains(Normalised(u"1. "_s + sheet.exercises[0].Statement)));
        QVERIFY(first.endsWith(
            u"Hoja %1 de 3 Página %2 de %3"_s.arg(k + 1).arg(sheets[k] + 1).arg(pages.size())));
        QVERIFY(!first.contains(u"emilla"_s));
        QVERIFY(pages[keys[0]].contains(Normalised(u"1. R: "_s + sheet.exercises[0].Solution)));
        QVERIFY(pages[keys[0]].endsWith(
            u"Hoja %1 de 3: juego de la semilla 4294967295 Página %2 de %3"_s.arg(k + 1)
                .arg(keys[0] + 1)
                .arg(pages.size())));
    }
}

void WorksheetPdfTest::whereTheKeysGo_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("worked");
    QTest::addColumn<bool>("comma");
    QTest::newRow("apart") << int(SolutionsPlace::Apart) << false << false;
    QTest::newRow("apart, worked, commas") << int(SolutionsPlace::Apart) << true << true;
    QTest::newRow("none") << int(SolutionsPlace::None) << false << false;
}

void WorksheetPdfTest::whereTheKeysGo()
{
    QFETCH(int, place);
    QFETCH(bool, worked);
    QFETCH(bool, comma);
    ClassSet set = Class(2, 40, SolutionsPlace(place));
    for (Worksheet &sheet : set.sheets) {
        sheet.worked = worked;
        sheet.decimalComma = comma;
    }
    QCOMPARE(SaveClassSet(set.sheets, SolutionsPlace(place), u"alumnos.pdf"_s, u"claves.pdf"_s),
             QString());
    const QStringList students = PdfPages(u"alumnos.pdf"_s);
    const QString all = students.join(u' ');
    QVERIFY(!all.contains(u"Soluciones"_s));
    QVERIFY(!all.contains(u"R: "_s));
    QVERIFY(!all.contains(u"emilla"_s));
    QCOMPARE(Starting(students, set.sheets[0].title).size(), 2);
    const QString statement = set.sheets[1].exercises[0].Statement;
    QVERIFY(all.contains(Normalised(comma ? WithDecimalComma(statement) : statement)));
    QCOMPARE(all.contains(u"0,"_s), comma);
    if (place == int(SolutionsPlace::None)) {
        QVERIFY(!QFileInfo::exists(u"claves.pdf"_s));
        return;
    }
    const QStringList keys = PdfPages(u"claves.pdf"_s);
    QVERIFY(keys.first().startsWith(u"Soluciones de la hoja 1"_s));
    QCOMPARE(Starting(keys, u"Soluciones de la hoja 2"_s).size(), 1);
    QVERIFY(keys.last().contains(u"Hoja 2 de 2: juego de la semilla 40"_s));
    QVERIFY(!keys.join(u' ').contains(u"Calcular"_s));
    const SolvedQuantity &first = set.sheets[0].solutions[0].quantities[0];
    const QString working = comma ? WithDecimalComma(first.working) : first.working;
    QCOMPARE(keys.first().contains(Normalised(working)), worked);
}

// However the page breaks its lines, a number stays with its unit and a unit stays whole: a class
// set with its working, in points and in commas.
void WorksheetPdfTest::unitsNeverSplit()
{
    SheetSettings settings = SheetSettings::AllAllowed();
    settings.count = 20;
    settings.seed = 29;
    settings.sheets = 4;
    settings.worked = true;
    const SheetTables tables{{{u"Corcho"_s, u"0.24"_s}, {u"Granito"_s, u"2.70"_s}},
                             {{u"Gasolina"_s, u"0.70"_s}}};
    for (const bool comma : {false, true}) {
        settings.decimalComma = comma;
        const ClassSet set = ComposeClassSet(settings, tables);
        QCOMPARE(SaveClassSet(set.sheets, SolutionsPlace::AtEnd, u"clase.pdf"_s, QString()),
                 QString());
        const QStringList lines = PdfLines(u"clase.pdf"_s);
        QVERIFY(lines.size() > 100);
        static const QRegularExpression endsInNumber(u"\\d$"_s);
        static const QRegularExpression startsWithUnit(
            u"^(N|kg|g|cm³|g/cm³|m/s²|%|/s²|/cm³|s²|cm³)(\\W|$)"_s);
        int broken = 0;
        for (qsizetype k = 1; k < lines.size(); ++k) {
            const QString before = lines[k - 1].trimmed();
            const QString after = lines[k].trimmed();
            const bool split =
                (endsInNumber.match(before).hasMatch() && startsWithUnit.match(after).hasMatch()) ||
                before.endsWith(u"m/"_s) || before.endsWith(u"g/"_s) ||
                ((before.endsWith(u" m"_s) || before.endsWith(u" g"_s)) && after.startsWith(u'/'));
            if (split) {
                ++broken;
                qWarning().noquote() << before << "|" << after;
            }
        }
        QCOMPARE(broken, 0);
    }
    QCOMPARE(
        JoinedUnits(u"9.81 m/s² − 4,65 m/s² = 1.00 g/cm³, (75 %) 8 N"_s),
        u"9.81\u00A0m\u2060/\u2060s² − 4,65\u00A0m\u2060/\u2060s² = 1.00\u00A0g\u2060/\u2060cm³, "
        u"(75\u00A0%) 8\u00A0N"_s);
}

void WorksheetPdfTest::fontsEmbedded()
{
    QVERIFY(SaveWorksheetPdf(Sheet(3, 1), u"hoja.pdf"_s));
    QProcess pdffonts;
    pdffonts.start(u"pdffonts"_s, {u"hoja.pdf"_s});
    QVERIFY(pdffonts.waitForFinished(30000));
    const QStringList lines =
        QString::fromUtf8(pdffonts.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 2); // the header, its rule, at least one font
    for (const QString &font : lines.mid(2))
        QVERIFY2(font.simplified().split(u' ').contains(u"yes"_s), qPrintable(font));
}

void WorksheetPdfTest::failedWriteLeavesNoFile()
{
    QVERIFY(!SaveWorksheetPdf(Sheet(2, 1), u"no hay carpeta/hoja.pdf"_s));
    QVERIFY(!QFileInfo::exists(u"no hay carpeta"_s));
    // An old sheet at the name stays whole when the new one cannot be written over it.
    QVERIFY(QDir().mkdir(u"hoja.pdf"_s));
    QVERIFY(!SaveWorksheetPdf(Sheet(2, 1), u"hoja.pdf"_s));
    QVERIFY(QFileInfo(u"hoja.pdf"_s).isDir());
    int error = 0;
    QVERIFY(!SaveWorksheetPdf(Sheet(2, 1), u"hoja.pdf"_s, &error));
    QCOMPARE(CannotWriteMessage(u"h.pdf"_s, error),
             u"No se puede escribir h.pdf: no es un fichero"_s);
    // The keys' PDF that cannot be written is named; the students' PDF is written.
    const ClassSet set = Class(1, 3, SolutionsPlace::Apart);
    QCOMPARE(SaveClassSet(set.sheets, SolutionsPlace::Apart, u"alumnos.pdf"_s,
                          u"no hay carpeta/claves.pdf"_s, &error),
             u"no hay carpeta/claves.pdf"_s);
    QCOMPARE(CannotWriteMessage(u"no hay carpeta/claves.pdf"_s, error),
             u"No se puede escribir no hay carpeta/claves.pdf: error de escritura"_s);
    QVERIFY(ReadBytes(u"alumnos.pdf"_s).startsWith("%PDF"));
}

QTEST_MAIN(WorksheetPdfTest)
#include "worksheet_pdf_test.moc"
