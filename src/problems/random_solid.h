#pragma once

#include <QRandomGenerator>
#include <QString>

namespace taluv {

// The texts the die writes into the solid's fields.
struct SolidTexts
{
    QString mass;    // "###"
    QString density; // "0.##"
    QString volume;  // "###"
};

// Random solid data: 500 <= M < 1000 g, 0.1 <= Ds < 1.5 g/cm3, V = M / Ds, each written with its
// mask. The generator is the caller's, seeded once from the clock (tests give their own seed).
SolidTexts RandomSolid(QRandomGenerator &generator);

} // namespace taluv
