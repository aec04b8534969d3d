#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "src/data/Enum.h"

namespace Orvik {

enum class WinCountRank : std::int32_t { Bronze = 0, Silver = 1, Gold = 2, Platinum = 3, Diamond = 4, Prime = 5 };

constexpr auto EnumEntries(WinCountRank) {
    using enum WinCountRank;
    return std::to_array<EnumEntry<WinCountRank>>(
        {{Bronze, "Bronze"}, {Silver, "Silver"}, {Gold, "Gold"}, {Platinum, "Platinum"}, {Diamond, "Diamond"}, {Prime, "Prime"}});
}

// A profile's per-role badge earned by the number of wins.
class WinCountRankModel {
public:
    explicit WinCountRankModel(std::int32_t winCount);

    WinCountRank Rank() const { return rank_; }
    const std::string& Text() const { return text_; }

    // The label of a rank; an undefined rank throws std::out_of_range naming "rank".
    static std::string GetText(WinCountRank rank);

private:
    WinCountRank rank_;
    std::string text_;
};

}  // namespace Orvik
