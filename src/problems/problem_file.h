#pragma once

#include "app/state/program_state.h"

#include <QList>
#include <QString>

// Problem files: plain Windows-1252 text in the folder "Prbls", only ever appended to.
namespace taluv {

// The folder of the problem files, relative to the current directory.
inline constexpr char16_t kProblemsFolder[] = u"Prbls";

// Appends one entry (an empty line, the statement, an empty line, "R: " and the solution, each
// ended by CR LF), creating the file when missing. False when nothing could be written, or when
// a text holds a character the file's character set lacks (then nothing is written).
bool SaveProblem(const Problem &problem, const QString &path);

// Appends every problem, in order, as entries of the same form, in one append: either all of
// them are added or, when it fails, none.
bool SaveProblems(const QList<Problem> &problems, const QString &path);

// True for a plain file name that stays inside the problems folder: not empty, not "." or "..",
// and holding neither "/" nor "\".
bool IsPlainFileName(const QString &name);

// "Prbls", the system's separator and the name.
QString ProblemPath(const QString &name);

} // namespace taluv
