/*
 * Checks the HUD's views against a battle played by a host and four clients in one engine. Actions
 * are given to the host's objects, travel to each peer, and are read back from the views that
 * follow the local client's copy of the steered survivor. This is why nearly every check waits on
 * a condition instead of reading at once, and why a sensor target has to be set on each peer with
 * that peer's own copy. The fixture registers a small tower template, starts the battle, builds
 * the HUD and hands the local character to the presenter before a test body runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/localization/LocalizedString.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/scenes/SceneContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourHealingTarget.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/CharacterHealingState.h"
#include "src/battle/character/CharacterUnlockingState.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/hud/BattleHud.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/CellrizedGauge.h"
#include "src/battle/hud/CellrizedGaugeElement.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/battle/hud/InGameProgressView.h"
#include "src/battle/hud/input/InGameInventoryView.h"
#include "src/battle/hud/overlays/GlitchNoise.h"
#include "src/battle/hud/overlays/InGameOverlayView.h"
#include "src/battle/hud/overlays/InGameScreenNoiseEffectView.h"
#include "src/battle/hud/survivors/InGameOptionView.h"
#include "src/ui/TweenAnimator.h"
#include "src/battle/hud/FeedMessageRepository.h"
#include "src/battle/hud/FeedMessageOrganizer.h"
#include "src/battle/hud/presenter/InGameHudBuilder.h"
#include "src/battle/hud/presenter/InGameHudTemplates.h"
#include "src/battle/hud/survivors/InGameAppealSubGauge.h"
#include "src/battle/hud/survivors/InGameProgressBar.h"
#include "src/battle/hud/survivors/InGameSurvivorsView.h"
#include "src/battle/hud/survivors/InGameSurvivorsViewItem.h"
#include "src/battle/hud/survivors/InGameTaskProgression.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/battle/world/NetworkLockDevice.h"
#include "src/network/BattleSession.h"
#include "src/network/IBattleHud.h"
#include "src/network/NetworkPlayer.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/repositories/OptionSettingRepository.h"
#include "src/sound/InGameBGMPlayer.h"
#include "src/ui/AsyncSprite.h"
#include "tests/battle/hudpresenter/HudShippedSprites.h"
#include "tests/match/BattleScriptFixture.h"
#include "tests/battle/hudpresenter/HudSceneServices.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::NetworkCharacter;
using Platform::Core::GameObject;
using Platform::Math::Vector3;
using Platform::Realtime::NetworkObject;

// One string serves as the registry key, as the template address on the network object and as the
// key Tower() looks up, so the three cannot drift apart.
constexpr const char* HudViewsTowerAddress = "Tests/HudViews/Tower";

// A started battle with the battle scene's HUD, built by code, on the match fixtures (host and four
// clients in one engine). The last client's survivor is the one character this process steers for
// real (`local`, its client's copy): the HUD's panels follow it.
class HudViewsBattleTest : public BattleScriptFixture {
protected:
    void BeforeBoot() override {
        BattleScriptFixture::BeforeBoot();
        for (const auto& address : Battle::InGameHudTemplates::Addresses()) AddCatalogAsset(address, "GameObject");
        for (const auto& [address, file] : HudShippedSprites()) AddCatalogAsset(address, "Sprite", file);
    }
    void SetUp() override {
        // A fixed seed, set before the battle starts, makes the random draws that follow repeat
        // from run to run.
        Platform::Math::Random::InitState(68);
        // A small tower with one terminal and a seat on either side.
        Platform::Assets::TemplateRegistry::Register(HudViewsTowerAddress, [] {
            auto root = GameObject::CreateTemplate("HudViewsTower");
            root->AddComponent<NetworkObject>()->SetTemplateAddress(HudViewsTowerAddress);
            auto* device = root->AddComponent<Battle::LockDeviceBehaviour>();
            // With a maximum of 1 the progress and the filled share of the bar are the same
            // number.
            device->maxProgress = 1.0f;
            root->AddComponent<Battle::NetworkLockDevice>()->lockDevice = device;
            auto* terminalObject = GameObject::Create("Terminal", root->transform());
            auto* terminal = terminalObject->AddComponent<Battle::LockDeviceTerminal>();
            terminal->lockDeviceBehaviour = device;
            auto* area = terminalObject->AddComponent<Platform::Physics::BoxCollider>();
            // The box reaches 2 units from its centre in each direction. A survivor 1 unit away
            // stands inside it, and one 5 units away stands outside.
            area->SetSize(Vector3(4, 4, 4));
            area->SetIsTrigger(true);
            terminal->interactableArea = area;
            for (int i = 0; i < 2; ++i) {
                auto* seat = GameObject::Create("Seat" + std::to_string(i), terminalObject->transform());
                // The first seat lies at z = -1 and the second at z = +1. For a tower placed one
                // unit in front of a survivor, the first seat falls exactly on the survivor's own
                // position.
                seat->transform()->SetPosition(Vector3(0, 0, i == 0 ? -1.0f : 1.0f));
                terminal->seats.push_back(seat->transform());
            }
            return root;
        });
        BattleScriptFixture::SetUp();
        // The fifth main character on the host, whose steering peer is looked up below. The HUD is
        // about that peer's copy and not about this object.
        steered = gameServer->MainCharacters()[4];
        BuildHud();
        const auto* peer = SteeringPeerOf(steered);
        ASSERT_NE(peer, nullptr);
        localPeer = peer;
        auto* copy = CopyOn<NetworkCharacter>(*peer, steered);
        ASSERT_NE(copy, nullptr);
        local = copy->CharacterBehaviour();
        // Without control the copy would not act as the local player, and the panels would have
        // nothing to follow, so the set-up stops here.
        ASSERT_TRUE(local->ControlEnabled());
        presenter->OnLocalControlCharacterChanged(local);
        RunFrames(5);
    }
    // The battle goes first, so that towers spawned from the template are gone before its address
    // is taken away.
    void TearDown() override {
        BattleScriptFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(HudViewsTowerAddress);
    }
    void BeforeGameStart() override {
        BattleScriptFixture::BeforeGameStart();
        if (!Network::BattleSession::Instance()) GameObject::Create("HudViewsSession")->AddComponent<Network::BattleSession>();
        GameObject::Create("HudViewsMusic")->AddComponent<Sound::InGameBGMPlayer>();
        // A default camera is set here as well; the other services are left as the helper makes
        // them.
        MakeHudSceneServices()->defaultCamera = Platform::Assets::AssetReference(Battle::BattleHud::DefaultCamera);
    }
    void BuildHud() {
        presenter = BuildInjectedHud(*GameObject::Create("HudViewsRoot"), "HudViewsCanvas");
        ASSERT_NE(presenter, nullptr);
    }

    // An item of the view's own template following one peer's copy of the character, as the view
    // of that peer would hold it.
    Battle::InGameSurvivorsViewItem* ItemFollowing(Battle::CharacterBehaviour* copy) {
        auto* view = presenter->survivorsView.get();
        auto* item = Platform::Core::Instantiate(view->itemTemplate.get(), view->contentRoot.get());
        item->gameObject()->SetActive(true);
        item->SetIcons(copy->IconSpriteReference, copy->RollIconSpriteReference);
        item->SetHp(copy->GhostHp(), copy->MaxHp());
        item->AttachCharacter(copy);
        return item;
    }
    // A strict check: the icon of the given type must be on and all the others off. When no icon
    // belongs to the type, as expected for Default, they must all be off. Entries without a root
    // object are passed over.
    static bool IconShows(const Battle::InGameSurvivorsViewItem* item, CharacterStateType type) {
        for (const auto& icon : item->stateIcons)
            if (icon.IconRoot() && icon.IconRoot()->activeSelf() != (icon.CharacterStateType() == type)) return false;
        return true;
    }
    // Asks about one icon only and ignores the others. The first entry of that type decides, and
    // without such an entry the answer is false.
    static bool IconShown(const Battle::InGameSurvivorsViewItem* item, CharacterStateType type) {
        for (const auto& icon : item->stateIcons)
            if (icon.CharacterStateType() == type) return icon.IconRoot() && icon.IconRoot()->activeSelf();
        return false;
    }
    // Brings the host's copy down, as a killer's hit past its HP does.
    bool Down(NetworkCharacter* character) {
        auto* hostSide = character->CharacterBehaviour();
        hostSide->TakeActualDamage(hostSide->ActualHp());
        return RunUntil([&] { return AllCopies(character, [](Battle::CharacterBehaviour* c) { return c->IsDying(); }); }, 300);
    }
    template <class Pred>
    bool AllCopies(const NetworkCharacter* character, Pred pred) const {
        return std::all_of(peers.begin(), peers.end(), [&](const MatchPeer& peer) {
            auto* copy = CopyOn<NetworkCharacter>(peer, character);
            return copy && pred(copy->CharacterBehaviour());
        });
    }
    // The stage has no eyes for the sensors: each peer's copy of `healer` faces its copy of `healed`.
    void Facing(const NetworkCharacter* healer, const NetworkCharacter* healed) {
        for (const auto& peer : peers) {
            auto* healerCopy = CopyOn<NetworkCharacter>(peer, healer);
            auto* healedCopy = CopyOn<NetworkCharacter>(peer, healed);
            if (healerCopy && healedCopy)
                healerCopy->CharacterBehaviour()->Sensor()->SetContextualActionTarget(healedCopy->CharacterBehaviour());
        }
    }
    // The tower's host object, once on every peer, `at`.
    NetworkObject* Tower(Vector3 at) {
        auto original = Platform::Assets::TemplateRegistry::Find(HudViewsTowerAddress)();
        auto* object = HostRunner()->Spawn(original->GetComponent<NetworkObject>(), at, Platform::Math::Quaternion::identity());
        if (!object) return nullptr;
        const auto id = object->Id();
        const bool everywhere = RunUntil(
            [&] {
                return std::all_of(peers.begin(), peers.end(),
                                   [&](const MatchPeer& peer) { return peer.network->Runner()->FindObject(id); });
            },
            600);
        return everywhere ? object : nullptr;
    }
    template <class T>
    T* OnLocalPeer(const NetworkObject* object) const {
        auto* copy = localPeer->network->Runner()->FindObject(object->Id());
        return copy ? copy->GetComponentInChildren<T>(true) : nullptr;
    }
    // Null unless exactly one panel is alive, so a second one left in the scene fails the caller's
    // assertion instead of being picked by chance.
    Battle::InGameTaskProgression* TaskPanel() const {
        auto found = Live<Battle::InGameTaskProgression>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    Battle::InGameProgressBar* ProgressBar() const {
        auto found = Live<Battle::InGameProgressBar>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    // Drops the expected notices about the local character; any line that remains makes a test
    // fail.
    std::vector<std::string> Problems() const {
        std::vector<std::string> left;
        for (const auto& line : BattleProblems())
            if (!line.starts_with("Local Control Character Changed ")) left.push_back(line);
        return left;
    }

    Battle::InGamePresenter* presenter = nullptr;
    // The host's object of the steered survivor. Orders such as ContextualAction() go to this one,
    // while the panels read from the client's copy in `local`.
    NetworkCharacter* steered = nullptr;
    const MatchPeer* localPeer = nullptr;
    Battle::CharacterBehaviour* local = nullptr;
};

// Every peer's copy of one survivor, each on an item of the shipped view: the icons load, and the
// gauge and state icon follow a hit, the fall, the revive by an ally and the death.
TEST_F(HudViewsBattleTest, TheSurvivorsItemsFollowHpAndStateOnEveryPeer) {
    // The steered survivor revives it, as the one whose client holds its target through a heal.
    auto* followed = survivor;
    auto* hostSide = followed->CharacterBehaviour();
    const int max = hostSide->MaxHp();
    // The first step takes one point and expects the survivor to stay standing, which needs at
    // least two.
    ASSERT_GE(max, 2);
    std::vector<Battle::InGameSurvivorsViewItem*> items;
    for (const auto& peer : peers) {
        auto* copy = CopyOn<NetworkCharacter>(peer, followed);
        ASSERT_NE(copy, nullptr);
        items.push_back(ItemFollowing(copy->CharacterBehaviour()));
    }
    // Holds only when the condition is met on each peer's item, so a single client that lags
    // behind keeps the wait going.
    auto all = [&](auto pred) { return std::all_of(items.begin(), items.end(), pred); };
    ASSERT_TRUE(RunUntil([&] { return all([](auto* item) { return item->icon->Image()->loadedSprite() && item->rollIcon->Image()->loadedSprite(); }); }, 120))
        << "the character's icons come from the shipped sprites";
    // The number of cells is fixed by the builder and does not depend on the character's HP.
    EXPECT_TRUE(all([](auto* item) { return item->hpGauge->Elements().size() == static_cast<std::size_t>(Battle::InGameHudBuilder::HpGaugeCells); }));
    EXPECT_TRUE(all([](auto* item) { return IconShows(item, CharacterStateType::Default); })) << "no icon while standing";

    // A step carries out its action and reports whether it worked; its second function is then
    // polled on each item until all of them show the result.
    struct Step {
        const char* name;
        std::function<bool()> act;
        std::function<bool(Battle::InGameSurvivorsViewItem*)> shows;
    };
    auto* healer = steered;
    // The functions refer to local variables of this test, so the list must not outlive it.
    const std::vector<Step> steps = {
        {"a hit",
         [&] {
             hostSide->TakeActualDamage(1);
             return true;
         },
         [&](auto* item) {
             // With a maximum of 4, one lost point must leave 3 HP and a ratio of 0.75. The small
             // tolerance covers the float division.
             return item->Hp() == max - 1 && std::abs(item->hpGauge->CurrentRatio() - static_cast<float>(max - 1) / static_cast<float>(max)) < 1e-4f &&
                    IconShows(item, CharacterStateType::Default);
         }},
        {"the fall", [&] { return Down(followed); },
         [](auto* item) { return item->Hp() == 0 && item->hpGauge->CurrentRatio() == 0.0f && IconShows(item, CharacterStateType::Dying); }},
        {"the revive",
         [&] {
             // The target is set before the action starts, because the action takes whatever the
             // sensor points at.
             Facing(healer, followed);
             healer->ContextualAction();
             return RunUntil([&] { return !hostSide->IsDeadOrDying(); }, 1800);
         },
         [](auto* item) { return item->Hp() > 0 && item->hpGauge->CurrentRatio() > 0.0f && !IconShown(item, CharacterStateType::Dying); }},
        {"the death",
         [&] {
             // What the host's dying timer does when it runs out.
             hostSide->TakeActualDamage(hostSide->ActualHp());
             hostSide->SetState(CharacterStateType::Dead);
             return true;
         },
         [](auto* item) { return item->Hp() == 0 && IconShows(item, CharacterStateType::Dead); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // A failed action ends the test, since the later steps would start from the wrong state.
        ASSERT_TRUE(step.act());
        EXPECT_TRUE(RunUntil([&] { return all(step.shows); }, 300));
    }
    const auto problems = Problems();
    // The message is put together only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// The healed player's side of a heal: its inventory closes, its task panel shows "回復中…" under
// the healer's name and follows the heal, and the panel goes a second after the heal has ended.
TEST_F(HudViewsBattleTest, AHealedSurvivorSeesWhoHealsIt) {
    auto* inventory = Battle::InGameInventoryView::Instance();
    ASSERT_NE(inventory, nullptr);
    auto* panel = TaskPanel();
    ASSERT_NE(panel, nullptr);
    auto* healer = survivor;
    // The survivor has to be down on all peers before the healer acts; otherwise there would be
    // nothing to heal.
    ASSERT_TRUE(Down(steered));
    inventory->Show();
    // Gives the inventory time to fade in, so that its closing below is a real change from open to
    // closed.
    RunFrames(30);
    ASSERT_TRUE(inventory->fadeRoot->Visible());
    EXPECT_FALSE(panel->Visible());

    Facing(healer, steered);
    healer->ContextualAction();
    ASSERT_TRUE(RunUntil([&] { return panel->Visible(); }, 60)) << "the healed player's panel shows";
    EXPECT_FALSE(inventory->fadeRoot->Visible()) << "and its inventory closes";
    EXPECT_EQ(panel->labelText->text(), Battle::CharacterHealingState::Label);
    EXPECT_EQ(panel->headerLabelText->text(), healer->CharacterBehaviour()->PlayerName());
    // Rules out that the header matched only because both names were empty.
    EXPECT_FALSE(healer->CharacterBehaviour()->PlayerName().empty());
    // The actor is an object of the local client, so it is compared with the healer's copy there
    // and not with the host's object.
    EXPECT_EQ(local->HealActor(), CopyOn<NetworkCharacter>(*localPeer, healer)->CharacterBehaviour());
    // When the heal ends, whoever ends it.
    double stoppedAt = -1.0;
    // Notes the first moment at which no healer is set and keeps it afterwards. It counts on a
    // healer having been seen before, which the check above makes sure of.
    auto watch = [&] {
        if (stoppedAt < 0.0 && local->HealActor() == nullptr) stoppedAt = engine->clock().Now();
    };
    // The watch also runs during this wait, because the heal may end by itself before the host
    // resets the healer, and the lingering time must count from the true end.
    ASSERT_TRUE(RunUntil([&] {
        watch();
        return panel->progressView->progress->fillAmount() > 0.0f;
    }, 600)) << "the bar follows the heal";

    // The host puts the healer back: the panel lingers a second, then goes.
    healer->CharacterBehaviour()->SetState(CharacterStateType::Default);
    ASSERT_TRUE(RunUntil([&] {
        watch();
        return stoppedAt >= 0.0;
    }, 60));
    ASSERT_TRUE(RunUntil([&] { return !panel->Visible(); }, 180)) << "the panel goes after the heal";
    // The bound is one second less two frames, about 0.967 s, because the end and the hiding are
    // each noticed only when a frame is polled.
    EXPECT_GE(engine->clock().Now() - stoppedAt, 1.0 - 2.0 / 60.0) << "lingering a second on its last value";
    const auto problems = Problems();
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// The steered survivor unlocks a tower: the unlocking bar shows "解除中..." and fills with the
// device, and goes once the device is open.
TEST_F(HudViewsBattleTest, TheProgressBarShowsWhileTheSurvivorUnlocks) {
    auto* bar = ProgressBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->Visible());
    // One unit in front of the survivor, which places it inside the terminal's area.
    auto* tower = Tower(PositionOf(steered) + Vector3(0, 0, 1));
    ASSERT_NE(tower, nullptr);
    auto* terminal = tower->gameObject()->GetComponentInChildren<Battle::LockDeviceTerminal>();
    auto* localTerminal = OnLocalPeer<Battle::LockDeviceTerminal>(tower);
    auto* localDevice = OnLocalPeer<Battle::LockDeviceBehaviour>(tower);
    ASSERT_NE(localTerminal, nullptr);
    ASSERT_NE(localDevice, nullptr);
    // The host and the client each need the target, and each gets the terminal of its own peer:
    // the host runs the action, and the client's copy feeds the bar.
    steered->CharacterBehaviour()->Sensor()->SetContextualActionTarget(terminal);
    local->Sensor()->SetContextualActionTarget(localTerminal);
    steered->ContextualAction();
    // Waits for the client's copy to enter the state before looking at the bar, as the order first
    // has to travel from the host.
    ASSERT_TRUE(RunUntil([&] { return local->StateMachine()->CurrentStateType() == CharacterStateType::Unlocking; }, 600));
    ASSERT_TRUE(RunUntil([&] { return bar->Visible(); }, 30));
    EXPECT_EQ(bar->labelText->text(), Battle::CharacterUnlockingState::Label);
    ASSERT_TRUE(RunUntil([&] { return localDevice->Progress() > 0.2f; }, 1200));
    // One more frame lets the bar take over the progress that has just been read.
    RunFrames(1);
    // The bar shows progress divided by the maximum, so 0.2 of 1 fills a fifth. The tolerance
    // allows for the bar being a moment behind the device.
    EXPECT_NEAR(bar->progressView->progress->fillAmount(), localDevice->Progress() / localDevice->MaxProgress(), 0.05f);
    ASSERT_TRUE(RunUntil([&] { return !bar->Visible(); }, 1800)) << "the bar goes once the tower is open";
    EXPECT_TRUE(localDevice->Unlocked());
    const auto problems = Problems();
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// An automatic unlocker of the local player shows its progress on the local player's item and the
// big sub gauge, and takes it away when it ends.
TEST_F(HudViewsBattleTest, TheAutoUnlockersProgressReachesTheSurvivorsView) {
    // Five units away is outside the terminal's area, so what appears can only come from the
    // automatic unlocker.
    auto* tower = Tower(PositionOf(steered) + Vector3(0, 0, 5));
    ASSERT_NE(tower, nullptr);
    auto* localTerminal = OnLocalPeer<Battle::LockDeviceTerminal>(tower);
    ASSERT_NE(localTerminal, nullptr);
    auto* item = presenter->survivorsView->playerItem.get();
    auto* appeal = item->AppealSubGauge();
    ASSERT_NE(appeal, nullptr);
    auto* unlocker = GameObject::Create("HudViewsAutoUnlocker")->AddComponent<Battle::AutoUnlocker>();
    // The unlocker is told whose it is before it starts. The owner decides whether this HUD shows
    // it, as the foreign one below proves.
    unlocker->Initialize(local, localTerminal, 1.0f);
    unlocker->StartUnlocking();
    // No frame is run between the start and these checks: the item and the big gauge are set
    // within the call, and cleared just as directly when the unlocking ends.
    ASSERT_NE(item->Target(), nullptr);
    EXPECT_TRUE(appeal->unlock->activeSelf());
    EXPECT_EQ(appeal->labelText->text(), Battle::AutoUnlocker::Label);
    EXPECT_TRUE(item->subGauge->gameObject()->activeSelf());
    unlocker->EndUnlocking();
    EXPECT_EQ(item->Target(), nullptr);
    EXPECT_FALSE(item->subGauge->gameObject()->activeSelf());

    // Another player's unlocker shows nothing here.
    auto* other = CopyOn<NetworkCharacter>(*localPeer, survivor)->CharacterBehaviour();
    auto* foreign = GameObject::Create("HudViewsForeignUnlocker")->AddComponent<Battle::AutoUnlocker>();
    foreign->Initialize(other, localTerminal, 1.0f);
    foreign->StartUnlocking();
    EXPECT_EQ(item->Target(), nullptr);
}

// A character's override of a feed type reaches the HUD: the item shows the override's record, not
// the type's own.
TEST_F(HudViewsBattleTest, AFeedOverridePassesThrough) {
    // The first peer's object for the local client's player, so the feed has to cross the network
    // before the HUD shows it.
    auto* player = peers[0].PlayerOf(*localPeer);
    ASSERT_NE(player, nullptr);
    const auto defaults = Battle::BattleHud::DefaultFeedMessages();
    player->SetOverrideFeedMessage(MasterData::FeedMessageType::GetWeapon, defaults.at(MasterData::FeedMessageType::Guard));
    player->Feed(MasterData::FeedMessageType::GetWeapon);
    auto shown = [&](const std::string& prefix) {
        // Searches the items of all live views, so it does not matter which one shows the feed.
        for (auto* item : Live<Battle::InGameSurvivorsViewItem>()) {
            auto* root = item->feedMessageRoot->transform();
            for (int i = 0; i < root->childCount(); ++i)
                if (root->GetChild(i)->gameObject()->name().starts_with(prefix)) return true;
        }
        return false;
    };
    ASSERT_TRUE(RunUntil([&] { return shown("FeedGuard"); }, 120)) << "the override's record";
    // Read in the same frame in which the guard look was found, when a look of the type's own
    // record would have been up instead.
    EXPECT_FALSE(shown("FeedGetWeapon"));
    const auto problems = Problems();
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// The looks placed on the HUD follow the local survivor: the noise opens and strengthens as the
// killer comes near, a felt killer action freezes one frame for a moment, the killer side's fog
// stays off, and the option panel's retire button reads its text.
TEST_F(HudViewsBattleTest, TheLocalSurvivorsLooksFollowTheKiller) {
    auto overlays = Live<Battle::InGameOverlayView>();
    ASSERT_EQ(overlays.size(), 1u);
    auto* overlay = overlays.front();
    auto* noise = overlay->screenNoiseEffectView.get();
    ASSERT_NE(noise, nullptr);
    EXPECT_FALSE(overlay->screenFog->activeSelf()) << "the fog is the killer side's";

    auto* hostKiller = killer->CharacterBehaviour();
    // Moves the killer on the host to 3 units, then 8, then back to its spawn. The strong noise is
    // expected at 3, the middle one at 8, and the closing at the spawn, which shows that the looks
    // follow the distance both ways.
    hostKiller->Teleport(PositionOf(steered) + Vector3(0, 0, 3));
    ASSERT_TRUE(RunUntil([&] { return noise->canvasGroupTweenAnimator->IsStateKicked("open"); }, 120)) << "the killer is near";
    EXPECT_TRUE(RunUntil([&] { return noise->imageTweenAnimator->IsStateKicked(Battle::InGameHudBuilder::NoiseStrong); }, 60));
    hostKiller->Teleport(PositionOf(steered) + Vector3(0, 0, 8));
    EXPECT_TRUE(RunUntil([&] { return noise->imageTweenAnimator->IsStateKicked(Battle::InGameHudBuilder::NoiseMiddle); }, 120));
    hostKiller->Teleport(killerSpawn);
    EXPECT_TRUE(RunUntil([&] { return noise->canvasGroupTweenAnimator->IsStateKicked("close"); }, 120)) << "and gone";

    auto* glitch = overlay->GlitchNoiseEffect.get();
    ASSERT_FALSE(glitch->activeSelf());
    // Called on the client's copy with the client's copy of the killer. The effect must be on as
    // soon as the call returns, so no frame is run before the check.
    local->FeelKillerAction(CopyOn<NetworkCharacter>(*localPeer, killer)->CharacterBehaviour(), true);
    EXPECT_TRUE(glitch->activeSelf());
    EXPECT_NE(glitch->GetComponent<Battle::GlitchNoise>()->TempTexture(), nullptr) << "the frozen frame";
    // The effect switches itself off; nothing else in the test ends it.
    EXPECT_TRUE(RunUntil([&] { return !glitch->activeSelf(); }, 30)) << "for a moment only";

    auto* option = presenter->optionView.get();
    ASSERT_NE(option, nullptr);
    option->Open();
    EXPECT_EQ(option->buttonText->text(), "リタイア");
    option->Close();
    // Nobody escapes in this test, so the text is resolved directly from the builder's pair and
    // not read from the button.
    const Platform::Localization::LocalizedString leave(Battle::InGameHudBuilder::LeaveText.first, Battle::InGameHudBuilder::LeaveText.second);
    EXPECT_EQ(leave.GetLocalizedString(), "退出") << "what an escaped survivor's button reads";
    const auto problems = Problems();
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace Orvik::Testing
