// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as "Lng.txt": choosing the language never fails, and gives exactly the language the
// rules of the file give for its first line (worked out below on the bytes themselves, apart from
// the reader), or, with noLanguageFile set, leaves the current one unchanged. The file is only
// read.
#include "state/language.h"
#include "support/scratch_folder.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <optional>

using namespace taluv;
using taluv::fuzzing::Check;
using taluv::fuzzing::EnterScratchFolder;

namespace {

// The blanks trimmed around the word: tab, line feed, vertical tab, form feed, carriage return,
// space, and the Windows-1252 no-break space.
bool Blank(unsigned char b)
{
    return (b >= 0x09 && b <= 0x0D) || b == 0x20 || b == 0xA0;
}

QByteArray TrimBlanks(const QByteArray &word)
{
    qsizetype begin = 0;
    qsizetype end = word.size();
    while (begin < end && Blank(static_cast<unsigned char>(word[begin])))
        ++begin;
    while (end > begin && Blank(static_cast<unsigned char>(word[end - 1])))
        --end;
    return word.mid(begin, end - begin);
}

// The rules of "Lng.txt" for its first line: the text before the first comma, blanks around it
// trimmed, then one pair of double quotes around it (and blanks inside them); an empty word is no
// setting; "cat" and "esp" in any case are Catalan and Spanish, anything else English.
std::optional<Language> ExpectedLanguage(const QByteArray &line)
{
    QByteArray word = line;
    if (const qsizetype comma = word.indexOf(','); comma >= 0)
        word.truncate(comma);
    word = TrimBlanks(word);
    if (word.size() >= 2 && word.startsWith('"') && word.endsWith('"'))
        word = TrimBlanks(word.mid(1, word.size() - 2));
    if (word.isEmpty())
        return std::nullopt;
    const QByteArray lower = word.toLower();
    if (lower == "cat")
        return Language::Catalan;
    if (lower == "esp")
        return Language::Spanish;
    return Language::English;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    EnterScratchFolder();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile file(QStringLiteral("Lng.txt"));
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(file.write(bytes) == bytes.size());
    }
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    const std::optional<Language> expected = ExpectedLanguage(bytes.left(end));
    for (const Language current : {Language::English, Language::Catalan, Language::Spanish}) {
        const LanguageChoice choice = ChooseLanguage(QString(), current);
        Check(choice.noLanguageFile == !expected.has_value());
        Check(choice.language == expected.value_or(current));
    }
    // The first line alone decides: what follows it never changes the choice.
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
