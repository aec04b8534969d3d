/*
 * Checks the skill widgets on their own, with no screen or server around them. Each test builds
 * its widget from the template code the screens use, instantiates it under a bare canvas and feeds
 * it shipped skills at chosen levels. Most checks run a table of cases against one widget, so
 * state left by one case is there when the next begins.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/characters/SkillDetail.h"
#include "src/characters/SkillIcon.h"
#include "src/characters/skills/NeedSkillPoint.h"
#include "src/characters/skills/SkillLevelStepper.h"
#include "src/characters/skills/SkillWidgetParts.h"
#include "src/characters/skillstairs/SkillStairsScenes.h"
#include "src/characters/skillstairs/SkillStairsView.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace widgets {

using Characters::SkillIcon;
using Platform::Core::GameObject;

constexpr const char* kCaretaker = "e3103f90-f2c2-4923-8000-57de673f5c4f";       // 3 levels: 1, 2, 3 points
constexpr const char* kFightingSpirit = "33f9ae34-1583-46d1-a881-ad61170c2c45";  // 1 level: 3 points

// The widgets as the screens' templates build them, on the shipped skills.
class SkillWidgetsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Set before a skill is read, because the repository takes its data from the files under
        // this folder.
        MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");
        skills = std::make_shared<MasterData::SkillMasterDataRepository>();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Platform::UI::RectTransform>();
    }
    void TearDown() override {
        skills.reset();
        MasterData::MasterDataAssetSource::UseFilesUnder("");
        EngineFixture::TearDown();
    }
    // The level is free to choose, so a test can show a skill at 0 or at its top without a player
    // who has learned it.
    SkillModel Skill(const std::string& id, int level) { return SkillModel(Await(skills->Get(id)), level); }
    // Built on a template and instantiated, as a screen's widgets wake with their fields set.
    template <class T, class Build>
    T* Make(Build build) {
        // The widget is built on a template, so it wakes only as a copy, with its fields already
        // set. The search includes inactive objects and returns the first match. Callers run a
        // frame before using the widget.
        auto original = GameObject::CreateTemplate("Widget");
        original->AddComponent<Platform::UI::RectTransform>();
        build(original.get());
        auto* copy = Platform::Core::Instantiate(original.get(), canvas->transform());
        return copy->GetComponentInChildren<T>(true);
    }

    std::shared_ptr<MasterData::SkillMasterDataRepository> skills;
    static void Tap(Platform::UI::Button* button) {
        Platform::UI::PointerEventData tap;
        button->OnPointerClick(tap);
    }

    Platform::Core::Ref<GameObject> canvas;
};

// The fields of the view model are optional, and one that is not set leaves the icon as it is. The
// cases build on each other: the grey-out and highlight set first must survive until a case
// changes them, so their order matters.
TEST_F(SkillWidgetsTest, AViewModelChangesOnlyWhatItCarries) {
    auto* icon = Make<SkillIcon>([](GameObject* root) { Characters::SkillWidgetParts::Icon("Icon", root, {140.0f, 140.0f}, {}); });
    RunFrames(1);
    SkillIcon::ViewModel first;
    first.Skill = Skill(kCaretaker, 1);
    first.GrayOut = true;
    first.Highlight = true;
    icon->SetViewModel(first);

    struct Case {
        const char* name;
        SkillIcon::ViewModel change;
        bool frame, gray, highlight;
        const char* level;
    };
    SkillIcon::ViewModel frameOnly;
    frameOnly.SelectFrame = true;
    SkillIcon::ViewModel levelZero;
    // Level 0 is a real value and must show as "0/3", not be taken for "no skill given".
    levelZero.Skill = Skill(kCaretaker, 0);
    SkillIcon::ViewModel top;
    top.Skill = Skill(kCaretaker, 3);
    // An explicit false differs from a field left unset: it switches the grey-out off, while the
    // highlight, which is not mentioned, stays on.
    top.GrayOut = false;
    const Case cases[] = {
        {"only the frame", frameOnly, true, true, true, "1/3"},
        {"a skill at level 0", levelZero, true, true, true, "0/3"},
        {"at the top, grey-out off", top, true, false, true, "3/3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        icon->SetViewModel(c.change);
        EXPECT_EQ(icon->selectFrame->activeSelf(), c.frame);
        EXPECT_EQ(icon->grayImage->activeSelf(), c.gray);
        EXPECT_EQ(icon->groundAnimation->activeSelf(), c.highlight);
        EXPECT_EQ(icon->skillLevel->text(), c.level);
        const bool atTop = std::string(c.level) == "3/3";
        // The text colour follows the level too, and changes only at the skill's top.
        EXPECT_EQ(icon->skillLevel->color, atTop ? icon->levelMaxTextColor : icon->normalTextColor);
    }
}

TEST_F(SkillWidgetsTest, TapsYieldTheShownSkillAndTheGrowthEffectLastsASecond) {
    auto* detail = Make<Characters::SkillDetail>(
        [](GameObject* root) { Characters::SkillWidgetParts::Detail("Detail", root, {700.0f, 180.0f}, {}); });
    RunFrames(1);
    std::vector<std::string> rows, icons;
    auto rowTaps = detail->OnSelect().Subscribe([&](const SkillModel& s) { rows.push_back(s.Id() + ":" + std::to_string(s.Level())); });
    auto iconTaps = detail->icon->OnSelect().Subscribe([&](const SkillModel& s) { icons.push_back(s.Id()); });
    // Must yield nothing. The list of row taps checked below would otherwise have an entry more.
    Tap(detail->button.get());  // nothing shown yet
    SkillIcon::ViewModel model;
    model.Skill = Skill(kCaretaker, 0);
    detail->SetSkill(model, 0);
    EXPECT_EQ(detail->title->text(), "介抱上手");
    EXPECT_EQ(detail->skillType->text(), "パラメータ強化");
    // A skill not yet learned is described at level 1, as level 0 has no effect to tell of.
    EXPECT_EQ(detail->detail->text(), Characters::SkillDetail::GetDescription(*model.Skill->MasterData(), 1));
    Tap(detail->button.get());
    // The icon sits inside the row but has its own signal: this tap adds to the icon list and not
    // to the row list.
    Tap(detail->icon->selectButton.get());
    detail->SetInteractable(false);
    Tap(detail->button.get());
    // Three taps on the row leave one entry: the first came before a skill was shown, the last
    // after the row was disabled.
    EXPECT_EQ(rows, (std::vector<std::string>{std::string(kCaretaker) + ":0"}));
    EXPECT_EQ(icons, (std::vector<std::string>{kCaretaker}));

    detail->icon->PlayGrowthAnimation();
    auto* effect = detail->icon->transform()->Find("UnlockAnimation(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    RunFrames(50);  // under a second
    EXPECT_NE(detail->icon->transform()->Find("UnlockAnimation(Clone)"), nullptr);
    // 50 + 20 = 70 frames in all, just past the effect's second.
    RunFrames(20);
    EXPECT_EQ(detail->icon->transform()->Find("UnlockAnimation(Clone)"), nullptr);
    // The callbacks refer to vectors local to this test, so the subscriptions end with it.
    rowTaps->Dispose();
    iconTaps->Dispose();
}

TEST_F(SkillWidgetsTest, TheStepperStaysBetweenTheLevelAndTheTopAndShowsWhatItCosts) {
    auto* stepper = Make<Characters::SkillLevelStepper>(
        [](GameObject* root) { Characters::SkillWidgetParts::Stepper("Stepper", root, {}); });
    RunFrames(1);
    std::vector<int> targets;
    auto watch = stepper->OnLevelChanged().Subscribe([&](int level) { targets.push_back(level); });
    struct Case {
        const char* name;
        const char* skill;
        int level, points;
        int presses;  // + up, - down
        const char* after;
        const char* cost;
        bool alert, down, up;
    };
    // Points do not limit the target, they only colour the cost. With 3 points, five presses from
    // level 1 stop at level 3 because the button switches off there, and the cost of 2 + 3 = 5
    // shows in the alert colour.
    const Case cases[] = {
        {"at the current level", kCaretaker, 1, 4, 0, "1", "0", false, false, true},
        {"below the current level stays", kCaretaker, 1, 4, -2, "1", "0", false, false, true},
        {"one up, affordable", kCaretaker, 1, 4, 1, "2", "2", false, true, true},
        {"3 points for two levels costing 5", kCaretaker, 1, 3, 5, "3", "5", true, true, false},
        {"learning with too few points", kFightingSpirit, 0, 2, 1, "1", "3", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One stepper serves all cases, so SetModel must also put the target back to the given
        // level.
        stepper->SetModel(Skill(c.skill, c.level), c.points);
        EXPECT_EQ(stepper->beforeLevel->text(), std::to_string(c.level));
        for (int k = 0; k < std::abs(c.presses); ++k) {
            auto* button = c.presses > 0 ? stepper->levelUp.get() : stepper->levelDown.get();
            // A press on a button that is not interactable does nothing either way.
            Tap(button);
        }
        EXPECT_EQ(stepper->afterLevel->text(), c.after);
        EXPECT_EQ(stepper->needSkillPoint->text->text(), c.cost);
        EXPECT_EQ(stepper->needSkillPoint->text->color,
                  c.alert ? stepper->needSkillPoint->alertColor : stepper->needSkillPoint->normalColor);
        EXPECT_EQ(stepper->levelDown->interactable(), c.down);
        EXPECT_EQ(stepper->levelUp->interactable(), c.up);
    }
    // A new skill at the old target's level is drawn anew.
    stepper->SetModel(Skill(kCaretaker, 3), 0);
    // The last case ended with its target at 1, so this 3 is announced by SetModel itself, without
    // a press.
    EXPECT_EQ(targets.back(), 3);
    EXPECT_FALSE(stepper->levelUp->interactable());
    watch->Dispose();
}

TEST_F(SkillWidgetsTest, TheStepsScrollToTheirShareOfTheRowAndASingleStepStaysLeft) {
    auto original = Characters::SkillStairsScenes::SkillStairsUITemplate();
    auto* copy = Platform::Core::Instantiate(original.get(), canvas->transform());
    auto* view = copy->GetComponent<Characters::SkillStairsView>();
    ASSERT_NE(view, nullptr);
    RunFrames(1);
    struct Case {
        const char* name;
        int index, total;
        float position;
    };
    // The position is index / (total - 1): 3 / 3 = 1 and 1 / 4 = 0.25. A single step would divide
    // by zero and has to give 0. As it runs last, the row has to move back from 0.25 to get there.
    const Case cases[] = {
        {"the last of four", 3, 4, 1.0f},
        {"the second of five", 1, 5, 0.25f},
        {"a single step", 0, 1, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view->ForceScroll(c.index, c.total);
        RunFrames(65);  // a second, and a little
        EXPECT_NEAR(view->scrollRect->horizontalNormalizedPosition(), c.position, 0.002f);
    }
}

}  // namespace widgets
}  // namespace Orvik::Testing
