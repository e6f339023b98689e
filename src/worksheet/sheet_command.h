#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace taluv {

// Sheet mode from the command line, without a window: the arguments after "--hoja". Writes the
// PDF, prints its path on `out` and returns 0; a bad or missing argument prints what was wrong
// and the usage on `err` and returns 2; a failed write prints "No se puede escribir " + path and
// returns 1. The tables are read from the current folder.
int RunSheetCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);

// The output named on the command line as a path: relative to the folder the user called from
// (`callerFolder`, set by the installed launcher, which changes folder first), or to the current
// folder when none is given.
QString OutputPath(const QString &output, const QString &callerFolder);

// The environment variable through which the launcher passes the caller's folder on.
inline constexpr char kCallerFolderVariable[] = "TALUV_CALLER_DIR";

} // namespace taluv
