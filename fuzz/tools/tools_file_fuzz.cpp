// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as "Tools.rel": the load comes back with at most twelve tools, each titled; writing
// what was read then reading it again gives the same tools and the same lines past them (the
// tools beyond the twelfth, what follows the end line), and writing that again the same bytes.
#include "support/scratch_folder.h"
#include "tools/tools_file.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

using namespace taluv;
using taluv::fuzzing::Check;
using taluv::fuzzing::EnterScratchFolder;

namespace {

QByteArray ReadAll()
{
    QFile file(QString::fromLatin1(kToolsFileName));
    Check(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

bool SameTools(const ToolList &a, const ToolList &b)
{
    if (a.ToolCount != b.ToolCount)
        return false;
    for (int i = 1; i <= a.ToolCount; ++i) {
        const ToolRecord &x = a.entries[i];
        const ToolRecord &y = b.entries[i];
        if (x.Title != y.Title || x.File != y.File || x.WorkDir != y.WorkDir ||
            x.Params != y.Params)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EnterScratchFolder();
    {
        QFile file(QString::fromLatin1(kToolsFileName));
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }

    ToolList tools;
    bool tooMany = false;
    Check(LoadTools(tools, &tooMany));
    Check(tools.ToolCount >= 0 && tools.ToolCount <= MaxTools);
    Check(!tooMany || tools.ToolCount == MaxTools);
    Check(tooMany == !tools.linesBeyond.isEmpty());
    Check(tools.linesBeyond.size() % 4 == 0);
    for (int i = 1; i <= tools.ToolCount; ++i)
        Check(!tools.entries[i].Title.isEmpty());

    Check(SaveTools(tools));
    ToolList back;
    bool backTooMany = true;
    Check(LoadTools(back, &backTooMany));
    Check(backTooMany == tooMany);
    Check(SameTools(tools, back));
    Check(back.linesBeyond == tools.linesBeyond && back.linesAfterEnd == tools.linesAfterEnd);
    const QByteArray first = ReadAll();
    Check(SaveTools(back));
    Check(ReadAll() == first);
    return 0;
}
