// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/run_tool.h"

#include "platform/desktop.h"
#include "tools/tool_command.h"

#include <QFileInfo>

#ifdef Q_OS_WIN
#include "platform/text_file.h"
#endif

namespace taluv {
namespace {

#ifdef Q_OS_WIN
// A command that is not a program runs as the one line of "temp.bat", left in place after use.
bool StartThroughBatch(const QString &cmd, Desktop &desktop)
{
    const QString batch = QStringLiteral("temp.bat");
    return WriteTextLines(batch, {cmd}) && desktop.StartProgram(batch, {});
}
#endif

bool StartTool([[maybe_unused]] const ToolRecord &tool, const ToolLaunch &launch, Desktop &desktop)
{
    if (launch.kind == ToolLaunch::Kind::Program)
        return desktop.StartProgram(launch.target, launch.arguments);
#ifdef Q_OS_WIN
    return StartThroughBatch(ToolCommandLine(tool), desktop);
#else
    return OpenDocument(launch.target, desktop);
#endif
}

} // namespace

void RunTool(int k, const ToolList &tools, Desktop &desktop, QWidget *parent)
{
    if (k < 1 || k > tools.ToolCount || k > MaxTools)
        return;
    const ToolRecord &tool = tools.entries[k];
    const ToolLaunch launch = PlanToolLaunch(tool);
    if (StartTool(tool, launch, desktop))
        return;
        // The user is shown what was tried: the batch line there, the program and its arguments or
        // the document here.
#ifdef Q_OS_WIN
    const QString tried =
        launch.kind == ToolLaunch::Kind::Program ? LaunchText(launch) : ToolCommandLine(tool);
#else
    const QString tried = LaunchText(launch);
#endif
    desktop.ShowMessage(parent, QStringLiteral("No se puede iniciar ") + tried,
                        QStringLiteral("Error"));
}

bool OpenDocument(const QString &path, Desktop &desktop)
{
    const QFileInfo info(path);
    // Only a file is a document: a folder of that name matches nothing.
    if (path.isEmpty() || !info.isFile())
        return false;
    // The desktop's handler needs a full path: a relative one would be taken against its own
    // current directory, not ours.
    return desktop.OpenDocument(info.absoluteFilePath());
}

} // namespace taluv
