// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any study and any value texts: the composed exercise is appended whole or not at all. When every
// character fits the file's encoding (Windows-1252, or UTF-8 for a file that starts with the UTF-8
// mark) the file grows by exactly one entry (empty line, statement, empty
// line, "R: " and the solution, each ended by CR LF) whose bytes read back as the texts; otherwise
// the save is refused and the file keeps its bytes. A cancelled choice leaves the problem alone.
#include "platform/text_file.h"
#include "problems/compose_problem.h"
#include "problems/problem_file.h"
#include "support/scratch_folder.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace taluv;
using taluv::fuzzing::Check;
using taluv::fuzzing::EnterScratchFolder;

namespace {

// The scratch folder with its problems folder, made once.
void EnterProblemsFolder()
{
    EnterScratchFolder();
    static const bool made = QDir().mkpath(QStringLiteral("Prbls"));
    Check(made);
}

// Reads the input from its front: numbers, small counts and texts.
struct Input
{
    const std::uint8_t *data;
    std::size_t size;

    std::uint8_t Byte()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
    double Number()
    {
        // Mostly plain values of every family, now and then any double at all.
        const std::uint8_t kind = Byte();
        if (kind < 200)
            return (kind % 3 == 0 ? -1.0 : 1.0) * double(Byte()) / double(1 + Byte() % 50);
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = bits << 8 | Byte();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // A text: bytes taken as Latin-1, or pairs as UTF-16 (characters Windows-1252 may lack).
    QString Text()
    {
        const std::uint8_t header = Byte();
        const std::size_t length = std::min<std::size_t>(header % 16, size);
        QString text;
        if (header & 0x80) {
            for (std::size_t i = 0; i + 1 < length; i += 2)
                text += QChar(char16_t(data[i] | data[i + 1] << 8));
        } else {
            text = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(length));
        }
        data += length;
        size -= length;
        return text;
    }
};

bool Fits(const QString &text, bool utf8, QByteArray *bytes)
{
    QStringEncoder encoder =
        utf8 ? QStringEncoder(QStringConverter::Utf8)
             : QStringEncoder("windows-1252", QStringConverter::Flag::Stateless);
    *bytes = encoder.encode(text);
    return !encoder.hasError();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    EnterProblemsFolder();
    Input in{data, size};
    const double Ds = in.Number();
    const double Df = in.Number();
    const double M = in.Number();
    ValueTexts texts;
    for (QString *text : {&texts.M, &texts.V, &texts.Ds, &texts.Df, &texts.Vs, &texts.E, &texts.pct,
                          &texts.Wa, &texts.g})
        *text = in.Text();
    const int answer = int(in.Byte() % 10) - 1;
    const QByteArray old = in.Text().toLatin1();

    Problem problem{QStringLiteral("before"), QStringLiteral("kept")};
    const bool composed =
        ComposeProblem(problem, Ds, Df, M, texts, [&](const QString &, const QString &options) {
            Check(!options.isEmpty());
            return answer;
        });
    if (!composed) {
        Check(problem.Statement == QStringLiteral("before") &&
              problem.Solution == QStringLiteral("kept"));
        return 0;
    }

    const QString path = QStringLiteral("Prbls/p");
    {
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(file.write(old) == old.size());
    }
    const bool utf8 = old.startsWith("\xEF\xBB\xBF");
    QByteArray statement;
    QByteArray solution;
    const bool fits = Fits(problem.Statement, utf8, &statement) &&
                      Fits(QStringLiteral("R: ") + problem.Solution, utf8, &solution);
    const AppendResult saved = SaveProblem(problem, path);
    QFile file(path);
    Check(file.open(QIODevice::ReadOnly));
    const QByteArray now = file.readAll();
    if (!fits) {
        Check(saved == AppendResult::Failed);
        Check(now == old);
        return 0;
    }
    Check(saved == AppendResult::Appended);
    Check(now == old + "\r\n" + statement + "\r\n\r\n" + solution + "\r\n");
    Check(DecodeText(statement, utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252) ==
          problem.Statement);
    return 0;
}
