/*
 * Registers characters, terminals, pickables and skill effects with one environment, then checks
 * what its queries return and which events it raises. Queries answer in registration order, so
 * whole lists are compared. After destroying an object the tests run a frame before asking again,
 * whereas an unregistered one is expected to be gone at once. Event tests collect the calls in a
 * list and compare it after the steps have run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/HealSkillEffectApplier.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/battle/world/PickableBehaviour.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"

namespace {

using namespace Orvik::Testing;
using Orvik::Battle::AutoUnlocker;
using Orvik::Battle::GameEnvironment;
using Orvik::Battle::HealSkillEffectApplier;
using Orvik::Battle::LockDeviceTerminal;
using Orvik::Battle::PickableBehaviour;
using Platform::Math::Vector3;

class EnvironmentRegistryTest : public CharacterBehaviourFixture {
protected:
    void SetUp() override {
        CharacterBehaviourFixture::SetUp();
        environment = Platform::Core::GameObject::Create("Environment")->AddComponent<GameEnvironment>();
    }
    // Registers at once, so the order of these calls in a test is the order of the registry.
    CharacterBehaviour* Registered(InGameCharacterRole role, const std::string& name) {
        auto* c = Make(role, name);
        environment->Register(c);
        return c;
    }
    // Comparing names keeps failure output readable and still catches a wrong order. The pointers
    // are followed, so each character must be alive.
    static std::vector<std::string> RegistryNames(const std::vector<CharacterBehaviour*>& characters) {
        std::vector<std::string> names;
        for (auto* c : characters) names.push_back(c->gameObject()->name());
        return names;
    }
    GameEnvironment* environment = nullptr;
};

TEST_F(EnvironmentRegistryTest, RoleQueriesScanTheRegistryInOrder) {
    auto* s1 = Registered(InGameCharacterRole::Survivor, "s1");
    Registered(InGameCharacterRole::Mob, "m1");
    auto* killer = Registered(InGameCharacterRole::Killer, "k");
    // Kept apart from the killer: it has a query of its own and is returned neither by Killer nor
    // among the player characters.
    auto* immortal = Registered(InGameCharacterRole::ImmortalKiller, "ik");
    Registered(InGameCharacterRole::Survivor, "s2");
    Registered(InGameCharacterRole::Mob, "m2");

    EXPECT_EQ(RegistryNames(environment->Survivors()), (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(RegistryNames(environment->PlayerCharacters()), (std::vector<std::string>{"s1", "k", "s2"}));
    EXPECT_EQ(RegistryNames(environment->Mobs()), (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(environment->Killer(), killer);
    EXPECT_EQ(environment->ImmortalKillerKiller(), immortal);
    // The asking character is left out of its own result: s1 asks for survivors and gets s2 alone.
    EXPECT_EQ(RegistryNames(environment->FindCharacters(s1, InGameCharacterRole::Survivor)),
              (std::vector<std::string>{"s2"}));
    EXPECT_EQ(RegistryNames(environment->FindCharacters(s1, InGameCharacterRole::Mob)),
              (std::vector<std::string>{"m1", "m2"}));

    // A destroyed character drops out of every query before it unregisters.
    Platform::Core::Object::Destroy(killer->gameObject());
    RunFrames(1);
    EXPECT_EQ(environment->Killer(), nullptr);
    EXPECT_EQ(RegistryNames(environment->PlayerCharacters()), (std::vector<std::string>{"s1", "s2"}));
}

TEST_F(EnvironmentRegistryTest, OnlyStateChangesOfSurvivorsAreTold) {
    auto* survivor = Registered(InGameCharacterRole::Survivor, "s");
    auto* killer = Registered(InGameCharacterRole::Killer, "k");
    // The recorded list keeps growing, so the sizes checked below are totals since this point.
    auto told = Record(environment->OnSurvivorStateChanged());
    survivor->SetState(CharacterStateType::Dying);
    killer->SetState(CharacterStateType::Stun);
    // Two state changes but one record: the killer's Stun is filtered out by role.
    ASSERT_EQ(told->size(), 1u);
    EXPECT_EQ(told->front(), survivor);

    // The role is looked at when the change happens.
    killer->CharacterRole = InGameCharacterRole::Survivor;
    killer->SetState(CharacterStateType::Default);
    EXPECT_EQ(told->size(), 2u);

    environment->Unregister(survivor);
    survivor->SetState(CharacterStateType::Default);
    EXPECT_EQ(told->size(), 2u) << "no longer followed";
}

TEST_F(EnvironmentRegistryTest, UnregisteringAStrangerOnlyTellsTheDespawn) {
    auto* member = Registered(InGameCharacterRole::Survivor, "member");
    auto* stranger = Make(InGameCharacterRole::Survivor, "stranger");
    auto despawned = Record(environment->OnDeSpawnCharacter());
    // An unknown character is no error here: the despawn event still fires for it, and the member
    // list stays as it was.
    environment->Unregister(stranger);
    EXPECT_EQ(*despawned, (std::vector<CharacterBehaviour*>{stranger}));
    EXPECT_EQ(environment->Characters(), (std::vector<CharacterBehaviour*>{member}));
}

TEST_F(EnvironmentRegistryTest, TerminalsAreFoundWithinTheRangeInclusive) {
    auto terminalAt = [&](const std::string& name, const Vector3& position) {
        auto* go = Platform::Core::GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* terminal = go->AddComponent<LockDeviceTerminal>();
        environment->Register(terminal);
        return terminal;
    };
    auto* near = terminalAt("near", {1, 0, 0});
    // Exactly on the limit, as the square root of 9 + 16 is 5; the far one at 5.01 falls just
    // outside.
    auto* edge = terminalAt("edge", {0, 3, 4});
    terminalAt("far", {0, 0, 5.01f});
    environment->Register(near);  // once is enough
    RunFrames(1);                 // and their own start registers them once more, still once

    // `near` was registered twice by hand and again by its start, yet it counts once.
    EXPECT_EQ(environment->Terminals().size(), 3u);
    EXPECT_EQ(environment->FindTerminals({0, 0, 0}, 5.0f), (std::vector<LockDeviceTerminal*>{near, edge}));
    // The object behind `near` stays in the scene, so only the registry can have dropped it.
    // `edge` then leaves the other way, by being destroyed without a call to Unregister from the
    // test.
    environment->Unregister(near);
    EXPECT_EQ(environment->FindTerminals({0, 0, 0}, 5.0f), (std::vector<LockDeviceTerminal*>{edge}));
    Platform::Core::Object::Destroy(edge->gameObject());
    RunFrames(1);
    EXPECT_TRUE(environment->FindTerminals({0, 0, 0}, 5.0f).empty());
}

TEST_F(EnvironmentRegistryTest, SkillEffectsAreAnnouncedBeforeTheyStartAndBeforeTheyGo) {
    auto* owner = Registered(InGameCharacterRole::Survivor, "owner");
    auto* target = Registered(InGameCharacterRole::Survivor, "target");
    std::vector<std::string> events;
    subscriptions.push_back(environment->OnAutoUnlockerSpawned().Subscribe([&](AutoUnlocker*) { events.push_back("+unlocker"); }));
    subscriptions.push_back(environment->OnAutoUnlockerDespawned().Subscribe([&](AutoUnlocker*) { events.push_back("-unlocker"); }));
    // The amount is read inside the handler, so it must be set before the event is raised; filled
    // in later, it would not show as 30.
    subscriptions.push_back(environment->OnHealSkillEffectApplierSpawned().Subscribe([&](HealSkillEffectApplier* a) {
        events.push_back("+heal " + std::to_string(a->HealAmount));
    }));
    // The target is read here too, so the despawn has to be announced while the applier and its
    // target can still be used.
    subscriptions.push_back(environment->OnHealSkillEffectApplierDespawned().Subscribe([&](HealSkillEffectApplier* a) {
        events.push_back("-heal " + a->Target->gameObject()->name());
    }));

    auto* terminalObject = Platform::Core::GameObject::Create("Terminal");
    terminalObject->transform()->SetPosition({4, 0, 2});
    auto* terminal = terminalObject->AddComponent<LockDeviceTerminal>();
    auto unlockerTemplate = Platform::Core::GameObject::CreateTemplate("AutoUnlocker");
    auto* templateUnlocker = unlockerTemplate->AddComponent<AutoUnlocker>();
    // The callbacks are set on the template alone, before the start call, and the expected events
    // need them to run for the unlocker that call returns.
    templateUnlocker->onStartUnlock = [&] { events.push_back("start"); };
    templateUnlocker->onEndUnlock = [&] { events.push_back("end"); };
    auto* unlocker = environment->StartAutoUnlocker(owner, terminal, templateUnlocker, 2.5f);
    ASSERT_NE(unlocker, nullptr);
    EXPECT_EQ(unlocker->transform()->position(), (Vector3{4, 0, 2}));
    EXPECT_EQ(unlocker->Owner(), owner);
    EXPECT_EQ(unlocker->Target(), terminal);
    EXPECT_EQ(unlocker->UnlockSpeed(), 2.5f);
    environment->EndAutoUnlocker(unlocker);

    auto healTemplate = Platform::Core::GameObject::CreateTemplate("Heal");
    healTemplate->AddComponent<HealSkillEffectApplier>();
    auto* applier = environment->StartHealSkill(owner, target, healTemplate.get(), 30);
    ASSERT_NE(applier, nullptr);
    // Being a child of the target, the applier moves along with it.
    EXPECT_EQ(applier->transform()->parent(), target->transform());
    EXPECT_EQ(applier->Owner, owner);
    // The handle is taken before the skill ends, since a raw pointer can't tell whether its object
    // has gone.
    Platform::Core::Ref<HealSkillEffectApplier> ref(applier);
    environment->EndHealSkill(applier);
    RunFrames(1);
    EXPECT_EQ(ref.get(), nullptr);
    // For the unlocker, the start callback comes before the spawn event, and the despawn event
    // before the end callback.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "+unlocker", "-unlocker", "end", "+heal 30", "-heal target"}));
}

TEST_F(EnvironmentRegistryTest, TheBuildInitialisesTheScenesPickablesWhichRegisterUntilTheyGo) {
    auto* placed = Platform::Core::GameObject::Create("Placed")->AddComponent<PickableBehaviour>();
    auto* hidden = Platform::Core::GameObject::Create("Hidden")->AddComponent<PickableBehaviour>();
    hidden->gameObject()->SetActive(false);
    // Being in the scene is not enough to be listed; a pickable registers when it is initialised.
    EXPECT_TRUE(environment->Pickables().empty());
    environment->Build().Forget();
    // No frame has run since Build was called, so the pickables have to be handled before its task
    // first gives up control. Anything Build does after that point can't be relied on here.
    EXPECT_TRUE(placed->IsInitialized());
    EXPECT_FALSE(hidden->IsInitialized()) << "only active ones are in the scene's search";
    EXPECT_EQ(environment->Pickables(), (std::vector<PickableBehaviour*>{placed}));
    Platform::Core::Object::Destroy(placed->gameObject());
    RunFrames(1);
    EXPECT_TRUE(environment->Pickables().empty());
}

}  // namespace
