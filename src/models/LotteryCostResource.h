/*
 * Bundles the four amounts a draw can be paid from into one value without setters, usable in
 * constant expressions.
 */
#pragma once
#include <cstdint>

namespace Orvik {

// The player's purse for paying a draw.
class LotteryCostResource {
public:
    // All four parameters have the same type, so swapped arguments compile: the order is redeem,
    // paid, free, ticket. Amounts are stored as given, with no range check.
    constexpr LotteryCostResource(std::int32_t redeemStoneNum, std::int32_t paidStoneNum, std::int32_t freeStoneNum,
                                  std::int32_t ticketNum)
        : redeemStoneNum_(redeemStoneNum), paidStoneNum_(paidStoneNum), freeStoneNum_(freeStoneNum), ticketNum_(ticketNum) {}

    constexpr std::int32_t RedeemStoneNum() const { return redeemStoneNum_; }  // "RC"
    constexpr std::int32_t PaidStoneNum() const { return paidStoneNum_; }      // "PS"
    constexpr std::int32_t FreeStoneNum() const { return freeStoneNum_; }      // "FS"
    // Of the lottery's ticket item.
    constexpr std::int32_t TicketNum() const { return ticketNum_; }

    friend constexpr bool operator==(const LotteryCostResource&, const LotteryCostResource&) = default;

private:
    std::int32_t redeemStoneNum_;
    std::int32_t paidStoneNum_;
    std::int32_t freeStoneNum_;
    std::int32_t ticketNum_;
};

}  // namespace Orvik
