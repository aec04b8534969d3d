/*
 * Sends slot messages to the matchmaking background and checks which objects end up under its five
 * positions. Place injects the presenter with the slots stream; a test then pushes a Param, runs
 * frames, and compares the names from Under with what it expects. The killer at slot 4 appears as
 * a mask effect, while a survivor there, or a character at another slot, appears as a body held by
 * that slot's loader. The last test needs no engine: it checks in a bare container whose stream
 * the installer leaves bound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/hud/VisualEffectComposite.h"
#include "src/characters/bodies/OutGameCharacterBodyLoader.h"
#include "src/data/CharacterId.h"
#include "src/data/CharacterSkinId.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/matchmaking/lineup/BattleMatchMakingBackgroundInstaller.h"
#include "src/matchmaking/lineup/BattleMatchMakingBackgroundPresenter.h"
#include "src/matchmaking/lineup/BattleMatchMakingLineupTemplates.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Param = BattleMatchMakingCharacterParam;
using Platform::Core::GameObject;
using Platform::Reactive::Observable;
using Platform::Reactive::ReplaySubject;

// These ids have to be listed in the shipped master data. One that is not would fall back to a
// default body, and the name checks would then fail or pass for the wrong character.
constexpr const char* AoiId = "42a9a3af-c89a-40f4-80d2-b0a2a432fb37";
constexpr const char* RenId = "db251068-9e02-4535-9811-04cf75d3f98b";
constexpr const char* OnibiId = "4a64530e-3995-4c36-b25c-6730071a7bfd";
constexpr const char* OnibiAshSkinId = "0f917073-29b9-4787-8d46-c27503a9d8cb";
// A well-formed id that the master data does not list.
constexpr const char* UnlistedId = "00000000-0000-4000-8000-0000000000ff";

const std::vector<std::string> kBodies = {"Assets/Orvik/Characters/Aoi/Body", "Assets/Orvik/Characters/Ren/Body",
                                          "Assets/Orvik/Characters/Onibi/Body", "Assets/Orvik/Characters/Onibi/Skins/Ash/Body"};

// Without a skin the pair carries the empty skin id but still names a character. It is not
// CharacterWithSkin::Empty(), which the tests send when a player leaves the slot.
CharacterWithSkin Pair(const char* character, const char* skin = nullptr) {
    return CharacterWithSkin(CharacterId(character), skin ? CharacterSkinId(skin) : CharacterSkinId::Empty);
}

// The shipped background over the shipped master data; every body is a bare body of its character.
class BattleMatchMakingBackgroundPresenterTest : public EngineFixture {
protected:
    // The base runs first because dataDir is used below. The presenter comes last, once the
    // settings and every template it may load are in place.
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = std::string(ORVIK_SOURCE_DIR) + "/assets";
        settings.cacheDirectory = dataDir + "/cache";
        Platform::Assets::Addressables::Configure(settings);
        BattleMatchMakingLineupTemplates::Register();
        for (const auto& address : kBodies) {
            // The factory keeps its own copy of the address, as it runs when a body is loaded and
            // not in this loop.
            Platform::Assets::TemplateRegistry::Register(address, [address] {
                // The template is named by its full address, so its clone carries the name that
                // Body() builds. All bodies have the same component, and the tests tell them apart
                // by name alone.
                auto body = GameObject::CreateTemplate(address);
                body->AddComponent<Battle::KillerCharacterBody>();
                return body;
            });
        }
        presenter = Place();
    }
    // The engine goes down before the templates are withdrawn. The default settings come back
    // last, so no later test reads this one's cache directory.
    void TearDown() override {
        EngineFixture::TearDown();
        for (const auto& address : kBodies) Platform::Assets::TemplateRegistry::Unregister(address);
        for (const char* address : {BattleMatchMakingLineupTemplates::BattleMatchMakingResultUIAddress,
                                    BattleMatchMakingLineupTemplates::BattleSelectDialogAddress,
                                    BattleMatchMakingLineupTemplates::KillerEffectAddress,
                                    BattleMatchMakingLineupTemplates::SurvivorEffectAddress})
            Platform::Assets::TemplateRegistry::Unregister(address);
        Platform::Assets::Addressables::Configure({});
    }

    // The presenter injected with `slots` and started.
    BattleMatchMakingBackgroundPresenter* Place() {
        auto* go = GameObject::Create("Background");
        // Kept inactive while the positions, effects and streams are set, so the component does
        // not start half wired. Activating it and running one frame starts it.
        go->SetActive(false);
        auto* background = go->AddComponent<BattleMatchMakingBackgroundPresenter>();
        // The order of this array is the slot order: index 0 is the main character and index 4 is
        // player 4, the slot where a killer becomes an effect.
        Platform::Core::Ref<Platform::Core::Transform>* positions[] = {
            &background->mainCharacterPosition, &background->player1CharacterPosition, &background->player2CharacterPosition,
            &background->player3CharacterPosition, &background->player4CharacterPosition};
        for (int i = 0; i < 5; ++i) *positions[i] = GameObject::Create("Position" + std::to_string(i), go->transform())->transform();
        background->killerEffect = Platform::Assets::AssetReference(BattleMatchMakingLineupTemplates::KillerEffectAddress);
        background->survivorEffect = Platform::Assets::AssetReference(BattleMatchMakingLineupTemplates::SurvivorEffectAddress);
        background->Inject(std::make_shared<MasterData::CharacterMasterDataRepository>(),
                           std::make_shared<MasterData::CharacterSkinMasterDataRepository>(), slots.AsObservable());
        go->SetActive(true);
        RunFrames(1);
        return background;
    }

    // The live objects under a slot's position, by name.
    std::vector<std::string> Under(int slot) const {
        std::vector<std::string> names;
        auto* position = presenter->GetPosition(slot);
        for (int i = 0; i < position->childCount(); ++i) {
            auto* child = position->GetChild(i)->gameObject();
            if (!child->IsDestroyRequested()) names.push_back(child->name());
        }
        return names;
    }
    // Body("Aoi") gives "Assets/Orvik/Characters/Aoi/Body(Clone)", the name of a character's own
    // body and not of a skin's.
    static std::string Body(const std::string& character) { return "Assets/Orvik/Characters/" + character + "/Body(Clone)"; }
    static constexpr const char* Appearance = "AppearanceEffect(Clone)";
    static constexpr const char* KillerMask = "KillerMaskEffect(Clone)";

    // True at the first moment the names match, which does not show that they stay so. With an
    // empty list it passes at once on an empty slot, so tests that must catch a late load run a
    // fixed number of frames instead.
    bool Settled(int slot, const std::vector<std::string>& expected) {
        return RunUntil([&] { return Under(slot) == expected; }, 300);
    }

    // Holds one message for a late subscriber. Each test has its own fixture, so no message passes
    // from one test to the next.
    ReplaySubject<Param> slots{1};
    BattleMatchMakingBackgroundPresenter* presenter = nullptr;
};

TEST_F(BattleMatchMakingBackgroundPresenterTest, ABodyAppearsBehindAnAppearanceEffectThatGoesOnceTheBodyShows) {
    // The local killer at slot 0 goes the way of any survivor.
    slots.OnNext(Param(0, true, Pair(OnibiId)));
    // The end state cannot tell in which order things appeared, so both flags are gathered at each
    // check along the way.
    bool effectSeen = false, bodyBeforeEffect = false;
    ASSERT_TRUE(RunUntil([&] {
        const auto names = Under(0);
        const bool effect = std::find(names.begin(), names.end(), Appearance) != names.end();
        const bool body = std::find(names.begin(), names.end(), Body("Onibi")) != names.end();
        // Tested before effectSeen is updated, so the effect must have been there at an earlier
        // check. A body and an effect first seen together count as the body coming too early.
        if (body && !effectSeen) bodyBeforeEffect = true;
        effectSeen = effectSeen || effect;
        return body && !effect;
    }, 300));
    EXPECT_TRUE(effectSeen);
    EXPECT_FALSE(bodyBeforeEffect) << "the effect covers the load";
    EXPECT_EQ(Under(0), std::vector<std::string>{Body("Onibi")});
    EXPECT_EQ(presenter->KillerMaskEffect(), nullptr);
}

TEST_F(BattleMatchMakingBackgroundPresenterTest, TheAppearanceEffectIsAPlayedCompositeAtThePosition) {
    slots.OnNext(Param(2, false, Pair(AoiId)));
    Battle::VisualEffectComposite* composite = nullptr;
    // The effect lives only while the body loads, so it is caught at the first check that finds
    // it.
    ASSERT_TRUE(RunUntil([&] {
        auto* position = presenter->GetPosition(2);
        for (int i = 0; i < position->childCount(); ++i)
            if (auto* c = position->GetChild(i)->gameObject()->GetComponent<Battle::VisualEffectComposite>()) composite = c;
        return composite != nullptr;
    }, 300));
    // Read with no frame in between, while the composite still exists. Its root is the slot's
    // position itself, so the effect plays where the body will stand.
    EXPECT_EQ(composite->RootNode(), presenter->GetPosition(2));
    ASSERT_TRUE(Settled(2, {Body("Aoi")}));
}

TEST_F(BattleMatchMakingBackgroundPresenterTest, SlotFourShowsTheKillerAsAnEffectReplacedOnChangeAndRemovedWithTheKiller) {
    slots.OnNext(Param(4, true, Pair(OnibiId)));
    ASSERT_TRUE(Settled(4, {KillerMask}));
    // Kept only to be compared with the later effect, never to be read through, as the object
    // behind it goes away.
    auto* first = presenter->KillerMaskEffect();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(presenter->GetLoader(4)->Bodies().empty());

    // The killer picks another skin in the room.
    slots.OnNext(Param(4, true, Pair(OnibiId, OnibiAshSkinId)));
    // During the change there may be no effect for a moment, so the wait asks for one that exists
    // and is not the first.
    ASSERT_TRUE(RunUntil([&] { return presenter->KillerMaskEffect() && presenter->KillerMaskEffect() != first; }, 300));
    RunFrames(2);
    EXPECT_EQ(Under(4), std::vector<std::string>{KillerMask}) << "never two killer effects";

    // The killer leaves.
    slots.OnNext(Param(4, false, CharacterWithSkin::Empty()));
    ASSERT_TRUE(Settled(4, {}));
    EXPECT_EQ(presenter->KillerMaskEffect(), nullptr);
    // Time for a load that was still running to put something back.
    RunFrames(5);
    EXPECT_TRUE(Under(4).empty());
}

TEST_F(BattleMatchMakingBackgroundPresenterTest, MessagesAtSlotFourInQuickSuccessionLeaveWhatTheLastAsksFor) {
    struct Case {
        const char* name;
        std::vector<Param> sent;
        std::vector<std::string> shown;
    };
    // Each row gives the messages in the order sent and the names that must remain under slot 4 at
    // the end.
    const Case cases[] = {
        {"two killer changes", {Param(4, true, Pair(OnibiId)), Param(4, true, Pair(OnibiId, OnibiAshSkinId))}, {KillerMask}},
        {"the killer, then a survivor", {Param(4, true, Pair(OnibiId)), Param(4, false, Pair(RenId))}, {Body("Ren")}},
        {"the killer, then gone", {Param(4, true, Pair(OnibiId)), Param(4, false, CharacterWithSkin::Empty())}, {}},
    };
    for (const auto& c : cases) {
        // No frame runs between the messages, so the second arrives before the first one's load
        // can have finished.
        for (const auto& param : c.sent) slots.OnNext(param);
        // A fixed wait, because the row that expects nothing would match at once, before a late
        // first load could show itself.
        RunFrames(60);
        EXPECT_EQ(Under(4), c.shown) << c.name;
        // The presenter's own pointer has to agree with the scene: set in the first row, null in
        // the other two.
        EXPECT_EQ(presenter->KillerMaskEffect() != nullptr, c.shown == std::vector<std::string>{KillerMask}) << c.name;
        // The rows share one presenter, so the slot is emptied before the next row starts.
        slots.OnNext(Param(4, false, CharacterWithSkin::Empty()));
        RunFrames(60);
    }
}

// Here the effect is fully shown before the survivor comes, so an object already standing must be
// removed, not a load stopped.
TEST_F(BattleMatchMakingBackgroundPresenterTest, ASurvivorAtSlotFourTakesThePlaceOfTheKillerEffect) {
    slots.OnNext(Param(4, true, Pair(OnibiId)));
    ASSERT_TRUE(Settled(4, {KillerMask}));
    slots.OnNext(Param(4, false, Pair(RenId)));
    ASSERT_TRUE(Settled(4, {Body("Ren")}));
    EXPECT_EQ(presenter->KillerMaskEffect(), nullptr);
}

TEST_F(BattleMatchMakingBackgroundPresenterTest, ARemovalWhileTheBodyStillLoadsLeavesTheSlotEmpty) {
    struct Case {
        int slot;
        Param removal;
    };
    // A player who leaves at once; at slot 4 a survivor replaced by the killer at once.
    const Case cases[] = {{1, Param(1, false, CharacterWithSkin::Empty())}, {4, Param(4, true, Pair(OnibiId))}};
    for (const auto& c : cases) {
        slots.OnNext(Param(c.slot, false, Pair(RenId)));
        slots.OnNext(c.removal);
        RunFrames(60);
        EXPECT_TRUE(presenter->GetLoader(c.slot)->Bodies().empty()) << c.slot;
        // At slot 4 the killer's effect rightly remains, so the check is that Ren's body is absent
        // and not that the slot is bare.
        for (const auto& name : Under(c.slot)) EXPECT_NE(name, Body("Ren")) << c.slot;
    }
}

TEST_F(BattleMatchMakingBackgroundPresenterTest, TheSameMessageTwiceInARowLoadsOnce) {
    slots.OnNext(Param(1, false, Pair(AoiId)));
    ASSERT_TRUE(Settled(1, {Body("Aoi")}));
    // A second load would leave another object here or a second entry, so the pointer and the
    // count are both compared after the repeat.
    auto* shown = presenter->GetLoader(1)->Bodies().at(0);
    slots.OnNext(Param(1, false, Pair(AoiId)));
    RunFrames(30);
    ASSERT_EQ(presenter->GetLoader(1)->Bodies().size(), 1u);
    EXPECT_EQ(presenter->GetLoader(1)->Bodies()[0], shown) << "the body was not loaded again";
    EXPECT_EQ(Under(1), std::vector<std::string>{Body("Aoi")});

    // Equal only to an earlier one, not the last: it loads.
    slots.OnNext(Param(1, false, Pair(RenId)));
    ASSERT_TRUE(Settled(1, {Body("Ren")}));
    slots.OnNext(Param(1, false, Pair(AoiId)));
    ASSERT_TRUE(Settled(1, {Body("Aoi")}));
}

TEST_F(BattleMatchMakingBackgroundPresenterTest, ACharacterWithoutAMasterRecordShowsTheSidesDefault) {
    struct Case {
        int slot;
        bool isKiller;
        CharacterWithSkin sent;
        const char* shown;
    };
    // Each row uses a slot of its own, so a body from one row cannot satisfy another. For an
    // unlisted character the killer flag picks the default: Onibi when set, Aoi when not.
    const Case cases[] = {
        {0, true, Pair(UnlistedId), "Onibi"},
        {1, false, Pair(UnlistedId), "Aoi"},
        // A listed character with a skin the master data does not know shows the character's own body.
        {2, false, Pair(RenId, UnlistedId), "Ren"},
    };
    for (const auto& c : cases) {
        // Called directly and not through the stream, so an error in the load comes back to the
        // test. An empty result means the load succeeded.
        auto failure = Failure(presenter->LoadCharacter(Param(c.slot, c.isKiller, c.sent)), 300);
        EXPECT_FALSE(failure) << c.slot;
        EXPECT_TRUE(Settled(c.slot, {Body(c.shown)})) << c.slot;
    }
}

TEST_F(BattleMatchMakingBackgroundPresenterTest, AnIndexOutsideTheSlotsFailsThatLoadOnly) {
    // The nearest indices on either side of the valid range 0 to 4.
    for (int index : {-1, 5}) {
        EXPECT_THROW(presenter->GetPosition(index), std::out_of_range) << index;
        EXPECT_THROW(presenter->GetLoader(index), std::out_of_range) << index;
        // The error has to arrive through the returned load. A throw from the call itself would
        // escape the test body.
        auto failure = Failure(presenter->LoadCharacter(Param(index, false, Pair(AoiId))), 1);
        EXPECT_THROW(std::rethrow_exception(failure), std::out_of_range) << index;
    }
    // Index 7 fails inside the subscription. Slot 3 can fill only if that failure did not end it.
    slots.OnNext(Param(7, false, Pair(AoiId)));
    slots.OnNext(Param(3, false, Pair(AoiId)));
    EXPECT_TRUE(Settled(3, {Body("Aoi")})) << "the stream goes on";
}

TEST_F(BattleMatchMakingBackgroundPresenterTest, DestroyingTheBackgroundReleasesItsBodiesAndEffects) {
    slots.OnNext(Param(0, false, Pair(AoiId)));
    slots.OnNext(Param(4, true, Pair(OnibiId)));
    // Both must be on show first, or there would be nothing to release.
    ASSERT_TRUE(Settled(0, {Body("Aoi")}));
    ASSERT_TRUE(Settled(4, {KillerMask}));
    // A Ref turns false once its object is destroyed. Both are taken now because the presenter
    // cannot be asked after Destroy.
    Platform::Core::Ref<GameObject> body(presenter->GetLoader(0)->Bodies().at(0));
    Platform::Core::Ref<GameObject> mask(presenter->KillerMaskEffect());
    Platform::Core::Object::Destroy(presenter->gameObject());
    RunFrames(2);
    EXPECT_FALSE(body);
    EXPECT_FALSE(mask);
}

// The installer binds its own stream only where no screen bound one under the id.
TEST(BattleMatchMakingBackgroundInstallerTest, BindsItsOwnStreamOnlyWhereNoScreenDid) {
    using Stream = Observable<Param>;
    const char* id = BattleMatchMakingBackgroundInstaller::OnCharacterSelectSubjectId;
    // The text itself is fixed, since a screen's binding and this one meet only under the same id.
    EXPECT_STREQ(id, "BattleMatchMakingUIInstaller_OnCharacterSelectSubjectId");
    BattleMatchMakingBackgroundInstaller installer;

    {
        // A screen's installer ran first.
        Platform::DI::DiContainer container;
        ReplaySubject<Param> screen;
        // Bound before InstallBindings, which is what makes the installer leave its own stream
        // out.
        container.Bind<Stream>().WithId(id).FromInstance(std::make_shared<Stream>(screen.AsObservable())).AsCached();
        installer.InstallBindings(container);
        std::vector<Param> seen;
        auto subscription = container.Resolve<Stream>(id)->Subscribe([&](const Param& p) { seen.push_back(p); });
        screen.OnNext(Param(1, false, Pair(AoiId)));
        // The installer's own subject still takes messages, but nothing in this container listens
        // to it, so only the message for slot 1 arrives.
        installer.OnCharacterSelect().OnNext(Param(2, false, Pair(RenId)));
        EXPECT_EQ(seen, std::vector<Param>{Param(1, false, Pair(AoiId))});
        // The callback writes into the local list, so the subscription ends before the list does.
        subscription->Dispose();
    }
    {
        // Alone: its own stream, which keeps only the latest message for a late subscriber.
        Platform::DI::DiContainer container;
        installer.InstallBindings(container);
        // Both messages go out before anyone subscribes, so what is seen can only be a replay: 2
        // and then 3 are sent, and 3 alone is received.
        installer.OnCharacterSelect().OnNext(Param(2, false, Pair(RenId)));
        installer.OnCharacterSelect().OnNext(Param(3, false, Pair(AoiId)));
        std::vector<Param> seen;
        auto subscription = container.Resolve<Stream>(id)->Subscribe([&](const Param& p) { seen.push_back(p); });
        EXPECT_EQ(seen, std::vector<Param>{Param(3, false, Pair(AoiId))});
        subscription->Dispose();
    }
}

}  // namespace
}  // namespace Orvik::Testing
