// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/sheet_outputs.h"

#include "platform/file_names.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>

#include <climits>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace taluv {
namespace {

// The file a name reaches: its device and inode when it is there, otherwise the canonical folder
// and the name that the last link leads to.
struct ReachedFile
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    QByteArray name;

    // Names count only when neither file exists, and a file that exists never equals one that does
    // not, so a field left at its default is never compared with a filled one.
    friend bool operator==(const ReachedFile &a, const ReachedFile &b)
    {
        return a.exists == b.exists &&
               (a.exists ? a.device == b.device && a.inode == b.inode : a.name == b.name);
    }
};

// When the path cannot be resolved, for instance because the folder is missing, it comes back as
// given, so such folders are compared by their spelling.
QByteArray Canonical(const QByteArray &name)
{
    char *real = ::realpath(name.constData(), nullptr);
    if (!real)
        return name;
    const QByteArray path(real);
    std::free(real);
    return path;
}

ReachedFile Reach(const QString &output)
{
    ReachedFile reached;
    QByteArray name = FileNameBytes(output);
    struct stat info;
    // stat follows links, so a link and its target give the same device and inode.
    if (::stat(name.constData(), &info) == 0) {
        reached.exists = true;
        reached.device = info.st_dev;
        reached.inode = info.st_ino;
        return reached;
    }
    // Not there yet: the links are followed to the name that will be written.
    for (int hop = 0; hop < 40 && ::lstat(name.constData(), &info) == 0 && S_ISLNK(info.st_mode);
         ++hop) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(name.constData(), target, sizeof target);
        if (length <= 0)
            break;
        const qsizetype slash = name.lastIndexOf('/');
        // readlink does not end the text with a zero, so its length has to be passed.
        const QByteArray link(target, length);
        // A relative target starts from the link's own folder: "out/h.pdf" leading to "real.pdf"
        // becomes "out/real.pdf".
        name = link.startsWith('/') || slash < 0 ? link : name.left(slash + 1) + link;
    }
    const qsizetype slash = name.lastIndexOf('/');
    // The slash is kept so that "/h.pdf" has the folder "/" and not an empty one.
    const QByteArray folder = slash < 0 ? QByteArray(".") : name.left(slash + 1);
    reached.name = Canonical(folder) + '/' + name.mid(slash + 1);
    return reached;
}

} // namespace

bool OutputsApart(const QStringList &outputs)
{
    QList<ReachedFile> reached;
    for (const QString &output : outputs) {
        if (output.isEmpty())
            continue;
        const ReachedFile file = Reach(output);
        if (reached.contains(file))
            return false;
        reached << file;
    }
    return true;
}

std::optional<SheetOutputs> PlanSheetOutputs(SolutionsPlace keys, const QString &sheets,
                                             const QString &keysFile, const QString &bank)
{
    // Unless the keys go apart their name is emptied here, and OutputsApart skips it, so a
    // leftover name cannot refuse the plan.
    SheetOutputs outputs{sheets, keys == SolutionsPlace::Apart ? keysFile : QString(), bank};
    if (!OutputsApart({outputs.sheets, outputs.keys, outputs.bank}))
        return std::nullopt;
    return outputs;
}

QString KeysFileBeside(const QString &sheetsFile)
{
    const QFileInfo file(sheetsFile);
    // Only the last suffix is dropped: "clase.2.pdf" gives "./clase.2-soluciones.pdf".
    return file.path() + u'/' + file.completeBaseName() + QStringLiteral("-soluciones.pdf");
}

} // namespace taluv
