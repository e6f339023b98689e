// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "densities/density_recovery_file.h"

#include <QStringDecoder>

#include <algorithm>

namespace taluv {
namespace {

constexpr char kMark[] = "TALUV recuperado";

// A record's text as the table stores it (UTF-8 for both UTF-8 kinds); false when it cannot.
bool TextBytes(const QString &text, TextEncoding encoding, QByteArray *bytes)
{
    bool ok = false;
    *bytes = EncodeText(text, encoding == TextEncoding::Windows1252 ? encoding : TextEncoding::Utf8,
                        &ok);
    return ok && !bytes->contains('\r') && !bytes->contains('\n');
}

QString TextOf(const QByteArray &bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252)
        return DecodeWindows1252(bytes);
    // A U+FEFF that begins a text is text, as in the table.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// The lines of the bytes from `from`, each ended by CR LF; false when the last one is not.
bool SplitCrLf(const QByteArray &bytes, qsizetype from, QList<QByteArray> *lines)
{
    while (from < bytes.size()) {
        const qsizetype end = bytes.indexOf("\r\n", from);
        if (end < 0)
            return false;
        lines->append(bytes.mid(from, end - from));
        from = end + 2;
    }
    return true;
}

bool ReadNumber(const QByteArray &text, qsizetype least, qsizetype *number)
{
    bool ok = false;
    *number = text.toLongLong(&ok);
    return ok && *number >= least && QByteArray::number(*number) == text;
}

} // namespace

QByteArray EncodeDensityRecovery(const QString &table, const FileStamp &stamp,
                                 const DensityTable &records,
                                 const QHash<qsizetype, DensityRecord> &read,
                                 const QList<qsizetype> &origins)
{
    const TextEncoding encoding = records.Encoding();
    QByteArray bytes =
        kMark + (' ' + table.toUtf8()) + ' ' + QByteArray::number(records.size()) + ' ';
    if (stamp.exists)
        bytes += QByteArray::number(stamp.size) + ' ' + QByteArray::number(stamp.modified) + ' ' +
                 stamp.hash.toHex();
    else
        bytes += '-';
    bytes += "\r\n";
    bytes += records.Encode();
    for (qsizetype i = 0; i < records.size() && i < origins.size(); ++i) {
        const qsizetype from = origins.at(i);
        if (from < 0 || read.contains(from))
            bytes += "= " + QByteArray::number(i) + ' ' + QByteArray::number(from) + "\r\n";
    }
    QList<qsizetype> places = read.keys();
    std::sort(places.begin(), places.end());
    for (const qsizetype r : places) {
        const DensityRecord &was = read.value(r);
        QByteArray name;
        QByteArray density;
        if (!TextBytes(was.name, encoding, &name) || !TextBytes(was.density, encoding, &density))
            return {};
        bytes += "< " + QByteArray::number(r) + "\r\n" + name + "\r\n" + density + "\r\n";
    }
    // Written only as what reads back.
    DensityRecovery check;
    if (!DecodeDensityRecovery(bytes, table, &check) || check.records.size() != records.size())
        return {};
    return bytes;
}

bool DecodeDensityRecovery(const QByteArray &bytes, const QString &table, DensityRecovery *recovery)
{
    const qsizetype headEnd = bytes.indexOf("\r\n");
    if (headEnd < 0)
        return false;
    const QList<QByteArray> head = bytes.left(headEnd).split(' ');
    DensityRecovery found;
    found.table = table;
    qsizetype count = 0;
    if (head.size() < 5 || head[0] + ' ' + head[1] != kMark || head[2] != table.toUtf8() ||
        !ReadNumber(head[3], 0, &count))
        return false;
    if (head.size() == 7) {
        found.stamp.exists = true;
        found.stamp.hash = QByteArray::fromHex(head[6]);
        if (!ReadNumber(head[4], 0, &found.stamp.size) ||
            !ReadNumber(head[5], 0, &found.stamp.modified) || found.stamp.hash.toHex() != head[6] ||
            found.stamp.hash.isEmpty())
            return false;
    } else if (head.size() != 5 || head[4] != "-") {
        return false;
    }
    // The records: 2 × count lines, each ended by CR LF, that read back as the same bytes.
    qsizetype end = headEnd + 2;
    for (qsizetype line = 0; line < 2 * count; ++line) {
        const qsizetype next = bytes.indexOf("\r\n", end);
        if (next < 0)
            return false;
        end = next + 2;
    }
    const QByteArray body = bytes.mid(headEnd + 2, end - headEnd - 2);
    DensityTableRead read = ReadDensityTable(body);
    if (!read.complete || read.table.size() != count || read.table.Encode() != body)
        return false;
    found.records = std::move(read.table);
    const TextEncoding encoding = found.records.Encoding();
    QList<QByteArray> notes;
    if (!SplitCrLf(bytes, end, &notes))
        return false;
    QHash<qsizetype, qsizetype> from; // record → place read
    for (qsizetype n = 0; n < notes.size(); ++n) {
        const QList<QByteArray> words = notes.at(n).split(' ');
        qsizetype record = 0;
        qsizetype place = 0;
        if (words.size() == 3 && words[0] == "=" && ReadNumber(words[1], 0, &record) &&
            record < count && ReadNumber(words[2], -1, &place) && !from.contains(record)) {
            from.insert(record, place);
        } else if (words.size() == 2 && words[0] == "<" && ReadNumber(words[1], 0, &place) &&
                   !found.read.contains(place) && n + 2 < notes.size()) {
            const DensityRecord was{TextOf(notes.at(n + 1), encoding),
                                    TextOf(notes.at(n + 2), encoding)};
            QByteArray name;
            QByteArray density;
            if (!TextBytes(was.name, encoding, &name) || name != notes.at(n + 1) ||
                !TextBytes(was.density, encoding, &density) || density != notes.at(n + 2))
                return false;
            found.read.insert(place, was);
            n += 2;
        } else {
            return false;
        }
    }
    // A record not noted was kept as read: any place that is no record erased or changed.
    qsizetype kept = 0;
    for (auto r = found.read.keyBegin(); r != found.read.keyEnd(); ++r)
        kept = std::max(kept, *r + 1);
    found.origins = QList<qsizetype>(count, kept);
    for (auto f = from.cbegin(); f != from.cend(); ++f) {
        if (*f >= 0 && !found.read.contains(*f))
            return false;
        found.origins[f.key()] = *f;
    }
    *recovery = std::move(found);
    return true;
}

} // namespace taluv
