// Any bytes as "Lng.txt": choosing the language never fails, and gives one of the three languages
// or, with noLanguageFile set, leaves the current one unchanged. The file is only read.
#include "state/language.h"
#include "support/scratch_folder.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

using namespace taluv;
using taluv::fuzzing::Check;
using taluv::fuzzing::EnterScratchFolder;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    EnterScratchFolder();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile file(QStringLiteral("Lng.txt"));
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(file.write(bytes) == bytes.size());
    }
    for (const Language current : {Language::English, Language::Catalan, Language::Spanish}) {
        const LanguageChoice choice = ChooseLanguage(QString(), current);
        const int code = static_cast<int>(choice.language);
        Check(code >= 0 && code <= 2);
        if (choice.noLanguageFile)
            Check(choice.language == current);
    }
    // The first line alone decides: what follows it never changes the choice.
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    const LanguageChoice whole = ChooseLanguage(QString(), Language::Catalan);
    {
        QFile file(QStringLiteral("Lng.txt"));
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(file.write(bytes.left(end) + "\r\n") == end + 2);
    }
    const LanguageChoice first = ChooseLanguage(QString(), Language::Catalan);
    Check(whole.language == first.language && whole.noLanguageFile == first.noLanguageFile);
    return 0;
}
