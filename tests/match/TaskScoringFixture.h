/*
 * Puts characters, inventories and voices on three connected peers, so that tests can drive the
 * task and scoring modules by hand. SetUp registers the templates, starts the room and marks the
 * players ready; a test then spawns what it needs and calls StartModules before using tasks or
 * scoring. Networked objects are spawned on the host's runner, and the helpers run frames until
 * the clients hold their copies. Index 0 is the host, both in peers and in the arrays the helpers
 * return.
 */
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/reactive/Disposables.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/InGameCharacterRole.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/skill/NetworkInventory.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/PlayerScoreRecorder.h"
#include "src/network/match/OrvikGameScoringServer.h"
#include "src/network/match/OrvikGameTaskServer.h"
#include "src/sound/VoiceId.h"
#include "src/sound/VoicePlayer.h"
#include "tests/network/BattleCharacters.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {

// The host (the killer's player) and two survivor clients with the task and scoring modules on the
// host's server; characters are spawned on the runner and started by hand on every peer, and the
// tests raise their state events directly on the host's copy.
class TaskScoringFixture : public NetworkFixture {
protected:
    using Copies = std::array<Battle::NetworkCharacter*, 3>;
    // Each address is the key its template is registered under, and for the networked ones also
    // the address written into the NetworkObject, so the two uses must stay equal.
    static constexpr const char* CharacterAddress = "Test/TaskScoringCharacter.prefab";
    static constexpr const char* InventoryAddress = "Test/TaskScoringInventory.prefab";
    static constexpr const char* VoiceAddress = "Test/TaskScoringVoice.prefab";

    // With a composition, so that it can be given a voice.
    static std::shared_ptr<Platform::Core::GameObject> CharacterTemplate() {
        auto root = Platform::Core::GameObject::CreateTemplate("TaskScoringCharacter");
        root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(CharacterAddress);
        auto* character = root->AddComponent<Battle::CharacterBehaviour>();
        // The behaviour does not get its composition from the template by itself here; Spawn and
        // Voices both reach it through this link.
        character->composition = root->AddComponent<Battle::CharacterComposition>();
        root->AddComponent<Battle::CharacterInGameVoiceController>();
        root->AddComponent<Battle::NetworkCharacter>();
        // The body sits on a child, where Spawn looks it up to hand it to the composition.
        Platform::Core::GameObject::Create("Body", root->transform())->AddComponent<Orvik::Testing::TestBody>();
        return root;
    }
    // Has no NetworkObject, as a voice is not spawned on the runner: Voices loads it through an
    // asset reference.
    static std::shared_ptr<Platform::Core::GameObject> VoiceTemplate() {
        auto root = Platform::Core::GameObject::CreateTemplate("TaskScoringVoice");
        root->AddComponent<Sound::VoicePlayer>();
        return root;
    }

    static std::shared_ptr<Platform::Core::GameObject> InventoryTemplate() {
        auto root = Platform::Core::GameObject::CreateTemplate("TaskScoringInventory");
        root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(InventoryAddress);
        root->AddComponent<Battle::NetworkInventory>();
        return root;
    }

    // The templates are registered before the base class boots and the room starts. Only the voice
    // gets a catalogue entry, because it alone is loaded by asset reference; the others are
    // fetched straight from the registry.
    void SetUp() override {
        Platform::Assets::TemplateRegistry::Register(CharacterAddress, CharacterTemplate);
        Platform::Assets::TemplateRegistry::Register(InventoryAddress, InventoryTemplate);
        Platform::Assets::TemplateRegistry::Register(VoiceAddress, VoiceTemplate);
        NetworkFixture::SetUp();
        AddCatalogAsset(VoiceAddress, "GameObject");
        // Two clients and the host make three peers, the size of Copies and of the inventory
        // array; another count here would need those changed too.
        peers = StartRoom("room-task-scoring", 2);
        server = Server(peers);
        server->ForceSetAllPLayersReady();
    }
    // Undoes SetUp in reverse: handlers first, then the network, and the templates last, so they
    // stay registered for as long as spawned objects may exist.
    void TearDown() override {
        subscriptions.Dispose();
        NetworkFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(VoiceAddress);
        Platform::Assets::TemplateRegistry::Unregister(InventoryAddress);
        Platform::Assets::TemplateRegistry::Unregister(CharacterAddress);
    }

    // Adds the modules in the game server's order: tasks, then scores.
    void StartModules() {
        // The members are plain pointers that own nothing, valid only while the server keeps its
        // modules.
        tasks = Await(server->AddServerComponent<Network::OrvikGameTaskServer>()).get();
        scoring = Await(server->AddServerComponent<Network::OrvikGameScoringServer>()).get();
        ASSERT_TRUE(tasks && scoring);
    }

    // A started character of that role on every peer, controlled by `player` (none: by nobody), and
    // registered with the host's server.
    Copies Spawn(const MatchPeer* player, Battle::InGameCharacterRole role, bool registered = true) {
        // Find returns the template's factory, and the call builds a fresh template, which this
        // local keeps alive during the spawn.
        auto original = Platform::Assets::TemplateRegistry::Find(CharacterAddress)();
        auto* object = peers[0].network->Runner()->Spawn(original->GetComponent<Platform::Realtime::NetworkObject>(), {}, {});
        // The host has its copy at once; the client slots stay null until the wait below fills
        // them.
        Copies copies{object->GetComponent<Battle::NetworkCharacter>(), nullptr, nullptr};
        // The player is attached on the host, before any copy is started.
        if (player) peers[0].PlayerOf(*player)->AttachMainCharacter(object);
        auto id = object->Id();
        // Looks the object up again on every pass, since a client may not have it yet or may have
        // it unstarted. EXPECT is used because ASSERT cannot stand in a function that returns a
        // value; after a timeout a slot can still be null, hence the check in the next loop.
        EXPECT_TRUE(RunUntil([&] {
            for (std::size_t i = 1; i < copies.size(); ++i) {
                auto* found = peers[i].network->Runner()->FindObject(id);
                copies[i] = found ? found->GetComponent<Battle::NetworkCharacter>() : nullptr;
                if (!copies[i] || !copies[i]->HasStarted()) return false;
            }
            return true;
        }));
        for (auto* copy : copies) {
            if (!copy) continue;
            auto* behaviour = copy->CharacterBehaviour();
            // Role, body and health are set on each peer's own copy, and StartCharacter comes last
            // so that it finds them in place.
            behaviour->CharacterRole = role;
            behaviour->Composition()->SetBody(behaviour->GetComponentInChildren<Orvik::Testing::TestBody>(true));
            behaviour->SetMaxHp(100);
            behaviour->SetInitialized(true);
            copy->StartCharacter();
        }
        RunFrames(3);
        // Only the host's copy is healed, by the full 100 set as maximum above, so that a test
        // begins with an unhurt character.
        copies[0]->CharacterBehaviour()->RecoverDamage(100);
        // Pass false for registered to get a character that runs on every peer but that this
        // helper does not add to the server.
        if (registered) server->AddCharacter(copies[0]);
        return copies;
    }

    // A network inventory for the character, on every peer.
    std::array<Battle::NetworkInventory*, 3> GiveInventory(const Copies& character) {
        auto original = Platform::Assets::TemplateRegistry::Find(InventoryAddress)();
        auto* object = peers[0].network->Runner()->Spawn(original.get(), {}, {});
        std::array<Battle::NetworkInventory*, 3> inventories{object->GetComponent<Battle::NetworkInventory>(), nullptr, nullptr};
        // Set on the host alone; the clients' characters must come to it through the network.
        character[0]->SetInventory(inventories[0]);
        EXPECT_TRUE(RunUntil([&] {
            // Starts at 0, unlike the loop in Spawn, so the host's link is checked too. Each
            // peer's character must point to that same peer's inventory copy, so finding the
            // object is not enough.
            for (std::size_t i = 0; i < character.size(); ++i) {
                auto* found = peers[i].network->Runner()->FindObject(object->Id());
                inventories[i] = found ? found->GetComponent<Battle::NetworkInventory>() : nullptr;
                if (!inventories[i] || character[i]->Inventory() != inventories[i]) return false;
            }
            return true;
        }));
        return inventories;
    }

    // The voice lines the host's copy asks for from now on; it has a voice for each of `lines`.
    std::shared_ptr<std::vector<Sound::VoiceId>> Voices(Battle::NetworkCharacter* character, std::vector<Sound::VoiceId> lines) {
        auto* behaviour = character->CharacterBehaviour();
        auto* composition = behaviour->Composition();
        // The voice is loaded once per character; a second call keeps the player and only adds
        // lines to it.
        if (!composition->VoicePlayer()) Await(composition->LoadVoicePlayer(Platform::Assets::AssetReference(VoiceAddress)), 600);
        for (auto id : lines) composition->VoicePlayer()->Set(id, {}, {});
        // Attached after the player has its lines and before the subscription, so requests made
        // earlier are not in the list.
        behaviour->VoiceController()->Attach(*behaviour);
        // The list is shared with the handler, which lives until TearDown and so outlasts the
        // test's own local pointer.
        auto seen = std::make_shared<std::vector<Sound::VoiceId>>();
        subscriptions.Add(behaviour->VoiceController()->OnVoiceRequest().Subscribe([seen](Sound::VoiceId id) { seen->push_back(id); }));
        return seen;
    }

    // Gives the host's object for that peer's player, the one to compare with the players in the
    // modules' events, not the peer's own copy.
    Network::NetworkPlayer* HostPlayerOf(const MatchPeer& peer) const { return peers[0].PlayerOf(peer); }
    // Scores are keyed by the text of the player's id, so the peer is first turned into the host's
    // player. The player must already have an entry in the map.
    Network::PlayerScoreRecorder& Recorder(const MatchPeer& peer) const {
        return *server->PlayerScoreMap().at(HostPlayerOf(peer)->PlayerId.Get().ToString());
    }

    std::vector<MatchPeer> peers;
    Network::OrvikServer* server = nullptr;
    // Both module pointers stay null until StartModules has run.
    Network::OrvikGameTaskServer* tasks = nullptr;
    Network::OrvikGameScoringServer* scoring = nullptr;
    Platform::Reactive::CompositeDisposable subscriptions;
};

}  // namespace Orvik::Testing
