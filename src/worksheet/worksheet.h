// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "densities/density_record.h"
#include "problems/problem.h"
#include "problems/problem_families.h"
#include "state/constants.h"
#include "worksheet/exercise_solver.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <random>

// A worksheet: exercises composed from random data with the statements of "Guardar problema",
// the sheet's g and its masks, each well conditioned and solved as a student solves it, none
// twice, and the same sheet again from the same seed on every machine.
namespace taluv {

inline constexpr int kMinExercises = 1;
inline constexpr int kMaxExercises = 50;
inline constexpr int kFamilyCount = 4;
inline constexpr int kMinSheets = 1;
inline constexpr int kMaxSheets = 60;
inline constexpr double kMaxTolerance = 10; // %

// The values of g a sheet may use [m/s²], as the window lists them; 9.81 is the default.
inline constexpr std::array<double, 3> kSheetGravities{9.8, 9.81, 10};

// The choices of g as the worksheet and practice windows list them ("9,81 m/s²"), in the order
// of kSheetGravities, and the one chosen at first.
QStringList GravityChoices();
inline constexpr int kDefaultGravityChoice = 1;

// g as a sheet writes it: "9.8", "9.81", "10".
QString GravityText(double gravity);

// The line that states what a sheet uses: "Datos: g = 9.81 m/s²".
QString DataLine(double gravity);

// The heading a sheet has unless the teacher writes another.
inline constexpr char16_t kDefaultSheetTitle[] = u"Principio de Arquímedes: ejercicios";

// Where the keys of a sheet go.
enum class SolutionsPlace
{
    AtEnd, // "Al final": after every sheet, in the same PDF
    Apart, // "En un PDF aparte": the students' PDF holds no key
    None,  // "Sin soluciones"
};

// What the window or the command line asks of a sheet.
struct SheetSettings
{
    int count = 10;
    // The allowed options of each family (A to D), numbers from 1; a family without any is not
    // on the sheet.
    std::array<QList<int>, kFamilyCount> options;
    // The fluid: its density text as given, or a record drawn from the fluids table for every
    // exercise when randomFluid is set.
    QString fluidDensity = QStringLiteral("1.00");
    bool randomFluid = false;
    double g = kGravity; // m/s², one of kSheetGravities
    std::uint32_t seed = 0;
    QString title = QString::fromUtf16(kDefaultSheetTitle);
    QString subtitle;
    // How it is handed out: the name line under the heading, the working under each key,
    // decimal commas, how many different sheets (a class set composed in order from the seed),
    // where the keys go, and the margin of the question bank's answers [% of the value].
    bool nameLine = true;
    bool worked = false;
    bool decimalComma = false;
    int sheets = 1;
    SolutionsPlace solutions = SolutionsPlace::AtEnd;
    double tolerance = 2;

    // Every option of every family allowed on a worksheet ("M, Vs, Df / E, Ds", which no one
    // can solve, is never one).
    static SheetSettings AllAllowed();
};

// The materials the data are drawn from (the tables as read; either may be empty).
struct SheetTables
{
    QList<DensityRecord> solids;
    QList<DensityRecord> fluids;
    // The file is there but could not be read whole (its records are then empty).
    bool solidsUnreadable = false;
    bool fluidsUnreadable = false;
};

// The tables of the current folder, "Solids.txt" and "Fluids.txt"; one that cannot be read gives
// no materials (water is always there, and densities are drawn when no solid suits).
SheetTables ReadSheetTables();

// What an exercise was composed from: the texts of the data fields and the chosen option.
struct ExerciseData
{
    ProblemFamily family = ProblemFamily::A;
    QString ds;
    QString df;
    QString m; // empty for the families without mass
    int option = 0;

    friend bool operator==(const ExerciseData &, const ExerciseData &) = default;
};

struct Worksheet
{
    QString title;
    QString subtitle;
    std::uint32_t seed = 0; // of the class set the sheet belongs to
    double g = kGravity;
    QList<Problem> exercises;
    QList<ExerciseData> data;          // one for each exercise
    QList<ExerciseSolution> solutions; // one for each exercise: its key as a student finds it
    int number = 1;                    // sheet k ...
    int of = 1;                        // ... of N
    bool nameLine = true;
    bool worked = false;
    bool decimalComma = false;
};

// Whether a family option may be drawn for a worksheet: one the family has, whose printed data
// determine every asked quantity.
bool OnWorksheets(ProblemFamily family, int option);

enum class SheetOutcome
{
    Composed,
    NothingChosen, // no family with an allowed option
    NoExercise,    // the fluid leaves none of the chosen families possible
};

struct SheetResult
{
    SheetOutcome outcome = SheetOutcome::Composed;
    Worksheet sheet;
    QList<ProblemFamily> dropped; // families whose data could not be drawn, left off the sheet
    QStringList leftOut;          // options that gave no well-conditioned exercise ("D1")
};

// The messages of the two refusals and their title.
QString SheetRefusal(SheetOutcome outcome);
inline constexpr char16_t kSheetRefusalTitle[] = u"Aviso";

// The note that a family was left off a sheet.
QString DroppedFamilyNote(const QList<ProblemFamily> &dropped);

// The note that options were left out: "Sin ejercicios bien condicionados de las opciones D1,
// D2, D3 y D6 con ese fluido".
QString LeftOutOptionsNote(const QStringList &leftOut);

// Both notes of a composition, joined by ". " (empty when nothing was left off).
QString CompositionNote(const QList<ProblemFamily> &dropped, const QStringList &leftOut);

// An option's code: its family's letter and its number, "B5".
QString OptionCode(ProblemFamily family, int option);

// The caption of an option as the worksheet and practice windows show it: the chooser's own
// without its stray commas ("M, Vs, Ds / E, Df", "Ds, gravedad aparente / Df").
QString OptionCaption(ProblemFamily family, int option);

// The families as the worksheet and practice windows caption their boxes.
inline constexpr std::array<const char16_t *, kFamilyCount> kFamilyCaptions{
    u"A. Inmersión parcial, sin masa", u"B. Inmersión parcial, con masa",
    u"C. Inmersión total, sin masa", u"D. Inmersión total, con masa"};

// The fluids a sheet may be made in, as their list shows them: water, each other fluid of the
// table with its density (the table's own water is not listed twice), and one of the table drawn
// for each exercise.
QStringList FluidChoices(const QList<DensityRecord> &fluids);

// The fluid of the settings from the line chosen in that list.
void ChooseFluid(int choice, const QList<DensityRecord> &fluids, SheetSettings &settings);

// The letter of a family, "A" to "D".
QChar FamilyLetter(ProblemFamily family);

// Numbers from a seed, the same on every machine: the engine's raw output mapped to ranges here
// (the standard distributions differ between libraries).
class SheetRandom
{
public:
    explicit SheetRandom(std::uint32_t seed)
        : engine(seed)
    {}

    // Uniform in [0, 1): one draw of 32 bits over 2^32.
    double Unit();
    // Uniform whole number in [0, n), n >= 1.
    int Below(int n);

private:
    std::mt19937 engine;
};

// Composes the sheet. For each exercise: a family among the allowed ones, one of its allowed
// options, then its data (the fluid: the sheet's, or one of the table's when the option asks for
// the fluid's density; a solid of the table that suits the family and has not yet given its
// statement, or a density drawn for it; a mass for B and D), then the study under the sheet's g
// and the option's statement filled with its values as a teacher writes them. The exercise is
// taken only when a student who solves it from the printed texts gets the values it was composed
// from, when it is well conditioned (WellConditioned) and when its statement is new; otherwise
// its data are drawn again, 200 times, then another allowed option of the family is tried. An
// option that never passes is left out of the sheet; a family whose data "ok" refuses 100 times
// in a row is dropped. Exercise k is the same on sheets of every length from the same seed and
// settings.
SheetResult ComposeWorksheet(const SheetSettings &settings, const SheetTables &tables);

// Sheets of a class: settings.sheets sheets composed in order, each against the statements of
// the sheets before it (sheet k draws from seed + k - 1 modulo 2^32), numbered "k of N": a
// function of the first seed, the number of sheets and the settings.
struct ClassSet
{
    SheetOutcome outcome = SheetOutcome::Composed;
    QList<Worksheet> sheets;
    QList<ProblemFamily> dropped; // dropped from any sheet, each once
    QStringList leftOut;          // options left out of the set, each once
};
ClassSet ComposeClassSet(const SheetSettings &settings, const SheetTables &tables);

// The seed a practice series of seed S composes from: S mixed once (one SplitMix64 step with a
// constant of its own), so that practising with a sheet's seed gives none of its exercises.
std::uint32_t PracticeSeed(std::uint32_t seed);

// One exercise of a worksheet: its texts, its data and its solution.
struct SheetExercise
{
    Problem problem;
    ExerciseData data;
    ExerciseSolution solution;
};

// Exercise k (from 1) of the sheet of kMaxExercises that the settings and their seed give;
// nothing when there is no such sheet or k is out of range.
std::optional<SheetExercise> WorksheetExercise(const SheetSettings &settings,
                                               const SheetTables &tables, int k);

// Where the seed of sheets without keys is told: "Semilla: S", and for a class set
// "Semilla: S (N hojas)".
QString SeedNote(const QList<Worksheet> &sheets);

// A text with its decimal points written as commas ("0.50 g/cm³" gives "0,50 g/cm³"), by the
// windows' one rule (DecimalCommaText); the rest is unchanged.
QString WithDecimalComma(const QString &text);

// The exercises of the sheets as "Añadir también a un fichero de problemas" appends them: each as
// its sheet prints it, with the g the sheet states ("… (Datos: g = 9.81 m/s²)") and its key, always
// with decimal points.
QList<Problem> ProblemFileExercises(const QList<Worksheet> &sheets);

// The sheet as plain text: the heading, the second line when there is one, the data line, the
// numbered exercises, then "Soluciones" and the numbered solutions, each line ended by "\n".
QString WorksheetText(const Worksheet &sheet);

} // namespace taluv
