#include "densities/density_sort.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>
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

void SortDensityRecords(QList<DensityRecord> *records)
{
    QCollator collator(QLocale(QLocale::Spanish, QLocale::Spain));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Blanks and punctuation count: "Agua de mar&..." must come before "Agua&...".
    collator.setIgnorePunctuation(false);

    // One key per record, compared as bytes, instead of a collation per comparison.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(records->size());
    for (const DensityRecord &r : std::as_const(*records))
        keys.push_back(collator.sortKey(DensitySortText(r)));

    std::vector<qsizetype> order(records->size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });
    keys.clear();
    keys.shrink_to_fit();

    QList<DensityRecord> sorted;
    sorted.reserve(records->size());
    for (const qsizetype i : order)
        sorted.append(std::move((*records)[i]));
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
