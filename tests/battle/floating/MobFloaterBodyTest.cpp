/*
 * Drives a floating mob's body through flight, quiet mode and possession, and checks which action
 * its animation controllers reach and which sounds and effects follow. The fixture puts two
 * identically configured models behind one possessionable controller. The tests set c.input and
 * step the body by hand, then read the result from CurrentActionId or from the ids each model
 * recorded. MakeMob has to run before a test reads normal, possessed or front, because it fills
 * them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/assets/TemplateRegistry.h"
#include "src/settings/GameSetting.h"
#include "src/battle/body/FloaterCharacterAnimationController.h"
#include "src/battle/body/PossessionableCharacterAnimationController.h"
#include "src/battle/body/VisualEffectLocator.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/sound/AbstractMobSoundPlayer.h"
#include "tests/battle/animation/AnimationTestRig.h"
#include "tests/battle/floating/FloatingTestStage.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterMovement;
using Battle::FloaterCharacterAnimationController;
using Battle::MobFloaterCharacterBody;
using Battle::PossessionableCharacterAnimationController;
using Platform::Core::GameObject;
using Platform::Math::Vector3;

// Plays nothing and just records the calls, so a test can tell how many times a material was set
// and a possession released on each model.
class FloatMobSoundProbe : public Orvik::Sound::AbstractMobSoundPlayer {
public:
    void SetMaterial(Sound::CharacterSoundMaterialType type) override { materials.push_back(type); }
    void ReleasePossession() override { ++releases; }
    std::vector<Sound::CharacterSoundMaterialType> materials;
    int releases = 0;
};

// A controller of another kind than the floating one.
class FloatMobOtherController : public Battle::AbstractCharacterAnimationController {
public:
    // Left empty because this controller matters only for its type: it is an animation controller
    // that is not a FloaterCharacterAnimationController.
    void SetStateById(const std::string&) override {}
};

// The raw pointers do not own the scene objects. The state subscription made in MakeMob keeps a
// pointer to this struct, so an instance must not move while its mesh lives; as fixture members,
// both stay in place.
struct FloatMobMesh {
    GameObject* object = nullptr;
    FloaterCharacterAnimationController* controller = nullptr;
    FloatMobSoundProbe* sound = nullptr;
    std::vector<std::string> ids;
};

FloaterCharacterAnimationController* FloatMobController(GameObject* mesh) {
    auto* animator = mesh->AddComponent<Platform::Animation::Animator>();
    // The state names used by the actions and composites below all appear in this rig, so a state
    // added to one of them belongs in this list too.
    animator->runtimeAnimatorController =
        MakeRigController({{"QuietIdle"}, {"QuietStart"}, {"QuietEnd"}, {"Idle"}, {"Dying"}, {"Skill"}, {"WalkForward"},
                           {"WalkBack"}, {"FloatForward"}, {"FloatBack"}, {"FloatRise"}, {"FloatDown"}});
    auto* controller = mesh->AddComponent<FloaterCharacterAnimationController>();
    controller->animator = animator;
    controller->quietIdleAction = RigAction("QuietIdle", 0);
    controller->quietStartAction = RigAction("QuietStart", 0);
    controller->quietEndAction = RigAction("QuietEnd", 0);
    controller->idleAction = RigAction("Idle", 0);
    controller->dyingAction = RigAction("Dying", 5);
    controller->skillAction = RigAction("Skill", 3);
    // The flight test relies on this flag: after Skill, a step with the stick pulled back must
    // leave "Skill" as the current action.
    controller->skillAction->IsExclusiveAction = true;
    // The composite's id, not its state name, is the start of the reported action id: forward
    // movement shows up as "QuietWalk_Forward" although the state is "WalkForward".
    controller->walkActionComposite.Id = "QuietWalk";
    controller->walkActionComposite.ForwardState = "WalkForward";
    controller->walkActionComposite.BackState = "WalkBack";
    auto& move = controller->moveActionComposite;
    move.Id = "Float";
    move.ForwardState = "FloatForward";
    move.BackState = "FloatBack";
    move.RiseState = "FloatRise";
    move.RiseThreshold = 1.0f;
    move.DownState = "FloatDown";
    move.DownThreshold = 1.0f;
    move.ScaleByVelocity = true;
    return controller;
}

// Used for the settings entry, the template registration and its removal, which must agree for the
// effect to be found and cleaned up.
constexpr const char* FloatMobCompleteAddress = "Tests/FloatMobComplete";

// SetUp changes the global settings and template registry, and TearDown undoes both. The model
// members hold one mob at a time: a second MakeMob in the same test would overwrite them.
class MobFloaterBodyTest : public FloatingStageFixture {
protected:
    // The shipped settings with a complete effect of our own in place of the shipped one.
    void SetUp() override {
        FloatingStageFixture::SetUp();
        std::ifstream file(std::string(ORVIK_SOURCE_DIR) + "/assets/Resources/GameSetting.json");
        std::stringstream text;
        text << file.rdbuf();
        std::string json = text.str();
        // The key takes in the space after the colon and the value's opening quote, 16 characters
        // in all, so the value starts right behind it. If the file cannot be read, the text is
        // empty, nothing is found and the assertion below ends the setup.
        const std::string key = "\"completeVfx\": \"";
        auto at = json.find(key);
        ASSERT_NE(at, std::string::npos);
        const auto end = json.find('"', at + key.size());
        ASSERT_NE(end, std::string::npos);
        // Replaces just the value between its quotes. With the key at index 100 and the closing
        // quote at 120, it starts at 116 and replaces 120 - 100 - 16 = 4 characters.
        json.replace(at + key.size(), end - at - key.size(), FloatMobCompleteAddress);
        GameSetting::SetInstance(GameSetting::FromJson(json, "GameSetting"));
        // The template's name decides what the tests search for: its instance appears in the scene
        // as "CompleteEffect(Clone)".
        Platform::Assets::TemplateRegistry::Register(FloatMobCompleteAddress,
                                                     [] { return GameObject::CreateTemplate("CompleteEffect"); });
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when an assertion stopped SetUp, so this can run before
        // anything was registered.
        Platform::Assets::TemplateRegistry::Unregister(FloatMobCompleteAddress);
        GameSetting::SetInstance(nullptr);
        FloatingStageFixture::TearDown();
    }
    // A floating mob with a normal and a possessed model, each with its floating controller and
    // sound player, behind one possessionable controller; the possessed model starts hidden.
    FloatingTestCharacter MakeMob(const Vector3& position, bool quietable, bool withLocator = true) {
        return MakeFloater(position, [&](MobFloaterCharacterBody& body) {
            body.quietable = quietable;
            for (auto* mesh : {&normal, &possessed}) {
                mesh->object = GameObject::Create(mesh == &normal ? "NormalMesh" : "PossessedMesh", body.transform());
                mesh->controller = FloatMobController(mesh->object);
                mesh->sound = mesh->object->AddComponent<FloatMobSoundProbe>();
                // Subscribed before the body wakes, so ids may already hold changes from start-up;
                // a test that cares about the order clears it first. The lambda copies the
                // pointer, not the loop variable.
                mesh->controller->OnStateChanged().Subscribe([mesh](const std::string& id) { mesh->ids.push_back(id); });
            }
            // Hides the model through its own active flag, so MakeFloater can activate the body
            // afterwards without showing it.
            possessed.object->SetActive(false);
            front = body.gameObject()->AddComponent<PossessionableCharacterAnimationController>();
            front->normal = normal.controller;
            front->possession = possessed.controller;
            body.characterAnimationController = front;
            body.normalMesh = normal.object;
            body.possessedMesh = possessed.object;
            if (withLocator) {
                auto* locator = body.gameObject()->AddComponent<Battle::VisualEffectLocator>();
                auto* center = GameObject::Create("Center", body.transform())->transform();
                // The possession test expects the effect at the body's position plus this offset.
                center->SetLocalPosition({0, 1, 0});
                locator->centerNode = center;
                body.vfxLocator = locator;
            }
        });
    }
    // Calls Move directly with an upright contact normal and a limit far above the heights used
    // here. The stage's driver stays idle, so the body moves exactly once per call.
    void StepOnce(FloatingTestCharacter& c, float dt = 0.05f) { c.body->Move(*c.input, Vector3::up(), 1000, dt); }

    FloatMobMesh normal, possessed;
    PossessionableCharacterAnimationController* front = nullptr;
};

// The rows run in order on one mob and build on each other: the skill row leaves the exclusive
// action that the next row tries to interrupt, and dying then has to replace it.
TEST_F(MobFloaterBodyTest, FlightEventsAnimateTheActiveFloatingController) {
    auto c = MakeMob({0, 30, 0}, false);
    ASSERT_EQ(c.body->FloaterAnimationController(), normal.controller);
    struct Step {
        const char* name;
        float stickY;
        CharacterMovement movement;
        bool skill;
        const char* id;
    };
    for (const Step& k : {Step{"a flight forward", 1, CharacterMovement::Walk, false, "Float_Forward"},
                          Step{"at rest", 0, CharacterMovement::Walk, false, "Idle"},
                          Step{"a skill", 0, CharacterMovement::Walk, true, "Skill"},
                          Step{"no move during an exclusive action", -1, CharacterMovement::Walk, false, "Skill"},
                          Step{"idle while dying", 0, CharacterMovement::Dying, false, "Dying"}}) {
        c.body->SetMovement(k.movement);
        c.input->LStickY = k.stickY;
        // The skill row takes no step, so the id checked below comes from the Skill call itself.
        if (k.skill) c.body->Skill();
        else StepOnce(c);
        EXPECT_EQ(normal.controller->CurrentActionId(), k.id) << k.name;
    }
    EXPECT_EQ(possessed.controller->CurrentActionId(), "") << "the hidden possession controller plays nothing";
    // The last row already reached "Dying" through the movement value; the direct call must leave
    // the controller there.
    c.body->Dying();
    EXPECT_EQ(normal.controller->CurrentActionId(), "Dying");
}

TEST_F(MobFloaterBodyTest, AQuietableMobStartsAndEndsItsQuietModeWithTheFlag) {
    auto c = MakeMob({0, 0.2f, 0}, true);
    // Thirty steps of 0.02 give the mob 0.6 simulated seconds to turn quiet from just above the
    // floor.
    for (int i = 0; i < 30; ++i) StepOnce(c, 0.02f);
    ASSERT_TRUE(c.body->Quiet());
    EXPECT_EQ(normal.controller->CurrentActionId(), "QuietIdle");
    c.body->SetMovement(CharacterMovement::Run);
    c.input->LStickY = 1;
    StepOnce(c, 0.02f);
    EXPECT_EQ(normal.controller->CurrentActionId(), "QuietWalk_Forward");

    // Drops the ids gathered so far, so that ids[0] is the first change caused by the rise button.
    normal.ids.clear();
    c.input->LStickY = 0;
    c.input->Buttons.SetRisePressed(true);
    StepOnce(c, 0.02f);
    ASSERT_FALSE(c.body->Quiet());
    // Guards the index below. Only the first change is fixed, as other actions may follow
    // "QuietEnd" in the same step.
    ASSERT_GE(normal.ids.size(), 1u);
    EXPECT_EQ(normal.ids[0], "QuietEnd");
}

TEST_F(MobFloaterBodyTest, PossessionSwapsTheLookAndTheReleaseLetsTheActiveSoundsRelease) {
    auto c = MakeMob({0, 30, 0}, false);
    EXPECT_EQ(normal.sound->materials.size(), 1u) << "the current footstep material at once";
    EXPECT_EQ(possessed.sound->materials.size(), 1u) << "the hidden model's player too";

    c.body->SetPossessionLook();
    auto* effect = GameObject::Find("CompleteEffect(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->parent(), nullptr) << "placed by the locator, free in the scene";
    EXPECT_NEAR(Vector3::Distance(effect->transform()->position(), c.Position() + Vector3{0, 1, 0}), 0, 1e-4f);
    EXPECT_FALSE(normal.object->activeSelf());
    EXPECT_TRUE(possessed.object->activeSelf());
    EXPECT_EQ(front->Current(), possessed.controller);
    EXPECT_EQ(c.body->FloaterAnimationController(), possessed.controller);
    // No step has run since the swap, so SetPossessionLook itself must have started this action.
    EXPECT_EQ(possessed.controller->CurrentActionId(), "Idle") << "the possession controller idles at once";
    c.input->LStickY = 1;
    StepOnce(c);
    EXPECT_EQ(possessed.controller->CurrentActionId(), "Float_Forward");

    c.input->LStickY = 0;
    // No step follows the release, so the "Idle" checked below cannot come from a later Move.
    c.body->ResetPossessionLook();
    EXPECT_TRUE(normal.object->activeSelf());
    EXPECT_FALSE(possessed.object->activeSelf());
    EXPECT_EQ(c.body->FloaterAnimationController(), normal.controller);
    EXPECT_EQ(normal.controller->CurrentActionId(), "Idle");
    // One release here and none on the other model means that the call reached the player that is
    // active after the swap back, not the one active before it.
    EXPECT_EQ(normal.sound->releases, 1);
    EXPECT_EQ(possessed.sound->releases, 0) << "hidden again, it stays silent";
}

TEST_F(MobFloaterBodyTest, AQuietMobWithoutLocatorTakesTheEffectAndThePossessionControllersQuietIdle) {
    auto c = MakeMob({0, 0.1f, 0}, true, false);
    for (int i = 0; i < 10; ++i) StepOnce(c, 0.02f);
    ASSERT_TRUE(c.body->Quiet());
    c.body->SetPossessionLook();
    // The same call led to "Idle" for the flying mob; here the body is quiet, so the possession
    // controller must begin with the quiet variant.
    EXPECT_EQ(possessed.controller->CurrentActionId(), "QuietIdle");
    auto* effect = GameObject::Find("CompleteEffect(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->parent(), c.body->transform()) << "without a locator, on the body";
}

// In both cases a working floating controller exists but is wired where the body must not pick it
// up: set directly on the body, or only on the possession side while the normal side is of another
// kind.
TEST_F(MobFloaterBodyTest, WithoutAFloatingControllerNothingAnimatesButTheMobStillFlies) {
    struct Case {
        const char* name;
        bool possessionable;
    };
    for (const Case& k : {Case{"a floating controller not behind a possessionable one", false},
                          Case{"a possessionable controller over another kind", true}}) {
        FloaterCharacterAnimationController* plain = nullptr;
        // The flag doubles as an offset: the first mob stands at x = 0 and the second at x = 10,
        // so they stay apart although the first is not removed.
        auto c = MakeFloater({static_cast<float>(k.possessionable) * 10, 30, 0}, [&](MobFloaterCharacterBody& body) {
            auto* mesh = GameObject::Create("Mesh", body.transform());
            plain = FloatMobController(mesh);
            if (!k.possessionable) {
                body.characterAnimationController = plain;
                return;
            }
            auto* other = mesh->AddComponent<FloatMobOtherController>();
            auto* possessionable = body.gameObject()->AddComponent<PossessionableCharacterAnimationController>();
            possessionable->normal = other;
            possessionable->possession = plain;
            body.characterAnimationController = possessionable;
        });
        EXPECT_EQ(c.body->FloaterAnimationController(), nullptr) << k.name;
        c.input->LStickY = 1;
        StepOnce(c);
        c.body->SetVelocity({0, 0, 5});
        c.body->Dying();
        c.body->Skill();
        EXPECT_EQ(plain->CurrentActionId(), "") << k.name;
        // The speed must come from the single forward step. SetVelocity was given a length of 5,
        // so a result above 10 also shows that this call does not overwrite the body's Velocity.
        EXPECT_GT(c.body->Velocity.magnitude(), 10.0f) << k.name;
        EXPECT_FALSE(c.body->InExclusiveAction()) << k.name;
    }
}

}  // namespace
}  // namespace Orvik::Testing
