/*
 * Tests the progress panels and the option panel of the battle HUD by running frames and reading
 * texts, fills and visibility. The progress tests give a panel a target, take it away and follow
 * the one-second linger, where 60 frames make a second. The option tests build the panel with its
 * buttons and a game environment, register a local character when the case needs one, then open
 * the panel and wait for its one-second tick to fill in the rescue status. Anything the status
 * depends on is therefore set before the tick that is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/battle/character/EmergencyChecker.h"
#include "src/battle/hud/InGameProgressView.h"
#include "src/battle/hud/survivors/InGameOptionPanel.h"
#include "src/battle/hud/survivors/InGameOptionView.h"
#include "src/battle/hud/survivors/InGameProgressBar.h"
#include "src/battle/hud/survivors/InGameTaskProgression.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "tests/battle/hudsurvivors/SurvivorsFixture.h"

namespace Orvik::Testing {
namespace {

class SmallViewsTest : public SurvivorsFixture {};

// Works for any panel type with progressView and labelText fields. It wires only what both panels
// share, so a task progression still needs its headerLabelText from the test. The tests run one
// frame after this before they use the panel.
template <class Panel>
Panel* SmallViewsPanel(const char* name) {
    auto* object = GameObject::Create(name);
    auto* panel = object->AddComponent<Panel>();
    auto* view = GameObject::Create("Progress", object->transform())->AddComponent<Battle::InGameProgressView>();
    // The fill image sits on the progress view's own object; the tests read the shown ratio from
    // its fillAmount.
    view->progress = view->gameObject()->AddComponent<Platform::UI::Image>();
    panel->progressView = view;
    panel->labelText = GameObject::Create("Label", object->transform())->AddComponent<Platform::UI::Text>();
    return panel;
}

// Losing the target leaves the panel on its last value for a second; a new target within that
// second keeps it shown without a fade-out.
TEST_F(SmallViewsTest, AProgressPanelLingersASecondAndABindWithinItKeepsItShown) {
    auto* bar = SmallViewsPanel<Battle::InGameProgressBar>("Bar");
    RunFrames(1);
    bar->SetLabel("解除中...");
    EXPECT_EQ(bar->labelText->text(), "解除中...");
    auto target = std::make_shared<SurvivorsProgression>(4.0f);
    bar->SetTarget(target);
    RunFrames(2);
    EXPECT_TRUE(bar->Visible());
    // The progression's maximum defaults to 10, so 4 / 10 fills 0.4.
    EXPECT_FLOAT_EQ(bar->progressView->progress->fillAmount(), 0.4f);

    bar->SetTarget(nullptr);
    RunFrames(30);
    bar->SetTarget(nullptr);  // a hide already pending: nothing more
    // This comes 30 frames into the linger. The first hide would fall due about 30 frames later,
    // well inside the 90 frames watched below, so a hide that was not cancelled would fail the
    // loop.
    bar->SetTarget(target);
    for (int i = 0; i < 90; ++i) {
        RunFrames(1);
        ASSERT_TRUE(bar->Visible()) << "frame " << i;
    }

    bar->SetTarget(nullptr);
    // The value changes after the target was taken away, so a fill of 6 / 10 = 0.6 proves the
    // panel still reads it during the linger.
    target->Set(6.0f);
    RunFrames(30);
    EXPECT_TRUE(bar->Visible());
    EXPECT_FLOAT_EQ(bar->progressView->progress->fillAmount(), 0.6f) << "still follows while lingering";
    // 30 + 35 = 65 frames, just past the 60 of the linger. The target is let go with the hide, not
    // when SetTarget(nullptr) is called.
    RunFrames(35);
    EXPECT_FALSE(bar->Visible());
    EXPECT_EQ(bar->progressView->Target(), nullptr);
}

TEST_F(SmallViewsTest, TheTaskProgressionShowsItsHeaderAndHidesAfterTheLinger) {
    auto* task = SmallViewsPanel<Battle::InGameTaskProgression>("Task");
    task->headerLabelText = GameObject::Create("Header", task->transform())->AddComponent<Platform::UI::Text>();
    RunFrames(1);
    task->SetLabel("回復中…", "Player");
    EXPECT_EQ(task->labelText->text(), "回復中…");
    EXPECT_EQ(task->headerLabelText->text(), "Player");
    // The test keeps no reference of its own, so the progression lives on only through the panel's
    // side.
    task->SetTarget(std::make_shared<SurvivorsProgression>(1.0f));
    RunFrames(2);
    EXPECT_TRUE(task->Visible());
    task->SetTarget(nullptr);
    RunFrames(65);
    EXPECT_FALSE(task->Visible());
}

// As the character states drive it: a work object destroyed while the panel lingers on it is
// never read again, and the panel keeps the last value it read. A progression of no object is
// read as it is.
TEST_F(SmallViewsTest, APanelDrivenByTheStatesNeverReadsAGoneWorkObject) {
    // One run of the linger: whether the work object is destroyed during it, and the fill expected
    // 30 frames later.
    struct Case {
        const char* name;
        bool destroyed;
        float expected;
    };
    // Both runs start at 1 / 4 = 0.25. With the box gone the fill must stay there; with the box
    // kept it must follow to 3 / 4 = 0.75, which shows that the frozen value comes from the
    // destruction and not from the lost target.
    for (const auto& c : {Case{"the box goes", true, 0.25f}, Case{"the box stays", false, 0.75f}}) {
        SCOPED_TRACE(c.name);
        auto* task = SmallViewsPanel<Battle::InGameTaskProgression>("Task");
        // The calls go through the interface, which takes a plain pointer, so the panel does not
        // own the box and has to notice by itself that it is gone.
        Battle::IInGameProgressView* view = task;
        EXPECT_EQ(view->ProgressViewKind(), Battle::InGameProgressViewKind::TaskProgression);
        auto* box = GameObject::Create("Box")->AddComponent<Battle::ItemBoxBehaviour>();
        box->maxProgress = 4.0f;
        RunFrames(1);
        box->ReplicateProgression(1.0f);
        view->SetLabel("開封中…", "");
        view->SetTarget(box);
        RunFrames(2);
        EXPECT_FLOAT_EQ(task->progressView->progress->fillAmount(), 0.25f);
        view->SetTarget(nullptr);
        if (c.destroyed)
            Platform::Core::Object::Destroy(box->gameObject());
        else
            box->ReplicateProgression(3.0f);
        RunFrames(30);
        EXPECT_TRUE(task->Visible()) << "lingering";
        EXPECT_FLOAT_EQ(task->progressView->progress->fillAmount(), c.expected);
        // 30 + 40 = 70 frames since the target was dropped, so the panel hides on time even when
        // its work object no longer exists.
        RunFrames(40);
        EXPECT_FALSE(task->Visible());
    }
    auto* bar = SmallViewsPanel<Battle::InGameProgressBar>("Bar");
    EXPECT_EQ(static_cast<Battle::IInGameProgressView*>(bar)->ProgressViewKind(), Battle::InGameProgressViewKind::ProgressBar);
    // With the default maximum of 10 this fills 5 / 10 = 0.5.
    SurvivorsProgression free(5.0f);
    RunFrames(1);
    static_cast<Battle::IInGameProgressView*>(bar)->SetTarget(&free);
    RunFrames(2);
    EXPECT_FLOAT_EQ(bar->progressView->progress->fillAmount(), 0.5f);
    bar->SetTarget(nullptr);
}

// The option panel with the stage's local character.
class OptionViewTest : public SurvivorsFixture {
protected:
    void SetUp() override {
        SurvivorsFixture::SetUp();
        environment = GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        auto* object = GameObject::Create("Option");
        options = object->AddComponent<Battle::InGameOptionView>();
        // Iterates over the addresses of the four button fields, so each receives a button of its
        // own. A new button field on the view has to be added to this list.
        for (auto* field : {&options->openButton, &options->closeButton, &options->retireButton, &options->emergencyButton})
            *field = GameObject::Create("Button", object->transform())->AddComponent<Platform::UI::Button>();
        options->inGameOptionPanel = GameObject::Create("Panel", object->transform())->AddComponent<Battle::InGameOptionPanel>();
        options->panelCanvasGroup = GameObject::Create("PanelGroup", object->transform())->AddComponent<Platform::UI::CanvasGroup>();
        options->buttonText = GameObject::Create("ButtonText", object->transform())->AddComponent<Platform::UI::Text>();
        options->emergencyButtonStatusText = GameObject::Create("Status", object->transform())->AddComponent<Platform::UI::Text>();
        options->retireText = Platform::Localization::LocalizedString("Messages", "Retirement");
        options->leaveText = Platform::Localization::LocalizedString("Messages", "LeaveBattle");
        // Gives the view its first frame, after the fields are set. The tests then find it closed,
        // with the open button showing.
        RunFrames(1);
    }

    // Makes a character without a network object, enables its control and registers it with the
    // environment. Tests that skip this call cover the panel without a local character.
    Battle::CharacterBehaviour* Local(InGameCharacterRole role) {
        auto* character = MakeCharacter("Local", role, false);
        character->SetControlEnabled(true);
        environment->Register(character);
        return character;
    }
    std::string Status() const { return options->emergencyButtonStatusText->text(); }
    bool RescueOn() const { return options->emergencyButton->interactable(); }

    Battle::GameEnvironment* environment = nullptr;
    Battle::InGameOptionView* options = nullptr;
};

TEST_F(OptionViewTest, OpeningAndClosingSwapTheButtonsAndThePanel) {
    EXPECT_TRUE(options->openButton->gameObject()->activeSelf());
    EXPECT_FALSE(options->closeButton->gameObject()->activeSelf());
    EXPECT_FALSE(options->panelCanvasGroup->blocksRaycasts);
    options->openButton->Press();
    RunFrames(2);
    EXPECT_FALSE(options->openButton->gameObject()->activeSelf());
    EXPECT_TRUE(options->closeButton->gameObject()->activeSelf());
    EXPECT_TRUE(options->panelCanvasGroup->interactable);
    EXPECT_TRUE(options->inGameOptionPanel->Visible());

    // Starts as true so that the check below can tell that OnBack wrote to it through the
    // reference. Forget lets the returned task run without being awaited.
    bool withTransition = true;
    options->OnBack(withTransition).Forget();
    EXPECT_FALSE(withTransition);
    RunFrames(2);
    EXPECT_TRUE(options->openButton->gameObject()->activeSelf());
    EXPECT_FALSE(options->inGameOptionPanel->Visible());
}

// One row of the rescue status table. When hasCharacter is false, the role, escape and time fields
// are not used.
struct OptionStatusCase {
    const char* name;
    bool hasCharacter;
    InGameCharacterRole role;
    bool escaped;
    // Cast to a whole number of seconds before it reaches the character, so a fraction here would
    // be cut off.
    float forbiddenSeconds;
    // May hold a fraction. It sets the last request this long before opening, and the second up to
    // the first tick is added to it.
    float requestedSecondsBeforeOpen;
    const char* status;  // after the first tick, one second after opening
    bool rescueOn;
    bool leaveText;
};

class OptionStatusTest : public OptionViewTest, public ::testing::WithParamInterface<OptionStatusCase> {};

TEST_P(OptionStatusTest, TheRescueStatusAfterTheFirstTick) {
    const auto& c = GetParam();
    if (c.hasCharacter) {
        auto* character = Local(c.role);
        if (c.escaped) Escape(character);
        character->ForbiddenRequestEmergencySec = static_cast<std::int32_t>(c.forbiddenSeconds);
        // Dates the request back from the current time, so the cool-down is already partly over
        // without running frames for it.
        character->RequestEmergencyTime = Platform::Core::Time::time() - c.requestedSecondsBeforeOpen;
    }
    options->Open();
    // Before the first tick the rescue button is off in every case, even where rescue turns out to
    // be available.
    EXPECT_FALSE(RescueOn());
    EXPECT_EQ(options->buttonText->text(), c.leaveText ? "バトルから退出しますか？" : "リタイア");
    RunFrames(60);
    EXPECT_EQ(Status(), c.status);
    EXPECT_EQ(RescueOn(), c.rescueOn);
}

// The killer and the escaped survivor have no cool-down left, so their role or state alone makes
// rescue unavailable. JustAvailable lands on the boundary: 5 − (4 + 1) = 0 seconds remain at the
// tick, and zero already counts as available.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionStatusTest,
    ::testing::Values(
        OptionStatusCase{"NoCharacter", false, InGameCharacterRole::Survivor, false, 0, 0, "利用できません", false, false},
        OptionStatusCase{"Killer", true, InGameCharacterRole::Killer, false, 0, 100, "利用できません", false, false},
        OptionStatusCase{"Escaped", true, InGameCharacterRole::Survivor, true, 0, 100, "利用できません", false, true},
        // 15 − (1.7 + 1) = 12.3 s left at the tick: rounded up.
        OptionStatusCase{"CoolingDown", true, InGameCharacterRole::Survivor, false, 15, 1.7f, "13秒後に利用できます", false, false},
        OptionStatusCase{"JustAvailable", true, InGameCharacterRole::Survivor, false, 5, 4, "動作確認後安全な場所に復帰します（最大で30秒操作不能になります）",
                         true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionViewTest, TheRescueButtonStartsACheckOnTheLocalCharacterAndCloses) {
    auto* character = Local(InGameCharacterRole::Survivor);
    character->ForbiddenRequestEmergencySec = 0;
    options->Open();
    // One frame past the first tick, which is what turns the rescue button on.
    RunFrames(61);
    ASSERT_TRUE(RescueOn());
    options->emergencyButton->Press();
    // No frame runs between the press and these checks, so the checker must be added and the panel
    // closed within the press itself.
    EXPECT_NE(character->GetComponent<Battle::EmergencyChecker>(), nullptr);
    EXPECT_TRUE(options->openButton->gameObject()->activeSelf());
    EXPECT_FALSE(options->panelCanvasGroup->interactable);
}

TEST_F(OptionViewTest, ARescueCheckInProgressKeepsTheButtonOffAndTheCloseStopsTheTimer) {
    auto* character = Local(InGameCharacterRole::Survivor);
    character->ForbiddenRequestEmergencySec = 0;
    // Added before opening, so the ticks find a check already running. Without it, zero forbidden
    // seconds would make rescue available.
    character->gameObject()->AddComponent<Battle::EmergencyChecker>();
    options->Open();
    RunFrames(120);
    EXPECT_EQ(Status(), "動作確認中です");
    EXPECT_FALSE(RescueOn());

    // Without the check the timer runs only while open.
    Platform::Core::Object::DestroyImmediate(character->GetComponent<Battle::EmergencyChecker>());
    options->Open();
    options->Close();
    // Two seconds would bring two ticks if the timer still ran. With the checker gone and no
    // cool-down, a tick would replace the text, so the old text proves that Close stopped it.
    RunFrames(120);
    EXPECT_EQ(Status(), "動作確認中です");
}

}  // namespace
}  // namespace Orvik::Testing
