#include "immersion/data_entry.h"

#include "immersion/study.h"
#include "numtext/number_text.h"

namespace taluv {

std::optional<FieldWrite> CompleteVolume(Study &study, const SolidFieldTexts &texts)
{
    if (!ReadNumber(texts.mass, study.M) || !ReadNumber(texts.density, study.Ds))
        return std::nullopt;
    if (study.Ds <= 0)
        return std::nullopt;
    return FieldWrite{SolidField::Volume,
                      FormatNumber(study.M / study.Ds, QStringLiteral("###.##"))};
}

std::optional<FieldWrite> CompleteDensity(Study &study, const SolidFieldTexts &texts)
{
    if (!ReadNumber(texts.mass, study.M) || !ReadNumber(texts.volume, study.V))
        return std::nullopt;
    if (study.M <= 0 || study.V <= 0)
        return std::nullopt;
    return FieldWrite{SolidField::Density,
                      FormatNumber(study.M / study.V, QStringLiteral("#0.00"))};
}

std::optional<FieldWrite> CompleteMass(Study &study, const SolidFieldTexts &texts)
{
    if (!ReadNumber(texts.volume, study.V) || !ReadNumber(texts.density, study.Ds))
        return std::nullopt;
    if (study.Ds <= 0)
        return std::nullopt;
    return FieldWrite{SolidField::Mass, FormatNumber(study.V * study.Ds, QStringLiteral("###.##"))};
}

std::optional<FieldWrite> CompleteOnEnter(Study &study, SolidField pressedIn,
                                          const SolidFieldTexts &texts)
{
    switch (pressedIn) {
    case SolidField::Mass:
        if (!texts.density.isEmpty())
            return CompleteVolume(study, texts);
        if (!texts.volume.isEmpty())
            return CompleteDensity(study, texts);
        break;
    case SolidField::Density:
        if (!texts.mass.isEmpty())
            return CompleteVolume(study, texts);
        if (!texts.volume.isEmpty())
            return CompleteMass(study, texts);
        break;
    case SolidField::Volume:
        if (!texts.density.isEmpty())
            return CompleteMass(study, texts);
        if (!texts.mass.isEmpty())
            return CompleteDensity(study, texts);
        break;
    }
    return std::nullopt;
}

} // namespace taluv
