// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any tool: planning its launch never goes through a shell. A program is the tool's WorkDir and
// File as one path (or, for a bare name, what PATH finds for it), its arguments exactly
// QProcess::splitCommand of the parameters; a document is that one path, with no arguments.
#include "support/check.h"
#include "tools/tool_command.h"

#include <QProcess>
#include <QStandardPaths>

#include <cstddef>
#include <cstdint>

using namespace taluv;
using taluv::fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Four fields separated by a zero byte, each a Windows-1252 text as the tools file holds.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> parts = bytes.split('\0');
    QStringList fields;
    for (qsizetype i = 0; i < 4; ++i)
        fields << (i < parts.size() ? QString::fromLatin1(parts.at(i)) : QString());
    const ToolRecord tool{fields[0], fields[1], fields[2], fields[3]};

    const ToolLaunch launch = PlanToolLaunch(tool);
    const QString path = ToolFilePath(tool);
    const bool bare = !path.contains(u'/') && !path.contains(u'\\');
    if (launch.kind == ToolLaunch::Kind::Program) {
        Check(launch.target == path ||
              (bare && launch.target == QStandardPaths::findExecutable(path)));
        Check(launch.arguments == QProcess::splitCommand(tool.Params));
    } else {
        Check(launch.target == path);
        Check(launch.arguments.isEmpty());
    }
    // The one path keeps WorkDir and File whole: nothing of either is split off or quoted.
    Check(path.endsWith(tool.File));
    Check(path.startsWith(tool.WorkDir));
    // What the user is told is what was started: the target, then the arguments written so that
    // splitCommand reads them back.
    Check(LaunchText(launch).startsWith(launch.target));
    ToolLaunch named = launch;
    named.target = QStringLiteral("p");
    Check(QProcess::splitCommand(LaunchText(named)).mid(1) == launch.arguments);
    return 0;
}
