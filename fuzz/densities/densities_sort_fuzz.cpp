// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any records: the a-to-z sort gives back a permutation of them (each record whole, none lost or
// made up), ordered by the Spanish collator without regard to case, equal texts in their first
// order.
#include "densities/density_file.h"
#include "densities/density_sort.h"
#include "support/check.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

using taluv::DensityRecord;
using taluv::fuzzing::Check;

namespace {

const QCollator &Spanish()
{
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Spanish, QLocale::Spain));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The bytes as a table file (every byte a character), and as UTF-16 for characters beyond it.
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QList<DensityRecord> records = taluv::ParseDensityTable(bytes).records;
    const QString wide = QString::fromUtf16(reinterpret_cast<const char16_t *>(data),
                                            static_cast<qsizetype>(size / 2));
    for (qsizetype at = 0; at + 1 < wide.size(); at += 7)
        records.append({wide.mid(at, 4), wide.mid(at + 4, 3)});

    QList<DensityRecord> sorted = records;
    taluv::SortDensityRecords(&sorted);
    Check(sorted.size() == records.size());

    // The expected order: the records themselves, stably sorted by the collator's keys. Equal to
    // it, the result is a permutation of the input, in order, equal texts in their first order.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(records.size()));
    for (const DensityRecord &r : records)
        keys.push_back(Spanish().sortKey(taluv::DensitySortText(r)));
    std::vector<qsizetype> order(size_t(records.size()));
    for (qsizetype i = 0; i < records.size(); ++i)
        order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        const DensityRecord &expected = records.at(order[size_t(i)]);
        Check(sorted.at(i).name == expected.name && sorted.at(i).density == expected.density);
        if (i > 0)
            Check(Spanish().compare(taluv::DensitySortText(sorted.at(i - 1)),
                                    taluv::DensitySortText(sorted.at(i))) <= 0);
    }
    return 0;
}
