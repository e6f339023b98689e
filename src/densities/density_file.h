// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "densities/density_record.h"
#include "platform/text_encoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

// The density tables on disk: two lines per record, the name and then the density, Windows-1252
// (or UTF-8, for a table prepared in such an editor), CR LF (a lone LF or CR also ends a line when
// reading), no header and no end mark.
namespace taluv {

enum class DensityKind
{
    Solids = 0,
    Fluids = 1
};

// "Solids.txt" or "Fluids.txt", relative to the current directory.
QString DensityFileName(DensityKind kind);

struct DensityTableRead;

// Puts items[order[i]] at place i for every i, in place: each cycle of the permutation is
// followed once, so no second array of the items is made.
template <typename T> void PermuteInPlace(T *items, const std::vector<std::uint32_t> &order)
{
    std::vector<bool> done(order.size());
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (done[start])
            continue;
        T held = std::move(items[start]);
        std::size_t at = start;
        for (;;) {
            done[at] = true;
            const std::size_t from = order[at];
            if (from == start)
                break;
            items[at] = std::move(items[from]);
            at = from;
        }
        items[at] = std::move(held);
    }
}

// The records of a table held compactly, as a window holding a million of them needs: every text
// in the table's own encoding in one block of bytes (at first the file's bytes themselves, line
// breaks and all), each record the places of its two texts there (16 bytes), instead of two
// strings of its own (some 100 bytes more a record). Texts put in later go to a second block, so
// the first is never copied; erasing and ordering move only the places.
class DensityTable
{
public:
    DensityTable() = default;
    // Every record storable in the encoding; false (the table left empty) for one that is not.
    static bool FromRecords(const QList<DensityRecord> &records, TextEncoding encoding,
                            DensityTable *table);

    TextEncoding Encoding() const { return encoding; }
    qsizetype size() const { return static_cast<qsizetype>(rows.size()); }
    QString Name(qsizetype row) const;
    QString Density(qsizetype row) const;
    DensityRecord At(qsizetype row) const { return {Name(row), Density(row)}; }
    QList<DensityRecord> ToRecords() const;
    // A record's texts as stored, in the table's encoding (UTF-8 for both UTF-8 kinds).
    QByteArrayView NameBytes(qsizetype row) const;
    QByteArrayView DensityBytes(qsizetype row) const;

    // False, and nothing changed, for a record the encoding cannot hold (see RecordCanBeStored).
    bool Append(const DensityRecord &record);
    bool Replace(qsizetype row, const DensityRecord &record);
    void Remove(qsizetype row);
    // Removes every record whose place is marked (as long as the table), in one pass.
    void RemoveMarked(const std::vector<bool> &marked);
    // order[i] is the place of the record that goes to place i (a permutation).
    void Reorder(const std::vector<std::uint32_t> &order);

    // The file's bytes: each text and CR LF, the byte-order mark first for Utf8WithMark.
    QByteArray Encode() const;

private:
    friend DensityTableRead ReadDensityTable(QByteArray bytes);

    // Where a text lies: from `begin` in the loaded block, or, with kAdded set, in the added one.
    struct Text
    {
        std::uint32_t begin = 0;
        std::uint32_t size = 0;
    };
    struct Row
    {
        Text name;
        Text density;
    };
    static constexpr std::uint32_t kAdded = 0x80000000u;

    QByteArrayView Bytes(Text text) const;
    QString Decode(Text text) const;
    // Puts the record's texts in the added block and their places in *row.
    bool Store(const DensityRecord &record, Row *row);

    QByteArray loaded; // never changed once read, so a text's place in it stays
    QByteArray added;
    TextEncoding encoding = TextEncoding::Windows1252;
    std::vector<Row> rows;
};

struct DensityTableRead
{
    DensityTable table;
    // False when the text ended after a name line; that name is kept with an empty density.
    bool complete = true;
};

// Reads the records of a table's bytes as ParseDensityTable does, keeping the bytes as the
// table's loaded block.
DensityTableRead ReadDensityTable(QByteArray bytes);

struct DensityParse
{
    QList<DensityRecord> records;
    // False when the text ended after a name line; that name is kept with an empty density.
    bool complete = true;
    // How the table was written, and so how it is written back (DetectEncoding).
    TextEncoding encoding = TextEncoding::Windows1252;
};

// Reads the records of a table's bytes. In a Windows-1252 table every byte that is not a line
// break keeps its character.
DensityParse ParseDensityTable(const QByteArray &bytes);

// The bytes of a table: name and density lines, each ended by CR LF, in the given encoding (a
// byte-order mark first for Utf8WithMark). Sets *ok to false when a text holds a character the
// encoding cannot store (nothing is replaced).
QByteArray EncodeDensityTable(const QList<DensityRecord> &records, bool *ok,
                              TextEncoding encoding = TextEncoding::Windows1252);

enum class DensityLoad
{
    Loaded,     // the whole file was read
    Missing,    // no file: no records
    Unreadable, // something is there that could not be read whole: no records, never write it
    Incomplete, // the file ended after a name line: the records read, the last density empty
};

// Reads a table; its encoding goes to *encoding when given (Windows-1252 for a file not read),
// and why a file that is there could not be read to *error (see ReadFileBytes).
DensityLoad LoadDensityTable(const QString &path, QList<DensityRecord> *records,
                             TextEncoding *encoding = nullptr, int *error = nullptr);

// Rewrites the whole file atomically (QSaveFile): on failure the old file stays as it was, and
// *error says why (kCannotEncode for a record the encoding cannot hold).
bool SaveDensityTable(const QString &path, const QList<DensityRecord> &records,
                      TextEncoding encoding = TextEncoding::Windows1252, int *error = nullptr);

// Whether a record can be stored in a table of that encoding and read back as the same record:
// neither text holds a line break or a character the encoding cannot hold. Empty texts, texts
// of any length and densities that are not numbers are records like any other.
bool RecordCanBeStored(const DensityRecord &record, TextEncoding encoding);

// The place of the first record that cannot be stored, or -1.
qsizetype FirstRecordNotStored(const QList<DensityRecord> &records, TextEncoding encoding);

} // namespace taluv
