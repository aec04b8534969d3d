#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/world/StealthArea.h"
#include "tests/stageworld/StageWorldFixture.h"

namespace Orvik::Testing {
namespace {

// The area is a scene object that every peer's copies share in this one engine; each character
// is followed on the peer that steers it, where a jump into the area is its own.
class StageWorldStealthTest : public StageWorldFixture {
protected:
    Battle::CharacterBehaviour* Steering(Battle::NetworkCharacter* character) const {
        for (const auto& peer : peers)
            if (peer.Ref() == character->Object()->InputAuthority())
                if (auto* copy = CopyOn<Battle::NetworkCharacter>(peer, character)) return copy->CharacterBehaviour();
        return nullptr;
    }
    // Puts the steering copy of the character at `offset` from the area's centre.
    void StealthMoveIn(Battle::NetworkCharacter* character, Platform::Math::Vector3 offset) {
        Steering(character)->Teleport(StageWorldStage::CurrentLayout().stealthArea + offset);
    }
    // Whether the steering copy stays revealed (or stays hidden) on each of `frames` frames.
    bool StealthRevealedEachFrame(Battle::NetworkCharacter* character, bool revealed, int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            if (Steering(character)->IsRevealed() != revealed) return false;
        }
        return true;
    }
    Battle::StealthArea* Area() const {
        auto* object = StageWorldStage::StealthAreaObject();
        return object ? object->GetComponent<Battle::StealthArea>() : nullptr;
    }
    bool StealthInside(const Battle::CharacterBehaviour* copy) const {
        auto inside = Area()->EnteredCharacters();
        return std::find(inside.begin(), inside.end(), copy) != inside.end();
    }
    bool StealthInside(Battle::NetworkCharacter* character) const { return StealthInside(Steering(character)); }
    // The killer's copies, on any peer, that the area holds.
    std::vector<Battle::CharacterBehaviour*> KillerCopiesInside() const {
        std::vector<Battle::CharacterBehaviour*> inside;
        for (const auto& peer : peers)
            if (auto* copy = CopyOn<Battle::NetworkCharacter>(peer, killer); copy && StealthInside(copy->CharacterBehaviour()))
                inside.push_back(copy->CharacterBehaviour());
        return inside;
    }
};

// Two survivors hiding in one area stay hidden; once the killer stands in it too, the killer and
// the survivors reveal each other on every step.
TEST_F(StageWorldStealthTest, EnemiesInTheAreaRevealEachOtherAndAlliesDoNot) {
    ASSERT_NE(Area(), nullptr);
    for (auto* character : {killer, survivors[0], survivors[1]}) ASSERT_NE(Steering(character), nullptr);
    StealthMoveIn(survivors[0], {-1, 0, 0});
    StealthMoveIn(survivors[1], {1, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return StealthInside(survivors[0]) && StealthInside(survivors[1]); }, 60));
    EXPECT_TRUE(StealthRevealedEachFrame(survivors[0], false, 30));
    EXPECT_FALSE(Steering(survivors[1])->IsRevealed());

    // This one engine sees every body as its last client's survivor does, to whom the killer is
    // hidden with its hit boxes; the host's own copy is seen as the killer's peer sees it.
    killer->SetVisibilitySubject(killer->CharacterBehaviour());
    StealthMoveIn(killer, {0, 0, 1});
    ASSERT_TRUE(RunUntil([&] { return !KillerCopiesInside().empty(); }, 120)) << "no copy of the killer is in the area";
    RunFrames(1);
    EXPECT_TRUE(StealthRevealedEachFrame(survivors[0], true, 30));
    EXPECT_TRUE(Steering(survivors[1])->IsRevealed());
    for (auto* copy : KillerCopiesInside()) EXPECT_TRUE(copy->IsRevealed());
}

}  // namespace
}  // namespace Orvik::Testing
