// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "densities/density_merge.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <vector>

namespace taluv {
namespace {

// What became of the records read, for a merge with the file as it is now.
template <typename Key> struct ReadRecordsFate
{
    // Each record read that is known: changed (to the record of `now` at the given place) or
    // erased.
    QHash<qsizetype, qsizetype> becameOf;
    // The texts as read of the records erased and of those changed, each a pool that a record
    // of the file equal to it uses up once, the first read first.
    QHash<Key, QList<qsizetype>> erased;
    QHash<Key, QList<qsizetype>> changed;
};

// readKey(r) is the key of the record read at place r, nowKey(i) that of now's record i.
template <typename Key, typename ReadKey, typename NowKey>
ReadRecordsFate<Key> FateOfRead(const QHash<qsizetype, DensityRecord> &read, qsizetype nowSize,
                                const QList<qsizetype> &origins, const ReadKey &readKey,
                                const NowKey &nowKey)
{
    ReadRecordsFate<Key> fate;
    for (qsizetype i = 0; i < nowSize && i < origins.size(); ++i)
        if (read.contains(origins.at(i)))
            fate.becameOf.insert(origins.at(i), i);
    QList<qsizetype> places = read.keys();
    std::sort(places.begin(), places.end(), std::greater<>());
    for (const qsizetype r : places) {
        const auto became = fate.becameOf.constFind(r);
        if (became == fate.becameOf.cend())
            fate.erased[readKey(r)].append(r);
        else if (nowKey(*became) != readKey(r))
            fate.changed[readKey(r)].append(r);
    }
    return fate;
}

// A record both programs changed or erased: the file's row of the other's version (-1: it was
// erased there) and the window's record (-1: erased here).
struct Meeting
{
    qsizetype read;
    qsizetype row;
    qsizetype now;
};

// The records erased or changed here that the file no longer holds as read (left in the pools of
// the fate once the file's rows used them up), each with the other program's version: the first
// row of the file, among those the merge left as they are there (`theirs`), that holds the name
// read and is no record the window read. Both erasing one, or making one change, is no meeting.
template <typename Key, typename ReadKey, typename NowKey, typename RowKey>
QList<Meeting>
FindMeetings(const ReadRecordsFate<Key> &fate, const QHash<qsizetype, DensityRecord> &read,
             const QList<qsizetype> &origins, qsizetype nowSize, const ReadKey &readKey,
             const NowKey &nowKey, const RowKey &rowKey, const std::vector<bool> &theirs)
{
    QList<qsizetype> unmatched;
    for (const auto *pools : {&fate.erased, &fate.changed})
        for (const QList<qsizetype> &pool : *pools)
            unmatched += pool;
    if (unmatched.isEmpty())
        return {};
    std::sort(unmatched.begin(), unmatched.end());
    using Name = typename Key::first_type;
    QSet<Name> names;
    for (const qsizetype r : unmatched)
        names.insert(readKey(r).first);
    // What the window read under those names: the records known as read, those it kept as read.
    QSet<Key> wasRead;
    for (auto r = read.keyBegin(); r != read.keyEnd(); ++r)
        if (const Key k = readKey(*r); names.contains(k.first))
            wasRead.insert(k);
    for (qsizetype i = 0; i < nowSize && i < origins.size(); ++i)
        if (origins.at(i) >= 0 && !read.contains(origins.at(i)))
            if (const Key k = nowKey(i); names.contains(k.first))
                wasRead.insert(k);
    QHash<Name, QList<qsizetype>> versions;
    for (qsizetype row = 0; row < qsizetype(theirs.size()); ++row)
        if (theirs[static_cast<std::size_t>(row)])
            if (const Key k = rowKey(row); names.contains(k.first) && !wasRead.contains(k))
                versions[k.first].append(row);
    QList<Meeting> meetings;
    for (const qsizetype r : unmatched) {
        QList<qsizetype> &pool = versions[readKey(r).first];
        const qsizetype row = pool.isEmpty() ? -1 : pool.takeFirst();
        const qsizetype now = fate.becameOf.value(r, -1);
        if (now < 0 && row < 0)
            continue;
        if (now >= 0 && row >= 0 && rowKey(row) == nowKey(now))
            continue;
        meetings.append({r, row, now});
    }
    return meetings;
}

// Applies the meetings to the file's rows: the window's change takes the row of the file's
// version (or comes after the file's rows, in *late), its erase marks the row gone. The names
// and the file's versions, in the file's order, go to *met.
template <typename Replace, typename RowRecord>
void ApplyMeetings(const QList<Meeting> &meetings, const QHash<qsizetype, DensityRecord> &read,
                   const Replace &replace, const RowRecord &rowRecord, std::vector<bool> &gone,
                   QList<qsizetype> *late, MergeMeetings *met)
{
    QList<qsizetype> rows;
    for (const Meeting &m : meetings) {
        if (met)
            met->names.append(read.value(m.read).name);
        if (m.row >= 0)
            rows.append(m.row);
    }
    std::sort(rows.begin(), rows.end());
    if (met)
        for (const qsizetype row : rows)
            met->theirs.append(rowRecord(row));
    for (const Meeting &m : meetings) {
        if (m.row < 0)
            late->append(m.now);
        else if (m.now < 0)
            gone[static_cast<std::size_t>(m.row)] = true;
        else
            replace(m.row, m.now);
    }
}

} // namespace

QList<DensityRecord> MergeDensityTables(const QHash<qsizetype, DensityRecord> &read,
                                        const QList<DensityRecord> &now,
                                        const QList<qsizetype> &origins,
                                        const QList<DensityRecord> &onDisk, MergeMeetings *met)
{
    using Key = std::pair<QString, QString>;
    const auto key = [](const DensityRecord &r) { return Key(r.name, r.density); };
    const auto readKey = [&](qsizetype r) { return key(read.value(r)); };
    const auto nowKey = [&](qsizetype i) { return key(now.at(i)); };
    auto fate = FateOfRead<Key>(read, now.size(), origins, readKey, nowKey);
    // The file's rows become the merged ones: a row is looked at before it changes.
    QList<DensityRecord> merged = onDisk;
    std::vector<bool> gone(static_cast<std::size_t>(onDisk.size()));
    std::vector<bool> theirs(static_cast<std::size_t>(onDisk.size()), true);
    QSet<Key> held;
    for (qsizetype row = 0; row < onDisk.size(); ++row) {
        const Key k = key(onDisk.at(row));
        held.insert(k);
        if (auto erase = fate.erased.find(k); erase != fate.erased.end() && !erase->isEmpty()) {
            erase->removeLast();
            gone[static_cast<std::size_t>(row)] = true;
            theirs[static_cast<std::size_t>(row)] = false;
        } else if (auto edit = fate.changed.find(k);
                   edit != fate.changed.end() && !edit->isEmpty()) {
            merged[row] = now.at(fate.becameOf.value(edit->takeLast()));
            theirs[static_cast<std::size_t>(row)] = false;
        }
    }
    QList<qsizetype> late;
    ApplyMeetings(
        FindMeetings(
            fate, read, origins, now.size(), readKey, nowKey,
            [&](qsizetype row) { return key(onDisk.at(row)); }, theirs),
        read, [&](qsizetype row, qsizetype i) { merged[row] = now.at(i); },
        [&](qsizetype row) { return onDisk.at(row); }, gone, &late, met);
    QList<DensityRecord> result;
    result.reserve(onDisk.size() + now.size());
    for (qsizetype row = 0; row < merged.size(); ++row)
        if (!gone[static_cast<std::size_t>(row)])
            result.append(merged.at(row));
    for (const qsizetype i : late)
        result.append(now.at(i));
    for (qsizetype i = 0; i < now.size(); ++i)
        if ((i >= origins.size() || origins.at(i) < 0) && !held.contains(key(now.at(i))))
            result.append(now.at(i));
    return result;
}

DensityTable MergeDensityTables(const QHash<qsizetype, DensityRecord> &read,
                                const DensityTable &now, const QList<qsizetype> &origins,
                                DensityTable onDisk, MergeMeetings *met)
{
    // As the merge of lists above, on the texts' bytes: a record's key views its two texts.
    using Key = std::pair<QByteArrayView, QByteArrayView>;
    const TextEncoding encoding = now.Encoding();
    // The records as read, in the table's bytes (they came from it, so each can be stored).
    DensityTable readTable;
    DensityTable::FromRecords({}, encoding, &readTable);
    QHash<qsizetype, qsizetype> readRows;
    for (auto r = read.cbegin(); r != read.cend(); ++r) {
        readRows.insert(r.key(), readTable.size());
        if (!readTable.Append(*r))
            readTable.Append({});
    }
    const auto readKey = [&](qsizetype r) {
        const qsizetype row = readRows.value(r);
        return Key(readTable.NameBytes(row), readTable.DensityBytes(row));
    };
    const auto nowKey = [&now](qsizetype i) { return Key(now.NameBytes(i), now.DensityBytes(i)); };
    auto fate = FateOfRead<Key>(read, now.size(), origins, readKey, nowKey);
    // Of the file's records only those equal to one the window added are looked for.
    const auto isAdded = [&](qsizetype i) { return i >= origins.size() || origins.at(i) < 0; };
    QSet<Key> added;
    for (qsizetype i = 0; i < now.size(); ++i)
        if (isAdded(i))
            added.insert(nowKey(i));
    // The added keys the file holds (their views are the window's, which stay put).
    QSet<Key> held;

    // The file's table becomes the merged one, row by row: a row is looked at before it changes.
    std::vector<bool> gone(static_cast<std::size_t>(onDisk.size()));
    std::vector<bool> theirs(static_cast<std::size_t>(onDisk.size()), true);
    for (qsizetype row = 0; row < onDisk.size(); ++row) {
        const Key k(onDisk.NameBytes(row), onDisk.DensityBytes(row));
        if (const auto same = added.constFind(k); same != added.cend())
            held.insert(*same);
        if (auto erase = fate.erased.find(k); erase != fate.erased.end() && !erase->isEmpty()) {
            erase->removeLast();
            gone[static_cast<std::size_t>(row)] = true;
            theirs[static_cast<std::size_t>(row)] = false;
        } else if (auto edit = fate.changed.find(k);
                   edit != fate.changed.end() && !edit->isEmpty()) {
            onDisk.Replace(row, now.At(fate.becameOf.value(edit->takeLast())));
            theirs[static_cast<std::size_t>(row)] = false;
        }
    }
    QList<qsizetype> late;
    // The rows still theirs are the file's as read, so their keys view the file's block.
    ApplyMeetings(
        FindMeetings(
            fate, read, origins, now.size(), readKey, nowKey,
            [&onDisk](qsizetype row) {
                return Key(onDisk.NameBytes(row), onDisk.DensityBytes(row));
            },
            theirs),
        read, [&](qsizetype row, qsizetype i) { onDisk.Replace(row, now.At(i)); },
        [&onDisk](qsizetype row) { return onDisk.At(row); }, gone, &late, met);
    onDisk.RemoveMarked(gone);
    for (const qsizetype i : late)
        onDisk.Append(now.At(i));
    for (qsizetype i = 0; i < now.size(); ++i)
        if (isAdded(i) && !held.contains(nowKey(i)))
            onDisk.Append(now.At(i));
    return onDisk;
}

bool MergeWithFile(const QHash<qsizetype, DensityRecord> &read, const DensityTable &now,
                   const QList<qsizetype> &origins, QByteArray fileBytes, DensityTable *merged,
                   MergeMeetings *met, QString *failure)
{
    met->encoding = DetectEncoding(fileBytes);
    if (met->encoding == now.Encoding()) {
        // The file as it is now becomes the merged table's block: no copy of the texts.
        *merged = MergeDensityTables(read, now, origins,
                                     ReadDensityTable(std::move(fileBytes)).table, met);
        return true;
    }
    // Written in another encoding, the file may hold what this table's cannot.
    const QList<DensityRecord> records = MergeDensityTables(
        read, now.ToRecords(), origins, ParseDensityTable(fileBytes).records, met);
    if (DensityTable::FromRecords(records, now.Encoding(), merged))
        return true;
    const qsizetype bad = FirstRecordNotStored(records, now.Encoding());
    *failure = QString::fromUtf8("carácter no admitido en el registro ") +
               QString::number(bad + 1) + QStringLiteral(" (") + records.value(bad).name +
               QStringLiteral(")");
    return false;
}

QString OtherVersionsFileName(const QString &table)
{
    return table + QStringLiteral(".otro");
}

bool SaveOtherVersions(const QString &table, const MergeMeetings &met, int *error)
{
    return SaveDensityTable(OtherVersionsFileName(table), met.theirs, met.encoding, error);
}

QString MeetingsNotice(const QString &table, const MergeMeetings &met)
{
    QString names = met.names.value(0);
    for (qsizetype i = 1; i < met.names.size(); ++i)
        names += (i + 1 == met.names.size() ? QStringLiteral(" y ") : QStringLiteral(", ")) +
                 met.names.at(i);
    return names +
           (met.names.size() == 1 ? QString::fromUtf8(" cambió") : QStringLiteral(" cambiaron")) +
           QString::fromUtf8(" también en el fichero: se guarda lo de esta ventana; lo del "
                             "fichero queda en ") +
           OtherVersionsFileName(table);
}

} // namespace taluv
