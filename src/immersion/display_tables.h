#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace taluv {

// The display tables of the results, indexed by a Boolean (0 false, 1 true). Empty until the
// main window fills them at start-up.
struct DisplayTables
{
    std::array<QString, 2> comparisonSign;          // by total immersion
    std::array<QString, 2> immersionWord;           // by total immersion
    std::array<std::uint32_t, 2> badgeBackground{}; // by floating
    std::array<std::uint32_t, 2> badgeText{};       // by floating

    void Fill()
    {
        comparisonSign = {QStringLiteral("<"), QStringLiteral(">=")};
        immersionWord = {QStringLiteral("PARCIAL"), QStringLiteral("TOTAL")};
        badgeBackground = {0xC0C0FF, 0xC0FFC0};
        badgeText = {0x000080, 0x008080};
    }
};

} // namespace taluv
