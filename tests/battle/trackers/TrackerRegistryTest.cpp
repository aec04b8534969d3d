/*
 * Checks which trackables a RingCircle keeps a marker for and how long that marker lives. The
 * level table is tested directly through the static IsTrackedAt; the other tests build a ring and
 * targets with the fixture, run a frame so that registration happens, and then ask the ring about
 * each trackable. The tracking level comes from the App's stored options, so a test that wants its
 * own level creates the App before the ring.
 */
#include <memory>
#include <string>
#include <vector>

#include "src/app/App.h"
#include "src/repositories/OptionSettingRepository.h"
#include "tests/battle/trackers/TrackersFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::RingCircle;
using Battle::TrackerType;
using Platform::Core::GameObject;

class TrackerRegistryTest : public TrackersFixture {
protected:
    // The application object holding options stored with that tracking level.
    void MakeAppWithLevel(TrackableLevel level) {
        // The same shared repository goes to the App, so the level has to be set in it before
        // Initialize.
        auto options = std::make_shared<Repository::OptionSettingRepository>("TrackerRegistryOption", nullptr);
        OptionSettingModel model;
        model.TrackableLevel = level;
        options->Set(model);
        auto* go = GameObject::Create("App");
        // The object stays inactive while App is added and initialized, so the options are in
        // place before it becomes active.
        go->SetActive(false);
        auto* app = go->AddComponent<App>();
        app->Initialize(options, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        go->SetActive(true);
    }
};

TEST_F(TrackerRegistryTest, EachTrackingLevelAdmitsItsKindsOfTargets) {
    using enum TrackerType;
    // Written out by hand, so a further tracker type is checked only once it is added here too.
    const std::vector<TrackerType> all{Killer, Tower, UnlockedTower, ItemBox, Exit, Survivor,
                                       DetectSensing, Mob, Messenger, Treasure, ImmortalKiller, DyingSurvivor};
    struct Case {
        TrackableLevel level;
        std::vector<TrackerType> excluded;
    };
    // The lists name what a level leaves out. Low excludes nine of the twelve types, which leaves
    // DetectSensing, Treasure and DyingSurvivor.
    const std::vector<Case> cases{
        {TrackableLevel::All, {}},
        {TrackableLevel::Hi, {Tower, ItemBox}},
        {TrackableLevel::Mid, {Tower, ItemBox, Exit, Mob}},
        {TrackableLevel::Low, {Killer, Tower, UnlockedTower, ItemBox, Exit, Survivor, Mob, Messenger, ImmortalKiller}},
        {TrackableLevel::None, all},
    };
    for (const auto& c : cases)
        for (auto type : all) {
            const bool excluded = std::find(c.excluded.begin(), c.excluded.end(), type) != c.excluded.end();
            EXPECT_EQ(RingCircle::IsTrackedAt(c.level, type), !excluded)
                << "level " << static_cast<int>(c.level) << ", type " << static_cast<int>(type);
        }
}

// Trackables placed before the registry start in its first frame; the player's level applies to
// them too, not the default one.
TEST_F(TrackerRegistryTest, TheStoredLevelFiltersTrackablesStartingInTheRegistrysFirstFrame) {
    MakeAppWithLevel(TrackableLevel::Low);
    auto* mob = Place({0, 0, 10}, TrackerType::Mob);
    auto* treasure = Place({0, 0, 10}, TrackerType::Treasure);
    auto* ring = MakeRing();
    EXPECT_EQ(ring->TrackableLevel(), TrackableLevel::Low);
    RunFrames(1);
    EXPECT_FALSE(ring->IsRegistered(mob)) << "a mob has no marker at the low level";
    EXPECT_TRUE(ring->IsRegistered(treasure));
}

// Tower and Mob together pin the level down: at All the tower would be registered too, and at Mid
// the mob would not be.
TEST_F(TrackerRegistryTest, WithoutAnApplicationTheLevelIsHi) {
    auto* ring = MakeRing();
    auto* tower = Place({0, 0, 10}, TrackerType::Tower);
    auto* mob = Place({0, 0, 10}, TrackerType::Mob);
    RunFrames(1);
    EXPECT_EQ(ring->TrackableLevel(), TrackableLevel::Hi);
    EXPECT_FALSE(ring->IsRegistered(tower));
    EXPECT_TRUE(ring->IsRegistered(mob));
}

TEST_F(TrackerRegistryTest, MarkersComeWithTemplatesAndGoWithTheirTrackables) {
    auto* ring = MakeRing();
    // Erased before the first frame, so the exit has no template when registration runs.
    ring->TrackerHUDs.erase(TrackerType::Exit);
    auto* exit = Place({0, 0, 10}, TrackerType::Exit);
    auto* killer = Place({0, 0, 10});
    RunFrames(1);
    EXPECT_FALSE(ring->IsRegistered(exit)) << "no template for the type";
    auto* marker = ring->Marker(killer);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->parent(), placeholder->transform());
    EXPECT_EQ(marker->Target(), killer);
    EXPECT_FALSE(marker->animator->gameObject()->activeSelf()) << "until it first shows";

    RunFrames(3);
    EXPECT_FALSE(marker->Visible()) << "without an observer no marker moves";
    ring->SetOriginCharacterTransform(observer);
    RunFrames(1);
    EXPECT_TRUE(marker->Visible());

    ring->SetActivePlaceHolder(false);
    EXPECT_FALSE(placeholder->activeSelf());
    ring->SetActivePlaceHolder(true);

    // The raw pointer must not be used once the marker is destroyed; the Ref can still be asked
    // and then yields null.
    Platform::Core::Ref<Battle::TrackerHUD> kept(marker);
    GameObject::Destroy(killer->gameObject());
    GameObject::Destroy(exit->gameObject());
    RunFrames(1);
    EXPECT_FALSE(kept.get());
    EXPECT_EQ(ring->RegisteredCount(), 0u);
}

}  // namespace
}  // namespace Orvik::Testing
