/*
 * Plays through the skill equip screen, from opening it to the slot stored on the scripted
 * backend. Open builds the screen through its factory and passes in a subject, on which the caller
 * would receive the new slot. The tests tap candidates, slots and buttons, then compare three
 * things that must agree: the working slot on screen, the EquipSkills calls sent, and what the
 * subject delivered. Taps and closing take several frames to work through, so the helpers end with
 * Settle.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/reactive/Disposables.h"
#include "platform/scenes/SceneContext.h"
#include "platform/ui/Text.h"
#include "src/app/App.h"
#include "src/characters/SkillEquipInstaller.h"
#include "src/characters/skills/SkillEquipTemplates.h"
#include "src/characters/skills/SkillEquipUIArg.h"
#include "src/characters/skills/SkillEquipUIPresenter.h"
#include "src/characters/skills/SkillEquipUIView.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/ui/ThemeIcon.h"
#include "src/ui/UIRoot.h"
#include "tests/characters/SkillScreenFixture.h"

namespace Orvik::Testing {
namespace equip {

using Characters::SkillEquipUIView;

// Aoi learned Silent Steps (to its maximum) and Hideaway; Ren, also owned, learned Silent Steps:
// the candidates are Aoi's two and Ren's Silent Steps again. Aoi's stored slot is
// [Silent Steps, Hideaway, -, -].
class SkillEquipTest : public SkillScreenFixture {
protected:
    // A character of the other side, used for the case in which there are no candidates.
    static constexpr const char* Kagekiri = "77eb09db-5027-4ee6-9266-b4b108ae34fc";
    void SetUp() override {
        SkillScreenFixture::SetUp();
        Start();
        Grant({Aoi, Ren});
        // The number beside a skill is the level learned: 3 shows as "3/3" on the icon and 1 as
        // "1/3".
        SetStairs({{Aoi, {{SilentSteps, 3}, {Hideaway, 1}}}, {Ren, {{SilentSteps, 1}}}});
        // A slot has four places and an empty string marks a free one.
        SetSlot(Aoi, {SilentSteps, Hideaway, "", ""});
    }
    void TearDown() override {
        // The callback writes to members of this fixture, so the subscription is given up before
        // the base class tears down.
        subscription.reset();
        opener = nullptr;
        SkillScreenFixture::TearDown();
    }

    // Opens the screen for `characterId` as the detail screen does; its slot subject is watched.
    SkillEquipUIView* Open(const std::string& characterId = Aoi) {
        // Some tests open the screen several times, while the bindings are installed just once per
        // test and kept with this object.
        if (!opener) {
            auto* go = Platform::Core::GameObject::Create("SkillEquipOpener");
            Characters::SkillEquipTemplates::PlaceInstallerOn(*go)->InstallBindings(HeaderScope());
            opener = go;
        }
        // Results of an earlier opening are dropped, so the checks concern the current one.
        received.clear();
        completed = false;
        Platform::Reactive::AsyncSubject<SkillSlot> onSlotUpdated;
        // The middle argument is the error handler, left out here. An AsyncSubject passes on its
        // last value when it completes, so a decided slot and the completion arrive together.
        subscription = onSlotUpdated.Subscribe([this](const SkillSlot& slot) { received.push_back(Ids(slot)); }, nullptr,
                                               [this] { completed = true; });
        auto factory = HeaderScope().Resolve<Characters::SkillEquipInstaller::SkillEquipUIAsyncFactory>();
        auto creation = factory->Create(Characters::SkillEquipUIArg(CharacterId(characterId), onSlotUpdated));
        // A creation that does not finish gives nullptr, which the tests catch with ASSERT_NE
        // before they touch the view.
        if (!RunUntilDone(creation)) return nullptr;
        root = creation.GetResult();
        if (!root) return nullptr;
        App::DoModal(root.get(), true);
        Settle(60);
        return View();
    }
    SkillEquipUIView* View() const {
        if (!root) return nullptr;
        // The argument includes inactive objects, so the view is found even while its object is
        // switched off.
        return root->gameObject()->GetComponentInChildren<SkillEquipUIView>(true);
    }
    // Closing counts from the moment destruction is requested, without waiting for the object to
    // be gone.
    bool Shown() const { return root && !root->gameObject()->IsDestroyRequested(); }
    static std::vector<std::string> Ids(const SkillSlot& slot) {
        std::vector<std::string> ids;
        // Free places become empty strings instead of being skipped, so the position of each skill
        // stays visible in a comparison.
        for (const auto& entry : slot.Skills()) ids.push_back(entry ? entry->Id() : "");
        return ids;
    }
    // The candidates' skill ids in the order they stand.
    std::vector<std::string> Standing() const {
        // SkillIcons() keeps the order of the list whatever the screen shows, so the visible order
        // is read from the sibling indices and sorted by them.
        std::vector<std::pair<int, std::string>> order;
        for (const auto& icon : View()->SkillIcons())
            order.emplace_back(icon->transform()->GetSiblingIndex(), icon->Skill()->Id());
        std::sort(order.begin(), order.end());
        std::vector<std::string> ids;
        for (const auto& [index, id] : order) ids.push_back(id);
        return ids;
    }
    // Candidate k in list order.
    Characters::SkillIcon& Candidate(std::size_t k) const { return *View()->SkillIcons().at(k).get(); }
    void TapCandidate(std::size_t k) {
        Tap(Candidate(k).selectButton.get());
        Settle(5);
    }
    void Decide() {
        Tap(View()->decideButton.get());
        // A decision may send a call and then close the screen, so it gets more frames than a
        // plain tap.
        Settle(90);
    }
    std::vector<std::string> Working() const { return Ids(*View()->WorkingSlot()); }
    void Back() {
        auto back = App::Instance()->Back();
        // Back() is asynchronous; going on before it is done would check a screen that is still
        // reacting.
        EXPECT_TRUE(RunUntilDone(back));
    }

    // The letter a placeholder icon shows, or "" when it shows none.
    static std::string Initial(const Characters::SkillIcon& icon) {
        auto* image = icon.iconImage->Image();
        // The search includes inactive texts, so the name and the active flag are both tested to
        // leave out a hidden initial.
        for (auto* text : image->gameObject()->GetComponentsInChildren<Platform::UI::Text>(true))
            if (text->gameObject()->name() == UI::ThemeIcon::InitialName && text->gameObject()->activeSelf()) return text->text();
        return "";
    }

    Platform::Core::Ref<Platform::Core::GameObject> opener;
    // Turns false when the screen is destroyed, which Shown() and View() rely on.
    Platform::Core::Ref<UI::UIRoot> root;
    Platform::Reactive::DisposablePtr subscription;
    // One entry per slot delivered, so an empty list means that the caller was told nothing.
    std::vector<std::vector<std::string>> received;
    bool completed = false;
};

TEST_F(SkillEquipTest, TheEquippedCandidatesStandFirstAndEveryCopyShowsTheFrame) {
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->SkillIcons().size(), 3u);
    EXPECT_FALSE(view->notSpecialSkillText->gameObject()->activeSelf());
    // Listed [Silent Steps (Aoi), Hideaway, Silent Steps (Ren)]: each equipped one moved to the front.
    EXPECT_EQ(Standing(), (std::vector<std::string>{SilentSteps, Hideaway, SilentSteps}));
    // Ids cannot tell the two copies of Silent Steps apart, so the indices are compared. Moving
    // each equipped icon to the front in list order gives 0 1 2, then 1 0 2, then 2 1 0: Ren's
    // copy ends up first, Hideaway second and Aoi's copy last.
    EXPECT_EQ(Candidate(2).transform()->GetSiblingIndex() < Candidate(1).transform()->GetSiblingIndex(), true);
    EXPECT_EQ(Candidate(0).skillLevel->text(), "3/3");
    EXPECT_EQ(Candidate(2).skillLevel->text(), "1/3");
    // The frame goes by skill and not by candidate, so Ren's copy carries it although the slot
    // holds Silent Steps once.
    for (std::size_t k = 0; k < 3; ++k) EXPECT_TRUE(Candidate(k).selectFrame->activeSelf()) << k;
    // The shipped icons are placeholders: each reads by its skill's initial.
    const char* initials[] = {"忍", "隠", "忍"};
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(Initial(Candidate(k)), initials[k]) << k;
    EXPECT_TRUE(view->slotElements[0].SkillDetail->gameObject()->activeSelf());
    EXPECT_EQ(view->slotElements[0].SkillDetail->title->text(), "忍び足");
    EXPECT_TRUE(view->slotElements[2].EmptySkillDetailRoot->activeSelf());
    // The large detail pane stays empty until a candidate is tapped.
    EXPECT_TRUE(view->emptySkillDetailRoot->activeSelf());

    // Taking Silent Steps out leaves a gap and clears the frame of both copies.
    TapCandidate(0);
    // Hideaway keeps the second place; taking a skill out does not move the others up.
    EXPECT_EQ(Working(), (std::vector<std::string>{"", Hideaway, "", ""}));
    EXPECT_FALSE(Candidate(0).selectFrame->activeSelf());
    EXPECT_FALSE(Candidate(2).selectFrame->activeSelf());
    EXPECT_TRUE(Candidate(1).selectFrame->activeSelf());
    EXPECT_TRUE(view->slotElements[0].EmptySkillDetailRoot->activeSelf());
    EXPECT_FALSE(view->emptySkillDetailRoot->activeSelf());
    // The pane shows the skill last tapped, even when that tap took it out of the slot.
    EXPECT_EQ(view->skillDetail->title->text(), "忍び足");
    // The other copy fills the lowest gap: the slot is as it was, so decide closes without a call.
    TapCandidate(2);
    EXPECT_EQ(Working(), (std::vector<std::string>{SilentSteps, Hideaway, "", ""}));
    // A change is judged by comparing the contents with the slot at opening, not by whether
    // something was tapped.
    EXPECT_FALSE(view->IsChangedSlot());
    // Tapping does not sort the icons again, so they do not jump about under the user's finger.
    EXPECT_EQ(Standing(), (std::vector<std::string>{SilentSteps, Hideaway, SilentSteps}));  // sorted once
    Decide();
    EXPECT_TRUE(Calls("EquipSkills").empty());
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(received.empty());
}

TEST_F(SkillEquipTest, DecideStoresTheSlotInItsOrderAndHandsItToTheCallerOnce) {
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    // A tap on a filled slot takes its skill out; put back the other way round.
    Tap(view->slotElements[0].SkillDetail->button.get());
    // The second slot still holds Hideaway after the first was emptied, so this tap finds a filled
    // slot.
    Tap(view->slotElements[1].SkillDetail->button.get());
    Settle(5);
    EXPECT_EQ(Working(), (std::vector<std::string>{"", "", "", ""}));
    // Each tap fills the lowest free place, so the order of the taps sets the order of the slot:
    // Hideaway first, then Silent Steps.
    TapCandidate(1);
    TapCandidate(0);
    EXPECT_EQ(Working(), (std::vector<std::string>{Hideaway, SilentSteps, "", ""}));
    std::vector<RemoteAPI::ApiCacheClearType> cleared;
    // Watched before deciding, because the cache is cleared while the decision is being handled.
    auto watch = Platform::Scenes::SceneContext::ApplicationContainer()->Resolve<RemoteAPI::ApiCacheController>()->OnCleared().Subscribe(
        [&](RemoteAPI::ApiCacheClearType type) { cleared.push_back(type); });
    Decide();
    const auto calls = Calls("EquipSkills");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["CharacterId"], Aoi);
    // Free places are sent as empty strings, so the call carries four entries and the positions
    // are kept.
    EXPECT_EQ(calls[0]["SkillIds"], nlohmann::ordered_json({Hideaway, SilentSteps, "", ""}));
    EXPECT_EQ(received, (std::vector<std::vector<std::string>>{{Hideaway, SilentSteps, "", ""}}));
    EXPECT_TRUE(completed);
    EXPECT_EQ(cleared, (std::vector<RemoteAPI::ApiCacheClearType>{RemoteAPI::ApiCacheClearType::SkillSlotUpdated}));
    EXPECT_FALSE(Shown());
    // The backend holds the same order, which shows that the call took effect and was not merely
    // sent.
    EXPECT_EQ(StoredSlot(Aoi), (std::vector<std::string>{Hideaway, SilentSteps, "", ""}));
    // The callback refers to the local list above, so the watch ends before the list goes.
    watch->Dispose();
}

TEST_F(SkillEquipTest, CancelAndBackStoreNothing) {
    struct Case {
        const char* name;
        bool change;
        bool back;            // the back key instead of cancel
        // Without a value the case also demands that no question appears.
        std::optional<bool> answer;  // the question's answer, when one is asked
        bool staysOpen;
    };
    const Case cases[] = {
        {"cancel without a change closes without asking", false, false, std::nullopt, false},
        {"cancel after a change, answered no, keeps editing", true, false, false, true},
        {"cancel after a change, answered yes, closes", true, false, true, false},
        {"the back key after a change closes at once", true, true, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The four cases share one fixture, so every round opens a new screen on the same stored
        // slot.
        auto* view = Open();
        ASSERT_NE(view, nullptr);
        // Candidate 1 is Hideaway, which is equipped, so this tap takes it out and leaves Silent
        // Steps alone in the slot.
        if (c.change) TapCandidate(1);
        if (c.back) {
            Back();
        } else {
            Tap(view->cancelButton.get());
        }
        // Gives the question time to appear before the test looks for it, or looks for its
        // absence.
        Settle(10);
        if (c.answer) {
            ASSERT_NE(Question(), nullptr);
            EXPECT_EQ(Question()->titleText->text(), "確認");
            EXPECT_EQ(Question()->messageText->text(), "特殊能力は変更前に戻ります。よろしいですか？");
            Answer(*c.answer);
        } else {
            EXPECT_EQ(Question(), nullptr);
        }
        Settle(60);
        EXPECT_EQ(Shown(), c.staysOpen);
        // After the answer no, the edit itself must still be there, not just the screen.
        if (c.staysOpen) EXPECT_EQ(Working(), (std::vector<std::string>{SilentSteps, "", "", ""}));
        EXPECT_TRUE(Calls("EquipSkills").empty());
        EXPECT_TRUE(received.empty());
        // In the case that stays open the screen is closed by the back key, so that the next round
        // does not open a second one over it.
        if (Shown()) {
            Back();
            Settle(60);
        }
    }
    // Checked once after all the cases, so an unwanted store in one of them would show here.
    EXPECT_EQ(StoredSlot(Aoi), (std::vector<std::string>{SilentSteps, Hideaway, "", ""}));
}

TEST_F(SkillEquipTest, ARefusedStoreKeepsTheScreenOpenAndTellsTheCallerNothing) {
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    // Meanwhile Aoi's second step is gone on the backend: Hideaway may no longer be equipped.
    SetStairs({{Aoi, {{SilentSteps, 3}}}, {Ren, {{SilentSteps, 1}}}});
    // The change is needed for the test: with an unchanged slot, Decide would close the screen
    // without a call and the backend could not refuse.
    TapCandidate(0);  // Silent Steps out: [-, Hideaway, -, -]
    Decide();
    ASSERT_EQ(Calls("EquipSkills").size(), 1u);
    EXPECT_TRUE(log->Contains(Platform::Core::LogType::Error, "Status:error"));
    EXPECT_TRUE(log->Contains(Platform::Core::LogType::Error, "SKILL_NOT_AVAILABLE"));
    EXPECT_TRUE(Shown());
    // The refused slot stays on screen as edited, with Silent Steps out, instead of falling back
    // to the stored one.
    EXPECT_EQ(Working(), (std::vector<std::string>{"", Hideaway, "", ""}));
    EXPECT_TRUE(received.empty());
    // The subject must not complete either, or the caller would take the edit as finished.
    EXPECT_FALSE(completed);
    EXPECT_EQ(Question(), nullptr);
}

TEST_F(SkillEquipTest, WithoutCandidatesTheScreenSaysSoAndAnUnknownCharacterClosesIt) {
    // The returned view is not used, since this screen closes itself after logging the error.
    Open("11111111-2222-4333-8444-555555555555");
    EXPECT_TRUE(log->Contains(Platform::Core::LogType::Error, "The skill equip screen has no character"));
    Settle(30);
    EXPECT_FALSE(Shown());

    // A killer: no other owned killer and nothing learned or held for that side.
    auto* view = Open(Kagekiri);
    ASSERT_NE(view, nullptr);
    // The notice that the first test expects to be hidden is shown here in place of icons.
    EXPECT_TRUE(view->notSpecialSkillText->gameObject()->activeSelf());
    EXPECT_TRUE(view->SkillIcons().empty());
    // Nothing was changed, so deciding closes the screen without a call, as it does for a slot put
    // back to its old contents.
    Decide();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Calls("EquipSkills").empty());
}

}  // namespace equip
}  // namespace Orvik::Testing
