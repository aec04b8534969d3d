/*
 * Drives the character list in its two uses: as a scene of its own reached from the footer, where
 * a tap loads the detail scene, and as a modal over the home scene, where a tap opens the detail
 * as another modal and a choice is published. OpenForChoosing sets up the second use by binding
 * the list, detail and skin installers in the header's scope and resolving the observable that
 * carries the choice. The lists fill over several frames, so the tests poll for the expected ids
 * before they touch an entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/scenes/SceneContext.h"
#include "platform/ui/Text.h"
#include "src/app/App.h"
#include "src/characters/CharacterDetailInstaller.h"
#include "src/characters/CharacterSelectListItem.h"
#include "src/characters/CharacterSelectUIInstaller.h"
#include "src/characters/detail/CharacterDetailScenes.h"
#include "src/characters/detail/CharacterDetailSceneToken.h"
#include "src/characters/select/CharacterTopScenes.h"
#include "src/characters/skins/CharacterSkinSelectUIPresenter.h"
#include "src/characters/CharacterSkinInstaller.h"
#include "src/characters/skins/CharacterSkinScenes.h"
#include "src/ui/UIRoot.h"
#include "tests/characters/detail/CharacterScreenFixture.h"

namespace Orvik::Testing {
namespace {

using Characters::CharacterDetailInstaller;
using Characters::CharacterSelectUIInstaller;
using Platform::Core::GameObject;

class CharacterSelectTest : public CharacterScreenFixture {
protected:
    // Reads the entries afresh on each call, because a rebuild can replace them.
    static std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (auto* entry : Entries()) ids.push_back(entry->CharacterId().ToString());
        return ids;
    }
    // Also false when there is no such entry or it has no frame image, so a false result alone
    // does not show that the entry is in the list.
    static bool Framed(const std::string& id) {
        auto* entry = Entry(id);
        return entry && entry->selectImage && entry->selectImage->activeSelf();
    }
    // Order and number both count. It returns as soon as the ids match, so a list that already
    // matches passes without waiting for a rebuild that is still running.
    bool ListIs(const std::vector<std::string>& ids) {
        return RunUntil([&] { return Ids() == ids; });
    }

    // The list as the profile opens it: from a scope of its own with the list chosen for the lobby.
    CharacterSelectUIPresenter* OpenForChoosing() {
        auto* go = GameObject::Create("ChoosingInstallers");
        auto* select = go->AddComponent<CharacterSelectUIInstaller>();
        // Addresses and parameters are set before InstallBindings, so the bindings are made from a
        // finished configuration. Selection mode is what makes a tap open the modal in place of
        // the detail scene.
        select->characterSelectUITemplateAssetReference =
            Platform::Assets::AssetReference(Characters::CharacterTopScenes::CharacterSelectUIAddress);
        select->parameter->TabEnabled = false;
        select->parameter->SelectionMode = true;
        auto* detail = go->AddComponent<CharacterDetailInstaller>();
        detail->characterDetailUITemplateAssetReference =
            Platform::Assets::AssetReference(Characters::CharacterDetailScenes::CharacterDetailUIAddress);
        auto* skins = go->AddComponent<Characters::CharacterSkinInstaller>();
        skins->characterSkinSelectUITemplateAssetReference =
            Platform::Assets::AssetReference(Characters::CharacterSkinScenes::CharacterSkinSelectUIAddress);
        // All three go into the same scope because the modals lead to one another: the list opens
        // the detail, and the detail's avatar button opens the skins.
        select->InstallBindings(HeaderScope());
        detail->InstallBindings(HeaderScope());
        skins->InstallBindings(HeaderScope());
        auto get = HeaderScope().Resolve<CharacterSelectUIInstaller::AsyncLazy>()->Get();
        if (!RunUntilDone(get) || !get.GetResult()) return nullptr;
        auto* root = get.GetResult();
        auto* presenter = root->gameObject()->GetComponentInChildren<CharacterSelectUIPresenter>(true);
        bool started = false;
        // The root exists before its presenter has started, so both are waited for. The
        // subscription is declared after the flag it writes to and is therefore destroyed first.
        auto watch = presenter->OnStarted().Subscribe([&](const Platform::Reactive::Unit&) { started = true; });
        if (!RunUntil([&] { return started; })) return nullptr;
        App::DoModal(root, true);
        App::Require().RaiseHeaderOrder(root);
        selection = HeaderScope().Resolve<Platform::Reactive::Observable<CharacterId>>(CharacterSelectUIInstaller::OnLobbyCharacterSelectId);
        return presenter;
    }

    // Set at the end of OpenForChoosing, so it is null until that has returned a presenter.
    std::shared_ptr<Platform::Reactive::Observable<CharacterId>> selection;
};

TEST_F(CharacterSelectTest, FromTheFooterTheSurvivorsThenTheKillersShowOwnershipTrialAndLevel) {
    Start();
    // Gives Aoi level 3 before the list is opened. The other characters have no status set here
    // and are expected to show level 1.
    SetStatus({{Aoi, 3, 0}});
    auto* presenter = OpenFromFooter();
    ASSERT_NE(presenter, nullptr);
    // Survivors first, in list order, whatever the tab's setting.
    ASSERT_TRUE(ListIs({Aoi, Ren}));

    TopView()->roleTab->toggles[1].Toggle->SetIsOn(true);
    ASSERT_TRUE(ListIs({Onibi, Kagekiri}));
    struct Case {
        const char* id;
        bool grey, freePlay;
        const char* level;
    };
    // Onibi owned, Kagekiri on trial in the shipped title data and not owned.
    for (const auto& c : {Case{Onibi, false, false, "1"}, Case{Kagekiri, false, true, "1"}}) {
        SCOPED_TRACE(c.id);
        // The entry is looked up only after the list has settled, since one taken before the tab
        // change would belong to the old list.
        auto* entry = Entry(c.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->grayOut->activeSelf(), c.grey);
        EXPECT_EQ(entry->freePlayMark->activeSelf(), c.freePlay);
        EXPECT_EQ(entry->Trial(), c.freePlay);
        EXPECT_EQ(entry->levelText->text(), c.level);
    }
    EXPECT_EQ(Entry(Kagekiri)->characterName->text(), "影斬");

    TopView()->roleTab->toggles[0].Toggle->SetIsOn(true);
    ASSERT_TRUE(ListIs({Aoi, Ren}));
    for (const auto& c : {Case{Aoi, false, false, "3"}, Case{Ren, true, false, "1"}}) {
        SCOPED_TRACE(c.id);
        auto* entry = Entry(c.id);
        EXPECT_EQ(entry->grayOut->activeSelf(), c.grey);
        EXPECT_EQ(entry->freePlayMark->activeSelf(), c.freePlay);
        EXPECT_EQ(entry->levelText->text(), c.level);
    }
    // The remembered survivor is the one framed.
    EXPECT_NE(Framed(Aoi), Framed(Ren));
}

TEST_F(CharacterSelectTest, OnlyTheNewerOfTwoQuickRebuildsFillsTheList) {
    Start();
    auto* presenter = OpenFromFooter();
    ASSERT_NE(presenter, nullptr);
    auto killers = presenter->ShowKillers();
    // Started without a frame in between, so the killers' rebuild is overtaken while it is still
    // under way. Its task must complete all the same.
    auto survivors = presenter->ShowSurvivors();
    ASSERT_TRUE(RunUntil([&] { return killers.IsCompleted() && survivors.IsCompleted(); }));
    // Gives late entries of the overtaken rebuild time to turn up; checked at once, the list could
    // look right too early.
    Settle(10);
    EXPECT_EQ(Ids(), (std::vector<std::string>{Aoi, Ren}));
}

TEST_F(CharacterSelectTest, BrowsingEveryEntryLoadsTheDetailSceneAndBackReturnsFromTheTop) {
    Start();
    ASSERT_NE(OpenFromFooter(), nullptr);
    ASSERT_TRUE(ListIs({Aoi, Ren}));
    // Not owned, yet browsing opens its detail.
    Tap(Entry(Ren)->selectButton.get());
    ASSERT_TRUE(RunUntil([&] { return MainSceneName() == "CharacterDetail"; }));
    // The cast gives null for any other kind of token, so this also checks that the scene was
    // opened with the detail's own token.
    auto token = std::dynamic_pointer_cast<Characters::CharacterDetailSceneToken>(MainToken());
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->SelectedCharacterId, Ren);
    EXPECT_TRUE(DetailShown());

    // Back from the detail scene, then from the top scene: each goes back a scene.
    auto back = app().Back();
    // Waits for the presenter as well as the scene's name, as the name alone does not show that
    // the list is there to go back from.
    ASSERT_TRUE(RunUntil([&] { return MainSceneName() == "CharacterTop" && TopPresenter(); }));
    Settle(60);
    auto again = app().Back();
    ASSERT_TRUE(RunUntil([&] { return MainSceneName() == "Home"; }));
}

TEST_F(CharacterSelectTest, ChoosingOpensOwnedCharactersOnlyAndPublishesAfterTheModalHasGone) {
    Start();
    auto* presenter = OpenForChoosing();
    ASSERT_NE(presenter, nullptr);
    // With the tab hidden there is no toggle to tap, so the test switches roles through the
    // presenter.
    ASSERT_FALSE(TopView()->roleTab->gameObject()->activeSelf());
    auto killers = presenter->ShowKillers();
    ASSERT_TRUE(RunUntilDone(killers));
    ASSERT_TRUE(ListIs({Onibi, Kagekiri}));

    // Kagekiri is only on trial: nothing opens, yet it is remembered and framed on the next rebuild.
    Tap(Entry(Kagekiri)->selectButton.get());
    // The time has to pass before the next check, because straight after the tap no detail would
    // be there even if one were on its way.
    Settle(60);
    EXPECT_EQ(DetailPresenter(), nullptr);
    ASSERT_TRUE(RunUntilDone(presenter->ShowKillers()));
    EXPECT_TRUE(Framed(Kagekiri));
    EXPECT_FALSE(Framed(Onibi));

    Tap(Entry(Onibi)->selectButton.get());
    ASSERT_TRUE(DetailShown());
    auto* detail = DetailPresenter();
    EXPECT_EQ(detail->Arg().CharacterId, Onibi);
    auto* view = DetailView();
    EXPECT_TRUE(view->characterSelect.Root->activeSelf());
    EXPECT_FALSE(view->characterRelease.ReleaseObject->activeSelf());

    // The handler notes the modal's state at the moment of publishing. Looking afterwards could
    // not tell whether the modal went before or after the choice was announced.
    std::vector<bool> modalGoneWhenPublished;
    std::vector<CharacterId> published;
    Platform::Core::Ref<CharacterDetailUIPresenter> watched(detail);
    auto watch = selection->Subscribe([&](const CharacterId& id) {
        published.push_back(id);
        // A modal counts as gone once its destruction has been requested, even if the object lasts
        // until the end of the frame.
        modalGoneWhenPublished.push_back(!watched || watched->gameObject()->IsDestroyRequested());
    });
    Tap(view->characterSelect.Button.get());
    ASSERT_TRUE(RunUntil([&] { return !published.empty(); }));
    // Comparing whole vectors also shows that one tap publishes exactly once.
    EXPECT_EQ(published, (std::vector<CharacterId>{CharacterId(std::string_view(Onibi))}));
    EXPECT_EQ(modalGoneWhenPublished, (std::vector<bool>{true}));
    // The list heard the choice and closes itself.
    EXPECT_TRUE(RunUntil([&] { return TopPresenter() == nullptr; }));
}

TEST_F(CharacterSelectTest, WhileChoosingTheAvatarOpensTheSkinModalAndTheDetailRefillsAfterIt) {
    Start();
    auto* presenter = OpenForChoosing();
    ASSERT_NE(presenter, nullptr);
    ASSERT_TRUE(RunUntilDone(presenter->ShowSurvivors()));
    Tap(Entry(Aoi)->selectButton.get());
    ASSERT_TRUE(DetailShown());
    auto* view = DetailView();
    Tap(view->characterAvatar.AvatarButton.get());
    Characters::CharacterSkinSelectUIPresenter* skins = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        // Live can still hand out a presenter whose destruction has been requested, so those are
        // passed over.
        for (auto* live : Live<Characters::CharacterSkinSelectUIPresenter>())
            if (!live->gameObject()->IsDestroyRequested()) skins = live;
        return skins != nullptr;
    }));
    Settle(30);
    // The detail stays alive under the skin modal with its background switched off, and the main
    // scene is still Home, so no scene was loaded on the way.
    EXPECT_FALSE(view->backgroundItems[0]->activeSelf());
    EXPECT_EQ(MainSceneName(), "Home");
    auto close = skins->HideAndDestroy();
    // The count includes the fill from opening: the first came before the avatar was tapped, the
    // second must come once the skin modal has closed.
    ASSERT_TRUE(DetailShown(2));
    EXPECT_TRUE(view->backgroundItems[0]->activeSelf());
    EXPECT_EQ(DetailPresenter()->Arg().CharacterId, Aoi);
}

TEST_F(CharacterSelectTest, BackOnTheDetailModalClosesOnlyTheModal) {
    Start();
    auto* presenter = OpenForChoosing();
    ASSERT_NE(presenter, nullptr);
    ASSERT_TRUE(RunUntilDone(presenter->ShowSurvivors()));
    Tap(Entry(Aoi)->selectButton.get());
    ASSERT_TRUE(DetailShown());
    // Two modals are open here, the list and the detail above it, and one Back may take only the
    // upper one.
    auto back = app().Back();
    ASSERT_TRUE(RunUntil([&] { return DetailPresenter() == nullptr; }));
    Settle(30);
    // The same presenter as before, so the list was left standing and not closed and opened again.
    EXPECT_EQ(TopPresenter(), presenter);
    EXPECT_EQ(MainSceneName(), "Home");
}

}  // namespace
}  // namespace Orvik::Testing
