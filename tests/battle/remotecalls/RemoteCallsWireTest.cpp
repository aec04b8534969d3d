/*
 * Pins down the wire contract of a network character's calls: each one's number, name, permitted
 * senders, receivers and message size in bytes. The expectations stand in one table, and a single
 * test walks through it and compares each row with the call registered under that number. It needs
 * one bare character and no peers, because the rows ask for a message's size and do not invoke the
 * call. A change to a parameter list, a route or the order of the calls makes the matching row
 * fail.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/character/NetworkCharacter.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::NetworkCharacter;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
using Platform::Realtime::RpcBase;
using Platform::Realtime::RpcSources;
using Platform::Realtime::RpcTargets;

class RemoteCallsWireTest : public EngineFixture {
protected:
    // The base fixture is set up first, as the character's GameObject is created right after it.
    void SetUp() override {
        EngineFixture::SetUp();
        character = Platform::Core::GameObject::Create("C")->AddComponent<NetworkCharacter>();
    }
    // Set anew for each test by SetUp. The test only borrows the component and does not delete it.
    NetworkCharacter* character = nullptr;
};

// Who may send a call and who receives it, in three combinations. Any lets every peer send to the
// state authority, Controller lets only the input authority send to it, and Host goes from the
// state authority to all peers. In the table the C2S calls use Any or Controller and the S2C calls
// use Host, so a row's name and route can be checked against each other by eye.
enum class WireRoute { Any, Controller, Host };

struct WireCase {
    // Counted from 1, and used to find the call in the character's list, so it has to match the
    // call's place there as well as the number it reports.
    int number;
    const char* name;
    WireRoute route;
    // The whole message, including 8 bytes that a call without arguments already takes. On top of
    // those, a bool, int, float or enum adds 4, a character reference 8, a Vector3 12, and a Guid
    // or Quaternion 16. RPC_S2C_ResultEmergency shows the sum: 8 + 8 for the reference + 4 for the
    // bool + 4 for the int + 12 for the vector = 36.
    std::size_t bytes;
    // Takes the character as a parameter, so the table can be built without one and each row
    // measures the call on the character under test.
    std::function<std::size_t(NetworkCharacter&)> size;
};

// Default-constructed skills are enough, as the row that uses them is about how many there are.
std::vector<Network::NetworkSkill> WireSkills(int count) { return std::vector<Network::NetworkSkill>(count); }

// Text is counted in two ways. A weapon id or an effect key takes 4 bytes plus its characters
// rounded up to whole words of 4, so "abcde" takes 4 + 8 = 12 and RPC_S2C_WeaponTriggered comes to
// 8 + 12 + 12 + 12 + 4 = 48. Animation states, player names and the brain key do not follow their
// short samples: "Run" and "Bot" each add 260 bytes and "Brain/Key" adds 1028. Changing a
// parameter from one kind of text to the other therefore changes the size even if the text stays
// the same.
std::vector<WireCase> WireCases() {
    using R = WireRoute;
    // These samples are captured by value in the rows below, because the lambdas are called after
    // this function has returned and its locals are gone.
    const Vector3 v(1, 2, 3);
    const Guid g;
    // A null pointer with a type, for calls that take a character. Null does not shorten the
    // message: RPC_S2C_StartHealing is still 8 + 8 = 16 bytes.
    NetworkCharacter* none = nullptr;
    // The largest row, RPC_S2C_LoadCharacter, adds up as 8 + 32 for two Guids + 5204 for ten
    // skills + 2084 for four skills + 36 for two support items = 7364. That is 4 bytes for the
    // count of each list, 520 for a skill and 16 for an item. The numbers run from 1 to 69 without
    // a gap and then jump to 73, so a row's place in the table is not always its number.
    return {
        {1, "RPC_S2C_SetCameraRotation", R::Host, 16, [](auto& c) { return c.RPC_S2C_SetCameraRotation.MessageSize(1.f, 2.f); }},
        {2, "RPC_C2S_NotifyHit", R::Any, 44, [v](auto& c) { return c.RPC_C2S_NotifyHit.MessageSize(nullptr, {}, {}, v, v); }},
        {3, "RPC_S2C_Hit", R::Host, 44, [v](auto& c) { return c.RPC_S2C_Hit.MessageSize(nullptr, {}, {}, v, v); }},
        {4, "RPC_S2C_PlayRecoveryEffect", R::Host, 8, [](auto& c) { return c.RPC_S2C_PlayRecoveryEffect.MessageSize(); }},
        {5, "RPC_S2C_HpChanged", R::Host, 12, [](auto& c) { return c.RPC_S2C_HpChanged.MessageSize(3); }},
        {6, "RPC_C2S_NotifySpawned", R::Any, 12, [](auto& c) { return c.RPC_C2S_NotifySpawned.MessageSize({}); }},
        {7, "RPC_S2C_InitializeRotation", R::Host, 24,
         [](auto& c) { return c.RPC_S2C_InitializeRotation.MessageSize(Quaternion::identity()); }},
        {8, "RPC_C2S_NotifyLoaded", R::Any, 12, [](auto& c) { return c.RPC_C2S_NotifyLoaded.MessageSize({}); }},
        {9, "RPC_C2S_NotifyAnimationStateChanged", R::Any, 268,
         [](auto& c) { return c.RPC_C2S_NotifyAnimationStateChanged.MessageSize("Run"); }},
        {10, "RPC_S2C_SynchronizeAnimationState", R::Host, 268,
         [](auto& c) { return c.RPC_S2C_SynchronizeAnimationState.MessageSize("Run"); }},
        {11, "RPC_S2C_SynchronizeCharacterState", R::Host, 12,
         [](auto& c) { return c.RPC_S2C_SynchronizeCharacterState.MessageSize(Battle::CharacterStateType::Default); }},
        // 10 learned and 4 equipped skills with 2 support items.
        {12, "RPC_S2C_LoadCharacter", R::Host, 7364,
         [g](auto& c) { return c.RPC_S2C_LoadCharacter.MessageSize(g, g, WireSkills(10), WireSkills(4), {g, g}); }},
        {13, "RPC_S2C_SetPlayerName", R::Host, 268, [](auto& c) { return c.RPC_S2C_SetPlayerName.MessageSize("Bot"); }},
        {14, "RPC_S2C_LoadMob", R::Host, 24, [g](auto& c) { return c.RPC_S2C_LoadMob.MessageSize(g); }},
        {15, "RPC_S2C_LoadImmortalKiller", R::Host, 40, [g](auto& c) { return c.RPC_S2C_LoadImmortalKiller.MessageSize(g, g); }},
        {16, "RPC_S2C_LoadMimic", R::Host, 40, [g](auto& c) { return c.RPC_S2C_LoadMimic.MessageSize(g, g); }},
        {17, "RPC_S2C_SetInventory", R::Host, 16, [](auto& c) { return c.RPC_S2C_SetInventory.MessageSize(nullptr); }},
        {18, "RPC_S2C_StartSkillFlow", R::Host, 24, [g](auto& c) { return c.RPC_S2C_StartSkillFlow.MessageSize(g); }},
        {19, "RPC_S2C_InvokeSkill", R::Host, 24, [g](auto& c) { return c.RPC_S2C_InvokeSkill.MessageSize(g); }},
        {20, "RPC_C2S_ContextualAction", R::Any, 8, [](auto& c) { return c.RPC_C2S_ContextualAction.MessageSize(); }},
        {21, "RPC_C2S_ActiveSkillAction", R::Any, 8, [](auto& c) { return c.RPC_C2S_ActiveSkillAction.MessageSize(); }},
        {22, "RPC_C2S_DyingSkillAction", R::Any, 8, [](auto& c) { return c.RPC_C2S_DyingSkillAction.MessageSize(); }},
        {23, "RPC_C2S_Attack", R::Any, 16, [](auto& c) { return c.RPC_C2S_Attack.MessageSize(nullptr, 5); }},
        {24, "RPC_S2C_Attacked", R::Host, 16, [none](auto& c) { return c.RPC_S2C_Attacked.MessageSize(none); }},
        // A weapon id of 5 ASCII characters.
        {25, "RPC_C2S_NotifyWeaponTriggered", R::Any, 48,
         [v](auto& c) { return c.RPC_C2S_NotifyWeaponTriggered.MessageSize("abcde", v, v, 1); }},
        {26, "RPC_S2C_WeaponTriggered", R::Host, 48,
         [v](auto& c) { return c.RPC_S2C_WeaponTriggered.MessageSize("abcde", v, v, 1); }},
        {27, "RPC_C2S_NotifyStartHealing", R::Any, 16, [none](auto& c) { return c.RPC_C2S_NotifyStartHealing.MessageSize(none); }},
        {28, "RPC_S2C_StartHealing", R::Host, 16, [none](auto& c) { return c.RPC_S2C_StartHealing.MessageSize(none); }},
        {29, "RPC_C2S_DropItem", R::Any, 24, [g](auto& c) { return c.RPC_C2S_DropItem.MessageSize(g); }},
        {30, "RPC_C2S_CancelUnlocking", R::Any, 8, [](auto& c) { return c.RPC_C2S_CancelUnlocking.MessageSize(); }},
        {31, "RPC_C2S_NotifyItemChanged", R::Any, 24, [g](auto& c) { return c.RPC_C2S_NotifyItemChanged.MessageSize(g); }},
        {32, "RPC_S2C_ChangeItem", R::Host, 24, [g](auto& c) { return c.RPC_S2C_ChangeItem.MessageSize(g); }},
        {33, "RPC_S2C_SetPossessed", R::Host, 12, [](auto& c) { return c.RPC_S2C_SetPossessed.MessageSize(true); }},
        {34, "RPC_S2C_SetPossessionTarget", R::Host, 16,
         [none](auto& c) { return c.RPC_S2C_SetPossessionTarget.MessageSize(none); }},
        {35, "RPC_S2C_ReleasePossessionTarget", R::Host, 8,
         [](auto& c) { return c.RPC_S2C_ReleasePossessionTarget.MessageSize(); }},
        {36, "RPC_C2S_NotifyWatchTargetChanged", R::Any, 16,
         [none](auto& c) { return c.RPC_C2S_NotifyWatchTargetChanged.MessageSize(none); }},
        {37, "RPC_S2C_ChangeWatchTarget", R::Host, 16, [none](auto& c) { return c.RPC_S2C_ChangeWatchTarget.MessageSize(none); }},
        {38, "RPC_C2S_NotifyKillerFound", R::Any, 8, [](auto& c) { return c.RPC_C2S_NotifyKillerFound.MessageSize(); }},
        {39, "RPC_C2S_RequestReleasePossession", R::Any, 8,
         [](auto& c) { return c.RPC_C2S_RequestReleasePossession.MessageSize(); }},
        {40, "RPC_C2S_RequestImmortalTransform", R::Any, 8,
         [](auto& c) { return c.RPC_C2S_RequestImmortalTransform.MessageSize(); }},
        {41, "RPC_C2S_RequestReleaseImmortalTransform", R::Any, 8,
         [](auto& c) { return c.RPC_C2S_RequestReleaseImmortalTransform.MessageSize(); }},
        {42, "RPC_C2S_CopyMimicTarget", R::Controller, 40, [g](auto& c) { return c.RPC_C2S_CopyMimicTarget.MessageSize(g, g); }},
        {43, "RPC_S2C_SetMimicTarget", R::Host, 40, [g](auto& c) { return c.RPC_S2C_SetMimicTarget.MessageSize(g, g); }},
        {44, "RPC_C2S_RequestMimicTransform", R::Any, 8, [](auto& c) { return c.RPC_C2S_RequestMimicTransform.MessageSize(); }},
        {45, "RPC_C2S_RequestOffensive", R::Any, 8, [](auto& c) { return c.RPC_C2S_RequestOffensive.MessageSize(); }},
        {46, "RPC_C2S_RequestReleaseMimicTransform", R::Any, 8,
         [](auto& c) { return c.RPC_C2S_RequestReleaseMimicTransform.MessageSize(); }},
        {47, "RPC_C2S_RequestSensing", R::Any, 8, [](auto& c) { return c.RPC_C2S_RequestSensing.MessageSize(); }},
        {48, "RPC_S2C_InvokeSensing", R::Host, 8, [](auto& c) { return c.RPC_S2C_InvokeSensing.MessageSize(); }},
        {49, "RPC_C2S_RequestRevealTarget", R::Any, 20,
         [none](auto& c) { return c.RPC_C2S_RequestRevealTarget.MessageSize(none, 2.f); }},
        {50, "RPC_S2C_RevealTarget", R::Host, 28, [none](auto& c) { return c.RPC_S2C_RevealTarget.MessageSize(none, none, 2.f); }},
        {51, "RPC_S2C_DetectedBySensing", R::Host, 16, [](auto& c) { return c.RPC_S2C_DetectedBySensing.MessageSize(nullptr); }},
        {52, "RPC_C2S_PlayVoice", R::Any, 12, [](auto& c) { return c.RPC_C2S_PlayVoice.MessageSize(Sound::VoiceId::Call); }},
        {53, "RPC_S2C_PlayVoice", R::Host, 12, [](auto& c) { return c.RPC_S2C_PlayVoice.MessageSize(Sound::VoiceId::Call); }},
        {54, "RPC_S2C_SetTreasure", R::Host, 12, [](auto& c) { return c.RPC_S2C_SetTreasure.MessageSize(true); }},
        // 4 ASCII characters take one word, 6 take two.
        {55, "RPC_C2S_SpawnEffectVolume", R::Any, 44,
         [v](auto& c) { return c.RPC_C2S_SpawnEffectVolume.MessageSize("abcd", v, Quaternion::identity()); }},
        {56, "RPC_C2S_SpawnMob", R::Any, 36, [v](auto& c) { return c.RPC_C2S_SpawnMob.MessageSize("abcdef", v, 1.f); }},
        {57, "RPC_C2S_UseMedicalKit", R::Any, 8, [](auto& c) { return c.RPC_C2S_UseMedicalKit.MessageSize(); }},
        {58, "RPC_S2C_UseMedicalKit", R::Host, 8, [](auto& c) { return c.RPC_S2C_UseMedicalKit.MessageSize(); }},
        {59, "RPC_S2C_SetHealingTargetProgress", R::Host, 12,
         [](auto& c) { return c.RPC_S2C_SetHealingTargetProgress.MessageSize(0.5f); }},
        {60, "RPC_S2C_SetLastActedCharacter", R::Host, 16,
         [none](auto& c) { return c.RPC_S2C_SetLastActedCharacter.MessageSize(none); }},
        {61, "RPC_C2S_Call", R::Controller, 8, [](auto& c) { return c.RPC_C2S_Call.MessageSize(); }},
        {62, "RPC_S2C_Call", R::Host, 8, [](auto& c) { return c.RPC_S2C_Call.MessageSize(); }},
        {63, "RPC_C2S_RequestEmergency", R::Controller, 20,
         [none](auto& c) { return c.RPC_C2S_RequestEmergency.MessageSize(none, Battle::EmergencyCheckResult::None); }},
        {64, "RPC_S2C_ResultEmergency", R::Host, 36,
         [none, v](auto& c) { return c.RPC_S2C_ResultEmergency.MessageSize(none, true, 3, v); }},
        {65, "RPC_C2S_RequestApproachingCandidate", R::Any, 16,
         [none](auto& c) { return c.RPC_C2S_RequestApproachingCandidate.MessageSize(none); }},
        {66, "RPC_S2C_RequestApproachingCandidate", R::Host, 16,
         [none](auto& c) { return c.RPC_S2C_RequestApproachingCandidate.MessageSize(none); }},
        {67, "RPC_C2S_GiveUpApproachingCandidate", R::Any, 8,
         [](auto& c) { return c.RPC_C2S_GiveUpApproachingCandidate.MessageSize(); }},
        {68, "RPC_S2C_GiveUpApproachingCandidate", R::Host, 8,
         [](auto& c) { return c.RPC_S2C_GiveUpApproachingCandidate.MessageSize(); }},
        {69, "RPC_S2C_LoadBrain", R::Host, 1036, [](auto& c) { return c.RPC_S2C_LoadBrain.MessageSize("Brain/Key"); }},
        {73, "RPC_C2S_SpawnDynamicObstacle", R::Controller, 44,
         [v](auto& c) { return c.RPC_C2S_SpawnDynamicObstacle.MessageSize("abcd", v, Quaternion::identity()); }},
    };
}

TEST_F(RemoteCallsWireTest, EveryCallHasItsNumberRouteAndSize) {
    const auto& calls = character->Rpcs();
    auto cases = WireCases();
    // 69 rows numbered 1 to 69 and one numbered 73 make 70. A row lost by accident stops the test
    // here, and a row added on purpose needs this count raised with it.
    ASSERT_EQ(cases.size(), 70u);
    ASSERT_GE(calls.size(), cases.size());
    for (const auto& c : cases) {
        // Adds the call's name to each failure below, which would otherwise show only the two
        // values that differ.
        SCOPED_TRACE(c.name);
        // Numbers start at 1 and the list at 0, so number 1 reads entry 0 and number 73 reads
        // entry 72. The list must therefore be in number order.
        const RpcBase& call = *calls[c.number - 1];
        // Name and number are both compared, so two calls that trade places fail here even when
        // their routes and sizes are equal, as with RPC_C2S_ContextualAction and
        // RPC_C2S_ActiveSkillAction.
        EXPECT_EQ(call.Name(), c.name);
        EXPECT_EQ(call.Number(), c.number);
        // Covers the three routes and has no default, so a route added to the enum needs a case
        // here or its rows would go by with senders and receivers unchecked.
        switch (c.route) {
            case WireRoute::Any:
                EXPECT_EQ(call.Sources(), RpcSources::All);
                EXPECT_EQ(call.Targets(), RpcTargets::StateAuthority);
                break;
            // Differs from Any only in its senders. RPC_C2S_CopyMimicTarget, RPC_C2S_Call,
            // RPC_C2S_RequestEmergency and RPC_C2S_SpawnDynamicObstacle are the rows that use it.
            case WireRoute::Controller:
                EXPECT_EQ(call.Sources(), RpcSources::InputAuthority);
                EXPECT_EQ(call.Targets(), RpcTargets::StateAuthority);
                break;
            // The one route whose receivers are all peers, the sending host among them.
            case WireRoute::Host:
                EXPECT_EQ(call.Sources(), RpcSources::StateAuthority);
                EXPECT_EQ(call.Targets(), RpcTargets::All);
                break;
        }
        // Runs the row's lambda on the live character, so the size comes from the call's real
        // parameter types and the sample arguments.
        EXPECT_EQ(c.size(*character), c.bytes);
    }
}

}  // namespace
}  // namespace Orvik::Testing
