#include "tools/tools_file.h"

#include "platform/text_file.h"

#include <algorithm>

namespace taluv {

ToolsParse ParseTools(const QStringList &lines, ToolList &tools)
{
    ToolsParse result;
    tools.ToolCount = 0;
    qsizetype next = 0;
    const auto take = [&]() { return next < lines.size() ? lines.at(next++) : QString(); };
    while (next < lines.size()) {
        ToolRecord record;
        record.Title = take();
        if (record.Title.isEmpty())
            break;
        if (tools.ToolCount == MaxTools) {
            result.tooMany = true;
            break;
        }
        record.File = take();
        record.WorkDir = take();
        record.Params = take();
        tools.entries[++tools.ToolCount] = record;
    }
    return result;
}

QStringList ToolsFileLines(const ToolList &tools)
{
    const int count = std::clamp(tools.ToolCount, 0, MaxTools);
    QStringList lines;
    lines.reserve(count * 4 + 1);
    for (int i = 1; i <= count; ++i) {
        const ToolRecord &record = tools.entries[i];
        lines << record.Title << record.File << record.WorkDir << record.Params;
    }
    lines << QString();
    return lines;
}

bool LoadTools(ToolList &tools, bool *tooMany)
{
    tools.ToolCount = 0;
    if (tooMany)
        *tooMany = false;
    QStringList lines;
    if (!ReadTextLines(QString::fromLatin1(kToolsFileName), &lines))
        return false;
    const ToolsParse parse = ParseTools(lines, tools);
    if (tooMany)
        *tooMany = parse.tooMany;
    return true;
}

bool SaveTools(const ToolList &tools)
{
    return WriteTextLines(QString::fromLatin1(kToolsFileName), ToolsFileLines(tools));
}

} // namespace taluv
