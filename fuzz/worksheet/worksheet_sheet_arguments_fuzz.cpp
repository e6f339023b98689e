// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any arguments after "--hoja", run as the command line runs them: never a crash, and only the
// exit codes 0 (each file written, its path printed), 1 (a write or a table that failed, told) and
// 2 (a refusal: what was wrong, then the usage). The arguments are the input split at NUL bytes;
// every "/" becomes "_", so whatever --salida names stays inside the scratch folder. The sheets are
// composed and written, not painted (one PDF per input ran some ten inputs a second); the one
// sheet of the start is painted.
#include "support/scratch_folder.h"
#include "worksheet/sheet_arguments.h"
#include "worksheet/sheet_command.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

using taluv::fuzzing::Check;
using taluv::fuzzing::EnterScratchFolder;

// Fontconfig keeps what it parses for the life of the process; the leak checker is told so.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace {

int Run(const QStringList &arguments, QString *out, QString *err,
        taluv::Painted painted = taluv::Painted::No)
{
    QTextStream outStream(out);
    QTextStream errStream(err);
    const int code = taluv::RunSheetCommand(arguments, outStream, errStream, painted);
    outStream.flush();
    errStream.flush();
    return code;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv(taluv::kCallerFolderVariable);
    static const std::unique_ptr<QGuiApplication> app(new QGuiApplication(*argc, *argv));
    EnterScratchFolder();
    QFile fluids(QStringLiteral("Fluids.txt"));
    QFile solids(QStringLiteral("Solids.txt"));
    Check(fluids.open(QIODevice::WriteOnly) &&
          fluids.write("Agua de mar\r\n1.03\r\nMercurio\r\n13.6\r\n") > 0 &&
          solids.open(QIODevice::WriteOnly) && solids.write("Hierro\r\n7.87\r\n") > 0);
    // One sheet first: the toolkit's font caches, filled once, are not taken for leaks.
    QString out;
    QString err;
    Check(Run({QStringLiteral("2"), QStringLiteral("--salida"), QStringLiteral("warm.pdf")}, &out,
              &err, taluv::Painted::Yes) == 0);
    QFile::remove(QStringLiteral("warm.pdf"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    EnterScratchFolder();
    QStringList arguments = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size))
                                .replace(QLatin1Char('/'), QLatin1Char('_'))
                                .split(QChar(0));
    if (arguments.size() > 16)
        return 0;
    QString out;
    QString err;
    const int code = Run(arguments, &out, &err);
    Check(code == 0 || code == 1 || code == 2);
    if (code == 0) {
        Check(out.endsWith(QLatin1Char('\n')));
        // Each written file on a line of its own (the sheets, the keys, the bank), then the
        // seed when there are no keys. The paths after the first are absolute, and a name may
        // hold line ends but no "/". Each is looked at by the system's own calls: the toolkit's
        // file classes take a name that begins with ':' for one of its resources, and the
        // program writes such a name as the file it is.
        QString written = out.chopped(1);
        const qsizetype seedLine = written.lastIndexOf(QStringLiteral("\nSemilla: "));
        if (seedLine >= 0)
            written.truncate(seedLine);
        const QStringList paths = written.split(QStringLiteral("\n/"));
        for (qsizetype k = 0; k < paths.size(); ++k) {
            const QString name = k == 0 ? paths[k] : u'/' + paths[k];
            const std::filesystem::path path(name.toStdString());
            std::error_code error;
            Check(std::filesystem::is_regular_file(path, error) &&
                  std::filesystem::file_size(path, error) > 0);
            std::filesystem::remove(path, error);
        }
    } else {
        Check(out.isEmpty());
        Check(!err.trimmed().isEmpty());
        if (code == 2)
            Check(err.contains(QString::fromUtf16(taluv::kSheetUsage)));
    }
    return 0;
}
