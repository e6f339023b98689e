// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QString>

#include <vector>

namespace taluv {

// The solid and the fluid of the last accepted "ok": mass g, densities g/cm3, volume cm3.
struct LabData
{
    bool accepted = false;
    double M = 0;
    double Ds = 0;
    double V = 0;
    double Df = 0;
    bool infiniteVolume = false;

    bool operator==(const LabData &) const = default;
};

enum class LabState
{
    NoData,         // no "ok" accepted yet
    NoMass,         // accepted without a mass: no volume, nothing to hang
    InfiniteVolume, // a solid of density 0
    Ready,
};

// The student's moves of the solid: Up/Down 1 mm, Page Up/Down 1 cm, Home out of the fluid, End
// as deep as it goes.
enum class LabMove
{
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
};

// What the balance, the can and the beaker show at one depth. Forces in N, volumes in cm3,
// lengths in cm.
struct LabReadings
{
    double depth = 0;     // h, the solid's bottom below the fluid's surface
    double submerged = 0; // Vs = a² min(h, a)
    double buoyancy = 0;  // E = Vs Df g / 1000
    double balance = 0;   // F = W - E, 0 once the thread is slack
    double push = 0;      // P = E - W, the hand's push beyond the floating depth
    double collected = 0; // the beaker: the largest Vs since the can was filled
    double collectedWeight = 0;
    double level = 0;      // the fluid's surface above the can's bottom
    bool slack = false;    // the thread carries nothing
    bool floating = false; // at the floating depth on the thread alone
    bool deepest = false;  // at the deepest so far: the beaker weighs E
};

// The texts of the readings, written with FormatNumber.
struct LabTexts
{
    QString depth;     // "h = 2.3 cm"
    QString balance;   // "F = 1.67 N"
    QString buoyancy;  // "E = 0.98 N"
    QString collected; // "V recogido = 100 cm³"
    QString scale;     // "Peso recogido = 0.98 N"
    QString displaced; // "Peso del fluido desalojado = E = 0.98 N", or empty
    QString state;     // "Flota", "Empuje de la mano P = 5.89 N", a notice, or empty
    QString spoken;    // all of it in one sentence, for screen readers
};

// One line of the table of measurements: h, F, E = W - F + P, the volume and weight collected,
// and the hand's push P (0 without one). A row of the student's own readings ("Medir yo") holds
// the F and V read, E and the weight worked out from them, and whether each reading was right.
struct LabRow
{
    double depth = 0;
    double balance = 0;
    double buoyancy = 0;
    double collected = 0;
    double collectedWeight = 0;
    double push = 0;
    bool measured = false;
    double solid = 0; // the weight of the solid the student read, never shown: whose F(h = 0)
    bool balanceRight = false;
    bool collectedRight = false;
};

// The experiment of the overflow can: a cube of the accepted volume hangs from a spring balance
// and goes down into a can full to its spout; what overflows goes into a beaker on a scale.
// Every reading, the limits of the depth and the ranges of the scales are computed here; the
// window only draws them. The can is a square prism of side 2a, its spout 1.5a above its bottom.
class Laboratory
{
public:
    static inline const QString kNoData = QStringLiteral("Acepte unos datos con ok");
    static inline const QString kNoMass = QStringLiteral("Acepte una masa con ok");
    static inline const QString kInfinite =
        QStringLiteral("Con un volumen infinito no se puede mostrar el experimento");
    static inline const QString kFloats = QStringLiteral("Flota");
    static inline const QString kHovers = QStringLiteral("Flota entre dos aguas");
    static inline const QString kMeasuring =
        QStringLiteral("Medir yo: lea los instrumentos en el dibujo");

    // A new "ok": the solid starts out of the fluid over a full can. The same data again change
    // nothing.
    void Follow(const LabData &data);
    const LabData &Data() const { return data; }
    LabState State() const { return state; }
    bool Ready() const { return state == LabState::Ready; }
    QString Notice() const; // what the window says instead of the experiment; empty when ready

    double Side() const { return side; }                   // a = ∛V, cm
    double SolidWeight() const { return weight; }          // W, N
    double FullBuoyancy() const;                           // E with the solid under the surface
    double FloatingDepth() const { return floatingDepth; } // a Ds / Df, or a when it does not float
    bool Floats() const { return Ready() && data.Ds < data.Df; }
    double SpoutHeight() const { return 1.5 * side; } // the can's fluid when full, cm
    double CanWidth() const { return 2 * side; }      // inner side of the can, cm
    double MaxDepth() const { return SpoutHeight(); } // the solid on the can's bottom
    // The deepest the thread alone lets the solid go: the floating depth of a floating solid.
    double ThreadDepth() const { return Floats() ? floatingDepth : MaxDepth(); }

    // Moves the solid to the depth, within the limits: beyond the thread's depth only with the
    // hand's push. False when nothing changed.
    bool MoveTo(double depth, bool push);
    bool Step(LabMove move, bool push);
    // "Vaciar": the can full to its spout again, the beaker empty.
    void Refill();
    // The hand lets go: a solid pushed below the thread's depth rises to it.
    void LetGo();

    double Depth() const { return depth; }
    LabReadings Readings() const { return ReadingsAt(depth); }
    // When the student reads the instruments (`measuring`), no text gives a reading away: only h,
    // the state and kMeasuring are said.
    LabTexts Texts(bool measuring = false) const;
    LabRow Row() const; // what "Anotar" writes

    // Full scales: the balance (N), the beaker (cm3), the beaker's scale (N), the graph's forces
    // (N), each a round number (1, 2, 2.5 or 5 times a power of ten); and the graph's depths
    // (cm), the can's depth up to the whole centimetre.
    double BalanceRange() const;
    double BeakerRange() const;
    double ScaleRange() const;
    double ForceRange() const;
    double DepthRange() const;

    // The model over every depth as broken lines: the balance F(h), the buoyancy E(h) and the
    // hand's push P(h) that holds the solid there (E - W past the floating depth, else 0).
    std::vector<QPointF> BalanceModel() const;
    std::vector<QPointF> BuoyancyModel() const;
    std::vector<QPointF> PushModel() const;

    // 1, 2, 2.5 or 5 times a power of ten, the first not below the value (1 for 0 and less).
    static double RoundUp(double value);

private:
    LabReadings ReadingsAt(double h) const;
    double SubmergedAt(double h) const;

    LabData data;
    LabState state = LabState::NoData;
    double side = 0;
    double weight = 0;
    double floatingDepth = 0;
    double depth = 0;
    double peak = 0; // the largest Vs since the can was filled: up to there it has overflowed
    double base = 0; // Vs when the can was filled: the beaker holds peak - base
};

} // namespace taluv
