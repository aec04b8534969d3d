/*
 * Checks the register of characters that the environment keeps and the questions answered from it.
 * Tests create bare characters, register them by hand and then search by distance, role or local
 * control. Registration order matters throughout: searches return it, and where several characters
 * fit a role the first one registered wins. The last tests cover sight before initialisation and
 * the height limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"
#include "tests/platform/physics/PhysicsStage.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Platform::Math::Vector3;

class GameEnvironmentTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        environment = Platform::Core::GameObject::Create("Environment")->AddComponent<GameEnvironment>();
    }
    // Creates the character without registering it, so each test decides whether and in which
    // order the environment learns of it.
    CharacterBehaviour* Character(const std::string& name, const Vector3& position,
                                  InGameCharacterRole role = InGameCharacterRole::Survivor) {
        auto* c = Orvik::Testing::StageObject(name, position)->AddComponent<CharacterBehaviour>();
        c->CharacterRole = role;
        return c;
    }
    static std::vector<std::string> Names(const std::vector<CharacterBehaviour*>& characters) {
        std::vector<std::string> names;
        for (auto* c : characters) names.push_back(c->gameObject()->name());
        return names;
    }
    GameEnvironment* environment = nullptr;
};

TEST_F(GameEnvironmentTest, RegistrationIsOncePerCharacterAndTold) {
    auto* a = Character("a", {0, 0, 0});
    std::vector<std::string> events;
    auto spawned = environment->OnSpawnCharacter().Subscribe([&](CharacterBehaviour* c) { events.push_back("+" + c->gameObject()->name()); });
    auto despawned = environment->OnDeSpawnCharacter().Subscribe([&](CharacterBehaviour* c) { events.push_back("-" + c->gameObject()->name()); });
    environment->Register(a);
    environment->Register(a);
    EXPECT_EQ(environment->characters().size(), 1u);
    environment->Unregister(a);
    environment->Unregister(a);  // told again, nothing to remove
    EXPECT_TRUE(environment->characters().empty());
    // The second Register is silent because the character is already held, while Unregister tells
    // its listeners even when nothing is removed. A listener therefore has to cope with a repeated
    // despawn.
    EXPECT_EQ(events, (std::vector<std::string>{"+a", "-a", "-a"}));
    spawned->Dispose();
    despawned->Dispose();
}

TEST_F(GameEnvironmentTest, FindCharactersKeepsRegistrationOrderAndTheRadiusInclusive) {
    auto* from = Character("from", {0, 0, 0});
    // The distance is the root of 3² + 4.01², about 5.008, just outside the radius. The next one
    // is exactly 5 by 3-4-5 and must be found.
    auto* far = Character("far", {3, 0, 4.01f});
    auto* edge = Character("edge", {3, 0, 4});
    auto* near = Character("near", {0, 1, 0});
    auto* other = Character("other", {1, 0, 0});
    for (auto* c : {far, from, edge, near, other}) environment->Register(c);
    other->gameObject()->name();
    // Turns away one character that is well within reach, to show that the searching character's
    // own filter counts besides distance.
    from->AreSameContext = [other](const Platform::Core::GameObject* go) { return go != other->gameObject(); };

    // Searching from a character leaves out the character itself and those its filter refuses.
    // From a bare position neither rule applies, so "from" and "other" appear in the second list.
    EXPECT_EQ(Names(environment->FindCharacters(from, 5.0f)), (std::vector<std::string>{"edge", "near"}));
    EXPECT_EQ(Names(environment->FindCharacters(Vector3{0, 0, 0}, 5.0f)),
              (std::vector<std::string>{"from", "edge", "near", "other"}));
    // A null character gives an empty result, not an error.
    EXPECT_TRUE(environment->FindCharacters(nullptr, 5.0f).empty());
}

TEST_F(GameEnvironmentTest, RolesAndLocalControlPickTheFirstRegistered) {
    auto* survivor = Character("survivor", {0, 0, 0});
    auto* killer = Character("killer", {1, 0, 0}, InGameCharacterRole::Killer);
    auto* secondKiller = Character("killer2", {2, 0, 0}, InGameCharacterRole::Killer);
    for (auto* c : {survivor, killer, secondKiller}) environment->Register(c);
    // Two killers are registered; the earlier one is returned. With nobody in the mimic role the
    // answer is null.
    EXPECT_EQ(environment->Killer(), killer);
    EXPECT_EQ(environment->MimicSurvivor(), nullptr);
    EXPECT_EQ(environment->LocalCharacter(), nullptr);
    // Control is switched on after registration, so the local character must be looked up at the
    // time of the call and not remembered from Register.
    secondKiller->SetControlEnabled(true);
    EXPECT_EQ(environment->LocalCharacter(), secondKiller);
}

TEST_F(GameEnvironmentTest, UninitialisedCharactersSeeNothing) {
    auto* a = Character("a", {0, 0, 0});
    auto* b = Character("b", {0, 0, 1});
    // Neither character was marked initialised, so the answer is false even one unit apart and
    // with the angle ignored.
    EXPECT_FALSE(environment->Visible(a, b, true));
}

TEST_F(GameEnvironmentTest, HeightLimitIsUnboundedUnlessTheStageSetsOne) {
    // Infinity lets callers compare heights without a special case for a stage that sets no limit.
    EXPECT_TRUE(std::isinf(environment->HeightLimit()));
    environment->heightLimit = 12.0f;
    EXPECT_EQ(environment->HeightLimit(), 12.0f);
}

}  // namespace
