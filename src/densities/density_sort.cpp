// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "densities/density_sort.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef __linux__
#include <sched.h>
#endif

namespace taluv {

QString DensitySortText(const DensityRecord &record)
{
    QString text;
    text.reserve(record.name.size() + record.density.size() + 1);
    text += record.name;
    text += u'&';
    text += record.density;
    return text;
}

namespace {

struct CollatorClose
{
    void operator()(UCollator *collator) const { ucol_close(collator); }
};
using Collator = std::unique_ptr<UCollator, CollatorClose>;

// The Spanish collator, set as QCollator sets its ICU collator for Spanish without regard to
// case: normalised, secondary strength (accents count, case does not), blanks and punctuation
// counted (so "Agua de mar&..." comes before "Agua&..."), digits one by one.
Collator SpanishCollator()
{
    UErrorCode status = U_ZERO_ERROR;
    Collator collator(ucol_open("es", &status));
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        collator.reset(ucol_open("", &status));
    }
    if (!collator)
        return collator;
    const std::pair<UColAttribute, UColAttributeValue> attributes[] = {
        {UCOL_NORMALIZATION_MODE, UCOL_ON},
        {UCOL_STRENGTH, UCOL_SECONDARY},
        {UCOL_NUMERIC_COLLATION, UCOL_OFF},
        {UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE},
    };
    for (const auto &[attribute, value] : attributes) {
        status = U_ZERO_ERROR;
        ucol_setAttribute(collator.get(), attribute, value, &status);
    }
    return collator;
}

// Below this many records one thread sorts faster than several start.
constexpr qsizetype kRecordsPerThread = 50000;
// Each further thread keeps some 23 MB of its own at a million records: two stay under 300 MB at
// the peak and sort a million records in about half a second.
constexpr qsizetype kMaxThreads = 2;

qsizetype CoresToUse(qsizetype n)
{
    qsizetype cores = std::thread::hardware_concurrency();
#ifdef __linux__
    // The cores this process may run on, which may be fewer than the machine has.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        cores = CPU_COUNT(&set);
#endif
    return std::clamp<qsizetype>(std::min(cores, n / kRecordsPerThread), 1, kMaxThreads);
}

// A record's place in the sort: twelve bytes of its collation key, read big-endian so that
// comparing them as numbers compares the bytes, and the record's index, in 16 bytes. Records are
// ordered by the first twelve bytes; only records that tie on them are read again, twelve bytes
// further on, and so on. So a comparison never reaches into the keys themselves.
struct Entry
{
    std::uint64_t high;
    std::uint32_t low;
    std::uint32_t index;
};

// What the entries do not hold of the collation keys of a run of records: each key from its
// thirteenth byte on, one after another in one block, each ended by its 0 byte (ICU keys hold no
// other 0 byte, so a key compares as a C string). A key of twelve bytes or fewer keeps only its
// 0. The first twelve bytes are in the records' entries, which are made with the keys.
struct KeyPart
{
    qsizetype begin = 0;
    qsizetype end = 0;
    std::vector<std::uint8_t> bytes;
    // Where each key's rest begins in `bytes` (a part's keys stay far below 4 GiB: files are
    // read up to kMaxReadBytes).
    std::vector<std::uint32_t> offsets;
    Entry *entries = nullptr; // the entries of records begin to end, indexed from 0
};

// The rest of record i's key (from its thirteenth byte), found in its part.
struct Keys
{
    const std::vector<KeyPart> &parts;
    qsizetype partSize;

    const std::uint8_t *operator()(std::uint32_t i) const
    {
        const KeyPart &part = parts[i / partSize];
        return part.bytes.data() + part.offsets[i - part.begin];
    }
};

// Puts the sort text of record i (DensitySortText) into *text; called from several threads.
using SortTextFn = std::function<void(qsizetype i, std::vector<char16_t> *text)>;

void PutSortText(const QString &name, const QString &density, std::vector<char16_t> *text)
{
    text->resize(name.size() + 1 + density.size());
    std::copy_n(name.utf16(), name.size(), text->data());
    (*text)[name.size()] = u'&';
    std::copy_n(density.utf16(), density.size(), text->data() + name.size() + 1);
}

// `count` bytes of a key from *key on, up to its end, then zeros: a shorter key's end sorts
// first, as its 0 does. Moves *key past them, or to the key's end.
std::uint64_t KeyBytes(const std::uint8_t *&key, int count)
{
    std::uint64_t bytes = 0;
    for (int b = 0; b < count; ++b) {
        bytes = (bytes << 8) | key[0];
        if (key[0] != 0)
            ++key;
    }
    return bytes;
}

constexpr std::size_t kChunk = 12;

// Reads the entry's twelve bytes of its key from byte `from` (which the key reaches).
void ReadChunk(Entry *entry, const std::uint8_t *key, std::size_t from)
{
    const std::uint8_t *at = key + from;
    entry->high = KeyBytes(at, 8);
    entry->low = static_cast<std::uint32_t>(KeyBytes(at, 4));
}

// The keys of the part's records: each key's first twelve bytes into its entry, the rest into
// the part's block. Runs on a thread of its own for each part.
void MakeKeys(const SortTextFn &sortText, KeyPart *part)
{
    const Collator collator = SpanishCollator();
    std::vector<char16_t> text;
    std::vector<std::uint8_t> &bytes = part->bytes;
    part->offsets.reserve(part->end - part->begin);
    bytes.reserve(static_cast<std::size_t>(part->end - part->begin) * 16);
    for (qsizetype i = part->begin; i < part->end; ++i) {
        sortText(i, &text);
        // The whole key is made at the block's end, its first chunk taken into the entry, and
        // the rest moved down over it.
        const std::size_t at = bytes.size();
        part->offsets.push_back(static_cast<std::uint32_t>(at));
        std::size_t length = 0; // with the key's 0
        if (collator) {
            // A key is seldom longer than twice its text and a few bytes: try that room first.
            std::size_t room = text.size() * 2 + 16;
            for (;;) {
                bytes.resize(at + std::max(room, kChunk));
                const int32_t made =
                    ucol_getSortKey(collator.get(), text.data(), static_cast<int32_t>(text.size()),
                                    bytes.data() + at, static_cast<int32_t>(room));
                if (made <= 0)
                    break;
                if (static_cast<std::size_t>(made) <= room) {
                    length = static_cast<std::size_t>(made);
                    break;
                }
                room = static_cast<std::size_t>(made);
            }
        }
        if (length == 0) { // no collator, or no key: the empty key
            bytes.resize(at + 1);
            bytes[at] = 0;
        }
        Entry &entry = part->entries[i - part->begin];
        entry.index = static_cast<std::uint32_t>(i);
        ReadChunk(&entry, bytes.data() + at, 0);
        if (length > kChunk) {
            std::copy(bytes.begin() + std::ptrdiff_t(at + kChunk),
                      bytes.begin() + std::ptrdiff_t(at + length),
                      bytes.begin() + std::ptrdiff_t(at));
            bytes.resize(at + length - kChunk);
        } else {
            bytes.resize(at + 1);
            bytes[at] = 0;
        }
    }
}

bool SameChunk(const Entry &a, const Entry &b)
{
    return a.high == b.high && a.low == b.low;
}

// Ties on the chunk are ordered by index: once the keys have ended, that is their final order
// (equal keys keep the order of their records, so the sort is stable).
bool Before(const Entry &a, const Entry &b)
{
    if (a.high != b.high)
        return a.high < b.high;
    if (a.low != b.low)
        return a.low < b.low;
    return a.index < b.index;
}

// Entries [begin, end) are ordered by the chunk at `from`. Each run of entries with the same
// chunk is ordered further: by index when their keys ended in it (they are equal keys), else
// by their next chunks, run after run (a list of runs to do, not recursion: a key may be long).
void OrderTies(Entry *begin, Entry *end, std::size_t from, const Keys &keys)
{
    struct Run
    {
        Entry *begin;
        Entry *end;
        std::size_t from;
    };
    std::vector<Run> todo{{begin, end, from}};
    while (!todo.empty()) {
        const Run run = todo.back();
        todo.pop_back();
        for (Entry *first = run.begin; first != run.end;) {
            Entry *last = first + 1;
            while (last != run.end && SameChunk(*first, *last))
                ++last;
            // A chunk whose last byte is 0 holds its key's end: these keys are equal.
            if (last - first > 1 && (first->low & 0xFF) != 0) {
                const std::size_t next = run.from + kChunk;
                for (Entry *e = first; e != last; ++e)
                    ReadChunk(e, keys(e->index), next - kChunk);
                std::sort(first, last, Before);
                todo.push_back({first, last, next});
            }
            first = last;
        }
    }
}

// The sort's keys and entries, some 40 MB at a million records, were made partly on worker
// threads: glibc keeps what a thread frees in that thread's arena, where the next large block
// (the save's bytes) would not find it, so it is given back to the system at once.
void ReturnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// The order of n records by their sort texts: order[i] is the place of the record that sorts
// i-th.
std::vector<std::uint32_t> SortOrder(qsizetype n, const SortTextFn &sortText)
{
    const qsizetype threads = CoresToUse(n);
    const qsizetype partSize = (n + threads - 1) / threads;

    // Keys, computed once per record, in parts on several threads; their first chunks go
    // straight into the entries.
    std::vector<Entry> entries(n);
    std::vector<KeyPart> parts(threads);
    {
        std::vector<std::thread> workers;
        for (qsizetype t = 0; t < threads; ++t) {
            parts[t].begin = std::min(n, t * partSize);
            parts[t].end = std::min(n, (t + 1) * partSize);
            parts[t].entries = entries.data() + parts[t].begin;
            if (t + 1 < threads)
                workers.emplace_back(MakeKeys, std::cref(sortText), &parts[t]);
        }
        MakeKeys(sortText, &parts[threads - 1]);
        for (std::thread &w : workers)
            w.join();
    }
    const Keys keys{parts, partSize};

    // Ordered by the first chunk: first cut into stretches that lie in order (each entry of one
    // before every entry of the next), then each stretch sorted in place on its own thread, so
    // no merge and no second array of entries is needed.
    std::vector<std::pair<qsizetype, qsizetype>> runs;
    for (qsizetype t = 0; t < threads; ++t) {
        runs.emplace_back(std::min(n, t * partSize), std::min(n, (t + 1) * partSize));
        if (t > 0)
            std::nth_element(entries.begin() + runs[t - 1].first, entries.begin() + runs[t].first,
                             entries.end(), Before);
    }
    {
        std::vector<std::thread> sorters;
        for (std::size_t r = 1; r < runs.size(); ++r)
            sorters.emplace_back([&entries, run = runs[r]] {
                std::sort(entries.begin() + run.first, entries.begin() + run.second, Before);
            });
        std::sort(entries.begin() + runs[0].first, entries.begin() + runs[0].second, Before);
        for (std::thread &s : sorters)
            s.join();
    }

    // The ties on the first chunk, in stretches that never split a run of equal chunks.
    {
        std::vector<Entry *> cuts{entries.data()};
        for (qsizetype t = 1; t < threads; ++t) {
            Entry *cut = std::max(cuts.back(), entries.data() + t * partSize);
            while (cut != entries.data() + n && cut != entries.data() && SameChunk(cut[-1], cut[0]))
                ++cut;
            cuts.push_back(std::min(cut, entries.data() + n));
        }
        cuts.push_back(entries.data() + n);
        std::vector<std::thread> workers;
        for (std::size_t t = 1; t + 1 < cuts.size(); ++t)
            workers.emplace_back(OrderTies, cuts[t], cuts[t + 1], 0, std::cref(keys));
        OrderTies(cuts[0], cuts[1], 0, keys);
        for (std::thread &w : workers)
            w.join();
    }

    std::vector<std::uint32_t> order(n);
    std::transform(entries.begin(), entries.end(), order.begin(),
                   [](const Entry &e) { return e.index; });
    return order;
}

void Permute(QList<qsizetype> *alongside, const std::vector<std::uint32_t> &order)
{
    if (!alongside || alongside->size() != qsizetype(order.size()))
        return;
    PermuteInPlace(alongside->data(), order);
}

// The first-letter jump over n names, nameAt(i) giving name i.
template <typename NameAt>
qsizetype FirstAtOrAfter(qsizetype n, NameAt nameAt, const QString &typed)
{
    const QString wanted = typed.toUpper();
    // Upper-casing a prefix as long as the wanted text decides the comparison: a character never
    // upper-cases to nothing.
    const qsizetype prefix = wanted.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (QStringView(nameAt(i)).left(prefix).toString().toUpper().compare(wanted) >= 0)
            return i;
    }
    return -1;
}

} // namespace

void SortDensityRecords(QList<DensityRecord> *records, QList<qsizetype> *alongside)
{
    const qsizetype n = records->size();
    if (n < 2)
        return;
    const std::vector<std::uint32_t> order =
        SortOrder(n, [records](qsizetype i, std::vector<char16_t> *text) {
            const DensityRecord &r = records->at(i);
            PutSortText(r.name, r.density, text);
        });
    // The records move into a new list in their order: the reads jump about, the writes do not.
    QList<DensityRecord> sorted;
    sorted.reserve(n);
    DensityRecord *data = records->data();
    for (const std::uint32_t i : order)
        sorted.append(std::move(data[i]));
    *records = std::move(sorted);
    Permute(alongside, order);
}

void SortDensityTable(DensityTable *table, QList<qsizetype> *alongside)
{
    const qsizetype n = table->size();
    if (n < 2)
        return;
    const std::vector<std::uint32_t> order =
        SortOrder(n, [table](qsizetype i, std::vector<char16_t> *text) {
            PutSortText(table->Name(i), table->Density(i), text);
        });
    table->Reorder(order);
    Permute(alongside, order);
    ReturnFreedMemory();
}

qsizetype FirstNameAtOrAfter(const QList<DensityRecord> &records, const QString &typed)
{
    return FirstAtOrAfter(
        records.size(), [&records](qsizetype i) -> const QString & { return records.at(i).name; },
        typed);
}

qsizetype FirstNameAtOrAfter(const DensityTable &table, const QString &typed)
{
    return FirstAtOrAfter(
        table.size(), [&table](qsizetype i) { return table.Name(i); }, typed);
}

} // namespace taluv
