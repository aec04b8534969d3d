#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/audio/AudioMiddleware.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/localization/LocalizationSettings.h"
#include "platform/math/Random.h"
#include "src/battle/assembly/BodyKindBuilders.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/AbstractRunnerCharacterBody.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterInitializationParameter.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/assembly/SkillTemplates.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/network/BodyTemplates.h"
#include "src/network/StageNavigation.h"
#include "src/settings/GameSetting.h"
#include "src/sound/CharacterSoundPlayer.h"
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
        if (bodiesRegistered) {
            Battle::BodyKindBuilders::Uninstall();
            Network::BodyTemplates::Unregister();
        }
        EngineFixture::TearDown();
        Platform::Assets::Addressables::Configure({});
        Platform::Localization::LocalizationSettings::Reset();
        GameSetting::SetInstance(nullptr);
    }

    // With `bodyAddress`, the character gets that shipped body instead of a bare one. The body stays
    // inactive like the bare ones, but its sound player moves up to the character, so that its
    // sources come to life as in a battle.
    Battle::CharacterBehaviour* Character(const std::string& name, Role role, Platform::Math::Vector3 position,
                                          const std::string& bodyAddress = {}) {
        auto* object = Platform::Core::GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* character = object->AddComponent<Battle::CharacterBehaviour>();
        character->CharacterRole = role;
        character->SetMaxHp(10);
        character->SetActualHp(10);
        if (!bodyAddress.empty()) {
            if (!bodiesRegistered) {
                Network::BodyTemplates::Register();
                Network::StageNavigation::RegisterAgentTypes();
                Battle::BodyKindBuilders::Install();
                bodiesRegistered = true;
            }
            auto builder = Platform::Assets::TemplateRegistry::Find(bodyAddress);
            EXPECT_TRUE(builder) << bodyAddress;
            if (builder) {
                auto shipped = builder();
                auto* instance = Platform::Core::Instantiate(shipped.get(), object->transform());
                instance->SetActive(false);
                auto* body = instance->GetComponent<Battle::AbstractCharacterBody>();
                if (auto* runner = dynamic_cast<Battle::AbstractRunnerCharacterBody*>(body))
                    if (auto* player = runner->characterSoundPlayer.get()) player->transform()->SetParent(object->transform());
            }
            Await(Battle::CharacterBehaviourTestAccess::GiveSkillHolder(*character)->Initialize(character, {}));
            environment->Register(character);
            return character;
        }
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

    // The volume the footstep sources of the character's body play at once they are ready; -1 for a
    // body without them.
    float FootstepVolume(Battle::CharacterBehaviour* character) {
        auto* body = dynamic_cast<Battle::AbstractRunnerCharacterBody*>(character->Body());
        auto* player = body ? body->characterSoundPlayer.get() : nullptr;
        auto* footsteps = player ? player->footStepSource.get() : nullptr;
        if (!footsteps) return -1.0f;
        auto* walk = footsteps->walk.get();
        EXPECT_TRUE(walk && RunUntil([&] { return walk->Initialized(); }, 120));
        float volume = walk ? walk->GetVolume() : -1.0f;
        for (auto* step : {&footsteps->run, &footsteps->stealth, &footsteps->crawl, &footsteps->jump, &footsteps->land,
                           &footsteps->squat})
            if (auto* s = step->get()) EXPECT_FLOAT_EQ(s->GetVolume(), volume) << s->gameObject()->name();
        return volume;
    }

    Battle::GameEnvironment* environment = nullptr;
    bool bodiesRegistered = false;
};

}  // namespace Orvik::Testing
