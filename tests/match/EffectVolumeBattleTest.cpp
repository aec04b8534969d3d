#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "src/battle/skill/CylinderEffectVolume.h"
#include "src/battle/skill/EffectVolumeBehaviour.h"
#include "src/battle/skill/MovementSpeedSkillEffect.h"
#include "src/battle/skill/SpawnEffectVolumeSkillEffect.h"
#include "src/battle/world/NetworkEffectVolume.h"
#include "src/masterdata/EffectVolumeMasterDataRepository.h"
#include "tests/match/ActionStage.h"
#include "tests/match/SkillSpawnGrants.h"

namespace Orvik::Testing {
namespace {

// The shipped smoke screen record names these two templates; stand-ins are built here: a ×1.5
// movement effect in a cylinder of radius 3 and height 2.
constexpr const char* EffectVolumeBattleEffectAddress = "Assets/Orvik/Skills/Effects/Stealth";
constexpr const char* EffectVolumeBattleVolumeAddress = "Assets/Orvik/Battle/EffectVolumes/SmokeScreen";

class EffectVolumeBattleTest : public ActionStage {
protected:
    void BeforeBoot() override {
        ActionStage::BeforeBoot();
        Platform::Assets::TemplateRegistry::Register(EffectVolumeBattleEffectAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("EffectVolumeBattleEffect");
            root->AddComponent<Battle::MovementSpeedSkillEffect>()->multiplier = 1.5f;
            return root;
        });
        AddCatalogAsset(EffectVolumeBattleEffectAddress, "GameObject");
        Platform::Assets::TemplateRegistry::Register(EffectVolumeBattleVolumeAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("EffectVolumeBattleCylinder");
            auto* volume = root->AddComponent<Battle::CylinderEffectVolume>();
            volume->radius = 3.0f;
            volume->height = 2.0f;
            return root;
        });
        AddCatalogAsset(EffectVolumeBattleVolumeAddress, "GameObject");
    }
    // The base tears down first, so both factories are still registered while it does. The
    // registry is reached through static calls and would otherwise carry the entries into the next
    // test.
    void TearDown() override {
        ActionStage::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(EffectVolumeBattleEffectAddress);
        Platform::Assets::TemplateRegistry::Unregister(EffectVolumeBattleVolumeAddress);
    }

    // The peers share one engine, so the search also meets the clients' copies; comparing runners
    // keeps the host's. A volume without a network object has no runner to compare and is left
    // out, as is an object already asked to be destroyed.
    std::vector<Battle::NetworkEffectVolume*> HostVolumes() const {
        std::vector<Battle::NetworkEffectVolume*> found;
        for (auto* go : engine->AllGameObjects()) {
            auto* volume = go->GetComponent<Battle::NetworkEffectVolume>();
            if (volume && !go->IsDestroyRequested() && volume->Object() && volume->Object()->Runner() == HostRunner())
                found.push_back(volume);
        }
        return found;
    }
    static float Speed(const Battle::NetworkCharacter* character) {
        return character->CharacterBehaviour()->MovementSpeedParameterCorrection().Scale();
    }
    // The host places only volumes the requester's own skills name, within their reach.
    void GrantSmokeScreen(float reach) {
        MasterData::EffectVolumeMasterDataRepository repository;
        auto record = Await(repository.Get(ActionSmokeScreenId), 600);
        // A failed ASSERT returns from this helper, not from the test that called it.
        ASSERT_NE(record, nullptr);
        std::shared_ptr<Battle::InGameSkill> skill;
        ASSERT_NE(GrantSpawnSkill<Battle::SpawnEffectVolumeSkillEffect>(killer->CharacterBehaviour(),
                                                                        [&](Battle::SpawnEffectVolumeSkillEffect& effect) {
                                                                            effect.effectVolumeMasterData = record;
                                                                            effect.spawnOnLookAt = true;
                                                                            effect.maxDistance = reach;
                                                                        },
                                                                        &skill),
                  nullptr);
        ActivateSpawnSkill(skill);
    }
    // Publishes the killer's spawn event directly, so a test can send an id that no granted skill
    // stands behind.
    void Ask(const std::string& id, Platform::Math::Vector3 at) {
        killer->onSpawnEffectVolume.OnNext(
            Battle::NetworkCharacter::SpawnEffectVolumeEvent{id, at, Platform::Math::Quaternion::identity()});
    }
};

// The host places the volume; every peer loads it, gives the effect to the characters inside on
// that peer once, and takes it back when the host ends the volume after its lifetime.
TEST_F(EffectVolumeBattleTest, ASpawnedVolumeGivesItsEffectOnEveryPeerForItsLifetime) {
    auto* clientSurvivor = CopyOn<Battle::NetworkCharacter>(peers[1], survivor);
    auto* clientAlly = CopyOn<Battle::NetworkCharacter>(peers[1], ally);
    ASSERT_NE(clientSurvivor, nullptr);
    ASSERT_NE(clientAlly, nullptr);
    const auto at = survivor->CharacterBehaviour()->transform()->position();
    const float allyAway = Platform::Math::Vector3::Distance(ally->CharacterBehaviour()->transform()->position(), at);
    GrantSmokeScreen(100.0f);
    Ask(ActionSmokeScreenId, at);
    ASSERT_TRUE(RunUntil([&] { return Speed(survivor) == 1.5f && Speed(clientSurvivor) == 1.5f; }, 600));
    ASSERT_EQ(HostVolumes().size(), 1u);
    // The Ref lets Gone ask about the volume after it is destroyed, when a raw pointer would
    // dangle.
    Platform::Core::Ref<Battle::NetworkEffectVolume> volume(HostVolumes()[0]);
    auto* behaviour = volume->gameObject()->GetComponent<Battle::EffectVolumeBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_TRUE(behaviour->IsInitialized());
    EXPECT_EQ(behaviour->Owner(), killer->CharacterBehaviour());
    // The cylinder's radius is 3. An ally 5 away must read 1.0 on both peers; one 2 away may be
    // inside, so nothing is checked for it.
    if (allyAway > 3.0f) {
        EXPECT_EQ(Speed(ally), 1.0f);
        EXPECT_EQ(Speed(clientAlly), 1.0f);
    }
    ASSERT_TRUE(RunUntil([&] { return Gone(volume); }, 60 * 10));
    // Gone looked at the host's volume; these frames let the client end its copy and take the
    // effect back.
    RunFrames(30);
    EXPECT_EQ(Speed(survivor), 1.0f);
    EXPECT_EQ(Speed(clientSurvivor), 1.0f);
}

// An id no record has, or a record none of the requester's skills names, places nothing.
TEST_F(EffectVolumeBattleTest, AnUnknownOrForgedVolumeIdPlacesNothing) {
    const auto at = survivor->CharacterBehaviour()->transform()->position();
    Ask("00000000-0000-0000-0000-00000000beef", at);
    // This id has a record, but the test never calls GrantSmokeScreen, so the killer was given no
    // skill for it.
    Ask(ActionSmokeScreenId, at);
    // Absence can only be judged after a wait: 240 frames are 4 s at 60 frames a second.
    RunFrames(240);
    EXPECT_TRUE(HostVolumes().empty());
    EXPECT_EQ(Speed(survivor), 1.0f);
}

}  // namespace
}  // namespace Orvik::Testing
