#include "problems/random_solid.h"

#include "numtext/number_text.h"

namespace taluv {

SolidTexts RandomSolid(QRandomGenerator &generator)
{
    const double mass = 500 + generator.generateDouble() * (1000 - 500);
    const double density = 0.1 + generator.generateDouble() * (1.5 - 0.1);
    const double volume = mass / density;
    return {FormatNumber(mass, QStringLiteral("###")),
            FormatNumber(density, QStringLiteral("0.##")),
            FormatNumber(volume, QStringLiteral("###"))};
}

} // namespace taluv
