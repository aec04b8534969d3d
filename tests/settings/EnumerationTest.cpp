/*
 * Pins the numbers behind seven enumerations by converting in both directions and probing just
 * outside each range. One template does the checking. The single test calls it with each type's
 * last value and expected number, then pins three values from inside a range, because swapping two
 * inner values would leave the end, the bounds and the count unchanged.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "src/data/Enum.h"
#include "src/settings/AttributionEnvironment.h"
#include "src/settings/CharacterSoundMaterialType.h"
#include "src/settings/ImmortalPowerTriggerType.h"
#include "src/settings/OnHitEffectType.h"
#include "src/settings/OrvikLogger.h"
#include "src/settings/PhysicsAttributeType.h"
#include "src/settings/TickType.h"

namespace {

// Assets, stored data and peers carry these numbers; each enumeration's last value and the first
// number past it pin them.
template <class E>
void ExpectRange(E last, int lastNumber) {
    EXPECT_EQ(Orvik::EnumToNumber(last), lastNumber);
    EXPECT_EQ(Orvik::EnumFromNumber<E>(lastNumber), last);
    EXPECT_THROW(Orvik::EnumFromNumber<E>(lastNumber + 1), std::out_of_range);
    EXPECT_THROW(Orvik::EnumFromNumber<E>(-1), std::out_of_range);
    // Numbering starts at zero without gaps, so a last number of 7 needs eight entries; a value
    // missing from the entry table shows up here.
    EXPECT_EQ(std::size(EnumEntries(E{})), static_cast<size_t>(lastNumber + 1));
}

TEST(SettingsEnumerations, KeepTheirNumbers) {
    ExpectRange(Orvik::ImmortalPowerTriggerType::SurvivorDying, 2);
    ExpectRange(Orvik::PhysicsAttributeType::Wood, 7);
    ExpectRange(Orvik::OnHitEffectType::Water, 4);
    ExpectRange(Orvik::TickType::None, 12);
    ExpectRange(Orvik::Sound::CharacterSoundMaterialType::Wood, 5);
    ExpectRange(Orvik::AttributionEnvironment::Production, 1);
    ExpectRange(Orvik::OrvikLogger::Level::Verbose, 1);
    EXPECT_EQ(Orvik::EnumToNumber(Orvik::TickType::OnPickFail), 8);
    EXPECT_EQ(Orvik::EnumToNumber(Orvik::PhysicsAttributeType::Dirt), 5);
    EXPECT_EQ(Orvik::EnumToNumber(Orvik::Sound::CharacterSoundMaterialType::Shallow), 4);
}

}  // namespace
