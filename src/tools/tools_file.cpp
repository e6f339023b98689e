// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
    tools.fileEncoding = TextEncoding::Windows1252;
    QByteArray bytes;
    int error = 0;
    const FileRead read =
        CurrentStamp(QString::fromLatin1(kToolsFileName), &tools.fileStamp, &bytes, &error);
    if (read == FileRead::Unreadable) {
        tools.fileUnreadable = true;
        tools.fileReadError = error;
    }
    if (read != FileRead::Read)
        return false;
    tools.fileEncoding = DetectEncoding(bytes);
    const QStringList lines = SplitLines(DecodeText(bytes, tools.fileEncoding));
    const ToolsParse parse = ParseTools(lines, tools);
    if (tooMany)
        *tooMany = parse.tooMany;
    return true;
}

bool SaveTools(ToolList &tools, int *error, const std::function<bool()> &overwriteChanged)
{
    const auto fail = [&](int reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (tools.fileUnreadable)
        return fail(tools.fileReadError);
    const RewriteResult saved = RewriteUnlessChanged(
        QString::fromLatin1(kToolsFileName), tools.fileStamp,
        [&overwriteChanged](QByteArray &&) {
            return !overwriteChanged || overwriteChanged() ? ChangedFileStep::Write
                                                           : ChangedFileStep::Keep;
        },
        [&tools](int *why) -> std::optional<QByteArray> {
            bool encoded = false;
            QByteArray bytes = EncodeLines(ToolsFileLines(tools), &encoded, tools.fileEncoding);
            if (!encoded) {
                *why = kCannotEncode;
                return std::nullopt;
            }
            return bytes;
        });
    switch (saved.outcome) {
    case RewriteResult::Outcome::Written:
        return true;
    case RewriteResult::Outcome::Kept:
        return fail(kKeptTheirChanges);
    case RewriteResult::Outcome::Failed:
        break;
    }
    return fail(saved.error);
}

} // namespace taluv
