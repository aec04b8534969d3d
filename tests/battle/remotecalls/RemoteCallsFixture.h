#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "tests/platform/realtime/RealtimeFixture.h"

namespace Orvik::Testing {

// A network character that keeps the names of the host-to-all calls whose bodies run on its peer,
// so that a test sees which requests the host relayed.
class RemoteCallsProbe : public Battle::NetworkCharacter {
public:
    RemoteCallsProbe() = default;
    RemoteCallsProbe(const RemoteCallsProbe& other) : NetworkCharacter(other) {}
    std::vector<std::string> relayed;
    bool HoldRemoteCall(const Platform::Realtime::RpcBase& call, std::function<void()>& run) override {
        if (call.Targets() == Platform::Realtime::RpcTargets::All) relayed.push_back(call.Name());
        return NetworkCharacter::HoldRemoteCall(call, run);
    }
};

// A host and two clients on the in-process transport, with character templates whose copies every
// peer makes: a survivor and a killer, each with its body.
class RemoteCallsFixture : public RealtimeFixture {
protected:
    static constexpr const char* SurvivorAddress = "Test/RemoteCalls/Survivor.prefab";
    static constexpr const char* KillerAddress = "Test/RemoteCalls/Killer.prefab";

    void SetUp() override {
        RealtimeFixture::SetUp();
        Register<Battle::SurvivorCharacterBody>(SurvivorAddress, Battle::InGameCharacterRole::Survivor);
        Register<Battle::KillerCharacterBody>(KillerAddress, Battle::InGameCharacterRole::Killer);
        peers = StartSession("room-1", 2);
    }
    void TearDown() override {
        peers.clear();
        RealtimeFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(SurvivorAddress);
        Platform::Assets::TemplateRegistry::Unregister(KillerAddress);
    }

    Platform::Realtime::PlayerRef PlayerOf(int peer) const { return peers[peer].runner->LocalPlayer(); }

    // Spawns on the host, waits until every peer has its copy and starts every copy; the host's copy
    // is returned.
    Battle::NetworkCharacter* Spawn(const char* address, std::optional<Platform::Realtime::PlayerRef> authority = {}) {
        auto original = Platform::Assets::TemplateRegistry::Find(address)();
        auto* object = peers[0].runner->Spawn(original->GetComponent<Platform::Realtime::NetworkObject>(),
                                              Platform::Math::Vector3(1, 0, 1), Platform::Math::Quaternion::identity(),
                                              authority);
        auto id = object->Id();
        EXPECT_TRUE(RunUntil([&] {
            for (auto& peer : peers)
                if (!peer.runner->FindObject(id)) return false;
            return true;
        }));
        // Started as a load flow ends, so that calls run on arrival rather than wait for the load.
        for (auto& peer : peers) peer.runner->FindObject(id)->GetComponent<Battle::NetworkCharacter>()->StartCharacter();
        RunFrames(6);
        return object->GetComponent<Battle::NetworkCharacter>();
    }
    // Peer `peer`'s copy of the character.
    Battle::NetworkCharacter* At(int peer, const Battle::NetworkCharacter* character) const {
        auto* object = peers[peer].runner->FindObject(character->Object()->Id());
        return object ? object->GetComponent<Battle::NetworkCharacter>() : nullptr;
    }
    Battle::CharacterBehaviour* BehaviourAt(int peer, const Battle::NetworkCharacter* character) const {
        auto* copy = At(peer, character);
        return copy ? copy->CharacterBehaviour() : nullptr;
    }

    std::vector<Peer> peers;

private:
    template <class Body>
    static void Register(const char* address, Battle::InGameCharacterRole role) {
        Platform::Assets::TemplateRegistry::Register(address, [address, role] {
            auto root = Platform::Core::GameObject::CreateTemplate("Character");
            root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(address);
            auto* behaviour = root->AddComponent<Battle::CharacterBehaviour>();
            behaviour->CharacterRole = role;
            root->AddComponent<Battle::CharacterInGameVoiceController>();
            root->AddComponent<RemoteCallsProbe>()->characterBehaviour = behaviour;
            Platform::Core::GameObject::Create("Body", root->transform())->AddComponent<Body>();
            return root;
        });
    }
};

}  // namespace Orvik::Testing
