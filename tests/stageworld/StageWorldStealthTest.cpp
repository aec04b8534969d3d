#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/world/StealthArea.h"
#include "tests/stageworld/StageWorldFixture.h"

namespace Orvik::Testing {
namespace {

class StageWorldStealthTest : public StageWorldFixture {
protected:
    // Puts every peer's copy of the character at `offset` from the area's centre.
    void StealthMoveIn(Battle::NetworkCharacter* character, Platform::Math::Vector3 offset) {
        const auto at = StageWorldStage::CurrentLayout().stealthArea + offset;
        for (const auto& peer : peers)
            if (auto* copy = CopyOn<Battle::NetworkCharacter>(peer, character)) copy->CharacterBehaviour()->transform()->SetPosition(at);
    }
    // Whether the host's copy stays revealed (or stays hidden) on each of `frames` frames.
    bool StealthRevealedEachFrame(Battle::NetworkCharacter* character, bool revealed, int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            if (character->CharacterBehaviour()->IsRevealed() != revealed) return false;
        }
        return true;
    }
    Battle::StealthArea* Area() const {
        auto* object = StageWorldStage::StealthAreaObject();
        return object ? object->GetComponent<Battle::StealthArea>() : nullptr;
    }
    bool StealthInside(Battle::NetworkCharacter* character) const {
        auto inside = Area()->EnteredCharacters();
        return std::find(inside.begin(), inside.end(), character->CharacterBehaviour()) != inside.end();
    }
};

// Two survivors hiding in one area stay hidden; once the killer stands in it too, the killer and
// the survivors reveal each other on every step.
TEST_F(StageWorldStealthTest, EnemiesInTheAreaRevealEachOtherAndAlliesDoNot) {
    ASSERT_NE(Area(), nullptr);
    StealthMoveIn(survivors[0], {-1, 0, 0});
    StealthMoveIn(survivors[1], {1, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return StealthInside(survivors[0]) && StealthInside(survivors[1]); }, 60));
    EXPECT_TRUE(StealthRevealedEachFrame(survivors[0], false, 30));
    EXPECT_FALSE(survivors[1]->CharacterBehaviour()->IsRevealed());

    StealthMoveIn(killer, {0, 0, 1});
    ASSERT_TRUE(RunUntil([&] { return StealthInside(killer); }, 60));
    RunFrames(1);
    EXPECT_TRUE(StealthRevealedEachFrame(survivors[0], true, 30));
    EXPECT_TRUE(survivors[1]->CharacterBehaviour()->IsRevealed());
    EXPECT_TRUE(killer->CharacterBehaviour()->IsRevealed());
}

}  // namespace
}  // namespace Orvik::Testing
