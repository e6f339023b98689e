#include "densities/density_sort.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <thread>
#include <vector>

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

QCollator SpanishCollator()
{
    QCollator collator(QLocale(QLocale::Spanish, QLocale::Spain));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Blanks and punctuation count: "Agua de mar&..." must come before "Agua&...".
    collator.setIgnorePunctuation(false);
    return collator;
}

// Below this many records one thread sorts faster than several start.
constexpr qsizetype kRecordsPerThread = 50000;

// Part of the records, with one collation key per record so that a comparison is a byte
// comparison, sorted on its own thread; the parts are then merged, the earlier part first on
// equal keys, which keeps the whole sort stable.
struct SortPart
{
    qsizetype begin = 0;
    std::vector<QCollatorSortKey> keys;
    std::vector<qsizetype> order;
};

void SortPartOf(const QList<DensityRecord> &records, SortPart *part, qsizetype end)
{
    const QCollator collator = SpanishCollator();
    part->keys.reserve(end - part->begin);
    for (qsizetype i = part->begin; i < end; ++i)
        part->keys.push_back(collator.sortKey(DensitySortText(records.at(i))));
    part->order.resize(end - part->begin);
    std::iota(part->order.begin(), part->order.end(), part->begin);
    const qsizetype base = part->begin;
    const std::vector<QCollatorSortKey> &keys = part->keys;
    std::stable_sort(part->order.begin(), part->order.end(),
                     [&keys, base](qsizetype a, qsizetype b) {
                         return keys[a - base].compare(keys[b - base]) < 0;
                     });
}

} // namespace

void SortDensityRecords(QList<DensityRecord> *records)
{
    const qsizetype n = records->size();
    const qsizetype threads = std::clamp<qsizetype>(
        std::min<qsizetype>(std::thread::hardware_concurrency(), n / kRecordsPerThread), 1, 8);
    const qsizetype partSize = (n + threads - 1) / threads;

    std::vector<SortPart> parts(threads);
    std::vector<std::thread> workers;
    for (qsizetype t = 0; t < threads; ++t) {
        parts[t].begin = std::min(n, t * partSize);
        const qsizetype end = std::min(n, (t + 1) * partSize);
        if (t + 1 == threads)
            SortPartOf(*records, &parts[t], end);
        else
            workers.emplace_back(SortPartOf, std::cref(*records), &parts[t], end);
    }
    for (std::thread &w : workers)
        w.join();

    auto keyOf = [&parts, partSize](qsizetype i) -> const QCollatorSortKey & {
        const SortPart &part = parts[i / partSize];
        return part.keys[i - part.begin];
    };
    auto before = [&keyOf](qsizetype a, qsizetype b) { return keyOf(a).compare(keyOf(b)) < 0; };
    // Merge neighbouring parts until one is left; std::merge takes the first range's element
    // on a tie.
    std::vector<std::vector<qsizetype>> runs;
    for (SortPart &part : parts)
        runs.push_back(std::move(part.order));
    while (runs.size() > 1) {
        std::vector<std::vector<qsizetype>> merged((runs.size() + 1) / 2);
        std::vector<std::thread> mergers;
        for (std::size_t r = 0; r + 1 < runs.size(); r += 2) {
            mergers.emplace_back([&runs, &merged, &before, r] {
                std::vector<qsizetype> &out = merged[r / 2];
                out.resize(runs[r].size() + runs[r + 1].size());
                std::merge(runs[r].begin(), runs[r].end(), runs[r + 1].begin(), runs[r + 1].end(),
                           out.begin(), before);
            });
        }
        if (runs.size() % 2 == 1)
            merged.back() = std::move(runs.back());
        for (std::thread &m : mergers)
            m.join();
        runs = std::move(merged);
    }
    parts.clear();

    QList<DensityRecord> sorted;
    sorted.reserve(n);
    if (!runs.empty()) {
        for (const qsizetype i : runs.front())
            sorted.append(std::move((*records)[i]));
    }
    *records = std::move(sorted);
}

qsizetype FirstNameAtOrAfter(const QList<DensityRecord> &records, const QString &typed)
{
    const QString wanted = typed.toUpper();
    // Upper-casing a prefix as long as the wanted text decides the comparison: a character never
    // upper-cases to nothing.
    const qsizetype prefix = wanted.size();
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QString &name = records.at(i).name;
        if (QStringView(name).left(prefix).toString().toUpper().compare(wanted) >= 0)
            return i;
    }
    return -1;
}

} // namespace taluv
