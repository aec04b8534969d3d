/*
 * Turns bought login packs into running periods and answers which period holds at a given time.
 * The constructor sorts the deeds and offers each to the last group, opening a new group when that
 * one refuses; the queries then only read the finished groups. Session and expiry checks go
 * through the event schedule made from a group, so its rules decide them.
 */
#include "src/data/LoginPack.h"

#include <algorithm>

#include "src/data/DateTimeOffsetExtension.h"
#include "src/data/Exceptions.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kPeriod = std::chrono::days{LoginPackGroup::PeriodDays};
}  // namespace

LoginPackDeed::LoginPackDeed(std::string itemInstanceId, DateTime purchaseDate, std::int32_t resetHour,
                             std::int32_t resetHourOffset)
    : itemInstanceId_(std::move(itemInstanceId)),
      purchaseDate_(purchaseDate),
      startAt_(DateTimeOffsetExtension::GetNextResetDateTime(purchaseDate, resetHour,
                                                             std::chrono::hours{resetHourOffset})) {}

// The purchase date is compared, not the deed's start. A first deed starting on 2 March ends the
// period on 1 April; a second bought on 20 March moves the end to 1 May. One bought exactly at the
// end is refused and leaves the group unchanged.
bool LoginPackGroup::TryAdd(const LoginPackDeed& deed) {
    if (deeds_.empty()) {
        startAt_ = deed.StartAt();
        endAt_ = deed.StartAt() + kPeriod;
    } else if (deed.PurchaseDate() < endAt_) {
        endAt_ += kPeriod;
    } else {
        return false;
    }
    deeds_.push_back(deed);
    return true;
}

SharedModels::EventSchedule LoginPackGroup::ToEventSchedule() const {
    SharedModels::EventSchedule schedule;
    schedule.StartAt = startAt_;
    schedule.EndAt = endAt_;
    // Closing coincides with the end, so a pack's schedule has no span between the two.
    schedule.CloseAt = endAt_;
    return schedule;
}

LoginPack::LoginPack(std::string itemId, std::vector<LoginPackDeed> deeds) : itemId_(std::move(itemId)) {
    // TryAdd compares a deed only with the current end, so deeds must arrive in order of start;
    // equal starts keep their input order.
    std::stable_sort(deeds.begin(), deeds.end(),
                     [](const LoginPackDeed& a, const LoginPackDeed& b) { return a.StartAt() < b.StartAt(); });
    for (const auto& deed : deeds) {
        if (groups_.empty()) groups_.emplace_back();
        if (!groups_.back().TryAdd(deed)) {
            groups_.emplace_back();
            // The new group is empty and an empty group takes any deed, so the result needs no
            // check.
            groups_.back().TryAdd(deed);
        }
    }
}

bool LoginPack::InSession(DateTime now) const {
    return std::any_of(groups_.begin(), groups_.end(),
                       [now](const LoginPackGroup& group) { return group.ToEventSchedule().InSession(now); });
}

std::vector<LoginPackGroup> LoginPack::GetExpiredGroups(DateTime now) const {
    std::vector<LoginPackGroup> expired;
    for (const auto& group : groups_) {
        if (group.ToEventSchedule().Ended(now)) expired.push_back(group);
    }
    return expired;
}

const LoginPackGroup& LoginPack::GroupInSession(DateTime now) const {
    for (const auto& group : groups_) {
        if (group.ToEventSchedule().InSession(now)) return group;
    }
    throw InvalidOperationException("Sequence contains no matching element");
}

std::int32_t LoginPack::GetDay(DateTime now) const {
    // The group in session has started, so the difference is not negative. An extended group
    // outlasts 30 days, hence the remainder: 31 days and 5 hours floor to 31, and 31 % 30 gives
    // day 1.
    const auto elapsed = std::chrono::floor<std::chrono::days>(now - GroupInSession(now).StartAt());
    return static_cast<std::int32_t>(elapsed.count() % LoginPackGroup::PeriodDays);
}

DateTime LoginPack::GetEndAt(DateTime now) const { return GroupInSession(now).EndAt(); }

}  // namespace Orvik::SharedModels
