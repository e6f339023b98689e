// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any seed and settings (options, fluid or a fluid of the table drawn for each exercise, g, title),
// any tables: the same input composes the same sheets; every exercise's key is what a student
// finds from its printed texts under the sheet's g (never "M, Vs, Df / E, Ds", never an empty
// text), of an allowed option; a composed sheet has all its exercises; the question bank is
// well-formed XML with a category for each family on the sheets under the bank's title, one
// question per exercise, each name once, and a field for each asked quantity.
#include "support/check.h"
#include "worksheet/answer_rule.h"
#include "worksheet/moodle_export.h"
#include "worksheet/worksheet.h"

#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

#include <array>
#include <cstddef>
#include <cstdint>

using namespace taluv;
using taluv::fuzzing::Check;

namespace {

struct Input
{
    const std::uint8_t *data;
    std::size_t size;

    std::uint8_t Byte()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
    // A short text of the characters densities are written with.
    QString Text(int longest)
    {
        static constexpr char kChars[] = "0123456789.,-e ";
        QString text;
        for (int n = Byte() % (longest + 1); n > 0; --n)
            text += QChar(kChars[Byte() % (sizeof kChars - 1)]);
        return text;
    }
};

bool SameSheets(const ClassSet &a, const ClassSet &b)
{
    if (a.outcome != b.outcome || a.sheets.size() != b.sheets.size() || a.dropped != b.dropped)
        return false;
    for (qsizetype k = 0; k < a.sheets.size(); ++k)
        if (WorksheetText(a.sheets[k]) != WorksheetText(b.sheets[k]) ||
            a.sheets[k].data != b.sheets[k].data)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input in{data, size};
    SheetSettings settings;
    std::uint32_t seed = 0;
    for (int k = 0; k < 4; ++k)
        seed = (seed << 8) | in.Byte();
    settings.seed = seed;
    settings.count = in.Byte() % 12 + 1;
    settings.sheets = in.Byte() % 3 + 1;
    std::uint32_t mask = in.Byte();
    mask |= std::uint32_t(in.Byte()) << 8;
    mask |= std::uint32_t(in.Byte()) << 16;
    static constexpr std::array<int, kFamilyCount> kOptions{3, 5, 3, 6};
    int bit = 0;
    for (std::size_t f = 0; f < kOptions.size(); ++f)
        for (int option = 1; option <= kOptions[f]; ++option, ++bit)
            if (mask & (1u << bit))
                settings.options[f] << option;
    static const std::array<QString, 6> kFluids{QStringLiteral("1.00"), QStringLiteral("0,8"),
                                                QStringLiteral("13.6"), QStringLiteral("0.004"),
                                                QStringLiteral("1.03"), QStringLiteral("abc")};
    const std::uint8_t fluid = in.Byte();
    settings.randomFluid = fluid & 0x80;
    settings.fluidDensity = (fluid & 0x7f) < kFluids.size() ? kFluids[fluid & 0x7f] : in.Text(5);
    const std::uint8_t flags = in.Byte();
    settings.worked = flags & 1;
    settings.decimalComma = flags & 2;
    SheetTables tables;
    for (int n = in.Byte() % 5; n > 0; --n)
        tables.solids.append({QStringLiteral("S"), in.Text(5)});
    for (int n = in.Byte() % 3; n > 0; --n)
        tables.fluids.append({QStringLiteral("F"), in.Text(5)});

    // Read last, so that the inputs from before g and the title keep their meaning.
    settings.g = kSheetGravities[(in.Byte() + kDefaultGravityChoice) % kSheetGravities.size()];
    const std::uint8_t title = in.Byte() % 4;
    if (title == 1)
        settings.title.clear();
    else if (title == 2)
        settings.title = QStringLiteral("3º B / grupo & <1>");
    else if (title == 3)
        settings.title = in.Text(8);

    const ClassSet set = ComposeClassSet(settings, tables);
    Check(SameSheets(set, ComposeClassSet(settings, tables)));
    if (set.outcome != SheetOutcome::Composed) {
        Check(set.sheets.isEmpty());
        return 0;
    }
    Check(set.sheets.size() == settings.sheets);
    qsizetype exercises = 0;
    for (const Worksheet &sheet : set.sheets) {
        Check(sheet.exercises.size() == settings.count);
        Check(sheet.data.size() == settings.count && sheet.solutions.size() == settings.count);
        exercises += sheet.exercises.size();
        for (qsizetype k = 0; k < sheet.exercises.size(); ++k) {
            const ExerciseData &data = sheet.data[k];
            Check(OnWorksheets(data.family, data.option));
            Check(settings.options[static_cast<std::size_t>(data.family)].contains(data.option));
            Check(sheet.g == settings.g);
            const std::optional<ExerciseSolution> solved =
                SolveStatement(data.family, data.option, sheet.exercises[k].Statement, sheet.g);
            Check(solved && solved->key == sheet.exercises[k].Solution);
            Check(!solved->quantities.isEmpty());
            for (const SolvedQuantity &quantity : solved->quantities) {
                Check(!quantity.text.isEmpty());
                Check(quantity.working.endsWith(quantity.text + u' ' + quantity.unit));
                // The key itself, typed as a student types it, is right even at 0 %.
                Check(JudgeAnswer(quantity.text, quantity.text, quantity.unit, 0) ==
                      Verdict::Right);
                Check(JudgeAnswer(quantity.text + u' ' + quantity.unit, quantity.text,
                                  quantity.unit, 0) == Verdict::Right);
            }
        }
    }

    qsizetype asked = 0;
    std::array<bool, kFamilyCount> families{};
    for (const Worksheet &sheet : set.sheets) {
        for (const ExerciseData &data : sheet.data)
            families[static_cast<std::size_t>(data.family)] = true;
        for (const ExerciseSolution &solution : sheet.solutions)
            for (const SolvedQuantity &quantity : solution.quantities)
                asked += quantity.asked;
    }
    QXmlStreamReader xml(MoodleXml(set.sheets, (flags >> 2) % 11));
    const QString top = QStringLiteral("$course$/top/TALUV/") +
                        MoodleTitle(set.sheets).replace(QChar(u'/'), QStringLiteral("//")) + u'/';
    QStringList categories;
    QSet<QString> names;
    qsizetype questions = 0;
    qsizetype fields = 0;
    QStringList path;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path << xml.name().toString();
            if (xml.name() == u"question" &&
                xml.attributes().value(QStringLiteral("type")) == u"cloze")
                ++questions;
        } else if (xml.isEndElement()) {
            path.removeLast();
        } else if (xml.isCharacters() && path.size() >= 2 && path.last() == u"text") {
            const QString &parent = path[path.size() - 2];
            if (parent == u"category")
                categories << xml.text().toString();
            else if (parent == u"name")
                names.insert(xml.text().toString());
            else if (parent == u"questiontext")
                fields += xml.text().count(u"{1:NUMERICAL:=");
        }
    }
    Check(!xml.hasError());
    Check(questions == exercises && names.size() == exercises && fields == asked);
    QStringList expected;
    for (int f = 0; f < kFamilyCount; ++f)
        if (families[static_cast<std::size_t>(f)])
            expected << top + QString::fromUtf16(kFamilyCaptions[static_cast<std::size_t>(f)]);
    Check(categories == expected);
    return 0;
}
