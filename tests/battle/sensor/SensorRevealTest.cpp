#include <gtest/gtest.h>

#include "src/battle/character/CharacterBehaviourStealth.h"
#include "src/battle/character/CharacterMovement.h"
#include "tests/battle/sensor/SensorStage.h"

namespace Orvik::Testing {
namespace {

class SensorRevealTest : public SensorStageFixture {};

// A revealed survivor sneaking in a stealth area stays exposed while an enemy keeps it in view;
// the reveal lasts 3 s, so after 4 s only a watching enemy has kept it up.
TEST_F(SensorRevealTest, AnEnemyThatKeepsARevealedSurvivorInViewKeepsItRevealed) {
    struct Case {
        const char* name;
        InGameCharacterRole watcherRole;
        float watcherYaw;
        bool revealed;
    };
    const Case cases[] = {
        {"killer looking", InGameCharacterRole::Killer, 0, true},
        {"killer looking away", InGameCharacterRole::Killer, 180, false},
        {"ally looking", InGameCharacterRole::Survivor, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto watcher = Make(c.watcherRole, {0, 0, 0}, c.watcherYaw);
        auto hider = Make(InGameCharacterRole::Survivor, {0, 0, 6});
        hider.character->SetMovement(Battle::CharacterMovement::Sneak);
        hider.character->EnterStealthArea();
        hider.character->Stealth()->Revealed();
        Wait(4.0f);
        EXPECT_EQ(hider.character->IsRevealed(), c.revealed);
        EXPECT_EQ(hider.character->IsStealth(), !c.revealed);
        Platform::Core::Object::Destroy(watcher.object);
        Platform::Core::Object::Destroy(hider.object);
        Wait(0.1f);
    }
}

}  // namespace
}  // namespace Orvik::Testing
