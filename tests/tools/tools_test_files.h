#pragma once

#include "app/state/program_state.h"

#include <QList>
#include <QString>
#include <QStringList>

// Small helpers the tools tests share: lists written as rows of four fields.
namespace tools_test {

// Four fields per tool: Title, File, WorkDir, Params.
inline taluv::ToolList MakeTools(const QStringList &fields)
{
    taluv::ToolList tools;
    for (qsizetype i = 0; i + 3 < fields.size() && tools.ToolCount < taluv::MaxTools; i += 4)
        tools.entries[++tools.ToolCount] = {fields[i], fields[i + 1], fields[i + 2], fields[i + 3]};
    return tools;
}

inline QStringList Fields(const taluv::ToolList &tools)
{
    QStringList fields;
    for (int i = 1; i <= tools.ToolCount; ++i) {
        const taluv::ToolRecord &tool = tools.entries[i];
        fields << tool.Title << tool.File << tool.WorkDir << tool.Params;
    }
    return fields;
}

} // namespace tools_test
