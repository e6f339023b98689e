// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "laboratory/laboratory.h"

#include "immersion/study.h"
#include "numtext/number_text.h"
#include "state/constants.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace taluv {
namespace {

// Two forces this close (relative to the weight) are one: the thread is slack at the floating
// depth although W and E come out of different products.
constexpr double kSameForce = 1e-9;
// Steps snap to whole millimetres; a depth this close to one is on it.
constexpr double kOnTheMillimetre = 1e-9;

QString Force(double newtons)
{
    return FormatNumber(newtons, QStringLiteral("#0.00")) + QStringLiteral(" N");
}

// "####" writes nothing for an empty beaker; the reading then says 0.
QString Volume(double cm3)
{
    const QString text = FormatNumber(cm3, QStringLiteral("####"));
    return (text.isEmpty() ? QStringLiteral("0") : text) + QStringLiteral(" cm³");
}

} // namespace

// Sorts the data into a state, works out the lengths and the weight, and puts the solid back at h
// = 0. Equal data return early, so repeating the same "ok" keeps the depth and what the beaker
// holds. The mass is tested before the volume, so data lacking both are reported as NoMass.
void Laboratory::Follow(const LabData &given)
{
    if (given == data)
        return;
    data = given;
    if (!data.accepted)
        state = LabState::NoData;
    else if (data.M <= 0)
        state = LabState::NoMass;
    else if (data.infiniteVolume || data.V <= 0 || data.Ds <= 0)
        state = LabState::InfiniteVolume;
    else
        state = LabState::Ready;
    // Cleared first so that no size from the previous solid survives in a state that is not Ready.
    side = weight = floatingDepth = 0;
    if (state == LabState::Ready) {
        side = std::cbrt(data.V);
        weight = (data.M * kGravity) / kGramsPerKilogram;
        // The floating depth is where the fluid displaced weighs as much as the solid: a cube of
        // side 10 cm with Ds 0.5 in Df 1 floats with 5 cm submerged.
        floatingDepth = data.Ds < data.Df ? side * data.Ds / data.Df : side;
    }
    // The depth is reset before Refill, which takes the volume submerged at the current depth as
    // its starting point.
    depth = 0;
    Refill();
}

QString Laboratory::Notice() const
{
    switch (state) {
    case LabState::NoData:
        return kNoData;
    case LabState::NoMass:
        return kNoMass;
    case LabState::InfiniteVolume:
        return kInfinite;
    case LabState::Ready:
        break;
    }
    return QString();
}

double Laboratory::FullBuoyancy() const
{
    return Ready() ? Weight(data.V, data.Df) : 0;
}

double Laboratory::SubmergedAt(double h) const
{
    // This test comes first, so a side of 0 never reaches the division below: h is then either 0
    // or less, or not below the side.
    if (h <= 0)
        return 0;
    if (h >= side)
        return data.V;
    // a² h, written so that the whole solid gives V itself.
    return data.V * (h / side);
}

// With side 10 and floating depth 5 the can allows 15. Asking for 8 without the hand stops at 5;
// with it, the solid goes to 8. If the hand had left it at 7, an unpushed move could reach 7 but
// no further.
bool Laboratory::MoveTo(double wanted, bool push)
{
    if (!Ready())
        return false;
    // Without the hand the solid goes no deeper than the thread lets it, nor deeper than where
    // the hand left it.
    const double limit = push ? MaxDepth() : std::max(ThreadDepth(), depth);
    const double next = std::clamp(wanted, 0.0, std::min(limit, MaxDepth()));
    if (next == depth)
        return false;
    depth = next;
    const double submerged = SubmergedAt(depth);
    // What rises past the largest volume so far runs out of the spout; it never comes back.
    peak = std::max(peak, submerged);
    return true;
}

// Works in tenths of a centimetre and lands on whole millimetres even from between two: from 2.34,
// Up goes to 2.3 and Down to 2.4. From 2.3 they go to 2.2 and 2.4, the tolerance absorbing the
// binary error of the product. Targets outside the can are left for MoveTo to clamp.
bool Laboratory::Step(LabMove move, bool push)
{
    const double tenths = depth * 10;
    const double below = std::ceil(tenths - kOnTheMillimetre);
    const double above = std::floor(tenths + kOnTheMillimetre);
    switch (move) {
    case LabMove::Up:
        return MoveTo((below - 1) / 10, push);
    case LabMove::Down:
        return MoveTo((above + 1) / 10, push);
    case LabMove::PageUp:
        return MoveTo((below - 10) / 10, push);
    case LabMove::PageDown:
        return MoveTo((above + 10) / 10, push);
    case LabMove::Home:
        return MoveTo(0, push);
    case LabMove::End:
        return MoveTo(MaxDepth(), push);
    }
    return false;
}

void Laboratory::Refill()
{
    // Full to the spout around the solid as it is now, the beaker empty.
    peak = base = SubmergedAt(depth);
}

void Laboratory::LetGo()
{
    // Only the depth changes: peak stays, so the beaker keeps what overflowed while the level in
    // the can falls.
    if (Ready())
        depth = std::min(depth, ThreadDepth());
}

// Derives every reading from the depth given plus peak and base, which hold the history of the
// overflow. Without a Ready state all stay at their defaults.
LabReadings Laboratory::ReadingsAt(double h) const
{
    LabReadings r;
    if (!Ready())
        return r;
    r.depth = h;
    r.submerged = SubmergedAt(h);
    r.buoyancy = Weight(r.submerged, data.Df);
    const double pull = weight - r.buoyancy;
    // The margin is relative to the weight, so a rounding residue at the floating depth counts as
    // a slack thread and not as a tiny pull or push.
    if (pull > kSameForce * weight) {
        r.balance = pull;
    } else {
        r.slack = true;
        r.push = -pull > kSameForce * weight ? -pull : 0;
    }
    r.floating = Floats() && r.slack && r.push == 0;
    r.collected = peak - base;
    r.collectedWeight = Weight(r.collected, data.Df);
    // The fluid lost is peak, and what the solid displaces now holds the surface up, so the drop
    // is their difference over the can's area. With side 10, peak 500 and 300 submerged: 15 - 200
    // / 400 = 14.5 cm.
    r.level = SpoutHeight() - (peak - r.submerged) / (CanWidth() * CanWidth());
    // The beaker's weight equals E only if the can was filled with the solid wholly out (base 0)
    // and the solid is now at its greatest submersion.
    r.deepest = base == 0 && r.collected > 0 && r.submerged >= peak;
    return r;
}

LabTexts Laboratory::Texts(bool measuring) const
{
    LabTexts t;
    if (!Ready()) {
        t.state = t.spoken = Notice();
        return t;
    }
    const LabReadings r = Readings();
    t.depth = QStringLiteral("h = ") + FormatNumber(r.depth, QStringLiteral("#0.0")) +
              QStringLiteral(" cm");
    t.balance = QStringLiteral("F = ") + Force(r.balance);
    t.buoyancy = QStringLiteral("E = ") + Force(r.buoyancy);
    t.collected = QStringLiteral("V recogido = ") + Volume(r.collected);
    t.scale = QStringLiteral("Peso recogido = ") + Force(r.collectedWeight);
    if (r.deepest)
        t.displaced =
            QStringLiteral("Peso del fluido desalojado = E = ") + Force(r.collectedWeight);
    // The order matters: a push rules out floating. The last case is left for a slack thread
    // without push on a solid that is not less dense than the fluid.
    if (r.push > 0)
        t.state = QStringLiteral("Empuje de la mano P = ") + Force(r.push);
    else if (r.floating)
        t.state = kFloats;
    else if (r.slack && r.submerged > 0)
        t.state = kHovers;
    if (measuring) {
        // The readings are blanked after the state has been chosen, since the state is still shown
        // and spoken.
        t.balance = t.buoyancy = t.collected = t.scale = t.displaced = QString();
        t.spoken = QStringList{t.depth, kMeasuring}.join(QStringLiteral(", "));
        if (!t.state.isEmpty())
            t.spoken += QStringLiteral(", ") + t.state;
        return t;
    }
    QStringList said{t.depth, t.balance, t.buoyancy, t.collected, t.scale};
    for (const QString &more : {t.displaced, t.state})
        if (!more.isEmpty())
            said << more;
    t.spoken = said.join(QStringLiteral(", "));
    return t;
}

LabRow Laboratory::Row() const
{
    const LabReadings r = Readings();
    // E is rebuilt from the other forces, so that E = W - F + P holds in the row: W = 5, F = 0 and
    // P = 3 give 8. The fields left out keep their defaults, which mark the row as not the
    // student's.
    return {r.depth,     r.balance,         weight - r.balance + r.push,
            r.collected, r.collectedWeight, r.push};
}

double Laboratory::RoundUp(double value)
{
    // Written as a negation so that NaN, which fails every comparison, also ends up with 1.
    if (!(value > 0) || !std::isfinite(value))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (const double times : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        // The small margin keeps a value that is a hair above a round number on that number. For
        // 2.2 the power is 1, and 2.5 is the first that covers it.
        if (times * power >= value * (1 - 1e-12))
            return times * power;
    }
    return 10 * power;
}

double Laboratory::BalanceRange() const
{
    return RoundUp(weight);
}

double Laboratory::BeakerRange() const
{
    return RoundUp(data.V);
}

double Laboratory::ScaleRange() const
{
    return RoundUp(FullBuoyancy());
}

double Laboratory::ForceRange() const
{
    // One axis serves the three force curves: F does not exceed W, and neither E nor P exceeds the
    // full buoyancy.
    return RoundUp(std::max(weight, FullBuoyancy()));
}

double Laboratory::DepthRange() const
{
    return Ready() ? std::ceil(MaxDepth()) : 1;
}

std::vector<QPointF> Laboratory::BalanceModel() const
{
    if (!Ready())
        return {};
    // Clamped because a solid that floats, or one as dense as the fluid after rounding, would give
    // a force below 0.
    const double atBottom = std::max(0.0, weight - FullBuoyancy());
    // The corners are enough, as each stretch is straight: F falls to 0 at the floating depth, or,
    // if the solid sinks, until it is covered at h = a, and is constant from there down.
    if (Floats())
        return {{0, weight}, {floatingDepth, 0}, {MaxDepth(), 0}};
    return {{0, weight}, {side, atBottom}, {MaxDepth(), atBottom}};
}

std::vector<QPointF> Laboratory::BuoyancyModel() const
{
    if (!Ready())
        return {};
    return {{0, 0}, {side, FullBuoyancy()}, {MaxDepth(), FullBuoyancy()}};
}

std::vector<QPointF> Laboratory::PushModel() const
{
    if (!Ready())
        return {};
    if (!Floats())
        return {{0, 0}, {MaxDepth(), 0}};
    // The push starts at the floating depth and grows until the solid is covered at h = a; deeper,
    // E no longer changes and neither does P.
    const double under = FullBuoyancy() - weight;
    return {{0, 0}, {floatingDepth, 0}, {side, under}, {MaxDepth(), under}};
}

} // namespace taluv
