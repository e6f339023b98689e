// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/worksheet.h"

#include "densities/density_file.h"
#include "immersion/study.h"
#include "numtext/number_text.h"
#include "problems/random_solid.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace taluv {
namespace {

// Data that "ok" refuses, or that belong to another family, are drawn again this many times in a
// row before the family is dropped.
constexpr int kMaxDraws = 100;
// The draws of one option whose key a student cannot reproduce before another option is tried.
constexpr int kMaxOptionDraws = 200;
// Once an option has given an exercise the sheet already holds, the draws it still gets in search
// of another before the next option is tried.
constexpr int kMaxRepeatDraws = 25;

constexpr std::array<ProblemFamily, kFamilyCount> kFamilies{ProblemFamily::A, ProblemFamily::B,
                                                            ProblemFamily::C, ProblemFamily::D};

bool Floats(ProblemFamily family)
{
    return family == ProblemFamily::A || family == ProblemFamily::B;
}

bool WithMass(ProblemFamily family)
{
    return family == ProblemFamily::B || family == ProblemFamily::D;
}

// A density of the table that reads as a positive number on the family's side of the fluid's.
bool Suits(const DensityRecord &solid, ProblemFamily family, double df)
{
    double ds = 0;
    if (!ReadNumber(solid.density, ds) || ds <= 0)
        return false;
    return Floats(family) ? ds < df : ds >= df;
}

// The study's texts as a sheet writes them, with the keys' masks: forces and accelerations
// always with two decimals; masses, volumes, densities and degrees as the study writes them.
ValueTexts SheetTexts(const Study &study)
{
    ValueTexts texts = study.texts;
    if (!texts.E.isEmpty())
        texts.E = KeyText(QStringLiteral("E"), study.E);
    if (!texts.Wa.isEmpty())
        texts.Wa = KeyText(QStringLiteral("Wa"), study.Wa);
    if (!texts.g.isEmpty())
        texts.g = KeyText(QStringLiteral("g'"), study.gApparent);
    return texts;
}

// Whether the option's unknown is the fluid's density: its fluid is drawn from the table,
// whatever the sheet's, so its answers vary.
bool AsksFluid(ProblemFamily family, int option)
{
    const SolverRow *row = FindSolverRow(family, option);
    return row && row->asked.contains(QStringLiteral("Df"));
}

// What the sheets composed so far hold: every statement, and for the families without mass the
// solid densities that have given their statement for an option in a fluid, or have shown that
// they cannot (without a mass, the same densities always give the same exercise).
struct History
{
    QSet<QString> statements;
    QSet<QString> spent;
};

QString SpentKey(ProblemFamily family, int option, const QString &ds, const QString &df)
{
    return OptionCode(family, option) + u'|' + ds + u'|' + df;
}

struct Drawn
{
    Problem problem;
    ExerciseData data;
    ExerciseSolution solution;
};

// What one family's draws share on a sheet (and along a class set).
struct FamilyDraws
{
    QList<int> options;   // still allowed
    QStringList &leftOut; // of every family
    History &history;
};

// One exercise of the family, or nothing when no data for it were found. An option none of whose
// 200 draws passes is left out for good; an exercise the sheets already hold is drawn again too,
// and taken only when the draws of every option give no other.
std::optional<Drawn> DrawExercise(ProblemFamily family, FamilyDraws &draws,
                                  const SheetSettings &settings, const SheetTables &tables,
                                  SheetRandom &random)
{
    const UnitSource unit = [&random] { return random.Unit(); };
    QList<const DensityRecord *> usableFluids;
    for (const DensityRecord &fluid : tables.fluids) {
        double density = 0;
        if (ReadNumber(fluid.density, density) && density > 0)
            usableFluids << &fluid;
    }
    int refused = 0; // in a row
    std::optional<Drawn> repeated;
    QList<int> untried = draws.options;
    while (!untried.isEmpty()) {
        const int pick = random.Below(int(untried.size()));
        const int option = untried[pick];
        const bool drawnFluid = AsksFluid(family, option);
        const ProblemTemplate &pattern = Family(family).rows[option - 1];
        bool passed = false;
        int sinceRepeat = -1; // draws since this option gave a repeat
        for (int draw = 0; draw < kMaxOptionDraws; ++draw) {
            if (sinceRepeat >= 0 && ++sinceRepeat > kMaxRepeatDraws)
                break;
            QString dfText = settings.fluidDensity;
            if (drawnFluid) {
                if (usableFluids.isEmpty())
                    break;
                dfText = usableFluids[random.Below(int(usableFluids.size()))]->density;
            } else if (settings.randomFluid) {
                if (tables.fluids.isEmpty())
                    return std::nullopt;
                dfText = tables.fluids[random.Below(int(tables.fluids.size()))].density;
            }
            double df = 0;
            if (!ReadNumber(dfText, df) || df <= 0) {
                if (++refused >= kMaxDraws)
                    return std::nullopt;
                continue;
            }

            // Without a mass a solid gives one statement per option and fluid: once given, it
            // makes way for the others, then for densities drawn in the family's range.
            QList<const DensityRecord *> suitable;
            for (const DensityRecord &solid : tables.solids)
                if (Suits(solid, family, df) &&
                    (WithMass(family) || !draws.history.spent.contains(
                                             SpentKey(family, option, solid.density, dfText))))
                    suitable << &solid;
            QString dsText;
            if (!suitable.isEmpty()) {
                dsText = suitable[random.Below(int(suitable.size()))]->density;
            } else {
                const double low = Floats(family) ? 0.10 * df : df;
                const double high = Floats(family) ? 0.95 * df : 3 * df;
                dsText = FormatNumber(RandomDensity(unit, low, high),
                                      QString::fromUtf16(kRandomDensityMask));
            }
            const QString mText =
                WithMass(family)
                    ? FormatNumber(RandomMass(unit), QString::fromUtf16(kRandomMassMask))
                    : QString();

            // The study as "ok" computes it from these texts, under the sheet's g.
            Study study(settings.g);
            if (study.AcceptData(dsText, dfText, mText).status != Acceptance::Accepted ||
                FamilyFor(study.Ds, study.Df, study.M) != family) {
                if (++refused >= kMaxDraws)
                    return std::nullopt;
                continue;
            }
            refused = 0;

            const ValueTexts texts = SheetTexts(study);
            Problem problem;
            problem.Statement = FillTemplate(pattern.statement, texts);
            // What a student finds from the printed texts must be what the exercise was composed
            // from, and must not hang on the last digit of a datum.
            const std::optional<ExerciseSolution> solution =
                SolveStatement(family, option, problem.Statement, settings.g);
            const std::optional<ValueTexts> printed =
                ReadPrintedTexts(family, option, problem.Statement);
            const bool same =
                solution && std::all_of(solution->quantities.begin(), solution->quantities.end(),
                                        [&texts](const SolvedQuantity &q) {
                                            return q.text == *ValueTextNamed(q.name, texts);
                                        });
            if (!same || !printed ||
                !WellConditioned(family, option, *printed, *solution, settings.g)) {
                if (!WithMass(family))
                    draws.history.spent.insert(SpentKey(family, option, dsText, dfText));
                continue;
            }
            passed = true;
            problem.Solution = solution->key;
            Drawn drawn{problem, {family, dsText, dfText, mText, option}, *solution};
            if (!draws.history.statements.contains(problem.Statement))
                return drawn;
            if (sinceRepeat < 0)
                sinceRepeat = 0;
            if (!repeated)
                repeated = std::move(drawn);
        }
        if (!passed) {
            draws.options.removeAll(option);
            draws.leftOut << OptionCode(family, option);
        }
        untried.removeAt(pick);
    }
    return repeated;
}

// The options a worksheet may hold, each once, in the order given.
std::array<QList<int>, kFamilyCount> AllowedOptions(const SheetSettings &settings)
{
    std::array<QList<int>, kFamilyCount> options;
    for (std::size_t f = 0; f < kFamilies.size(); ++f)
        for (int option : settings.options[f])
            if (OnWorksheets(kFamilies[f], option) && !options[f].contains(option))
                options[f] << option;
    return options;
}

// One sheet of a set: its exercises drawn against the history, which it adds to; the options
// left out stay out.
SheetResult ComposeOne(const SheetSettings &settings, const SheetTables &tables,
                       std::array<QList<int>, kFamilyCount> &options, History &history)
{
    SheetResult result;
    result.sheet.title = settings.title;
    result.sheet.subtitle = settings.subtitle;
    result.sheet.seed = settings.seed;
    result.sheet.g = settings.g;
    result.sheet.nameLine = settings.nameLine;
    result.sheet.worked = settings.worked;
    result.sheet.decimalComma = settings.decimalComma;

    QList<ProblemFamily> allowed;
    for (std::size_t f = 0; f < kFamilies.size(); ++f)
        if (!options[f].isEmpty())
            allowed << kFamilies[f];
    if (allowed.isEmpty() || settings.count < kMinExercises) {
        result.outcome = SheetOutcome::NothingChosen;
        return result;
    }
    // A sheet's own fluid that is no positive density makes no sheet, whatever the options that
    // take their fluid from the table could still give.
    double df = 0;
    if (!settings.randomFluid && (!ReadNumber(settings.fluidDensity, df) || df <= 0)) {
        result.outcome = SheetOutcome::NoExercise;
        return result;
    }

    SheetRandom random(settings.seed);
    const int count = std::min(settings.count, kMaxExercises);
    while (result.sheet.exercises.size() < count) {
        if (allowed.isEmpty()) {
            result.outcome = SheetOutcome::NoExercise;
            result.sheet.exercises.clear();
            result.sheet.data.clear();
            result.sheet.solutions.clear();
            return result;
        }
        const int pick = random.Below(int(allowed.size()));
        const ProblemFamily family = allowed[pick];
        FamilyDraws draws{options[static_cast<std::size_t>(family)], result.leftOut, history};
        const std::optional<Drawn> exercise = DrawExercise(family, draws, settings, tables, random);
        options[static_cast<std::size_t>(family)] = draws.options;
        if (exercise) {
            result.sheet.exercises << exercise->problem;
            result.sheet.data << exercise->data;
            result.sheet.solutions << exercise->solution;
            history.statements.insert(exercise->problem.Statement);
            if (!WithMass(family))
                history.spent.insert(
                    SpentKey(family, exercise->data.option, exercise->data.ds, exercise->data.df));
            if (!draws.options.isEmpty())
                continue;
        } else if (!draws.options.isEmpty()) {
            result.dropped << family;
        }
        if (draws.options.isEmpty() || !exercise)
            allowed.removeAt(pick);
    }
    return result;
}

} // namespace

SheetTables ReadSheetTables()
{
    SheetTables tables;
    tables.solidsUnreadable = LoadDensityTable(DensityFileName(DensityKind::Solids),
                                               &tables.solids) == DensityLoad::Unreadable;
    tables.fluidsUnreadable = LoadDensityTable(DensityFileName(DensityKind::Fluids),
                                               &tables.fluids) == DensityLoad::Unreadable;
    return tables;
}

bool OnWorksheets(ProblemFamily family, int option)
{
    const SolverRow *row = FindSolverRow(family, option);
    return row && row->solvable;
}

SheetSettings SheetSettings::AllAllowed()
{
    SheetSettings settings;
    for (std::size_t f = 0; f < kFamilies.size(); ++f)
        for (int k = 1; k <= SplitOptions(Family(kFamilies[f]).options).size(); ++k)
            if (OnWorksheets(kFamilies[f], k))
                settings.options[f] << k;
    return settings;
}

double SheetRandom::Unit()
{
    return static_cast<double>(engine()) / 4294967296.0;
}

int SheetRandom::Below(int n)
{
    // The top bits of a 64-bit product: every value of [0, n) from an equal share of the draws,
    // give or take one.
    return static_cast<int>(
        (static_cast<std::uint64_t>(engine()) * static_cast<std::uint64_t>(n)) >> 32);
}

SheetResult ComposeWorksheet(const SheetSettings &settings, const SheetTables &tables)
{
    std::array<QList<int>, kFamilyCount> options = AllowedOptions(settings);
    History history;
    return ComposeOne(settings, tables, options, history);
}

ClassSet ComposeClassSet(const SheetSettings &settings, const SheetTables &tables)
{
    ClassSet set;
    const int count = std::clamp(settings.sheets, kMinSheets, kMaxSheets);
    std::array<QList<int>, kFamilyCount> options = AllowedOptions(settings);
    History history;
    for (int k = 1; k <= count; ++k) {
        SheetSettings one = settings;
        one.seed = settings.seed + static_cast<std::uint32_t>(k - 1); // modulo 2^32
        SheetResult result = ComposeOne(one, tables, options, history);
        if (result.outcome != SheetOutcome::Composed) {
            set.outcome = result.outcome;
            set.sheets.clear();
            return set;
        }
        result.sheet.seed = settings.seed;
        result.sheet.number = k;
        result.sheet.of = count;
        set.sheets << result.sheet;
        for (ProblemFamily family : result.dropped)
            if (!set.dropped.contains(family))
                set.dropped << family;
        for (const QString &code : result.leftOut)
            if (!set.leftOut.contains(code))
                set.leftOut << code;
    }
    return set;
}

std::uint32_t PracticeSeed(std::uint32_t seed)
{
    // One SplitMix64 step from the seed plus a constant of the practice's own ("TALUVPRA").
    std::uint64_t z = seed + 0x54414C5556505241ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z);
}

std::optional<SheetExercise> WorksheetExercise(const SheetSettings &settings,
                                               const SheetTables &tables, int k)
{
    if (k < 1 || k > kMaxExercises)
        return std::nullopt;
    SheetSettings full = settings;
    full.count = kMaxExercises;
    const SheetResult result = ComposeWorksheet(full, tables);
    if (result.outcome != SheetOutcome::Composed || k > result.sheet.exercises.size())
        return std::nullopt;
    return SheetExercise{result.sheet.exercises[k - 1], result.sheet.data[k - 1],
                         result.sheet.solutions[k - 1]};
}

} // namespace taluv
