#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/data/DateTime.h"
#include "src/data/EventSchedule.h"

namespace Orvik::SharedModels {

// One bought login pack. Its days start at the first daily reset after the purchase.
class LoginPackDeed {
public:
    // Throws std::out_of_range for a reset hour outside 0 to 23.
    LoginPackDeed(std::string itemInstanceId, DateTime purchaseDate, std::int32_t resetHour,
                  std::int32_t resetHourOffset);

    const std::string& ItemInstanceId() const { return itemInstanceId_; }
    DateTime PurchaseDate() const { return purchaseDate_; }
    DateTime StartAt() const { return startAt_; }

private:
    std::string itemInstanceId_;
    DateTime purchaseDate_;
    DateTime startAt_;
};

// Consecutive deeds forming one running period: a deed bought while the period runs extends it.
class LoginPackGroup {
public:
    static constexpr std::int32_t PeriodDays = 30;

    DateTime StartAt() const { return startAt_; }
    DateTime EndAt() const { return endAt_; }
    const std::vector<LoginPackDeed>& Deeds() const { return deeds_; }

    // The first deed opens the period; a deed bought before EndAt extends it by PeriodDays; a later
    // one is refused.
    bool TryAdd(const LoginPackDeed& deed);
    bool InSession(DateTime now) const { return startAt_ <= now && now < endAt_; }
    SharedModels::EventSchedule ToEventSchedule() const;

private:
    DateTime startAt_ = DateTimeMin;
    DateTime endAt_ = DateTimeMin;
    std::vector<LoginPackDeed> deeds_;
};

// A login pack item with its deeds grouped into running periods, in order.
class LoginPack {
public:
    LoginPack(std::string itemId, std::vector<LoginPackDeed> deeds);

    const std::string& ItemId() const { return itemId_; }
    const std::vector<LoginPackGroup>& Groups() const { return groups_; }

    bool InSession(DateTime now) const;
    std::vector<LoginPackGroup> GetExpiredGroups(DateTime now) const;
    // Whole days since the running group's start, counting 0 to 29 and again from 0 every 30 days.
    // Both throw InvalidOperationException when no group is in session.
    std::int32_t GetDay(DateTime now) const;
    DateTime GetEndAt(DateTime now) const;

private:
    const LoginPackGroup& GroupInSession(DateTime now) const;

    std::string itemId_;
    std::vector<LoginPackGroup> groups_;
};

}  // namespace Orvik::SharedModels
