#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/assets/Addressables.h"
#include "platform/audio/AudioMiddleware.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/localization/LocalizationSettings.h"
#include "platform/math/Random.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterInitializationParameter.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/skill/SkillTemplates.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/settings/GameSetting.h"
#include "src/sound/SoundRoot.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Battle {

// The character's skill holder, which only its initialisation sets otherwise.
class CharacterBehaviourTestAccess {
public:
    static CharacterBehaviourSkill* GiveSkillHolder(CharacterBehaviour& character) {
        if (!character.skill) character.skill = character.gameObject()->AddComponent<CharacterBehaviourSkill>();
        return character.skill;
    }
};

}  // namespace Orvik::Battle

namespace Orvik::Testing {

// The shipped content only: the assets folder's catalog, master data, string tables and game
// settings, with the skill templates the client registers. Characters are bare, each with an
// inactive body of its kind (where effects are shown) and a skill holder, in a stage world.
class SkillContentFixture : public EngineFixture {
protected:
    using Role = MasterData::InGameCharacterRole;

    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Math::Random::InitState(66);
        Platform::Assets::Addressables::Configure({});
        Platform::Localization::LocalizationSettings::Reset();
        std::ifstream file(std::string(ORVIK_SOURCE_DIR) + "/assets/Resources/GameSetting.json");
        std::stringstream text;
        text << file.rdbuf();
        GameSetting::SetInstance(GameSetting::FromJson(text.str(), "GameSetting"));
        Platform::Audio::AudioMiddleware::SetInitializationDelayFrames(0);
        Platform::Audio::SoundRecorder::Clear();
        Platform::Core::GameObject::Create("SoundRoot")->AddComponent<Sound::SoundRoot>();
        Battle::SkillTemplates::Register();
        environment = Platform::Core::GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
    }
    void TearDown() override {
        Battle::SkillTemplates::Unregister();
        EngineFixture::TearDown();
        Platform::Assets::Addressables::Configure({});
        Platform::Localization::LocalizationSettings::Reset();
        GameSetting::SetInstance(nullptr);
    }

    Battle::CharacterBehaviour* Character(const std::string& name, Role role, Platform::Math::Vector3 position) {
        auto* object = Platform::Core::GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* character = object->AddComponent<Battle::CharacterBehaviour>();
        character->CharacterRole = role;
        character->SetMaxHp(10);
        character->SetActualHp(10);
        auto* bodyObject = Platform::Core::GameObject::Create(name + " body", object->transform());
        bodyObject->SetActive(false);
        Battle::AbstractCharacterBody* body = nullptr;
        if (role == Role::Survivor) body = bodyObject->AddComponent<Battle::SurvivorCharacterBody>();
        else body = bodyObject->AddComponent<Battle::KillerCharacterBody>();
        // Ranges that look for a sight line look from the eye.
        auto* eye = Platform::Core::GameObject::Create(name + " eye", bodyObject->transform());
        eye->transform()->SetLocalPosition({0, 1.6f, 0});
        body->eye = eye->transform();
        // Its material runs, so that silhouettes show and end.
        body->characterBodyMaterial =
            Platform::Core::GameObject::Create(name + " model", object->transform())->AddComponent<Battle::CharacterBodyMaterial>();
        // Every character's holder takes the effects given to it, as in a battle.
        Await(Battle::CharacterBehaviourTestAccess::GiveSkillHolder(*character)->Initialize(character, {}));
        environment->Register(character);
        return character;
    }

    static bool Shows(Battle::CharacterBehaviour* character, Battle::CharacterBehaviour* observer) {
        return character->Body()->characterBodyMaterial->IsEnabledSilhouette(observer);
    }

    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Battle::GameEnvironment* environment = nullptr;
};

}  // namespace Orvik::Testing
