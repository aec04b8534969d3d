/*
 * Opens the character detail scene in a booted app with a logged-in player and checks its texts,
 * its photo booth stage, its story list and the scenes its buttons lead to. A test calls Start,
 * puts levels or read scenarios on the server if it needs them, and then calls Enter, so the scene
 * is filled from data already in place. History opens the story list, whose rows are then read or
 * tapped. Taps that leave the scene are judged by the name and token of the main scene that
 * follows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/scenes/SceneReference.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/app/App.h"
#include "src/characters/detail/CharacterDetailSceneToken.h"
#include "src/characters/detail/CharacterDetailScenes.h"
#include "src/characters/detail/SurvivorTypeText.h"
#include "src/characters/photobooth/PhotoBoothPresenter.h"
#include "src/characters/photobooth/PhotoBoothView.h"
#include "src/characters/skillstairs/SkillStairsSceneToken.h"
#include "src/characters/skins/CharacterSkinSceneToken.h"
#include "src/characters/story/StorySceneToken.h"
#include "src/repositories/ReleasedScenarioRepository.h"
#include "src/ui/Toast.h"
#include "tests/characters/detail/CharacterScreenFixture.h"

namespace Orvik::Testing {
namespace {

using Characters::CharacterDetailScenes;
using PhotoBooth::PhotoBoothPosition;

// Enter and History give null when something does not appear in time, so tests assert on them
// before touching the view. Row dereferences the dialog unchecked and therefore needs a successful
// History first.
class CharacterDetailTest : public CharacterScreenFixture {
protected:
    // The detail scene, with a token for `id` (none for an empty one), once filled and shown.
    CharacterDetailUIView* Enter(const std::string& id) {
        // The token stays null for an empty id, and the scene has to pick a character by itself;
        // the first test expects Aoi.
        std::shared_ptr<ISceneLoadToken> token;
        if (!id.empty()) {
            auto detail = std::make_shared<Characters::CharacterDetailSceneToken>();
            detail->SelectedCharacterId = CharacterId(std::string_view(id));
            token = detail;
        }
        auto load = App::LoadMainScene(Platform::Scenes::SceneReference(CharacterDetailScenes::SceneAddress), TransitionType::Dissolve, token);
        // A finished load is not enough: DetailShown also waits until the presenter has been
        // filled and its faders are visible.
        if (!RunUntilDone(load) || !DetailShown()) return nullptr;
        return DetailView();
    }
    // Ratings are shown as a row of objects, and the value is the number of active ones: a
    // difficulty of 2 is two active objects. Null entries count as unlit.
    static int Lit(const CharacterDetailUIView::GameObjects& objects) {
        return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](const auto& go) { return go && go->activeSelf(); }));
    }
    // A position is taken when its transform has at least one child. A missing booth, stage or map
    // entry also reads as false, so a false alone does not prove that a stage is there. The case
    // table covers this by expecting either Character or Avatar_MortalKiller to be taken in each
    // row.
    static bool Stands(PhotoBoothPosition position) {
        auto* booth = DetailPresenter()->Booth();
        auto* stage = booth ? booth->CurrentStage() : nullptr;
        if (!stage) return false;
        auto it = stage->positionMap.find(position);
        return it != stage->positionMap.end() && it->second && it->second->childCount() > 0;
    }
    // The story list, opened from the history tab.
    ScenarioSelectDialog* History() {
        Tap(DetailView()->characterTab.History.get());
        if (!RunUntil([&] {
                auto* dialog = Dialog();
                return dialog && dialog->gameObject()->activeSelf() && DetailPresenter()->fadeBehaviours[0]->Visible();
            }))
            return nullptr;
        // The dialog is active and visible by now, but its fade may still be running, and tests
        // tap rows right after this.
        Settle(30);
        return Dialog();
    }
    // The index is the place in the list, not the scenario number. Aoi's scenarios are 1, 2, 3, 5
    // and 10, so Row(3) is number 5.
    static Characters::ScenarioListItem* Row(int index) { return Dialog()->scenarioListItems[static_cast<std::size_t>(index)].get(); }
    // Toasts that are inactive or have no content are left out, so a test can wait for this list
    // to become non-empty.
    static std::vector<std::string> ToastTexts() {
        std::vector<std::string> texts;
        for (auto* toast : Live<UI::Toast>())
            if (toast->gameObject()->activeInHierarchy() && toast->content) texts.push_back(toast->content->text());
        return texts;
    }
};

TEST_F(CharacterDetailTest, WithoutATokenTheFirstSurvivorShowsAtLevelOneWithAnEmptyBar) {
    Start();
    auto* view = Enter("");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(DetailPresenter()->Arg().CharacterId, Aoi);
    EXPECT_EQ(view->characterProfile.Name->text(), "葵");
    EXPECT_EQ(view->characterLevel.Level->text(), "Lv.1");
    EXPECT_FLOAT_EQ(view->characterLevel.Exp->fillAmount(), 0.0f);
    EXPECT_EQ(view->characterProfile.Age->text(), "17歳");
    // A medic survivor names its type.
    EXPECT_EQ(view->characterProfile.RoleName->text(), "メディック");
    EXPECT_EQ(Lit(view->characterProfile.Difficulty), 1);
    EXPECT_EQ(Lit(view->characterParameter.Recovery), 3);
    EXPECT_TRUE(Stands(PhotoBoothPosition::Character));
    // Owned, browsing: neither the shop row nor the select row; the slots can be pressed.
    EXPECT_FALSE(view->characterRelease.ReleaseObject->activeSelf());
    EXPECT_FALSE(view->characterSelect.Root->activeSelf());
    for (const auto& slot : view->characterSkill.ShareablePassiveSkills) EXPECT_TRUE(slot.EmptyIcon->interactable());
    // Its one unique skill is passive: the active icon stays hidden, the passive one shows.
    EXPECT_FALSE(view->characterSkill.UniqueActiveSkill->gameObject()->activeSelf());
    EXPECT_TRUE(view->characterSkill.UniquePassiveSkills[0]->gameObject()->activeSelf());
}

TEST_F(CharacterDetailTest, EachCharacterShowsItsLevelAgeTypeDifficultyModelsAndRelease) {
    Start();
    // Only Aoi gets a status. The other characters have none and are expected at level 1 with an
    // empty bar.
    SetStatus({{Aoi, 3, 225}});
    struct Case {
        const char* id;
        const char* level;
        float fill;
        const char* age;
        const char* roleName;
        int difficulty;
        // killer selects which stage position must be taken, immortal asks for the second body
        // beside the mortal one, and releasable stands for the shop row.
        bool killer, immortal, releasable;
    };
    const Case cases[] = {
        // 225 of the 450 that level 4 starts at.
        {Aoi, "Lv.3", 0.5f, "17歳", "メディック", 1, false, false, false},
        // No age; a killer keeps the template's role name; owned.
        {Onibi, "Lv.1", 0.0f, "", "キラー", 2, true, true, false},
        // On trial: playable, so not offered in the shop. It has no immortal form and stands alone.
        {Kagekiri, "Lv.1", 0.0f, "31歳", "キラー", 3, true, false, false},
        // Neither owned nor on trial.
        {Ren, "Lv.1", 0.0f, "19歳", "スカウト", 2, false, false, true},
    };
    // The rows run in one app, each entering the scene anew, so they also show that nothing is
    // left over: Onibi's immortal body must be gone when Kagekiri follows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* view = Enter(c.id);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->characterLevel.Level->text(), c.level);
        EXPECT_FLOAT_EQ(view->characterLevel.Exp->fillAmount(), c.fill);
        EXPECT_EQ(view->characterProfile.Age->text(), c.age);
        EXPECT_EQ(view->characterProfile.RoleName->text(), c.roleName);
        EXPECT_EQ(Lit(view->characterProfile.Difficulty), c.difficulty);
        EXPECT_EQ(Stands(PhotoBoothPosition::Avatar_MortalKiller), c.killer);
        EXPECT_EQ(Stands(PhotoBoothPosition::Avatar_ImmortalKiller), c.immortal);
        EXPECT_EQ(Stands(PhotoBoothPosition::Character), !c.killer);
        EXPECT_EQ(view->characterRelease.ReleaseObject->activeSelf(), c.releasable);
        // These are the two characters Start grants. Ownership is not the opposite of releasable:
        // Kagekiri is on trial, so the shop row is hidden and yet the slots cannot be pressed.
        const bool owned = std::string(c.id) == Aoi || std::string(c.id) == Onibi;
        for (const auto& slot : view->characterSkill.ShareablePassiveSkills) EXPECT_EQ(slot.EmptyIcon->interactable(), owned);
    }
}

TEST_F(CharacterDetailTest, SurvivorTypeTextNamesEachTypeAndRejectsOthers) {
    Start();
    auto* view = Enter(Aoi);
    ASSERT_NE(view, nullptr);
    const auto& types = *view->survivorTypeText;
    EXPECT_EQ(types.Get(MasterData::SurvivorType::Scout), "スカウト");
    EXPECT_EQ(types.Get(MasterData::SurvivorType::AllRounder), "オールラウンダー");
    // 8 is cast in as a type without a text; Get must throw for it and not return an empty name.
    EXPECT_THROW(types.Get(static_cast<MasterData::SurvivorType>(8)), std::out_of_range);
}

TEST_F(CharacterDetailTest, TheAvatarAndTheStairsTabLoadTheirScenesWithTheCharacter) {
    Start();
    ASSERT_NE(Enter(Onibi), nullptr);
    Tap(DetailView()->characterAvatar.AvatarButton.get());
    ASSERT_TRUE(RunUntil([&] { return MainSceneName() == "Skin"; }));
    // The cast gives null for a token of another type as well as for no token, so the assertion
    // below covers both.
    auto skinToken = std::dynamic_pointer_cast<Characters::CharacterSkinSceneToken>(MainToken());
    ASSERT_NE(skinToken, nullptr);
    EXPECT_EQ(skinToken->SelectedCharacterId, Onibi);

    // The tap above left the detail scene, so it has to be entered again before the next tab can
    // be tapped.
    ASSERT_NE(Enter(Onibi), nullptr);
    Tap(DetailView()->characterTab.SkillStairs.get());
    ASSERT_TRUE(RunUntil([&] { return MainSceneName() == "CharacterSkill"; }));
    auto stairsToken = std::dynamic_pointer_cast<Characters::SkillStairsSceneToken>(MainToken());
    ASSERT_NE(stairsToken, nullptr);
    EXPECT_EQ(stairsToken->SelectedCharacterId, Onibi);
}

TEST_F(CharacterDetailTest, AnOwnedLevelOneCharacterReleasesItsFirstScenarioWhichThenOpensTheStory) {
    Start();
    ASSERT_NE(Enter(Aoi), nullptr);
    auto* dialog = History();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleText->text(), "シナリオリスト");
    EXPECT_FALSE(DetailView()->characterDetailPanel->gameObject()->activeSelf());
    // Shipped 1 and 2, then ours: 3, 5 and 10.
    EXPECT_EQ(Row(0)->ScenarioId(), Aoi01);
    EXPECT_TRUE(Row(0)->Model()->IsReleased());
    EXPECT_EQ(Row(0)->scenarioName->text(), "祭りの前夜");
    EXPECT_FALSE(Row(0)->cover->activeSelf());
    EXPECT_EQ(Row(0)->unlockAnimation->currentState(), "Default");
    EXPECT_TRUE(log->Contains("新規シナリオ解放 祭りの前夜"));
    // The added scenarios 3, 5 and 10 need only level 1. If the level alone decided, they would be
    // listed here too; the unread scenario before each holds it back.
    EXPECT_EQ(Repository::ReleasedScenarioRepository::GetAll(), (std::vector<std::string>{Aoi01}));
    // Scenario 2 needs level 4; 3 follows an unread 2.
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(Row(k)->cover->activeSelf());
        // A covered row hides its name but keeps its number. k + 1 gives that number because the
        // first three scenarios are numbered without a gap: index 2 shows 3.
        EXPECT_EQ(Row(k)->scenarioName->text(), "");
        EXPECT_EQ(Row(k)->scenarioNo->text(), std::to_string(k + 1));
    }
    // Scenario 3's reward is not in the catalog: no reward, a warning.
    EXPECT_TRUE(log->Contains("no-such-item"));
    // Five scenarios, five rows on show.
    EXPECT_FALSE(Row(5)->transform()->parent()->gameObject()->activeSelf());

    Tap(Row(0)->selectButton.get());
    // The tap only starts the load, so the name and the token are read after the new scene has
    // reported itself.
    ASSERT_TRUE(RunUntil([&] { return MainSceneName() == "RepairMemories"; }));
    auto token = std::dynamic_pointer_cast<Characters::StorySceneToken>(MainToken());
    ASSERT_NE(token, nullptr);
    ASSERT_NE(token->ScenarioModel, nullptr);
    EXPECT_EQ(token->ScenarioModel->Id(), Aoi01);
}

// At level 4 scenario 2 is within reach; it is released only once scenario 1 has been read.
TEST_F(CharacterDetailTest, TheSecondScenarioStaysCoveredWhileTheFirstIsUnread) {
    Start();
    SetStatus({{Aoi, 4, 0}});
    ASSERT_NE(Enter(Aoi), nullptr);
    ASSERT_NE(History(), nullptr);
    EXPECT_FALSE(Row(1)->Model()->IsReleased());
    EXPECT_TRUE(Row(1)->cover->activeSelf());
    EXPECT_FALSE(Row(0)->readIcon->activeSelf());
}

TEST_F(CharacterDetailTest, TheSecondScenarioIsReleasedOnceTheFirstIsRead) {
    Start();
    SetStatus({{Aoi, 4, 0}});
    SetRead({Aoi01});
    ASSERT_NE(Enter(Aoi), nullptr);
    ASSERT_NE(History(), nullptr);
    EXPECT_TRUE(Row(1)->Model()->IsReleased());
    EXPECT_FALSE(Row(1)->cover->activeSelf());
    EXPECT_TRUE(Row(0)->readIcon->activeSelf());
    // Aoi01 is missing because it is already read and is not recorded as newly released. Scenario
    // 3 still waits, since 2 is now released but unread.
    EXPECT_EQ(Repository::ReleasedScenarioRepository::GetAll(), (std::vector<std::string>{Aoi02}));
}

TEST_F(CharacterDetailTest, ACharacterNotOwnedReleasesNothingAndEveryClickToastsTheCondition) {
    Start();
    // Ren is not among the characters Start grants, so even the level 1 condition of the first
    // scenario is not met.
    ASSERT_NE(Enter(Ren), nullptr);
    ASSERT_NE(History(), nullptr);
    EXPECT_TRUE(Row(0)->cover->activeSelf());
    EXPECT_TRUE(Repository::ReleasedScenarioRepository::GetAll().empty());
    Tap(Row(0)->selectButton.get());
    ASSERT_TRUE(RunUntil([&] { return !ToastTexts().empty(); }));
    EXPECT_EQ(ToastTexts().front(), "蓮 のレベルが 1 になると解放されます。");
    // A covered row answers with the toast and must not load the story.
    EXPECT_EQ(MainSceneName(), "CharacterDetail");
}

TEST_F(CharacterDetailTest, RewardsShowOnNumbersFiveAndTenWhileUnread) {
    Start();
    // The read mark is set directly, while 1, 2 and 3 stay unread. The reward of number 5
    // therefore hides on its own read state, and the one of number 10 stays on show.
    SetRead({Aoi05});
    ASSERT_NE(Enter(Aoi), nullptr);
    auto* dialog = History();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->rewardItemEp5->gameObject()->activeSelf());
    ASSERT_TRUE(dialog->rewardItemEp10->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->rewardItemEp10->rewardName->text().empty());
    EXPECT_TRUE(dialog->rewardItemEp10->rewardIcon->gameObject()->activeInHierarchy());
}

TEST_F(CharacterDetailTest, OpeningTheHistoryThreeTimesThenClickingLoadsTheStoryOnce) {
    Start();
    ASSERT_NE(Enter(Aoi), nullptr);
    int storyLoads = 0;
    auto watch = app().OnMainSceneLoaded().Subscribe([&](Platform::Core::Scene* scene) {
        if (scene && scene->name() == "RepairMemories") ++storyLoads;
    });
    // Once from the tab, twice more the way the tab fills it: the rows are heard once all the same.
    ASSERT_NE(History(), nullptr);
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(RunUntilDone(DetailPresenter()->ShowScenarioDialog()));
    Settle(10);
    Tap(Row(0)->selectButton.get());
    ASSERT_TRUE(RunUntil([&] { return MainSceneName() == "RepairMemories"; }));
    // Waits on after the story has arrived. If the row had been subscribed to more than once, the
    // further loads would come in during this time and be counted.
    Settle(60);
    EXPECT_EQ(storyLoads, 1);
    // The handler writes to a local variable, so the subscription ends before that variable does.
    watch->Dispose();
}

}  // namespace
}  // namespace Orvik::Testing
