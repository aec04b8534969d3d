/*
 * Runs the spawner on the host of a room with two clients and checks the order of its calls, what
 * each peer receives and when a spawn finishes. The spawner calls a test character, whose methods
 * write to one shared log and pass messages on to the copies on the peers. Those copies note what
 * they heard and report back to the state authority, where the reports come out of the character's
 * observables. The log pointer and the sets of held or failing peers are global state, so the
 * fixture resets them after each test. Both templates have to be registered before a character is
 * spawned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/async/CancellationToken.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Subjects.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/realtime/Networked.h"
#include "platform/realtime/Rpc.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/NetworkInventory.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "src/network/AbstractNetworkCharacter.h"
#include "src/network/IServerComponent.h"
#include "src/network/NetworkCharacterSpawner.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Network::AbstractNetworkCharacter;
using Network::AbstractNetworkInventory;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
using Platform::Realtime::PlayerRef;
using Platform::Realtime::RpcSources;
using Platform::Realtime::RpcTargets;
using Strings = std::vector<std::string>;

// Each address is used twice: as the registry key and as the address set on the template's
// NetworkObject. The two uses must stay the same string.
constexpr const char* SpawnerCharacterAddress = "Test/SpawnerCharacter.prefab";
constexpr const char* SpawnerInventoryAddress = "Test/SpawnerInventory.prefab";
// Portable items of the shipped master data: two weapons and a support item.
constexpr const char* SpawnerTalismanGun = "97a0f546-4182-4ac6-b7e8-3470c90d8e2e";
constexpr const char* SpawnerMimicBlade = "082961d6-cdda-43a4-8124-ba873f5d8c42";
constexpr const char* SpawnerSmokeCharm = "cf12ef1b-43d1-4618-9a06-61e7687cdd7b";
// The tests ask for weapons by portable id, but the finished items report these ids as their
// MasterId: asking for SpawnerTalismanGun gives an item with this one.
constexpr const char* SpawnerTalismanGunItem = "7d60795d-4b08-477c-92f4-a7977c5663ab";
constexpr const char* SpawnerMimicBladeItem = "6cb3e098-cf85-4798-b361-ad57d353b821";
constexpr const char* SpawnerWanderer = "c2d1f19e-0489-48fe-8d40-17aa8f97dde6";

// What the host's spawner did, in order, across characters, modules and players.
Strings* spawnerHostCalls = nullptr;
// Does nothing while no test has installed its list, so the character and the module may call it
// at any time.
void SpawnerRecord(const std::string& call) {
    if (spawnerHostCalls) spawnerHostCalls->push_back(call);
}

// A character that answers the spawner through calls of its own: every copy writes down what it
// heard, reports itself spawned and, unless its peer holds or fails its load, loaded.
class SpawnerCharacter : public AbstractNetworkCharacter {
public:
    SpawnerCharacter() = default;
    // Copies only the base part. The networked value and the RPCs below then run their own
    // initialisers with the new object's this, so a copy made from the template sends and receives
    // for itself.
    SpawnerCharacter(const SpawnerCharacter& other) : AbstractNetworkCharacter(other) {}

    // Peers (by local player) that keep their load answer back until released, or whose load fails.
    static inline std::set<PlayerRef> holding;
    // Both sets are static because the copies of all peers live in one process, which is why they
    // are keyed by player. OnLoad reads them when the load arrives, so a test fills them before it
    // spawns. A player in both sets fails, since this one is checked first.
    static inline std::set<PlayerRef> failing;

    // Reaches the clients as replicated state and not through an RPC. botAtLoad therefore shows
    // whether the value had arrived by the time the load message did.
    Platform::Realtime::Networked<bool> IsBot{this, "IsBot", false};
    Strings heard;
    // This peer's player that held the character when the load arrived, if any.
    Network::NetworkPlayer* attachedAtLoad = nullptr;
    bool botAtLoad = false;
    Platform::Core::Ref<AbstractNetworkInventory> inventory;
    // True from the moment a holding peer gets its load until ReleaseLoad. Tests wait for it to
    // know that the spawn now hangs on this peer alone.
    bool held = false;

    Battle::CharacterBehaviour* CharacterBehaviour() const override { return GetComponent<Battle::CharacterBehaviour>(); }
    // Nothing emits on never_, so a subscriber hears nothing.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnLocalControlActive() const override { return never_; }
    void OnInput(Platform::Realtime::NetworkInput&) override {}
    // Logs each call, even one that changes nothing, so two callers setting the same value show up
    // as two entries.
    void SetBot(bool value) override {
        SpawnerRecord(std::string("bot ") + (value ? "true" : "false"));
        IsBot = value;
    }
    Platform::Assets::AssetReference DefaultCamera() const override { return {}; }
    bool IsSurvivor() const override { return false; }
    bool IsInitialized() const override { return false; }
    void SetVisibilitySubject(Battle::CharacterBehaviour*) override {}
    void SetListenerCharacter(Battle::CharacterBehaviour*) override {}

    Platform::Reactive::Observable<PlayerRef> OnSpawned() const override { return onSpawned_; }
    Platform::Reactive::Observable<PlayerRef> OnLoaded() const override { return onLoaded_; }
    Platform::Reactive::Observable<PlayerRef> OnLoadFailed() const override { return onLoadFailed_; }
    // Only tests the pointer for null. The fixture passes the address of an int cast to this type,
    // so it must not be dereferenced here.
    void SetSituationEventSender(Battle::ISituationEventSender* sender) override {
        SpawnerRecord(sender ? "situation" : "no situation");
    }
    // The log entry is made on the host at the moment of the call, while the RPC fills heard on
    // every peer, the host's own copy included. The two lists can thus be checked apart.
    void SetPlayerName(const std::string& name) override {
        SpawnerRecord("name " + name);
        RPC_S2C_Hear("name " + name);
    }
    // The reference is resolved on each peer, so OnSetInventory receives that peer's own copy of
    // the inventory and not the host's pointer.
    void SetInventory(AbstractNetworkInventory* value) override {
        SpawnerRecord("inventory");
        RPC_S2C_SetInventory(value);
    }
    void LoadCharacter(const CharacterWithSkin& characterWithSkin, const std::vector<Network::NetworkSkill>& learned,
                       const std::vector<Network::NetworkSkill>& equipped, const Strings& supportItemIds) override {
        // Folds the arguments into one text that can be compared whole. Two learned skills, one
        // equipped and one support item end in "skills 2/1 support 1", so swapped skill lists
        // would show.
        auto load = "load character " + characterWithSkin.CharacterId().ToString() + " skills " +
                    std::to_string(learned.size()) + "/" + std::to_string(equipped.size()) + " support " +
                    std::to_string(supportItemIds.size());
        SpawnerRecord(load);
        RPC_S2C_Load(load);
    }
    void LoadMob(const std::string& id) override {
        SpawnerRecord("load mob " + id);
        RPC_S2C_Load("load mob " + id);
    }
    void LoadImmoralKiller(const CharacterWithSkin& characterWithSkin) override {
        // The host's entry leaves out the character id that the peers' message carries, so the two
        // expected lists differ for this kind. LoadMimic does the same.
        SpawnerRecord("load immortal killer");
        RPC_S2C_Load("load immortal killer " + characterWithSkin.CharacterId().ToString());
    }
    void LoadMimic(const CharacterWithSkin& characterWithSkin) override {
        SpawnerRecord("load mimic");
        RPC_S2C_Load("load mimic " + characterWithSkin.CharacterId().ToString());
    }
    // The message is a fixed text and not a real HP value; it only marks when the call came.
    void SynchronizeParameter() override {
        SpawnerRecord("hp");
        RPC_S2C_Hear("hp 100");
    }
    // Sends nothing to the peers, so "default" appears in the host's log but never in heard.
    void SetDefaultState() override { SpawnerRecord("default"); }

    // Must be called on the copy of the peer that is holding, because the answer names the local
    // player of the runner it is called on.
    void ReleaseLoad() {
        held = false;
        RPC_C2S_NotifyLoaded(Runner()->LocalPlayer());
    }

    // The three notices may be sent by any peer and run on the state authority only. The host's
    // copy is therefore the one whose observables emit, and the player travels as an argument.
    Platform::Realtime::Rpc<PlayerRef> RPC_C2S_NotifySpawned{this, "RPC_C2S_NotifySpawned", RpcSources::All,
                                                             RpcTargets::StateAuthority, &SpawnerCharacter::OnNotifySpawned};
    Platform::Realtime::Rpc<PlayerRef> RPC_C2S_NotifyLoaded{this, "RPC_C2S_NotifyLoaded", RpcSources::All,
                                                            RpcTargets::StateAuthority, &SpawnerCharacter::OnNotifyLoaded};
    Platform::Realtime::Rpc<PlayerRef> RPC_C2S_NotifyLoadFailed{this, "RPC_C2S_NotifyLoadFailed", RpcSources::All,
                                                                RpcTargets::StateAuthority,
                                                                &SpawnerCharacter::OnNotifyLoadFailed};
    // These three go the other way: only the state authority may send them, and they run on every
    // peer.
    Platform::Realtime::Rpc<std::string> RPC_S2C_Hear{this, "RPC_S2C_Hear", RpcSources::StateAuthority, RpcTargets::All,
                                                      &SpawnerCharacter::OnHear};
    Platform::Realtime::Rpc<AbstractNetworkInventory*> RPC_S2C_SetInventory{
        this, "RPC_S2C_SetInventory", RpcSources::StateAuthority, RpcTargets::All, &SpawnerCharacter::OnSetInventory};
    Platform::Realtime::Rpc<std::string> RPC_S2C_Load{this, "RPC_S2C_Load", RpcSources::StateAuthority, RpcTargets::All,
                                                      &SpawnerCharacter::OnLoad};

    // Runs on each peer once its copy exists, so the host can tell which peers have the character.
    void Spawned() override { RPC_C2S_NotifySpawned(Runner()->LocalPlayer()); }

private:
    void OnNotifySpawned(PlayerRef player) { onSpawned_.OnNext(player); }
    void OnNotifyLoaded(PlayerRef player) { onLoaded_.OnNext(player); }
    void OnNotifyLoadFailed(PlayerRef player) { onLoadFailed_.OnNext(player); }
    void OnHear(std::string what) { heard.push_back(std::move(what)); }
    // Accepts null and notes it as "no inventory", so a cleared inventory can be told from one
    // never set.
    void OnSetInventory(AbstractNetworkInventory* value) {
        inventory = value;
        heard.emplace_back(value ? "inventory" : "no inventory");
    }
    // Takes its snapshot of the owner and the bot flag before it answers, since the answer can let
    // the host's spawn go on and change both.
    void OnLoad(std::string what) {
        heard.push_back(std::move(what));
        attachedAtLoad = nullptr;
        botAtLoad = IsBot.Get();
        // Searches the players of this peer's own runner, so the pointer found is only comparable
        // with objects of the same peer.
        for (auto* player : Runner()->GetBehaviours<Network::NetworkPlayer>())
            if (player->AttachedObject.Get() == Object()) attachedAtLoad = player;
        const auto local = Runner()->LocalPlayer();
        if (failing.contains(local)) {
            RPC_C2S_NotifyLoadFailed(local);
        } else if (holding.contains(local)) {
            // No answer goes out here; the host keeps waiting until the test calls ReleaseLoad.
            held = true;
        } else {
            RPC_C2S_NotifyLoaded(local);
        }
    }

    Platform::Reactive::Subject<Platform::Reactive::Unit> never_;
    Platform::Reactive::ReplaySubject<PlayerRef> onSpawned_;
    Platform::Reactive::ReplaySubject<PlayerRef> onLoaded_;
    Platform::Reactive::ReplaySubject<PlayerRef> onLoadFailed_;
};

std::shared_ptr<Platform::Core::GameObject> SpawnerCharacterTemplate() {
    auto root = Platform::Core::GameObject::CreateTemplate("SpawnerCharacter");
    root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(SpawnerCharacterAddress);
    // The character's CharacterBehaviour() looks this component up. Without it the spawn callbacks
    // would be handed null and log "callback without behaviour".
    root->AddComponent<Battle::CharacterBehaviour>();
    root->AddComponent<SpawnerCharacter>();
    return root;
}

std::shared_ptr<Platform::Core::GameObject> SpawnerInventoryTemplate() {
    auto root = Platform::Core::GameObject::CreateTemplate("SpawnerInventory");
    root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(SpawnerInventoryAddress);
    // This is the game's own inventory and not a recording one, so the items and notices the tests
    // see are made by the real code.
    root->AddComponent<Battle::NetworkInventory>();
    return root;
}

// Writes down each character the server registers.
class SpawnerModule : public Network::IServerComponent {
public:
    Platform::Async::Task<> OnStart(Network::OrvikServer&) override { co_return; }
    void FixedUpdate() override {}
    // Puts the server's registration into the same log as the character's calls, which lets one
    // list prove the order between them.
    void OnCharacterAdd(AbstractNetworkCharacter*) override { SpawnerRecord("registered"); }
    void OnCharacterRemove(AbstractNetworkCharacter*) override {}
    void Dispose() override {}
};

// One item as a peer holds it.
struct SpawnerItem {
    std::string id;
    std::string masterId;
    std::int32_t useCount = 0;
    std::int32_t maxUseCount = 0;
    // Compares all four fields, the item's own id included, so a peer that made up ids for itself
    // would not match the host.
    friend bool operator==(const SpawnerItem&, const SpawnerItem&) = default;
};

class NetworkCharacterSpawnerTest : public NetworkFixture {
protected:
    void SetUp() override {
        // Registered ahead of the base set-up, so that both addresses are known before the room
        // starts and the peers need them.
        Platform::Assets::TemplateRegistry::Register(SpawnerCharacterAddress, SpawnerCharacterTemplate);
        Platform::Assets::TemplateRegistry::Register(SpawnerInventoryAddress, SpawnerInventoryTemplate);
        NetworkFixture::SetUp();
        spawnerHostCalls = &calls;
        // Gives three peers: index 0 is the host, 1 and 2 are the clients.
        peers = StartRoom("room-spawner", 2);
        auto* server = Server(peers);
        // Find answers the registered factory, and the second pair of brackets calls it to build
        // the template the server keeps.
        server->NetworkCharacterTemplate = Platform::Assets::TemplateRegistry::Find(SpawnerCharacterAddress)();
        server->NetworkInventoryTemplate = Platform::Assets::TemplateRegistry::Find(SpawnerInventoryAddress)();
        Await(server->AddServerComponentInstance(std::make_shared<SpawnerModule>()));
        spawner = std::make_unique<Network::NetworkCharacterSpawner>(server, situation());
        spawnPoint = Platform::Core::GameObject::Create("SpawnPoint")->transform();
        // The cases that use the spawn point expect this position and turn back. Being neither the
        // origin nor unrotated, it cannot be mistaken for a default pose.
        spawnPoint->SetPositionAndRotation({4, 0, -2}, Quaternion::Euler(0, 90, 0));
    }
    void TearDown() override {
        // The spawner goes first because it was built on the server that the base class is about
        // to take down.
        spawner.reset();
        SpawnerCharacter::holding.clear();
        SpawnerCharacter::failing.clear();
        NetworkFixture::TearDown();
        // Cleared only after the base has torn the room down: calls made during that still find a
        // live list, and later ones find null instead of a dead fixture's member.
        spawnerHostCalls = nullptr;
        Platform::Assets::TemplateRegistry::Unregister(SpawnerInventoryAddress);
        Platform::Assets::TemplateRegistry::Unregister(SpawnerCharacterAddress);
    }

    // Any non-null pointer serves: the network only hands it on.
    Battle::ISituationEventSender* situation() { return reinterpret_cast<Battle::ISituationEventSender*>(&situationToken); }

    template <class T>
    T* CopyOn(const MatchPeer& peer, const Platform::Realtime::NetworkObject* original) const {
        // Network ids are the same on every peer while pointers are not, so the id is the way from
        // the host's object to a peer's copy. The result is null while that peer has no such
        // object, which callers waiting for it must check.
        auto* object = peer.network->Runner()->FindObject(original->Id());
        return object ? object->GetComponent<T>() : nullptr;
    }
    SpawnerCharacter* CharacterOn(const MatchPeer& peer, AbstractNetworkCharacter* character) const {
        return CopyOn<SpawnerCharacter>(peer, character->Object());
    }
    SpawnerCharacter* LastSpawned() const {
        // Takes the last entry for the newest, so it relies on the runner listing its characters
        // in spawn order. Null before the first spawn.
        auto characters = peers[0].network->Runner()->GetBehaviours<SpawnerCharacter>();
        return characters.empty() ? nullptr : characters.back();
    }
    static std::vector<SpawnerItem> Items(Battle::NetworkInventory* inventory) {
        std::vector<SpawnerItem> items;
        // A missing inventory reads as an empty one, so a test that expects emptiness has to check
        // the pointer first.
        if (!inventory) return items;
        for (const auto& item : inventory->inventory.Items())
            items.push_back({item->Id(), item->MasterId(), item->UseCount(), item->MaxUseCount()});
        return items;
    }
    std::shared_ptr<const MasterData::MobMasterData> Wanderer() {
        MasterData::MobMasterDataRepository repository;
        return Await(repository.Get(SpawnerWanderer));
    }

    int situationToken = 0;
    Strings calls;
    std::vector<MatchPeer> peers;
    std::unique_ptr<Network::NetworkCharacterSpawner> spawner;
    Platform::Core::Transform* spawnPoint = nullptr;
};

CharacterWithSkin SpawnerKiller() {
    return CharacterWithSkin(CharacterId("00000000-0000-0000-0000-0000000000a1"), CharacterSkinId());
}

// The five kinds differ in name, bot flag, inventory, load message, HP message, state and the
// orders of their messages; every client hears the same as the host.
TEST_F(NetworkCharacterSpawnerTest, EachKindAnnouncesLoadsAndRegistersInItsOwnOrder) {
    // Both players are the host's objects, as the spawner works on the host.
    auto* clientPlayer = peers[0].PlayerOf(peers[1]);
    auto* hostPlayer = peers[0].PlayerOf(peers[0]);
    Platform::Reactive::CompositeDisposable attachments;
    // Writes attachments into the shared log too, so their place before the load can be checked.
    for (auto* player : {clientPlayer, hostPlayer})
        attachments.Add(player->OnObjectAttached().Subscribe([](Platform::Realtime::NetworkObject*) { SpawnerRecord("attached"); }));
    const auto killer = SpawnerKiller();
    const auto kill = killer.CharacterId().ToString();
    // Tells a callback with a behaviour from one with null, so a call made with nothing in hand
    // fails the comparison.
    const auto callback = [](Battle::CharacterBehaviour* behaviour) { SpawnerRecord(behaviour ? "callback" : "callback without behaviour"); };
    const std::vector<Network::NetworkSkill> learned(2), equipped(1);
    const Strings weapons{SpawnerTalismanGun};
    const Strings support{"cf12ef1b-43d1-4618-9a06-61e7687cdd7b"};
    // Differs from the spawn point's 90 degrees, so a kind that took its turn from the wrong
    // source would fail.
    const auto given = Quaternion::Euler(0, 30, 0);
    const std::string clientName = clientPlayer->DisplayName.Get().ToString();
    const std::string hostName = hostPlayer->DisplayName.Get().ToString();
    const std::string loadPlayer = "load character " + kill + " skills 2/1 support 1";

    struct Case {
        const char* kind;
        // Kept as a function so that each spawn begins inside the loop, after the log has been
        // cleared.
        std::function<Platform::Async::Task<>()> spawn;
        Vector3 position;
        Quaternion rotation;
        bool isBot;
        Strings hostCalls;
        Strings heardOnClient;
        // The player the character is attached to before any peer loads it.
        Network::NetworkPlayer* owner = nullptr;
    };
    // Only the kinds that go through SpawnCharacter get an HP message, and only the mimic receives
    // its inventory after its load. The immortal killer and the mimic end with the callback and
    // have no "default".
    const std::vector<Case> cases = {
        {"client player's survivor",
         [&]() -> Platform::Async::Task<> {
             // As a coroutine the lambda reaches its captures through the closure, so the closure
             // must outlive the spawn. It does, as the list stays until the loop has awaited it.
             co_await spawner->SpawnCharacter(killer, learned, equipped, weapons, support, *spawnPoint, clientPlayer);
         },
         {4, 0, -2}, Quaternion::Euler(0, 90, 0), false,
         // The second "bot false" is the server's, as it hands the player control on attachment.
         {"situation", "name " + clientName, "bot false", "bot false", "attached", "inventory", loadPlayer, "hp", "registered",
          "default"},
         {"name " + clientName, "inventory", loadPlayer, "hp 100"},
         clientPlayer},
        {"host player's killer",
         [&]() -> Platform::Async::Task<> {
             co_await spawner->SpawnCharacter(killer, learned, equipped, weapons, support, *spawnPoint, hostPlayer);
         },
         {4, 0, -2}, Quaternion::Euler(0, 90, 0), false,
         {"situation", "name " + hostName, "bot false", "bot false", "attached", "inventory", loadPlayer, "hp", "registered",
          "default"},
         {"name " + hostName, "inventory", loadPlayer, "hp 100"},
         hostPlayer},
        {"bot",
         [&]() -> Platform::Async::Task<> {
             // Without a player the name becomes "Bot", nothing is attached and the flag is set
             // once, since no attachment makes the server set it again.
             co_await spawner->SpawnCharacter(killer, learned, equipped, weapons, support, *spawnPoint, nullptr);
         },
         {4, 0, -2}, Quaternion::Euler(0, 90, 0), true,
         {"situation", "name Bot", "bot true", "inventory", loadPlayer, "hp", "registered", "default"},
         {"name Bot", "inventory", loadPlayer, "hp 100"}},
        {"mob", [&] { return spawner->SpawnMob(Wanderer(), {1, 2, 3}, callback); }, {1, 2, 3}, Quaternion::identity(), true,
         {"situation", "name Bot", "bot true", std::string("load mob ") + SpawnerWanderer, "registered", "callback", "default"},
         {"name Bot", std::string("load mob ") + SpawnerWanderer}},
        {"immortal killer", [&] { return spawner->SpawnImmortalKiller(killer, {1, 2, 3}, given, callback); }, {1, 2, 3}, given,
         false, {"situation", "name Bot", "bot false", "load immortal killer", "registered", "callback"},
         {"name Bot", "load immortal killer " + kill}},
        {"mimic survivor", [&] { return spawner->SpawnMimicSurvivor(killer, weapons, {1, 2, 3}, given, callback); }, {1, 2, 3},
         given, false, {"situation", "name Bot", "bot false", "load mimic", "inventory", "registered", "callback"},
         {"name Bot", "load mimic " + kill, "inventory"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Characters of earlier cases stay in the room; only the log starts afresh, and
        // LastSpawned picks out the new one.
        calls.clear();
        Await(c.spawn());
        auto* character = LastSpawned();
        ASSERT_NE(character, nullptr);
        EXPECT_EQ(calls, c.hostCalls);
        EXPECT_EQ(character->IsBot.Get(), c.isBot);
        const auto& registered = Server(peers)->Characters();
        EXPECT_NE(std::find(registered.begin(), registered.end(), character), registered.end());
        auto* copy = CharacterOn(peers[2], character);
        ASSERT_NE(copy, nullptr);
        // The host's spawn can finish while its last messages are still on their way to the
        // client, so wait for the number of entries before comparing them.
        EXPECT_TRUE(RunUntil([&] { return copy->heard.size() >= c.heardOnClient.size(); }));
        EXPECT_EQ(copy->heard, c.heardOnClient);
        EXPECT_EQ(copy->IsBot.Get(), c.isBot);
        // Every peer's load already sees the attachment, the clients' too.
        for (const auto& peer : peers) {
            auto* loaded = CharacterOn(peer, character);
            ASSERT_NE(loaded, nullptr);
            // Translates the host's player into this peer's copy, as attachedAtLoad points into
            // the peer's own objects. A kind without an owner expects null everywhere.
            auto* owner = c.owner ? CopyOn<Network::NetworkPlayer>(peer, c.owner->Object()) : nullptr;
            EXPECT_EQ(loaded->attachedAtLoad, owner) << peer.name;
            EXPECT_EQ(loaded->botAtLoad, c.isBot) << peer.name;
        }
        for (const auto* placed : {character->transform(), copy->transform()}) {
            EXPECT_LT((placed->position() - c.position).magnitude(), 0.01f);
            // A quaternion and its negative are the same turn, hence the absolute value. The limit
            // allows about 5 degrees: a 30 degree error gives cos(15°), about 0.966, and fails.
            EXPECT_GT(std::abs(Quaternion::Dot(placed->rotation(), c.rotation)), 0.999f);
        }
    }
    // The players' characters are theirs: attached, so each controls its own.
    EXPECT_EQ(clientPlayer->MainCharacterObject.Get(), Server(peers)->Characters()[0]->Object());
    // The indexes follow registration order: the first case spawned the client player's character
    // and the second the host player's.
    EXPECT_EQ(hostPlayer->MainCharacterObject.Get(), Server(peers)->Characters()[1]->Object());
}

// The inventory holds the portable weapons, one new item each with full uses; other portable items
// are looked up and left out. Every peer builds the same items, under the same ids.
TEST_F(NetworkCharacterSpawnerTest, TheInventoryCarriesTheWeaponsToEveryPeer) {
    // The support item stands between the weapons, so the result also shows that leaving it out
    // neither stops the list nor changes the weapons' order.
    Await(spawner->SpawnCharacter(SpawnerKiller(), {}, {}, {SpawnerTalismanGun, SpawnerSmokeCharm, SpawnerMimicBlade}, {},
                                  *spawnPoint, nullptr));
    auto* character = LastSpawned();
    ASSERT_NE(character, nullptr);
    // The cast holds because the server's inventory template carries a Battle::NetworkInventory.
    auto* inventory = static_cast<Battle::NetworkInventory*>(character->inventory.get());
    ASSERT_NE(inventory, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Items(inventory).size() == 2; }));
    const auto items = Items(inventory);
    EXPECT_EQ(items[0].masterId, SpawnerTalismanGunItem);
    EXPECT_EQ(items[1].masterId, SpawnerMimicBladeItem);
    EXPECT_EQ(std::make_pair(items[0].useCount, items[0].maxUseCount), std::make_pair(3, 3));
    EXPECT_EQ(std::make_pair(items[1].useCount, items[1].maxUseCount), std::make_pair(2, 2));
    EXPECT_NE(items[0].id, items[1].id);
    for (const auto* peer : {&peers[1], &peers[2]}) {
        auto* copy = CharacterOn(*peer, character);
        ASSERT_NE(copy, nullptr);
        auto* inventoryCopy = static_cast<Battle::NetworkInventory*>(copy->inventory.get());
        ASSERT_NE(inventoryCopy, nullptr);
        // Every peer must hold its own object; sharing the host's would make the comparison below
        // prove nothing.
        EXPECT_NE(inventoryCopy, inventory);
        EXPECT_TRUE(RunUntil([&] { return Items(inventoryCopy).size() == 2; }));
        // Equality includes the item ids, so the peers must have taken them from the host.
        EXPECT_EQ(Items(inventoryCopy), items);
    }

    // An empty list still spawns, announces and waits for an inventory.
    Await(spawner->SpawnMimicSurvivor(SpawnerKiller(), {}, {}, Quaternion::identity(), nullptr));
    auto* mimic = LastSpawned();
    ASSERT_NE(mimic->inventory.get(), nullptr);
    // Gives items time to arrive, so that an empty list is not merely an early look.
    RunFrames(3);
    EXPECT_TRUE(Items(static_cast<Battle::NetworkInventory*>(mimic->inventory.get())).empty());
}

// Nothing is registered, announced as loaded or called back until every peer has answered.
TEST_F(NetworkCharacterSpawnerTest, ASpawnWaitsForTheLastPeersLoad) {
    SpawnerCharacter::holding = {peers[2].Ref()};
    // The task is kept and not awaited, because it cannot finish until the test releases the held
    // peer.
    auto spawning = spawner->SpawnCharacter(SpawnerKiller(), {}, {}, {}, {}, *spawnPoint, nullptr);
    // Each step can still be null: first the character does not exist, then this peer has no copy,
    // and only later does the load reach it.
    ASSERT_TRUE(RunUntil([&] { return LastSpawned() && CharacterOn(peers[2], LastSpawned()) &&
                                      CharacterOn(peers[2], LastSpawned())->held; }));
    // Leaves the two other peers ample time to answer, so what still blocks the spawn is the held
    // one.
    RunFrames(30);
    EXPECT_FALSE(spawning.IsCompleted());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "hp"), 0);
    EXPECT_TRUE(Server(peers)->Characters().empty());

    CharacterOn(peers[2], LastSpawned())->ReleaseLoad();
    Await(spawning);
    // The last three entries are those that had to wait for the final answer, in the order they
    // must follow.
    EXPECT_EQ(Strings(calls.end() - 3, calls.end()), (Strings{"hp", "registered", "default"}));
}

// A peer whose load failed has answered: the spawn goes on, with a warning that names the peer.
TEST_F(NetworkCharacterSpawnerTest, APeersFailedLoadDoesNotStallTheSpawn) {
    SpawnerCharacter::failing = {peers[1].Ref()};
    Strings warnings;
    int sink = Platform::Core::Debug::AddSink([&](const Platform::Core::LogEntry& entry) {
        // Filters by type and text so that unrelated warnings do not disturb the count below.
        if (entry.type == Platform::Core::LogType::Warning && entry.message.find("failed to load") != std::string::npos)
            warnings.push_back(entry.message);
    });
    Await(spawner->SpawnMob(Wanderer(), {}, nullptr));
    // Removed before the assertions, since the sink refers to a local list and a failed ASSERT
    // leaves the function at once.
    Platform::Core::Debug::RemoveSink(sink);
    EXPECT_EQ(calls.back(), "default");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(peers[1].Ref().ToString()), std::string::npos) << warnings[0];
}

// A cancelled wait ends the immortal killer's and the mimic's spawn before registration: the
// object stays, unregistered, and the callback does not run.
TEST_F(NetworkCharacterSpawnerTest, ACancelledTransformationSpawnStaysUnregistered) {
    SpawnerCharacter::holding = {peers[1].Ref()};
    for (bool mimic : {false, true}) {
        SCOPED_TRACE(mimic ? "mimic survivor" : "immortal killer");
        calls.clear();
        // A fresh source for each pass, as one that has been cancelled stays so.
        Platform::Async::CancellationTokenSource cancel;
        bool calledBack = false;
        auto onSpawned = [&](Battle::CharacterBehaviour*) { calledBack = true; };
        auto spawning = mimic ? spawner->SpawnMimicSurvivor(SpawnerKiller(), {}, {}, Quaternion::identity(), onSpawned, cancel.Token())
                              : spawner->SpawnImmortalKiller(SpawnerKiller(), {}, Quaternion::identity(), onSpawned, cancel.Token());
        // Makes sure the cancellation hits the wait for the load and nothing earlier. In the
        // second pass LastSpawned is at first still the immortal killer, but its held flag was
        // cleared by ReleaseLoad, so it cannot satisfy the condition.
        ASSERT_TRUE(RunUntil([&] { return LastSpawned() && CharacterOn(peers[1], LastSpawned()) &&
                                          CharacterOn(peers[1], LastSpawned())->held; }));
        cancel.Cancel();
        ASSERT_TRUE(RunUntil([&] { return spawning.IsCompleted(); }));
        // The task has to end as cancelled, not as completed normally or faulted.
        EXPECT_TRUE(spawning.IsCanceled());
        EXPECT_FALSE(calledBack);
        EXPECT_TRUE(Server(peers)->Characters().empty());
        EXPECT_FALSE(LastSpawned()->IsDestroyed());
        // A late answer changes nothing.
        CharacterOn(peers[1], LastSpawned())->ReleaseLoad();
        // The late answer needs frames to reach the host before its lack of effect means anything.
        RunFrames(5);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "registered"), 0);
    }
}

// A player object that goes while the peers take their copies leaves no one to attach to: the
// character goes on as a bot instead of failing the spawn.
TEST_F(NetworkCharacterSpawnerTest, APlayerObjectGoneMidSpawnLeavesABot) {
    auto* player = peers[0].PlayerOf(peers[2]);
    auto spawning = spawner->SpawnCharacter(SpawnerKiller(), {}, {}, {}, {}, *spawnPoint, player);
    // No frame runs between the start of the spawn and this call, so the player object goes while
    // the spawn is still under way.
    peers[0].network->Runner()->Despawn(player->Object());
    ASSERT_TRUE(RunUntil([&] { return spawning.IsCompleted(); }, 1200));
    // Stops with the exception's own text, so a failed spawn shows its cause.
    ASSERT_FALSE(spawning.IsFaulted()) << Platform::Core::Debug::MessageOf(spawning.Exception());
    EXPECT_TRUE(LastSpawned()->IsBot.Get());
    EXPECT_EQ(calls.back(), "default");
    // The clients' loads already see it as a bot.
    for (const auto& peer : peers) EXPECT_TRUE(CharacterOn(peer, LastSpawned())->botAtLoad) << peer.name;
}

// A weapon id missing from the master data fails the spawn before anything is loaded.
TEST_F(NetworkCharacterSpawnerTest, AnUnknownWeaponFailsTheSpawn) {
    auto spawning = spawner->SpawnCharacter(SpawnerKiller(), {}, {}, {"00000000-0000-0000-0000-00000000dead"}, {},
                                            *spawnPoint, nullptr);
    // Waits for completion only, because the task is expected to fault and the test wants to look
    // at that itself.
    ASSERT_TRUE(RunUntil([&] { return spawning.IsCompleted(); }));
    EXPECT_TRUE(spawning.IsFaulted());
    // The prefix matches the load entries of every kind, so none may have been logged.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("load"); }), 0);
    EXPECT_TRUE(Server(peers)->Characters().empty());
}

// The inventory counts only a peer's notice for itself: a client that names another player does
// not make that player's copy count as spawned.
TEST_F(NetworkCharacterSpawnerTest, AnInventoryNoticeForAnotherPlayerIsIgnored) {
    // Spawned directly on the host without the spawner, so only the inventory's own notices are at
    // work.
    auto* object = peers[0].network->Runner()->Spawn(Server(peers)->NetworkInventoryTemplate.get(), {}, {});
    auto* inventory = object->GetComponent<Battle::NetworkInventory>();
    Strings noticed;
    auto subscription = inventory->OnSpawned().Subscribe([&](PlayerRef p) { noticed.push_back(p.ToString()); });
    // One notice for each peer, the host included: 1 + 2 clients = 3.
    ASSERT_TRUE(RunUntil([&] { return noticed.size() == 3; }));
    auto* copy = CopyOn<Battle::NetworkInventory>(peers[1], object);
    ASSERT_NE(copy, nullptr);
    // Sent from the first client's copy but naming the second client. If it were counted, the list
    // would grow to four.
    copy->RPC_C2S_NotifySpawned(peers[2].Ref());
    RunFrames(10);
    EXPECT_EQ(noticed.size(), 3u);
    // The subscription writes into a local list, so it ends before that list goes.
    subscription->Dispose();
}

}  // namespace
}  // namespace Orvik::Testing
