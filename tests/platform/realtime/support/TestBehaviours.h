/*
 * Provides the networked behaviours that the realtime tests run and inspect. ProbeBehaviour
 * carries replicated properties and calls along several routes; its call handlers funnel into
 * Record, and its counters and lists are public so that tests can read them. DerivedProbe adds a
 * call through inheritance, WireFormProbe serves to measure messages, and TrackedTransform and
 * ListSceneManager note what they are asked to do. Properties and calls take the behaviour's own
 * pointer in their initializers, which ties them to the object that holds them.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/realtime/NetworkSceneManagerBase.h"
#include "platform/realtime/NetworkString.h"
#include "platform/realtime/NetworkTransform.h"
#include "platform/realtime/Networked.h"
#include "platform/realtime/NetworkedList.h"
#include "platform/realtime/Rpc.h"

namespace Orvik::Testing {

using Guid16 = std::array<std::uint8_t, 16>;

// A (string128, int) entry, like a skill.
struct TestSkill {
    // The text takes 4 + 128 x 4 = 516 bytes on the wire and the level 4, so an entry is 520 bytes
    // long however short its id.
    Platform::Realtime::NetworkString<128> id;
    std::int32_t level = 0;
    // The member pointers tell the codec which fields make up the value.
    static constexpr auto NetworkFields = std::make_tuple(&TestSkill::id, &TestSkill::level);
    friend bool operator==(const TestSkill&, const TestSkill&) = default;
};

// A GUID pair, like a character with its skin.
struct TestPair {
    // The braces zero the bytes, so two default pairs compare equal.
    Guid16 first{};
    Guid16 second{};
    static constexpr auto NetworkFields = std::make_tuple(&TestPair::first, &TestPair::second);
    friend bool operator==(const TestPair&, const TestPair&) = default;
};

// A behaviour with one property of each kind and one call of each route, recording what reaches it.
class ProbeBehaviour : public Platform::Realtime::NetworkBehaviour {
public:
    // The peer program finds the template by this address. RegisterTemplates hands it on as a bare
    // pointer, which stays valid because the literal lasts as long as the program.
    static constexpr const char* Address = "Tests/Realtime/Probe";
    static constexpr const char* DerivedAddress = "Tests/Realtime/DerivedProbe";
    // Registers the templates of ProbeBehaviour and DerivedProbe.
    static void RegisterTemplates();

    // Starts at 0. A change calls OnCountChanged, which counts it and appends the value to
    // countsSeen.
    Platform::Realtime::Networked<std::int32_t> Count{this, "Count", 0, &ProbeBehaviour::OnCountChanged};
    Platform::Realtime::Networked<float> Progress{this, "Progress", 0.0f, &ProbeBehaviour::OnProgressChanged};
    Platform::Realtime::Networked<Platform::Realtime::NetworkString<16>> Label{this, "Label"};
    Platform::Realtime::Networked<Platform::Realtime::PlayerRef> Owner{this, "Owner"};
    Platform::Realtime::Networked<Platform::Realtime::NetworkObject*> Target{this, "Target"};
    // Room for four entries; the capacity is part of the type.
    Platform::Realtime::NetworkedList<TestSkill, 4> Skills{this, "Skills"};
    Platform::Realtime::NetworkedArray<Platform::Realtime::NetworkString<128>, 2> Items{this, "Items"};
    Platform::Realtime::Networked<TestPair> Pair{this, "Pair"};
    Platform::Realtime::NetworkedArray<float, 2> Speeds{this, "Speeds"};
    Platform::Realtime::NetworkedList<Platform::Math::Vector3, 2> Marks{this, "Marks"};

    // The third argument says who may call and the fourth where the handler runs: here any peer
    // may call, and the state authority runs it.
    Platform::Realtime::Rpc<std::int32_t> RPC_C2S_Any{this, "RPC_C2S_Any", Platform::Realtime::RpcSources::All,
                                                      Platform::Realtime::RpcTargets::StateAuthority,
                                                      &ProbeBehaviour::OnAny};
    // Unlike RPC_C2S_Any, this one asks the caller to hold input authority over the object.
    Platform::Realtime::Rpc<std::int32_t> RPC_C2S_Owner{this, "RPC_C2S_Owner",
                                                        Platform::Realtime::RpcSources::InputAuthority,
                                                        Platform::Realtime::RpcTargets::StateAuthority,
                                                        &ProbeBehaviour::OnOwner};
    Platform::Realtime::Rpc<std::int32_t> RPC_S2C_All{this, "RPC_S2C_All", Platform::Realtime::RpcSources::StateAuthority,
                                                      Platform::Realtime::RpcTargets::All, &ProbeBehaviour::OnAll};
    // RpcTargets::Player takes the receiver from the first argument, so a call reads
    // RPC_S2C_One(player, value).
    Platform::Realtime::Rpc<Platform::Realtime::PlayerRef, std::int32_t> RPC_S2C_One{
        this, "RPC_S2C_One", Platform::Realtime::RpcSources::StateAuthority, Platform::Realtime::RpcTargets::Player,
        &ProbeBehaviour::OnOne};
    // The receiver follows from who holds input authority, so no player is passed.
    Platform::Realtime::Rpc<std::int32_t> RPC_S2C_ToOwner{this, "RPC_S2C_ToOwner",
                                                          Platform::Realtime::RpcSources::StateAuthority,
                                                          Platform::Realtime::RpcTargets::InputAuthority,
                                                          &ProbeBehaviour::OnToOwner};

    // A count rather than a flag, so a repeated spawn of the same instance shows as 2.
    int spawned = 0;
    int despawned = 0;
    int countChanges = 0;
    std::vector<std::int32_t> countsSeen;  // the value at each change callback
    int progressChanges = 0;
    std::vector<std::string> calls;        // "<call> <value>" in arrival order
    // Grows together with calls, so callInfos[i] describes calls[i].
    std::vector<Platform::Realtime::RpcInfo> callInfos;
    int ticks = 0;
    // Ticks on which GetInput delivered a value; with 5 ticks and 3 inputs, two ticks had none.
    int inputs = 0;
    std::int32_t lastInput = 0;

    void Spawned() override { ++spawned; }
    void Despawned(Platform::Realtime::NetworkRunner&, bool) override { ++despawned; }
    void FixedUpdateNetwork() override;

private:
    void OnCountChanged();
    void OnProgressChanged() { ++progressChanges; }
    void OnAny(const Platform::Realtime::RpcInfo& info, std::int32_t value) { Record(info, "Any", value); }
    void OnOwner(const Platform::Realtime::RpcInfo& info, std::int32_t value) { Record(info, "Owner", value); }
    void OnAll(const Platform::Realtime::RpcInfo& info, std::int32_t value) { Record(info, "All", value); }
    // The receiving player arrives as an argument too, but the record leaves it out.
    void OnOne(const Platform::Realtime::RpcInfo& info, Platform::Realtime::PlayerRef, std::int32_t value) {
        Record(info, "One", value);
    }
    void OnToOwner(const Platform::Realtime::RpcInfo& info, std::int32_t value) { Record(info, "ToOwner", value); }

protected:
    // Protected so that DerivedProbe's handler can use it too. A call "One" with 102 is stored as
    // "One 102", the text the peer program compares with; changing the format breaks that check.
    void Record(const Platform::Realtime::RpcInfo& info, const std::string& call, std::int32_t value) {
        calls.push_back(call + " " + std::to_string(value));
        callInfos.push_back(info);
    }
};

// Continues the base's call numbers.
class DerivedProbe : public ProbeBehaviour {
public:
    // Base members are constructed first, so this call comes after the five declared in
    // ProbeBehaviour.
    Platform::Realtime::Rpc<std::int32_t> RPC_S2C_Derived{this, "RPC_S2C_Derived",
                                                          Platform::Realtime::RpcSources::StateAuthority,
                                                          Platform::Realtime::RpcTargets::All,
                                                          &DerivedProbe::OnDerived};

private:
    void OnDerived(const Platform::Realtime::RpcInfo& info, std::int32_t value) { Record(info, "Derived", value); }
};

// Calls whose arguments take the forms the battle's messages use, to measure their wire sizes.
class WireFormProbe : public Platform::Realtime::NetworkBehaviour {
public:
    // Two GUIDs of fixed size, then three lists, so this message grows with the number of entries
    // it is given.
    Platform::Realtime::Rpc<Guid16, Guid16, std::vector<TestSkill>, std::vector<TestSkill>, std::vector<Guid16>>
        RPC_S2C_LoadCharacter{this, "RPC_S2C_LoadCharacter", Platform::Realtime::RpcSources::StateAuthority,
                              Platform::Realtime::RpcTargets::All, &WireFormProbe::Ignore5};
    // The plain std::string makes the length of this message follow its text, in steps of four
    // bytes.
    Platform::Realtime::Rpc<std::string, Platform::Math::Vector3, Platform::Math::Vector3, std::int32_t>
        RPC_C2S_NotifyWeaponTriggered{this, "RPC_C2S_NotifyWeaponTriggered", Platform::Realtime::RpcSources::All,
                                      Platform::Realtime::RpcTargets::StateAuthority, &WireFormProbe::Ignore4};
    // The capacity fixes the size: 8 + 4 + 64 x 4 = 268 bytes for any name.
    Platform::Realtime::Rpc<Platform::Realtime::NetworkString<64>> RPC_S2C_SetPlayerName{
        this, "RPC_S2C_SetPlayerName", Platform::Realtime::RpcSources::StateAuthority,
        Platform::Realtime::RpcTargets::All, &WireFormProbe::Ignore1};
    // A behaviour goes as a reference, not by content; a null one still takes 8 bytes after the
    // header.
    Platform::Realtime::Rpc<ProbeBehaviour*> RPC_S2C_Attacked{this, "RPC_S2C_Attacked",
                                                              Platform::Realtime::RpcSources::StateAuthority,
                                                              Platform::Realtime::RpcTargets::All,
                                                              &WireFormProbe::IgnoreBehaviour};
    Platform::Realtime::Rpc<Platform::Realtime::NetworkString<256>> RPC_S2C_LoadBrain{
        this, "RPC_S2C_LoadBrain", Platform::Realtime::RpcSources::StateAuthority,
        Platform::Realtime::RpcTargets::All, &WireFormProbe::Ignore256};
    // Without arguments the 8-byte header is the whole message.
    Platform::Realtime::Rpc<> RPC_C2S_ContextualAction{this, "RPC_C2S_ContextualAction",
                                                       Platform::Realtime::RpcSources::All,
                                                       Platform::Realtime::RpcTargets::StateAuthority,
                                                       &WireFormProbe::Ignore0};

private:
    // The handlers are empty because the size test asks for MessageSize and does not send the
    // calls. They take the bare arguments, which shows that a handler may leave out the RpcInfo
    // that ProbeBehaviour's handlers receive.
    void Ignore5(Guid16, Guid16, std::vector<TestSkill>, std::vector<TestSkill>, std::vector<Guid16>) {}
    void Ignore4(std::string, Platform::Math::Vector3, Platform::Math::Vector3, std::int32_t) {}
    void Ignore1(Platform::Realtime::NetworkString<64>) {}
    void Ignore256(Platform::Realtime::NetworkString<256>) {}
    void IgnoreBehaviour(ProbeBehaviour*) {}
    void Ignore0() {}
};

// A network transform that records where replicated positions put it.
class TrackedTransform : public Platform::Realtime::NetworkTransform {
public:
    static constexpr const char* Address = "Tests/Realtime/Tracked";
    std::vector<Platform::Math::Vector3> enginePositions;

protected:
    // The position is noted first and then passed to the base, which still has to apply it.
    void SetEnginePosition(const Platform::Math::Vector3& position) override {
        enginePositions.push_back(position);
        NetworkTransform::SetEnginePosition(position);
    }
};

// A scene manager that reports the objects it was given as the start scene's, after a frame.
class ListSceneManager : public Platform::Realtime::NetworkSceneManagerBase {
public:
    // Read one frame after SwitchScene is called, when finished receives it, so the list must be
    // filled by then.
    std::vector<Platform::Realtime::NetworkObject*> objects;
    // Scene indexes as (previous, next) pairs, in the order the switches were asked for.
    std::vector<std::pair<int, int>> switches;

    Platform::Async::Task<> SwitchScene(Platform::Realtime::SceneRef previous, Platform::Realtime::SceneRef next,
                                        FinishedLoading finished) override;
};

}  // namespace Orvik::Testing
