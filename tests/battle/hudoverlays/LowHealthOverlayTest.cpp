/*
 * Checks which low-health look is shown for a character's HP ratio, and how that layer trades
 * places with the spectator layer. HP changes reach the view through subscriptions made at attach,
 * so the tests set the HP and at once read which effect nodes are active. Spectating takes two
 * steps: the character gives notice, and the next camera switch applies it to both layers.
 */
#include <string>
#include <vector>

#include "src/battle/hud/overlays/InGameLowHealthOverlayView.h"
#include "src/battle/hud/overlays/WatcherOverlayView.h"
#include "tests/battle/hudoverlays/OverlaysFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::InGameCharacterRole;
using Platform::Core::GameObject;

class LowHealthOverlayTest : public OverlaysFixture {
protected:
    // The first look's authored threshold (0.9) gives way to the low-HP line (0.25) at attach.
    Battle::InGameLowHealthOverlayView* MakeView() {
        auto* go = HudNode("LowHealth");
        auto* view = go->AddComponent<Battle::InGameLowHealthOverlayView>();
        view->effectsCanvasGroup = go->AddComponent<Platform::UI::CanvasGroup>();
        // The list is not sorted by threshold. After attach it reads 0.25, 0.5, 0.1, so a view
        // that stopped at the first match would show "line" at a ratio of 0.05, where "tenth" is
        // right.
        for (const auto& [name, threshold] : std::vector<std::pair<std::string, float>>{{"line", 0.9f}, {"half", 0.5f}, {"tenth", 0.1f}})
            view->screenEffects.push_back({Node(name, go->transform()), threshold});
        return view;
    }
    static std::string LowHealthActive(const Battle::InGameLowHealthOverlayView* view) {
        // Names are joined in list order, and an empty string means that no look is active.
        std::string active;
        for (const auto& effect : view->screenEffects)
            if (effect.Effect()->activeSelf()) active += (active.empty() ? "" : ",") + effect.Effect()->name();
        return active;
    }
};

TEST_F(LowHealthOverlayTest, TheLookOfTheLowestThresholdAtOrAboveTheShownHpRatioShows) {
    auto* view = MakeView();
    auto* survivor = MakeCharacter(InGameCharacterRole::Survivor, 200);
    view->AttachCharacter(survivor);
    EXPECT_EQ(LowHealthActive(view), "line,half,tenth") << "nothing changes before the shown HP does";
    EXPECT_FLOAT_EQ(view->screenEffects.front().HitPointThreshold, 0.25f);

    struct Case {
        std::int32_t hp;
        const char* active;
    };
    // Thresholds are inclusive: 100 of 200 is exactly 0.5 and shows "half", 50 is 0.25 and shows
    // "line", 20 is 0.1 and shows "tenth". At 120 the ratio of 0.6 is above all three, so nothing
    // shows.
    for (const Case& c : std::vector<Case>{{60, "half"}, {40, "line"}, {10, "tenth"}, {120, ""}, {100, "half"}, {50, "line"}, {20, "tenth"}}) {
        survivor->SetGhostHp(c.hp);
        EXPECT_EQ(LowHealthActive(view), c.active) << c.hp << " of 200";
    }
}

TEST_F(LowHealthOverlayTest, DetachingKeepsTheLookAndANewAttachFollowsOnlyTheNewCharacter) {
    auto* view = MakeView();
    auto* first = MakeCharacter(InGameCharacterRole::Survivor);
    auto* second = MakeCharacter(InGameCharacterRole::Survivor);
    view->AttachCharacter(first);
    first->SetGhostHp(20);
    view->DetachCharacter();
    // Would call for "tenth" if the view were still listening.
    first->SetGhostHp(5);
    EXPECT_EQ(LowHealthActive(view), "line");

    view->AttachCharacter(first);
    // There is no detach in between, so this attach has to end the first character's subscriptions
    // itself.
    view->AttachCharacter(second);
    first->SetGhostHp(60);
    EXPECT_EQ(LowHealthActive(view), "line") << "the first character's subscriptions ended";
    second->SetGhostHp(45);
    EXPECT_EQ(LowHealthActive(view), "half");
}

TEST_F(LowHealthOverlayTest, SpectatingSwapsTheLayersAtTheNextCameraSwitchOnly) {
    auto* view = MakeView();
    auto* watcherObject = HudNode("Watcher");
    auto* watcher = watcherObject->AddComponent<Battle::WatcherOverlayView>();
    watcher->rootCanvasGroup = watcherObject->AddComponent<Platform::UI::CanvasGroup>();
    // The spectator layer starts hidden, so that its appearance can be seen.
    watcher->rootCanvasGroup->SetAlpha(0.0f);
    auto* survivor = MakeCharacter(InGameCharacterRole::Survivor);
    Organizer();
    RunFrames(1);
    view->AttachCharacter(survivor);
    watcher->AttachCharacter(survivor);

    SwitchCamera();
    EXPECT_FLOAT_EQ(view->effectsCanvasGroup->alpha(), 1.0f) << "a switch before any notice changes nothing";
    // The notice is only remembered here. Both layers wait for the camera switch, so neither
    // changes while the old camera is still in use.
    survivor->StartWatcher();
    EXPECT_FLOAT_EQ(view->effectsCanvasGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(watcher->rootCanvasGroup->alpha(), 0.0f);
    SwitchCamera();
    EXPECT_FLOAT_EQ(view->effectsCanvasGroup->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(watcher->rootCanvasGroup->alpha(), 1.0f);
    survivor->StopWatcher();
    SwitchCamera();
    EXPECT_FLOAT_EQ(view->effectsCanvasGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(watcher->rootCanvasGroup->alpha(), 0.0f);

    survivor->StartWatcher();
    // Detaching after the notice but before the switch drops the pending change for this layer
    // alone. The low-health view is still attached and hides, which leaves both layers at 0.
    watcher->DetachCharacter();
    SwitchCamera();
    EXPECT_FLOAT_EQ(watcher->rootCanvasGroup->alpha(), 0.0f) << "detached";
    EXPECT_FLOAT_EQ(view->effectsCanvasGroup->alpha(), 0.0f);
}

}  // namespace
}  // namespace Orvik::Testing
