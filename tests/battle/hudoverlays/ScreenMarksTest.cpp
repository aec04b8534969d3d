/*
 * Checks which screen mark the blood stain and hit effect views play, and where on the HUD they
 * put it. Marks are animations that do not start by themselves, so MarksPlaying lists exactly what
 * a view started and the test has not stopped. Expected positions come from projecting a
 * hand-computed world point with HudPlacement and are compared within a small tolerance.
 */
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/ui/RectTransform.h"
#include "src/battle/hud/overlays/InGameBloodStainView.h"
#include "src/battle/hud/overlays/InGameHitEffectView.h"
#include "src/battle/hud/trackers/HudPlacement.h"
#include "src/battle/skill/HitParameter.h"
#include "tests/battle/hudoverlays/OverlaysFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::InGameCharacterRole;
using Platform::Math::Vector2;
using Platform::Math::Vector3;

class ScreenMarksTest : public OverlaysFixture {
protected:
    // Joins the names of the playing marks with commas, in the order given; an empty string means
    // none. A mark counts only while its current state is "Default".
    static std::string MarksPlaying(const std::vector<Platform::UI::SimpleAnimation*>& animations) {
        std::string playing;
        for (auto* a : animations)
            if (a->IsPlaying() && a->currentState() == "Default") playing += (playing.empty() ? "" : ",") + a->gameObject()->name();
        return playing;
    }
    static Vector2 MarksLocal(const Platform::UI::SimpleAnimation* animation) {
        return animation->gameObject()->GetComponent<Platform::UI::RectTransform>()->localPosition();
    }
};

TEST_F(ScreenMarksTest, BloodStainsPickTheHighestThresholdAtOrBelowTheLoss) {
    auto* go = HudNode("Blood");
    auto* view = go->AddComponent<Battle::InGameBloodStainView>();
    auto* small = Animation("small", go->transform());
    auto* large = Animation("large", go->transform());
    view->effects = {{{small}, 10}, {{large}, 30}};
    auto* survivor = MakeCharacter(InGameCharacterRole::Survivor, 200, {2, 0, 10});
    view->AttachCharacter(survivor);

    struct Case {
        std::int32_t hp;
        const char* playing;
    };
    std::int32_t hp = 200;
    // The view sees the loss, not the HP left: 200 to 195 loses 5 and reaches no threshold, 195 to
    // 165 loses 30 and meets the second exactly, 165 to 140 loses 25 and falls back to the first.
    for (const Case& c : std::vector<Case>{{195, ""}, {165, "large"}, {140, "small"}}) {
        // Both are stopped before each loss, or a mark from the case before would still be listed.
        small->Stop();
        large->Stop();
        survivor->SetActualHp(c.hp);
        EXPECT_EQ(MarksPlaying({small, large}), c.playing) << "a loss of " << hp - c.hp;
        hp = c.hp;
    }
    EXPECT_EQ(view->PickEffect(9), nullptr);
    EXPECT_EQ(view->PickEffect(29), &view->effects[0]);
    // Two losses of 10 in a row, 140 to 130 and 130 to 120, with a stop between them: the second
    // has to start the mark again.
    survivor->SetActualHp(130);
    small->Stop();
    survivor->SetActualHp(120);
    EXPECT_EQ(MarksPlaying({small, large}), "small") << "each loss of the actual HP";

    // Placed where a point one unit above the character shows on the HUD.
    const Vector2 expected = Battle::HudPlacement::WorldToLocalPosition(small, mainCamera, hudCanvas, {2, 1, 10});
    EXPECT_NEAR(MarksLocal(small).x, expected.x, 1e-3f);
    EXPECT_NEAR(MarksLocal(small).y, expected.y, 1e-3f);
    // The character stands to the right and the point is above the camera's axis, so both
    // coordinates must be positive; this guards the expected value itself.
    EXPECT_GT(expected.x, 0.0f);
    EXPECT_GT(expected.y, 0.0f);

    view->DetachCharacter();
    small->Stop();
    // A loss of 20 would play "small" if the view were still listening.
    survivor->SetActualHp(100);
    EXPECT_EQ(MarksPlaying({small, large}), "");
}

TEST_F(ScreenMarksTest, HitMarksShowWhereTheReceiverWasHitInItsOwnFrame) {
    auto* go = HudNode("Hits");
    auto* view = go->AddComponent<Battle::InGameHitEffectView>();
    auto* mark = Animation("mark", go->transform());
    view->animations = {mark};
    auto* survivor = MakeCharacter(InGameCharacterRole::Survivor, 100, {0, 0, 10});
    // The turn tells the receiver's frame from the world's: taken as a world offset, {1, 0, 0}
    // would put the mark at {1, 0, 10}, but turned with the receiver it points along -z and gives
    // 10 - 1 = 9.
    survivor->transform()->SetRotation(Platform::Math::Quaternion::Euler(0, 90, 0));
    view->AttachCharacter(survivor);

    view->Play(Battle::HitParameter(nullptr, Battle::HitEffectType::MeleeDefault, Battle::OnHitEffectType::Animal, {1, 0, 0}, {}));
    EXPECT_FALSE(mark->IsPlaying()) << "no receiver, no mark";

    view->Play(Battle::HitParameter(survivor, Battle::HitEffectType::MeleeDefault, Battle::OnHitEffectType::Animal, {1, 0, 0}, {}));
    EXPECT_EQ(MarksPlaying({mark}), "mark");
    // Turned a quarter, the receiver's right is the world's back.
    const Vector2 expected = Battle::HudPlacement::WorldToLocalPosition(mark, mainCamera, hudCanvas, {0, 0, 9});
    EXPECT_NEAR(MarksLocal(mark).x, expected.x, 1e-3f);
    EXPECT_NEAR(MarksLocal(mark).y, expected.y, 1e-3f);
}

}  // namespace
}  // namespace Orvik::Testing
