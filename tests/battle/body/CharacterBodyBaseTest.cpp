/*
 * Exercises how a character's body presents itself: visibility to an observer, attention level,
 * damage flash, controller size, weapon constraints and model display offsets. The fixture builds
 * one survivor with a small mesh hierarchy and a body material, and the tests vary its role,
 * movement and stealth. Visibility follows the character's state when frames run, so those tests
 * change the state, run a frame and then read the result. The attention and display tests call the
 * body's methods directly and need no frames.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/ParentConstraint.h"
#include "src/battle/body/Character3dModel.h"
#include "src/battle/body/Character3dModelData.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/WeaponConstraint.h"
#include "src/battle/character/CharacterBehaviourStealth.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/battle/skill/MeleeWeapon.h"
#include "tests/battle/body/BodyTestStage.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterMovement;
using Battle::CharacterVisibility;
using Role = MasterData::InGameCharacterRole;

class CharacterBodyBaseTest : public BodyStageFixture {
protected:
    void SetUp() override {
        BodyStageFixture::SetUp();
        c = MakeSurvivor({0, 0.1f, 0});
        c.driver->moving = false;
        // A mesh root whose animator object holds the visible model.
        auto* meshRoot = GameObject::Create("Mesh", c.body->transform());
        auto* model = GameObject::Create("Model", meshRoot->transform());
        model->AddComponent<Platform::Animation::Animator>();
        // The skin sits one level below the animator's object because hiding switches off what
        // lies under that object but leaves the object itself active; the hide test checks both
        // levels.
        skin = GameObject::Create("Skin", model->transform());
        c.body->meshRoot = meshRoot->transform();
        material = c.body->gameObject()->AddComponent<Battle::CharacterBodyMaterial>();
        c.body->characterBodyMaterial = material;
    }

    // A second character to look from, placed ten units to the side so that it does not stand
    // inside the one under test.
    BodyTestCharacter Observer(Role role) {
        auto observer = MakeSurvivor({10, 0.1f, 0}, role);
        observer.driver->moving = false;
        return observer;
    }

    BodyTestCharacter c;
    GameObject* skin = nullptr;
    Battle::CharacterBodyMaterial* material = nullptr;
};

TEST_F(CharacterBodyBaseTest, VisibilityFollowsTheObserversRoleAndTheObservedsStealth) {
    struct Case {
        Role observer;
        Role observed;
        bool stealth;
        CharacterVisibility expected;
    };
    // The pair of roles decides first and stealth second. A Killer loses sight of a Survivor in
    // stealth but still sees a MimicSurvivor or a Mob in the same state. A Survivor cannot see a
    // Killer even without stealth, yet sees an ImmortalKiller, and another survivor in stealth is
    // only faded for it.
    const Case cases[] = {
        {Role::Killer, Role::Survivor, false, CharacterVisibility::Visible},
        {Role::Killer, Role::Survivor, true, CharacterVisibility::Stealth},
        {Role::Killer, Role::MimicSurvivor, true, CharacterVisibility::Visible},
        {Role::Killer, Role::Mob, true, CharacterVisibility::Visible},
        {Role::Survivor, Role::Killer, false, CharacterVisibility::Hidden},
        {Role::Survivor, Role::Survivor, true, CharacterVisibility::FriendlyStealth},
        {Role::Survivor, Role::Survivor, false, CharacterVisibility::Visible},
        {Role::Survivor, Role::MimicSurvivor, true, CharacterVisibility::FriendlyStealth},
        {Role::Survivor, Role::ImmortalKiller, true, CharacterVisibility::Visible},
        {Role::Mob, Role::Killer, false, CharacterVisibility::Visible},
        {Role::ImmortalKiller, Role::Survivor, true, CharacterVisibility::Stealth},
        {Role::MimicSurvivor, Role::MimicSurvivor, true, CharacterVisibility::Visible},
        {Role::MimicSurvivor, Role::Killer, false, CharacterVisibility::Visible},
    };
    auto observer = Observer(Role::Killer);
    c.character->SetMovement(CharacterMovement::Sneak);  // stealth needs sneaking
    for (const Case& k : cases) {
        // The same two characters serve all the rows, so both roles are overwritten before the
        // visibility is read.
        observer.character->CharacterRole = k.observer;
        c.character->CharacterRole = k.observed;
        auto* stealth = c.character->Stealth();
        ASSERT_NE(stealth, nullptr);
        // Both directions are set explicitly, because the stealth state would otherwise carry over
        // from the row before.
        if (k.stealth) stealth->EnterStealthArea();
        else stealth->ExitStealthArea();
        c.body->SetVisibilitySubject(observer.character);
        RunFrames(1);
        EXPECT_EQ(c.body->Visibility.Value(), k.expected)
            << static_cast<int>(k.observer) << " sees " << static_cast<int>(k.observed) << " stealth " << k.stealth;
    }
}

TEST_F(CharacterBodyBaseTest, HiddenAndStealthHideTheModelFriendlyStealthFadesIt) {
    auto observer = Observer(Role::Survivor);
    c.body->SetVisibilitySubject(observer.character);
    c.character->SetMovement(CharacterMovement::Sneak);
    c.character->Stealth()->EnterStealthArea();
    RunFrames(1);
    EXPECT_EQ(c.body->Visibility.Value(), CharacterVisibility::FriendlyStealth);
    EXPECT_TRUE(skin->activeSelf());
    EXPECT_FLOAT_EQ(material->TransparencyMultiplier, 0.25f);

    // The stealth area has not been left, yet the result is Hidden and not a fade: for a Survivor
    // looking on, the observed role Killer outweighs stealth.
    c.character->CharacterRole = Role::Killer;
    RunFrames(1);
    EXPECT_EQ(c.body->Visibility.Value(), CharacterVisibility::Hidden);
    EXPECT_FALSE(skin->activeSelf()) << "the model's objects go";
    EXPECT_TRUE(c.body->MeshRoot()->GetChild(0)->gameObject()->activeSelf()) << "the animator's own object stays";
    EXPECT_FALSE(c.body->EffectsParent()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(material->TransparencyMultiplier, 0.25f) << "the factor keeps its value while hidden";

    // Role and stealth are both put back before the frame runs, so a single update has to bring
    // back the model and its full opacity.
    c.character->CharacterRole = Role::Survivor;
    c.character->Stealth()->ExitStealthArea();
    RunFrames(1);
    EXPECT_TRUE(skin->activeSelf());
    EXPECT_FLOAT_EQ(material->TransparencyMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(c.body->FootPrintFadeTime.Value(), 0.0f);
}

TEST_F(CharacterBodyBaseTest, AttentionLevelByMovementModeAndSpeed) {
    struct Case {
        CharacterMovement mode;
        float speed;
        float expected;
    };
    // Walk speed 20 km/h is 5.56 units a second.
    const Case cases[] = {
        {CharacterMovement::Run, 0.0f, 0.1f},  {CharacterMovement::Walk, 0.5f, 0.1f}, {CharacterMovement::Run, 3.0f, 0.5f},
        {CharacterMovement::Run, 8.0f, 1.0f},  {CharacterMovement::Sneak, 8.0f, 0.1f}, {CharacterMovement::Sneak, 0.0f, 0.0f},
        {CharacterMovement::Dying, 8.0f, 0.0f},
    };
    for (const Case& k : cases) {
        // 0.3 is none of the expected values, so a level that did not move at all would fail in
        // each row.
        c.body->AttentionLevel = 0.3f;
        c.body->SetMovement(k.mode);
        c.body->Velocity = {k.speed, 0, 0};
        // 500 steps of 0.02 make ten simulated seconds, enough for the level to settle on its
        // target from above or below. With the walk speed at 5.56, running at 3 settles at 0.5 and
        // running at 8 at 1.0.
        for (int i = 0; i < 500; ++i) c.body->UpdateAttentionLevel(0.02f);
        EXPECT_NEAR(c.body->AttentionLevel, k.expected, 0.01f) << static_cast<int>(k.mode) << " at " << k.speed;
    }
    // Standing still in Run never drops below 0.1.
    c.body->SetMovement(CharacterMovement::Run);
    c.body->Velocity = Vector3::zero();
    c.body->AttentionLevel = 0.6f;
    float lowest = 1.0f;
    for (int i = 0; i < 200; ++i) {
        c.body->UpdateAttentionLevel(0.02f);
        // The minimum is taken after each step because the final value alone would not show a dip
        // below 0.1 that recovers later. The small tolerance in the check allows for float
        // rounding.
        lowest = std::min(lowest, c.body->AttentionLevel);
    }
    EXPECT_GE(lowest, 0.1f - 1e-6f);
}

TEST_F(CharacterBodyBaseTest, ASecondDamageFlashRestartsFromFullStrength) {
    c.body->PlayDamageFlash();
    EXPECT_FLOAT_EQ(c.body->DamageFlashValue(), 1.0f);
    RunFrames(30);  // half a second
    // Kept as the yardstick for the restart: 30 frames after the second call the value has to be
    // back at this level, which a leftover first flash writing the same value would upset.
    float half = c.body->DamageFlashValue();
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.7f);
    c.body->PlayDamageFlash();
    EXPECT_FLOAT_EQ(c.body->DamageFlashValue(), 1.0f);
    RunFrames(30);
    EXPECT_NEAR(c.body->DamageFlashValue(), half, 0.05f) << "one flash, not two running together";
    // Together with the 30 frames before, this is 1.5 seconds after the restart, so the fade must
    // have run out and rest at exactly 0.
    RunFrames(60);
    EXPECT_FLOAT_EQ(c.body->DamageFlashValue(), 0.0f);
}

TEST_F(CharacterBodyBaseTest, AttachControllerSizesFromTheAgentType) {
    EXPECT_FLOAT_EQ(c.controller->radius(), 0.5f);
    EXPECT_FLOAT_EQ(c.controller->height(), 2.0f);
    EXPECT_FLOAT_EQ(c.controller->center().y, 1.0f);
    EXPECT_FLOAT_EQ(c.agent->radius, 0.5f);
    // A name that matches no agent type falls back to the settings at index 0. The name is changed
    // before Attach is called again, since attaching is the step that applies it.
    c.body->navMeshAgentTypeName = "no such agent type";
    c.body->Attach(*c.character);
    EXPECT_EQ(c.agent->agentTypeID, Platform::Navigation::NavMesh::GetSettingsByIndex(0).agentTypeID);
}

TEST_F(CharacterBodyBaseTest, ASecondWeaponModelDestroysTheFirstAndWhatWentUnderTheConstraint) {
    auto* constraintRoot = GameObject::Create("WeaponConstraint", c.body->transform());
    auto* constraint = c.body->gameObject()->AddComponent<Battle::WeaponConstraint>();
    constraint->wMain1 = GameObject::Create("w_main1", constraintRoot->transform())->transform();
    constraint->wMain2 = GameObject::Create("w_main2", constraintRoot->transform())->transform();
    // Eight separate objects are needed, one for each source of the constraint; with shared nodes
    // the order checks further down could not tell the sources apart.
    for (auto* node : {&constraint->posConW0, &constraint->posConW1, &constraint->posConW2, &constraint->posConR0,
                       &constraint->posConR1, &constraint->posConR2, &constraint->posConR3, &constraint->posConR4})
        *node = GameObject::Create("pos", c.body->transform())->transform();
    c.body->weaponConstraint = constraint;
    c.body->weaponRoot = GameObject::Create("WeaponRoot", c.body->transform())->transform();

    auto makeWeapon = [](const char* name, bool twoHanded) {
        auto* object = GameObject::Create(name);
        auto* weapon = object->AddComponent<Battle::MeleeWeapon>();
        // The node lies two levels below the weapon, under a grip, so fitting has to search the
        // descendants and not just the direct children.
        if (twoHanded) GameObject::Create("w_main2", GameObject::Create("grip", object->transform())->transform());
        return weapon;
    };
    auto* first = makeWeapon("First", true);
    c.body->AttachWeaponModel(*first);
    EXPECT_EQ(first->transform()->parent(), c.body->weaponRoot.get());
    // Attaching took the weapon's own w_main2 node out of the weapon and put it under the
    // constraint's anchor. Destroying the weapon object would therefore not take this node along,
    // which is why it is remembered and checked separately.
    auto* moved = constraint->WMain2()->GetChild(0);
    EXPECT_EQ(moved->gameObject()->name(), "w_main2");
    auto* pc = constraint->ParentConstraint2();
    ASSERT_NE(pc, nullptr);
    EXPECT_TRUE(pc->constraintActive());
    ASSERT_EQ(pc->sourceCount(), 8);
    // The fourth source is pos_con_r4 and pos_con_r1 comes last.
    EXPECT_EQ(pc->GetSource(3).sourceTransform, constraint->posConR4.get());
    EXPECT_EQ(pc->GetSource(7).sourceTransform, constraint->posConR1.get());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(pc->GetSource(i).weight, 0.0f);

    auto* second = makeWeapon("Second", true);
    c.body->AttachWeaponModel(*second);
    // Read before the next frame, while the objects are only marked for destruction; neither
    // pointer may be dereferenced once that frame has run.
    EXPECT_TRUE(first->gameObject()->IsDestroyRequested());
    EXPECT_TRUE(moved->gameObject()->IsDestroyRequested());
    RunFrames(1);
    EXPECT_EQ(c.body->CurrentWeaponModel(), second);
    // Two models have been fitted by now, so a count of one shows that the second fit replaced the
    // earlier constraint. Both anchors carry one, although these weapons bring only a w_main2
    // node.
    EXPECT_EQ(constraint->wMain1->gameObject()->GetComponents<Platform::Animation::ParentConstraint>().size(), 1u);
    EXPECT_EQ(constraint->wMain2->gameObject()->GetComponents<Platform::Animation::ParentConstraint>().size(), 1u);

    // A model without either node does not fit; the anchors keep their constraints.
    auto* oneHand = GameObject::Create("OneHand")->AddComponent<Battle::MeleeWeapon>();
    GameObject::Create("w_main1", oneHand->transform());
    EXPECT_TRUE(constraint->IsFit(*oneHand)) << "w_main1 alone fits";
    auto* plain = makeWeapon("Plain", false);
    auto* kept = constraint->ParentConstraint1();
    c.body->AttachWeaponModel(*plain);
    EXPECT_FALSE(constraint->IsFit(*plain));
    EXPECT_EQ(constraint->ParentConstraint1(), kept);
}

TEST_F(CharacterBodyBaseTest, DisplaySettingsAreSetNotAdded) {
    EXPECT_EQ(c.body->EffectScale(), Vector3::one()) << "without an effect locator";
    auto* modelObject = GameObject::Create("Shown", c.body->MeshRoot());
    auto* model = modelObject->AddComponent<Battle::Character3dModel>();
    c.body->SetCharacter3dModelOffset();
    EXPECT_EQ(modelObject->transform()->localPosition(), Vector3::zero()) << "a model without data stays";
    auto data = std::make_shared<Battle::Character3dModelData>();
    // The model shares this data object, so the values changed further down reach the next call
    // without assigning it again.
    model->character3dModelData = data;
    c.body->SetCharacter3dModelOffset();
    EXPECT_EQ(modelObject->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(modelObject->transform()->localScale(), Vector3::one());
    data->displayScale = 1.5f;
    data->displayPositionOffset = {0, -0.2f, 0.1f};
    c.body->SetCharacter3dModelOffset();
    // The repeated call is the point of the test: if the offset and scale were applied on top of
    // the current ones, y would end at -0.4 and the scale at 2.25 instead of -0.2 and 1.5.
    c.body->SetCharacter3dModelOffset();
    EXPECT_EQ(modelObject->transform()->localPosition(), Vector3(0, -0.2f, 0.1f));
    EXPECT_EQ(modelObject->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f));
}

}  // namespace
}  // namespace Orvik::Testing
