// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "densities/density_file.h"

#include "platform/text_file.h"

#include <QStringDecoder>

#include <array>
#include <cstdint>

namespace taluv {
namespace {

// The code page's own mapping, taken once from the platform codec, so a table of a million
// records is decoded and encoded without a codec call per line.
struct CodePage
{
    std::array<char16_t, 256> toUnicode{};
    std::array<std::int16_t, 0x10000> toByte{};

    CodePage()
    {
        QByteArray all(256, '\0');
        for (int b = 0; b < 256; ++b)
            all[b] = static_cast<char>(b);
        const QString chars = DecodeWindows1252(all);
        toByte.fill(-1);
        for (int b = 0; b < 256 && b < chars.size(); ++b) {
            toUnicode[b] = chars.at(b).unicode();
            toByte[chars.at(b).unicode()] = static_cast<std::int16_t>(b);
        }
    }
};

const CodePage &Cp1252()
{
    static const CodePage page;
    return page;
}

QString DecodeLine(const CodePage &page, const char *begin, qsizetype size)
{
    QString line(size, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(line.data());
    for (qsizetype i = 0; i < size; ++i)
        out[i] = page.toUnicode[static_cast<unsigned char>(begin[i])];
    return line;
}

bool EncodeLine(const CodePage &page, const QString &text, char *&out)
{
    for (const QChar c : text) {
        const std::int16_t b = page.toByte[c.unicode()];
        if (b < 0)
            return false;
        *out++ = static_cast<char>(b);
    }
    *out++ = '\r';
    *out++ = '\n';
    return true;
}

} // namespace

QString DensityFileName(DensityKind kind)
{
    return kind == DensityKind::Fluids ? QStringLiteral("Fluids.txt")
                                       : QStringLiteral("Solids.txt");
}

namespace {

// Calls take(begin, end) for each line of the bytes: a line ends at CR LF, a lone CR or a lone
// LF, and text after the last line break is one more line.
template <typename Take> void ForEachLine(const char *data, qsizetype n, Take take)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n')
            continue;
        take(start, i);
        if (c == '\r' && i + 1 < n && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        take(start, n);
}

// A text in the table's encoding (UTF-8 for both UTF-8 kinds: the mark is the file's, not a
// text's); false when the encoding cannot hold it or it holds a line break.
bool EncodeRecordText(const QString &text, TextEncoding encoding, QByteArray *bytes)
{
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return false;
    bool ok = false;
    *bytes = EncodeText(text, encoding == TextEncoding::Windows1252 ? encoding : TextEncoding::Utf8,
                        &ok);
    return ok;
}

} // namespace

DensityTableRead ReadDensityTable(QByteArray bytes)
{
    DensityTableRead read;
    DensityTable &table = read.table;
    table.encoding = DetectEncoding(bytes);
    // UTF-8 without the mark is detected only when valid, so its bytes are the texts' own. After
    // the mark anything may follow: decoded and encoded again once, the block holds what a save
    // writes (a byte that is not UTF-8 read as U+FFFD, as before).
    if (table.encoding == TextEncoding::Utf8WithMark)
        bytes = EncodeText(DecodeText(bytes, table.encoding), TextEncoding::Utf8, nullptr);
    const char *data = bytes.constData();
    const qsizetype n = bytes.size();
    // The lines counted first, so the places take exactly their room.
    qsizetype lines = 0;
    ForEachLine(data, n, [&lines](qsizetype, qsizetype) { ++lines; });
    table.rows.reserve(static_cast<std::size_t>(lines / 2 + lines % 2));
    bool nameSide = true;
    ForEachLine(data, n, [&](qsizetype begin, qsizetype end) {
        // Files are read up to kMaxReadBytes, far below the 2 GiB a place can reach.
        const DensityTable::Text text{static_cast<std::uint32_t>(begin),
                                      static_cast<std::uint32_t>(end - begin)};
        if (nameSide)
            table.rows.push_back({text, {}});
        else
            table.rows.back().density = text;
        nameSide = !nameSide;
    });
    read.complete = nameSide;
    table.loaded = std::move(bytes);
    return read;
}

bool DensityTable::FromRecords(const QList<DensityRecord> &records, TextEncoding encoding,
                               DensityTable *table)
{
    *table = DensityTable();
    table->encoding = encoding;
    table->rows.reserve(static_cast<std::size_t>(records.size()));
    for (const DensityRecord &record : records) {
        if (!table->Append(record)) {
            *table = DensityTable();
            return false;
        }
    }
    return true;
}

QByteArrayView DensityTable::Bytes(Text text) const
{
    const QByteArray &block = (text.begin & kAdded) ? added : loaded;
    return QByteArrayView(block).sliced(text.begin & ~kAdded, text.size);
}

QString DensityTable::Decode(Text text) const
{
    const QByteArrayView bytes = Bytes(text);
    if (encoding == TextEncoding::Windows1252)
        return DecodeLine(Cp1252(), bytes.data(), bytes.size());
    // A U+FEFF that begins a text is text (the file's own mark is not in the block).
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString DensityTable::Name(qsizetype row) const
{
    return Decode(rows[static_cast<std::size_t>(row)].name);
}

QString DensityTable::Density(qsizetype row) const
{
    return Decode(rows[static_cast<std::size_t>(row)].density);
}

QList<DensityRecord> DensityTable::ToRecords() const
{
    QList<DensityRecord> records;
    records.reserve(size());
    for (qsizetype r = 0; r < size(); ++r)
        records.append(At(r));
    return records;
}

QByteArrayView DensityTable::NameBytes(qsizetype row) const
{
    return Bytes(rows[static_cast<std::size_t>(row)].name);
}

QByteArrayView DensityTable::DensityBytes(qsizetype row) const
{
    return Bytes(rows[static_cast<std::size_t>(row)].density);
}

bool DensityTable::Store(const DensityRecord &record, Row *row)
{
    QByteArray name;
    QByteArray density;
    if (!EncodeRecordText(record.name, encoding, &name) ||
        !EncodeRecordText(record.density, encoding, &density))
        return false;
    // More than 2 GiB of texts put in since the table was read (never in a lesson): the table is
    // read again from its own bytes, which leaves only the texts in use.
    if (added.size() + name.size() + density.size() >= qsizetype(kAdded))
        *this = ReadDensityTable(Encode()).table;
    row->name = {kAdded | static_cast<std::uint32_t>(added.size()),
                 static_cast<std::uint32_t>(name.size())};
    added += name;
    row->density = {kAdded | static_cast<std::uint32_t>(added.size()),
                    static_cast<std::uint32_t>(density.size())};
    added += density;
    return true;
}

bool DensityTable::Append(const DensityRecord &record)
{
    Row row;
    if (!Store(record, &row))
        return false;
    rows.push_back(row);
    return true;
}

bool DensityTable::Replace(qsizetype row, const DensityRecord &record)
{
    Row stored;
    if (!Store(record, &stored))
        return false;
    rows[static_cast<std::size_t>(row)] = stored;
    return true;
}

void DensityTable::Remove(qsizetype row)
{
    rows.erase(rows.begin() + row);
}

void DensityTable::RemoveMarked(const std::vector<bool> &marked)
{
    std::size_t kept = 0;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (!marked[r])
            rows[kept++] = rows[r];
    rows.resize(kept);
}

void DensityTable::Reorder(const std::vector<std::uint32_t> &order)
{
    PermuteInPlace(rows.data(), order);
}

QByteArray DensityTable::Encode() const
{
    const bool marked = encoding == TextEncoding::Utf8WithMark;
    qsizetype size = marked ? 3 : 0;
    for (const Row &r : rows)
        size += r.name.size + r.density.size + 4;
    QByteArray bytes;
    bytes.reserve(size);
    if (marked)
        bytes += kUtf8Mark;
    for (const Row &r : rows) {
        bytes += Bytes(r.name);
        bytes += "\r\n";
        bytes += Bytes(r.density);
        bytes += "\r\n";
    }
    return bytes;
}

DensityParse ParseDensityTable(const QByteArray &bytes)
{
    const DensityTableRead read = ReadDensityTable(bytes);
    return {read.table.ToRecords(), read.complete, read.table.Encoding()};
}

QByteArray EncodeDensityTable(const QList<DensityRecord> &records, bool *ok, TextEncoding encoding)
{
    if (encoding != TextEncoding::Windows1252) {
        QStringList lines;
        lines.reserve(records.size() * 2);
        for (const DensityRecord &r : records)
            lines << r.name << r.density;
        return EncodeLines(lines, ok, encoding);
    }
    const CodePage &page = Cp1252();
    qsizetype size = 0;
    for (const DensityRecord &r : records)
        size += r.name.size() + r.density.size() + 4;
    QByteArray bytes(size, Qt::Uninitialized);
    char *out = bytes.data();
    for (const DensityRecord &r : records) {
        if (!EncodeLine(page, r.name, out) || !EncodeLine(page, r.density, out)) {
            *ok = false;
            return {};
        }
    }
    *ok = true;
    return bytes;
}

DensityLoad LoadDensityTable(const QString &path, QList<DensityRecord> *records,
                             TextEncoding *encoding, int *error)
{
    records->clear();
    if (encoding)
        *encoding = TextEncoding::Windows1252;
    QByteArray bytes;
    switch (ReadFileBytes(path, &bytes, error)) {
    case FileRead::Read:
        break;
    case FileRead::Missing:
        return DensityLoad::Missing;
    case FileRead::Unreadable:
        return DensityLoad::Unreadable;
    }
    DensityParse parse = ParseDensityTable(bytes);
    *records = std::move(parse.records);
    if (encoding)
        *encoding = parse.encoding;
    return parse.complete ? DensityLoad::Loaded : DensityLoad::Incomplete;
}

bool SaveDensityTable(const QString &path, const QList<DensityRecord> &records,
                      TextEncoding encoding, int *error)
{
    bool ok = false;
    const QByteArray bytes = EncodeDensityTable(records, &ok, encoding);
    if (!ok && error)
        *error = kCannotEncode;
    return ok && WriteFileAtomically(path, bytes, error);
}

bool RecordCanBeStored(const DensityRecord &record, TextEncoding encoding)
{
    for (const QString *text : {&record.name, &record.density})
        if (text->contains(QLatin1Char('\r')) || text->contains(QLatin1Char('\n')))
            return false;
    bool ok = false;
    EncodeDensityTable({record}, &ok, encoding);
    return ok;
}

qsizetype FirstRecordNotStored(const QList<DensityRecord> &records, TextEncoding encoding)
{
    for (qsizetype i = 0; i < records.size(); ++i)
        if (!RecordCanBeStored(records.at(i), encoding))
            return i;
    return -1;
}

} // namespace taluv
