#include "tools/tools_file.h"

#include "platform/text_file.h"

#include <algorithm>

namespace taluv {

ToolsParse ParseTools(const QStringList &lines, ToolList &tools)
{
    ToolsParse result;
    tools.ToolCount = 0;
    tools.linesBeyond.clear();
    tools.linesAfterEnd.clear();
    qsizetype next = 0;
    const auto take = [&]() { return next < lines.size() ? lines.at(next++) : QString(); };
    while (next < lines.size()) {
        ToolRecord record;
        record.Title = take();
        if (record.Title.isEmpty()) {
            tools.linesAfterEnd = lines.mid(next);
            break;
        }
        if (tools.ToolCount == MaxTools) {
            // Never held as a tool, but kept to be written back where it stood.
            result.tooMany = true;
            tools.linesBeyond << record.Title;
            for (int field = 0; field < 3; ++field)
                tools.linesBeyond << take();
            continue;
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
    lines.reserve(count * 4 + tools.linesBeyond.size() + 1 + tools.linesAfterEnd.size());
    for (int i = 1; i <= count; ++i) {
        const ToolRecord &record = tools.entries[i];
        lines << record.Title << record.File << record.WorkDir << record.Params;
    }
    lines << tools.linesBeyond << QString() << tools.linesAfterEnd;
    return lines;
}

bool LoadTools(ToolList &tools, bool *tooMany)
{
    tools.ToolCount = 0;
    tools.linesBeyond.clear();
    tools.linesAfterEnd.clear();
    if (tooMany)
        *tooMany = false;
    QStringList lines;
    tools.fileEncoding = TextEncoding::Windows1252;
    const FileRead read =
        ReadTextLines(QString::fromLatin1(kToolsFileName), &lines, &tools.fileEncoding);
    if (read == FileRead::Unreadable)
        tools.fileUnreadable = true;
    if (read != FileRead::Read)
        return false;
    const ToolsParse parse = ParseTools(lines, tools);
    if (tooMany)
        *tooMany = parse.tooMany;
    return true;
}

bool SaveTools(const ToolList &tools)
{
    return !tools.fileUnreadable && WriteTextLines(QString::fromLatin1(kToolsFileName),
                                                   ToolsFileLines(tools), tools.fileEncoding);
}

} // namespace taluv
