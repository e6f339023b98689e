// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "densities/density_file.h"
#include "densities/density_merge.h"
#include "densities/density_sort.h"
#include "platform/text_file.h"
#include "test_files.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

using taluv::DensityLoad;
using taluv::DensityRecord;
using taluv::testing::CurrentTemporaryDir;
using taluv::testing::PutUnreadable;
using taluv::testing::ReadBytes;
using taluv::testing::WriteBytes;
using Records = QList<DensityRecord>;

Q_DECLARE_METATYPE(Records)

namespace {

QStringList Names(const Records &records)
{
    QStringList names;
    for (const DensityRecord &r : records)
        names.append(r.name + u'|' + r.density);
    return names;
}

} // namespace

class TestDensityFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        dir.emplace();
        QVERIFY(dir->IsCurrent());
    }
    void cleanup() { dir.reset(); }

    void fileNames()
    {
        QCOMPARE(taluv::DensityFileName(taluv::DensityKind::Solids), QString("Solids.txt"));
        QCOMPARE(taluv::DensityFileName(taluv::DensityKind::Fluids), QString("Fluids.txt"));
    }

    void merge_data()
    {
        // What a window read, its records now with where each came from (-1: added), what the
        // file holds now (another program's save), what "Combinar" writes, and the records both
        // changed or erased: their names and the file's versions of them (for "<table>.otro").
        QTest::addColumn<Records>("read");
        QTest::addColumn<Records>("now");
        QTest::addColumn<QList<int>>("origins");
        QTest::addColumn<Records>("onDisk");
        QTest::addColumn<Records>("merged");
        QTest::addColumn<QStringList>("met");
        QTest::addColumn<Records>("theirs");
        const DensityRecord a{"Acero", "7.86"}, b{"Bronce", "8.8"}, c{"Cobre", "8.96"};
        const DensityRecord recA{"RecA", "1"}, recB{"RecB", "2"};
        const DensityRecord a2{"Acero", "7.9"}, a3{"Acero", "8"};
        const DensityRecord b70{"Bronce", "8.70"}, b90{"Bronce", "8.90"}, c2{"Cobre", "9"};
        QTest::newRow("both added: theirs, then ours")
            << Records{a, b} << Records{a, b, recA} << QList<int>{0, 1, -1} << Records{a, b, recB}
            << Records{a, b, recB, recA} << QStringList() << Records{};
        QTest::newRow("ours erased, theirs added")
            << Records{a, b, c} << Records{a, c} << QList<int>{0, 2} << Records{a, b, c, recB}
            << Records{a, c, recB} << QStringList() << Records{};
        QTest::newRow("ours changed in their order")
            << Records{a, b} << Records{b, a2} << QList<int>{1, 0} << Records{recB, a, b}
            << Records{recB, a2, b} << QStringList() << Records{};
        QTest::newRow("they erased what we changed: ours after their records")
            << Records{a, b} << Records{a2, b} << QList<int>{0, 1} << Records{b} << Records{b, a2}
            << QStringList{"Acero"} << Records{};
        QTest::newRow("they changed what we erased: our erase, theirs apart")
            << Records{a, b} << Records{b} << QList<int>{1} << Records{a2, b} << Records{b}
            << QStringList{"Acero"} << Records{a2};
        QTest::newRow("both changed one record: ours in its place, theirs apart")
            << Records{a, b, c} << Records{a, b70, c} << QList<int>{0, 1, 2}
            << Records{a, b90, c, recB} << Records{a, b70, c, recB} << QStringList{"Bronce"}
            << Records{b90};
        QTest::newRow("both erased Acero, both changed Bronce, Cobre changed here and erased there")
            << Records{a, b, c} << Records{b70, c2} << QList<int>{1, 2} << Records{recB, b90}
            << Records{recB, b70, c2} << QStringList{"Bronce", "Cobre"} << Records{b90};
        QTest::newRow("changed here, erased there; erased here, changed there")
            << Records{a, b, c} << Records{a, b70} << QList<int>{0, 1} << Records{a, c2}
            << Records{a, b70} << QStringList{"Bronce", "Cobre"} << Records{c2};
        QTest::newRow("both erased one record: no meeting")
            << Records{a, b} << Records{b} << QList<int>{1} << Records{b} << Records{b}
            << QStringList() << Records{};
        QTest::newRow("both made one change: no meeting")
            << Records{a, b} << Records{a, b90} << QList<int>{0, 1} << Records{a, b90}
            << Records{a, b90} << QStringList() << Records{};
        QTest::newRow("a record of the name kept as read is not theirs")
            << Records{a, a3} << Records{a3} << QList<int>{1} << Records{a3} << Records{a3}
            << QStringList() << Records{};
        QTest::newRow("renamed there: both kept")
            << Records{a, b} << Records{a, b70} << QList<int>{0, 1} << Records{a, {"Bronze", "8.8"}}
            << Records{a, {"Bronze", "8.8"}, b70} << QStringList{"Bronce"} << Records{};
        QTest::newRow("an added record the file already holds is not doubled")
            << Records{a} << Records{a, recA} << QList<int>{0, -1} << Records{a, recA}
            << Records{a, recA} << QStringList() << Records{};
        QTest::newRow("equal names, other densities: all kept")
            << Records{a} << Records{a, a3} << QList<int>{0, -1} << Records{a, a2}
            << Records{a, a2, a3} << QStringList() << Records{};
        QTest::newRow("one of two equal records erased")
            << Records{a, a} << Records{a} << QList<int>{1} << Records{a, a, recB}
            << Records{a, recB} << QStringList() << Records{};
        QTest::newRow("sorted by us, the file's order stands")
            << Records{c, a} << Records{a, c, recA} << QList<int>{1, 0, -1} << Records{c, a, recB}
            << Records{c, a, recB, recA} << QStringList() << Records{};
        QTest::newRow("file emptied by them: only our additions")
            << Records{a, b} << Records{a, b, recA} << QList<int>{0, 1, -1} << Records{}
            << Records{recA} << QStringList() << Records{};
    }
    void merge()
    {
        QFETCH(Records, read);
        QFETCH(Records, now);
        QFETCH(QList<int>, origins);
        QFETCH(Records, onDisk);
        QFETCH(Records, merged);
        QFETCH(QStringList, met);
        QFETCH(Records, theirs);
        const QList<qsizetype> from(origins.begin(), origins.end());
        QHash<qsizetype, DensityRecord> all;
        for (qsizetype r = 0; r < read.size(); ++r)
            all.insert(r, read.at(r));
        // Only the records erased or changed need to be known.
        QHash<qsizetype, DensityRecord> touched = all;
        for (qsizetype i = 0; i < now.size(); ++i)
            if (from.at(i) >= 0 && now.at(i) == read.at(from.at(i)))
                touched.remove(from.at(i));
        // The window's compact tables merge the same, the file's as read.
        taluv::DensityTable nowTable;
        QVERIFY(taluv::DensityTable::FromRecords(now, taluv::TextEncoding::Windows1252, &nowTable));
        bool ok = false;
        const taluv::DensityTable onDiskTable =
            taluv::ReadDensityTable(taluv::EncodeDensityTable(onDisk, &ok)).table;
        QVERIFY(ok);
        for (const auto &known : {all, touched}) {
            taluv::MergeMeetings asLists;
            QCOMPARE(taluv::MergeDensityTables(known, now, from, onDisk, &asLists), merged);
            QCOMPARE(asLists.names, met);
            QCOMPARE(asLists.theirs, theirs);
            taluv::MergeMeetings asTables;
            QCOMPARE(taluv::MergeDensityTables(known, nowTable, from, onDiskTable, &asTables)
                         .ToRecords(),
                     merged);
            QCOMPARE(asTables.names, met);
            QCOMPARE(asTables.theirs, theirs);
        }
    }

    void sortCarriesTheOrigins()
    {
        Records records{{"Cobre", "8.96"}, {"acero", "7.86"}, {"Bronce", "8.8"}, {"Acero", "7.86"}};
        QList<qsizetype> origins{0, 1, 2, 3};
        taluv::SortDensityRecords(&records, &origins);
        QCOMPARE(
            records,
            (Records{{"acero", "7.86"}, {"Acero", "7.86"}, {"Bronce", "8.8"}, {"Cobre", "8.96"}}));
        QCOMPARE(origins, (QList<qsizetype>{1, 3, 2, 0}));
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Records>("records");
        QTest::addColumn<bool>("complete");
        QTest::newRow("empty file") << QByteArray() << Records{} << true;
        QTest::newRow("crlf") << QByteArray("Acero\r\n7.86\r\nCobre\r\n8.96\r\n")
                              << Records{{"Acero", "7.86"}, {"Cobre", "8.96"}} << true;
        QTest::newRow("lone lf and cr") << QByteArray("Acero\n7.86\rCobre\r\n8.96")
                                        << Records{{"Acero", "7.86"}, {"Cobre", "8.96"}} << true;
        QTest::newRow("blanks commas quotes kept")
            << QByteArray(" \"Aceite\", de oliva \r\n0,92\r\n")
            << Records{{" \"Aceite\", de oliva ", "0,92"}} << true;
        QTest::newRow("empty record") << QByteArray("\r\n\r\n") << Records{{"", ""}} << true;
        QTest::newRow("accents from windows-1252")
            << QByteArray("\xC1"
                          "cido\r\n1,2\r\n")
            << Records{{QString::fromUtf8("Ácido"), "1,2"}} << true;
        QTest::newRow("ends after a name") << QByteArray("Agua\r\n1\r\nAceite\r\n")
                                           << Records{{"Agua", "1"}, {"Aceite", ""}} << false;
        QTest::newRow("empty line after the last record")
            << QByteArray("Agua\r\n1\r\n\r\n") << Records{{"Agua", "1"}, {"", ""}} << false;
    }
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Records, records);
        QFETCH(bool, complete);
        const taluv::DensityParse parse = taluv::ParseDensityTable(bytes);
        QCOMPARE(Names(parse.records), Names(records));
        QCOMPARE(parse.complete, complete);
    }

    void everyByteSurvivesALoadAndSave()
    {
        QByteArray bytes;
        for (int b = 0; b < 256; ++b) {
            if (b != '\r' && b != '\n')
                bytes.append(static_cast<char>(b));
        }
        const QByteArray file = bytes + "\r\n" + bytes.right(7) + "\r\n";
        QVERIFY(WriteBytes("Solids.txt", file));
        Records records;
        QCOMPARE(taluv::LoadDensityTable("Solids.txt", &records), DensityLoad::Loaded);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().name.size(), 254);
        QVERIFY(taluv::SaveDensityTable("Solids.txt", records));
        QCOMPARE(ReadBytes("Solids.txt"), file);
    }

    void saveWritesCrLf()
    {
        QVERIFY(
            taluv::SaveDensityTable("Fluids.txt", {{"Agua", "1"}, {"", ""}, {"Aceite", "0,92"}}));
        QCOMPARE(ReadBytes("Fluids.txt"), QByteArray("Agua\r\n1\r\n\r\n\r\nAceite\r\n0,92\r\n"));
    }

    void loadMissingFile()
    {
        Records records{{"old", "1"}};
        QCOMPARE(taluv::LoadDensityTable("Fluids.txt", &records), DensityLoad::Missing);
        QVERIFY(records.isEmpty());
    }

    void tablesOfAnyEditor_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name"); // of the first record
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("UTF-8 of a Linux editor, LF") << QByteArray("Az\xC3\xBA"
                                                                   "car\n1.59\n")
                                                     << QString::fromUtf8("Azúcar")
                                                     << QByteArray("Az\xC3\xBA"
                                                                   "car\r\n1.59\r\n");
        QTest::newRow("UTF-8 with its mark, kept") << QByteArray("\xEF\xBB\xBF"
                                                                 "Agua\r\n1\r\n")
                                                   << "Agua"
                                                   << QByteArray("\xEF\xBB\xBF"
                                                                 "Agua\r\n1\r\n");
        QTest::newRow("Windows-1252 whose only accents are no UTF-8")
            << QByteArray("Lat\xF3n\r\n8.5\r\n") << QString::fromUtf8("Latón")
            << QByteArray("Lat\xF3n\r\n8.5\r\n");
        QTest::newRow("ASCII stays Windows-1252")
            << QByteArray("Agua\n1\n") << "Agua" << QByteArray("Agua\r\n1\r\n");
    }

    void tablesOfAnyEditor()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QByteArray, saved);
        QVERIFY(WriteBytes("Solids.txt", bytes));
        Records records;
        taluv::TextEncoding encoding = taluv::TextEncoding::Windows1252;
        QCOMPARE(taluv::LoadDensityTable("Solids.txt", &records, &encoding), DensityLoad::Loaded);
        QCOMPARE(records.first().name, name);
        QVERIFY(taluv::SaveDensityTable("Solids.txt", records, encoding));
        QCOMPARE(ReadBytes("Solids.txt"), saved);

        // Any character in a UTF-8 table; a Windows-1252 one still refuses what it cannot hold.
        records.append({QString::fromUtf8("Ōsmio ρ"), "22.6"});
        const bool utf8 = encoding != taluv::TextEncoding::Windows1252;
        QCOMPARE(taluv::SaveDensityTable("Solids.txt", records, encoding), utf8);
        QCOMPARE(ReadBytes("Solids.txt"), utf8 ? saved + "\xC5\x8C"
                                                         "smio \xCF\x81\r\n22.6\r\n"
                                               : saved);
    }

    // The window's compact table reads, edits, sorts and writes exactly as the list of records.
    void compactTableActsAsTheRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray everyByte;
        for (int b = 0; b < 256; ++b) {
            if (b != '\r' && b != '\n')
                everyByte.append(static_cast<char>(b));
        }
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("every Windows-1252 byte") << everyByte + "\r\n1\r\nacero\r\n7\r\n";
        QTest::newRow("UTF-8, lone LF and CR") << QByteArray("Az\xC3\xBA"
                                                             "car\n1.59\rAgua\r\n1\r\n");
        QTest::newRow("UTF-8 mark, then a byte that is no UTF-8") << QByteArray("\xEF\xBB\xBF"
                                                                                "Az\xFF"
                                                                                "car\r\n1\r\n");
        QTest::newRow("a second mark is text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                             "Agua\r\n1\r\n");
        QTest::newRow("ends after a name") << QByteArray("Agua\r\n1\r\nAceite\r\n");
    }
    void compactTableActsAsTheRecords()
    {
        QFETCH(QByteArray, bytes);
        const taluv::DensityParse parse = taluv::ParseDensityTable(bytes);
        taluv::DensityTableRead read = taluv::ReadDensityTable(bytes);
        taluv::DensityTable &table = read.table;
        Records records = parse.records;
        QCOMPARE(read.complete, parse.complete);
        QCOMPARE(table.Encoding(), parse.encoding);
        const auto same = [&] {
            bool ok = false;
            const QByteArray written = taluv::EncodeDensityTable(records, &ok, parse.encoding);
            return ok && table.ToRecords() == records && table.Encode() == written;
        };
        QVERIFY(same());

        const DensityRecord added{QString::fromUtf8("Ñu"), "1,5"};
        QVERIFY(table.Append(added));
        records.append(added);
        QVERIFY(table.Replace(0, {"Zinc", "7.1"}));
        records[0] = {"Zinc", "7.1"};
        QVERIFY(same());
        // What the encoding cannot hold, or a line break, changes nothing.
        const bool utf8 = parse.encoding != taluv::TextEncoding::Windows1252;
        QCOMPARE(table.Append({QString::fromUtf8("Ōsmio"), "22"}), utf8);
        if (utf8)
            records.append({QString::fromUtf8("Ōsmio"), "22"});
        QVERIFY(!table.Replace(0, {"Zinc\r\n", "7.1"}));
        QVERIFY(same());

        QList<qsizetype> tableOrigins(records.size());
        std::iota(tableOrigins.begin(), tableOrigins.end(), qsizetype(0));
        QList<qsizetype> origins = tableOrigins;
        taluv::SortDensityTable(&table, &tableOrigins);
        taluv::SortDensityRecords(&records, &origins);
        QCOMPARE(tableOrigins, origins);
        QVERIFY(same());
        table.Remove(0);
        records.removeAt(0);
        QVERIFY(same());
        QCOMPARE(taluv::FirstNameAtOrAfter(table, "Z"), taluv::FirstNameAtOrAfter(records, "Z"));
    }

    void loadWhatCannotBeReadWhole_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a FIFO: never waits for a writer") << "fifo";
        QTest::newRow("a link to /dev/zero: never reads on for ever") << "zero";
        QTest::newRow("a file larger than 64 MiB") << "large";
    }

    void loadWhatCannotBeReadWhole()
    {
        QFETCH(QString, what);
        const QString path = "Solids.txt";
        QVERIFY(PutUnreadable(path, what, taluv::kMaxReadBytes + 1));
        Records records{{"old", "1"}};
        QCOMPARE(taluv::LoadDensityTable(path, &records), DensityLoad::Unreadable);
        QVERIFY(records.isEmpty());
    }

    void saveThroughALinkKeepsTheLink()
    {
        // As desktop programs do: the link stays a link, the file it names is what changes.
        QVERIFY(QDir().mkdir("tables"));
        QVERIFY(WriteBytes("tables/mine.txt", "Oro\r\n19.3\r\n"));
        QVERIFY(QFile::link("tables/mine.txt", "Solids.txt"));
        QVERIFY(taluv::SaveDensityTable("Solids.txt", {{"Plata", "10.5"}}));
        QVERIFY(QFileInfo("Solids.txt").isSymLink());
        QCOMPARE(ReadBytes("tables/mine.txt"), QByteArray("Plata\r\n10.5\r\n"));
        QCOMPARE(QDir("tables").entryList(QDir::Files), QStringList{"mine.txt"});
    }

    void saveRefusesWhatTheCodePageCannotHold()
    {
        QVERIFY(WriteBytes("Solids.txt", "Acero\r\n7.86\r\n"));
        QVERIFY(!taluv::SaveDensityTable("Solids.txt", {{QString::fromUtf8("Ōsmio"), "22"}}));
        QCOMPARE(ReadBytes("Solids.txt"), QByteArray("Acero\r\n7.86\r\n"));
    }

    void saveFailsWhereNoFileCanBeWritten()
    {
        // A folder of that name stands where the file would go: the write cannot be done.
        QVERIFY(QDir().mkdir("Solids.txt"));
        QVERIFY(!taluv::SaveDensityTable("Solids.txt", {{"Cobre", "8.96"}}));
        QVERIFY(QFileInfo("Solids.txt").isDir());
    }

    void sort_data()
    {
        QTest::addColumn<Records>("records");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("a blank comes before &") << Records{{"Agua", "1"}, {"Agua de mar", "1.03"}}
                                                << QStringList{"Agua de mar|1.03", "Agua|1"};
        QTest::newRow("accents beside their letters")
            << Records{{"Zinc", "7.1"},
                       {QString::fromUtf8("Ácido"), "1.2"},
                       {"Acero", "7.86"},
                       {"Bronce", "8.8"}}
            << QStringList{"Acero|7.86", QString::fromUtf8("Ácido|1.2"), "Bronce|8.8", "Zinc|7.1"};
        QTest::newRow("case only differences both stay, in their order")
            << Records{{"agua", "1"}, {"AGUA", "1"}, {"Aceite", "0,92"}, {"Agua", "1"}}
            << QStringList{"Aceite|0,92", "agua|1", "AGUA|1", "Agua|1"};
        QTest::newRow("case only differences ordered by density")
            << Records{{"agua", "2"}, {"Agua", "1"}, {"AGUA", "3"}}
            << QStringList{"Agua|1", "agua|2", "AGUA|3"};
        QTest::newRow("equal names ordered by density")
            << Records{{"Hierro", "7.9"}, {"Hierro", "7.2"}}
            << QStringList{"Hierro|7.2", "Hierro|7.9"};
        QTest::newRow("a name holding & keeps its texts")
            << Records{{"Sal & pimienta", "2,1"}, {"Cobre", "8.96"}, {"A&B", "x&y"}}
            << QStringList{"A&B|x&y", "Cobre|8.96", "Sal & pimienta|2,1"};
        QTest::newRow("empty records first")
            << Records{{"B", "1"}, {"", ""}} << QStringList{"|", "B|1"};
        QTest::newRow("n before ñ") << Records{{QString::fromUtf8("Ñu"), "1"}, {"Nz", "2"}}
                                    << QStringList{"Nz|2", QString::fromUtf8("Ñu|1")};
    }
    void sort()
    {
        QFETCH(Records, records);
        QFETCH(QStringList, sorted);
        taluv::SortDensityRecords(&records);
        QCOMPARE(Names(records), sorted);
    }

    // Enough records to be sorted in parts on several threads and merged.
    void largeSortIsOrderedAndStable()
    {
        const QStringList names{"agua",  "Zinc", "Agua",
                                "acero", "AGUA", QString::fromUtf8("Ácido")};
        Records records;
        QStringList waters;
        quint32 seed = 7;
        for (int i = 0; i < 230000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const QString &name = names.at((seed >> 8) % names.size());
            records.append({name, name.compare("agua", Qt::CaseInsensitive) == 0
                                      ? QString("1")
                                      : QString::number((seed >> 4) % 1000)});
            if (name.compare("agua", Qt::CaseInsensitive) == 0)
                waters.append(name);
        }
        taluv::SortDensityRecords(&records);
        QCOMPARE(records.size(), 230000);
        QCollator collator(QLocale(QLocale::Spanish, QLocale::Spain));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        QStringList sortedWaters;
        for (qsizetype i = 0; i < records.size(); ++i) {
            if (i > 0 && collator.compare(taluv::DensitySortText(records.at(i - 1)),
                                          taluv::DensitySortText(records.at(i))) > 0)
                QFAIL(qPrintable(QString("out of order at %1").arg(i)));
            if (records.at(i).name.compare("agua", Qt::CaseInsensitive) == 0)
                sortedWaters.append(records.at(i).name);
        }
        // The case variants of "agua" compare equal: they keep the order they had.
        QCOMPARE(sortedWaters, waters);
    }

    // The order must be the one of Qt's Spanish collator without regard to case, kept stable:
    // each sort is checked against a plain stable sort by QCollator's own keys.
    void sortMatchesTheCollator_data()
    {
        QTest::addColumn<QStringList>("alphabet");
        QTest::addColumn<int>("longest");
        QTest::addColumn<int>("count");
        const QStringList mixed{"a",
                                "A",
                                "b",
                                "n",
                                "N",
                                "z",
                                "Z",
                                QString::fromUtf8("á"),
                                QString::fromUtf8("Á"),
                                QString::fromUtf8("é"),
                                QString::fromUtf8("ñ"),
                                QString::fromUtf8("Ñ"),
                                QString::fromUtf8("ü"),
                                QString::fromUtf8("ç"),
                                QString::fromUtf8("ß"),
                                QString::fromUtf8("œ"),
                                QString::fromUtf8("€"),
                                " ",
                                "&",
                                ",",
                                ".",
                                "-",
                                "'",
                                "\"",
                                "0",
                                "1",
                                "9",
                                "\t",
                                QString(QChar(0x01)),
                                QString(QChar(0x81)),
                                QString(QChar(0xA0))};
        QTest::newRow("mixed characters, short texts") << mixed << 6 << 3000;
        QTest::newRow("mixed characters, long texts") << mixed << 40 << 3000;
        // Few letters and many lengths: long shared beginnings and many equal texts, so keys
        // that differ only past their first bytes and keys that end on every byte come up.
        QTest::newRow("shared beginnings")
            << QStringList{"a", "A", QString::fromUtf8("á"), "b", " "} << 24 << 5000;
        QTest::newRow("enough records for several parts") << mixed << 12 << 160000;
    }
    void sortMatchesTheCollator()
    {
        QFETCH(QStringList, alphabet);
        QFETCH(int, longest);
        QFETCH(int, count);
        quint32 seed = 2024;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return seed >> 8;
        };
        auto text = [&](int length) {
            QString t;
            for (int c = 0; c < length; ++c)
                t += alphabet.at(next() % alphabet.size());
            return t;
        };
        Records records;
        for (int i = 0; i < count; ++i) {
            const QString name = text(static_cast<int>(next() % (longest + 1)));
            records.append({name, text(static_cast<int>(next() % 4))});
        }

        QCollator collator(QLocale(QLocale::Spanish, QLocale::Spain));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setIgnorePunctuation(false);
        std::vector<QCollatorSortKey> keys;
        for (const DensityRecord &r : records)
            keys.push_back(collator.sortKey(taluv::DensitySortText(r)));
        std::vector<qsizetype> order(records.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
            return keys[a].compare(keys[b]) < 0;
        });
        QStringList expected;
        for (const qsizetype i : order)
            expected.append(records.at(i).name + u'|' + records.at(i).density);

        taluv::SortDensityRecords(&records);
        const QStringList sorted = Names(records);
        QCOMPARE(sorted.size(), expected.size());
        for (qsizetype i = 0; i < sorted.size(); ++i) {
            if (sorted.at(i) != expected.at(i))
                QFAIL(qPrintable(QString("at %1: \"%2\" where \"%3\" belongs")
                                     .arg(i)
                                     .arg(sorted.at(i), expected.at(i))));
        }
    }

    void sortOfNothingAndOne_data()
    {
        QTest::addColumn<Records>("records");
        QTest::newRow("empty table") << Records{};
        QTest::newRow("one record") << Records{{"Zinc", "7.1"}};
        QTest::newRow("already sorted") << Records{{"Acero", "7.86"}, {"Zinc", "7.1"}};
    }
    void sortOfNothingAndOne()
    {
        QFETCH(Records, records);
        const Records before = records;
        taluv::SortDensityRecords(&records);
        QCOMPARE(Names(records), Names(before));
    }

    void firstLetter_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("found");
        const QStringList metals{"Acero", "Bronce", "Cobre"};
        QTest::newRow("b finds Bronce") << metals << "b" << 1;
        QTest::newRow("upper case B too") << metals << "B" << 1;
        QTest::newRow("exact first") << metals << "a" << 0;
        QTest::newRow("between letters goes to the next") << metals << "c" << 2;
        QTest::newRow("after every name") << metals << "z" << -1;
        QTest::newRow("search from the first entry, not sorted")
            << QStringList{"Zinc", "Acero"} << "b" << 0;
        QTest::newRow("empty names are before any letter") << QStringList{"", "Cobre"} << "b" << 1;
        QTest::newRow("character codes, not collation")
            << QStringList{QString::fromUtf8("Ácido"), "Zinc"} << "z" << 0;
        QTest::newRow("empty table") << QStringList{} << "a" << -1;
    }
    void firstLetter()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, typed);
        QFETCH(int, found);
        Records records;
        for (const QString &n : names)
            records.append({n, "1"});
        QCOMPARE(taluv::FirstNameAtOrAfter(records, typed), qsizetype(found));
    }

private:
    std::optional<CurrentTemporaryDir> dir;
};

QTEST_GUILESS_MAIN(TestDensityFile)
#include "densities_file_test.moc"
