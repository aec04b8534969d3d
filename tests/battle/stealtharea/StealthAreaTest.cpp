/*
 * Checks how a stealth area notices characters through its trigger boxes, and what it tells them.
 * Each test builds one area, places characters with a hit sphere, moves them by setting their
 * position and then runs fixed steps, since the area reacts during those. The results are read
 * from three places: the changes each character recorded, the area's list of entered characters
 * and the reveal state that enemies in one area cause.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "src/battle/world/StealthArea.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::Core::LayerMask;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

// An area at (10, 0, 0) and characters whose hit sphere (radius 0.3, 1 unit above their feet)
// stands on the "Character Hit" layer, each recording what the area tells it.
class StealthAreaTest : public CharacterBehaviourFixture {
protected:
    struct Hider {
        CharacterBehaviour* character = nullptr;
        std::shared_ptr<std::vector<bool>> changes;
    };

    // Each pair is the centre and size of one trigger box, given in the area's own space, so the
    // rotation and scale of the area act on it too.
    Battle::StealthArea* MakeArea(const std::vector<std::pair<Vector3, Vector3>>& boxes, const Quaternion& rotation = Quaternion::identity(),
                                  const Vector3& scale = {1, 1, 1}) {
        auto* go = GameObject::Create("StealthArea");
        go->transform()->SetPosition({10, 0, 0});
        go->transform()->SetRotation(rotation);
        go->transform()->SetLocalScale(scale);
        int i = 0;
        for (const auto& [center, size] : boxes) {
            auto* child = GameObject::Create("Box" + std::to_string(i++), go->transform());
            child->transform()->SetLocalPosition({0, 0, 0});
            child->SetLayer(LayerMask::IgnoreRaycast);
            auto* box = child->AddComponent<Platform::Physics::BoxCollider>();
            box->SetCenter(center);
            box->SetSize(size);
            box->SetIsTrigger(true);
        }
        // Added last, so that the boxes are already in place when the component starts.
        return go->AddComponent<Battle::StealthArea>();
    }
    Hider Place(InGameCharacterRole role, const Vector3& position) {
        Hider hider;
        hider.character = Make(role);
        hider.character->transform()->SetPosition(position);
        auto* hit = GameObject::Create("Hit", hider.character->transform());
        hit->transform()->SetLocalPosition({0, 1, 0});
        hit->SetLayer(LayerMask::CharacterHit);
        hit->AddComponent<Platform::Physics::SphereCollider>()->SetRadius(0.3f);
        hider.changes = Record(hider.character->OnChangedInStealthArea());
        return hider;
    }
    // Moves the root alone; the hit sphere is its child and goes along. Run Steps before reading a
    // result, as the area has to notice the new place first.
    static void MoveTo(const Hider& hider, const Vector3& position) { hider.character->transform()->SetPosition(position); }
    // Fixed steps at 50 per second.
    void Steps(int count) { RunFrames(count * 60 / 50 + 1); }
};

TEST_F(StealthAreaTest, ACharacterAloneIsToldOnceOfEnteringAndOnceOfLeaving) {
    // In the world the box covers x 8 to 12, y 0 to 2 and z -2 to 2, so the survivor starts
    // outside at x 0, stands inside at 11 and is out again at 20.
    auto* area = MakeArea({{{0, 1, 0}, {4, 2, 4}}});
    auto survivor = Place(InGameCharacterRole::Survivor, {0, 0, 0});
    // 5 steps become 5 * 60 / 50 + 1 = 7 frames; the extra frame makes up for the rounding, so at
    // least the steps asked for are run.
    Steps(5);
    EXPECT_TRUE(survivor.changes->empty());
    MoveTo(survivor, {11, 0, 1});
    Steps(10);
    EXPECT_EQ(*survivor.changes, std::vector<bool>{true});
    EXPECT_EQ(area->EnteredCharacters(), std::vector<CharacterBehaviour*>{survivor.character});
    EXPECT_FALSE(survivor.character->IsRevealed()) << "nobody to reveal it";
    MoveTo(survivor, {20, 0, 0});
    Steps(10);
    EXPECT_EQ(*survivor.changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(area->EnteredCharacters().empty());
}

// The reveal lasts 3 s from its last renewal: enemies sharing the area renew it every step.
TEST_F(StealthAreaTest, EnemiesInOneAreaRevealEachOtherEveryStepAndAlliesDoNot) {
    MakeArea({{{0, 1, 0}, {6, 2, 6}}});
    auto hidden = Place(InGameCharacterRole::Survivor, {9, 0, 0});
    auto other = Place(InGameCharacterRole::Survivor, {11, 0, 0});
    Steps(200);
    EXPECT_FALSE(hidden.character->IsRevealed()) << "two survivors do not reveal each other";
    EXPECT_FALSE(other.character->IsRevealed());

    auto killer = Place(InGameCharacterRole::Killer, {10, 0, 2});
    Steps(250);  // 5 s, longer than one reveal
    EXPECT_TRUE(hidden.character->IsRevealed());
    EXPECT_TRUE(other.character->IsRevealed());
    EXPECT_TRUE(killer.character->IsRevealed());
    MoveTo(killer, {30, 0, 0});
    // 140 steps become 169 frames, about 2.8 s and just short of the 3 s; the 20 after them add 25
    // frames and bring it to about 3.2 s.
    Steps(140);
    EXPECT_TRUE(hidden.character->IsRevealed()) << "the last renewal still runs";
    Steps(20);
    EXPECT_FALSE(hidden.character->IsRevealed());
    EXPECT_FALSE(killer.character->IsRevealed());
}

TEST_F(StealthAreaTest, OverlappingBoxesOfOneAreaTellEntryAndExitOnce) {
    // The boxes cover x 8 to 12 and 9 to 13, so the characters at 10.5 and 11 each stand in both
    // at once, yet must be listed and told a single time.
    auto* area = MakeArea({{{0, 1, 0}, {4, 2, 4}}, {{1, 1, 0}, {4, 2, 4}}});
    auto survivor = Place(InGameCharacterRole::Survivor, {10.5f, 0, 0});
    auto killer = Place(InGameCharacterRole::Killer, {11, 0, 0});
    Steps(10);
    EXPECT_EQ(*survivor.changes, std::vector<bool>{true});
    EXPECT_EQ(area->EnteredCharacters().size(), 2u);
    EXPECT_TRUE(survivor.character->IsRevealed());
    // One move leaves both boxes, so two lost contacts have to add up to one exit.
    MoveTo(survivor, {-20, 0, 0});
    MoveTo(killer, {-25, 0, 0});
    Steps(10);
    EXPECT_EQ(*survivor.changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(*killer.changes, (std::vector<bool>{true, false}));
}

// The box is turned and scaled with its object: 8 by 1 along the area's turned x axis.
TEST_F(StealthAreaTest, BoxesAreTurnedAndScaledWithTheirObject) {
    // Scaled, the box is 4 * 2 = 8 long and 0.5 * 2 = 1 wide, so once turned it reaches 4 along z
    // and 0.5 along x from its centre. Unscaled it would end at z -2 and miss the character at
    // -3.5.
    MakeArea({{{0, 1, 0}, {4, 2, 0.5f}}}, Quaternion::Euler(0, 90, 0), {2, 1, 2});
    // The area's x axis now runs along world -z: (10, 0, -3.5) is inside, (13.5, 0, 0) is not.
    auto inside = Place(InGameCharacterRole::Survivor, {10, 0, -3.5f});
    // Without the turn the box would cover x 6 to 14 and take this one in.
    auto outside = Place(InGameCharacterRole::Survivor, {13.5f, 0, 0});
    Steps(5);
    EXPECT_EQ(*inside.changes, std::vector<bool>{true});
    EXPECT_TRUE(outside.changes->empty());
}

TEST_F(StealthAreaTest, ACharacterDestroyedInsideIsDroppedWithoutBeingTouched) {
    auto* area = MakeArea({{{0, 1, 0}, {4, 2, 4}}});
    auto survivor = Place(InGameCharacterRole::Survivor, {10, 0, 0});
    auto killer = Place(InGameCharacterRole::Killer, {10, 0, 1});
    Steps(5);
    // The survivor does not walk out: it goes while the area still lists it, so the area must drop
    // the entry without calling the character.
    Platform::Core::Object::Destroy(survivor.character->gameObject());
    Steps(5);
    EXPECT_EQ(area->EnteredCharacters(), std::vector<CharacterBehaviour*>{killer.character});
    // The killer never left, so the loss of its neighbour must not reach it as an exit.
    EXPECT_EQ(*killer.changes, std::vector<bool>{true});
}

}  // namespace
}  // namespace Orvik::Testing
