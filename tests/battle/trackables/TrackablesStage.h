/*
 * Stage shared by the tracker tests: it makes characters with eyes, silhouettes and settable
 * states, and on request gives them a brain or provides a ring that registers trackers. SetUp
 * installs the mood colours and TearDown removes them along with any brain registration, since
 * both live in process-wide state that would reach the next test. Make comes first in a test; the
 * factory is then run by the test itself, and TrackersOf reads back what it added. The fixture
 * owns the inputs, the catalog directory and the marker template, which must outlast the objects
 * using them.
 */
#pragma once
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/hud/RingCircle.h"
#include "src/battle/hud/trackers/TrackerHUD.h"
#include "src/battle/world/ai/CharacterBrain.h"
#include "src/battle/world/Trackable.h"
#include "src/settings/GameSetting.h"
#include "tests/battle/body/BodyTestStage.h"
#include "tests/battle/character/CharacterBehaviourPlainState.h"

namespace Orvik::Testing {

using Battle::CharacterStateType;
using Battle::InGameCharacterRole;
using Battle::TrackerType;
using Platform::Math::Color32;

// Characters with bodies on a floor: their eyes see 20 units unboosted, their bodies can show
// silhouettes, and every state a tracker looks at can be set. Optionally a tracker registry.
class TrackablesStageFixture : public BodyStageFixture {
protected:
    void SetUp() override {
        BodyStageFixture::SetUp();
        // The thresholds are listed out of order, so a lookup that takes the first or last entry
        // not above the mood gives wrong colours: for a mood of 0.6 the answer is 0.5, not the
        // later 0.2.
        GameSetting::SetInstance(GameSetting::FromJson(
            R"({"mobMoodTrackableColor": [{"key": 0.5, "value": "#FFC800FF"}, {"key": 0.2, "value": "#00FF00FF"},
                                          {"key": 0.8, "value": "#FF000080"}]})",
            "GameSetting"));
    }
    // The settings stay in place until the base has taken the stage down. The brain's registration
    // is undone only if a test made one.
    void TearDown() override {
        BodyStageFixture::TearDown();
        GameSetting::SetInstance(nullptr);
        if (brainRegistered) {
            Platform::Assets::TemplateRegistry::Unregister(kTrackablesBrainAddress);
            Platform::Assets::Addressables::Configure({});
        }
    }

    // Loads a brain into the character, as its master data would name one, with the given mood.
    void GiveBrain(Battle::CharacterBehaviour* character, float mood) {
        static constexpr const char* guid = "00000000000000000000000000000b01";
        // Registration happens once per test; later calls only load a brain and set its mood. The
        // flag is set first, so TearDown cleans up even if a later step throws.
        if (!brainRegistered) {
            brainRegistered = true;
            Platform::Assets::TemplateRegistry::Register(kTrackablesBrainAddress, [] {
                auto root = GameObject::CreateTemplate("Brain");
                root->AddComponent<Battle::CharacterBrain>();
                return root;
            });
            // The extra pair of braces around the asset makes a list with one object in it;
            // without them the JSON library would build a single object instead.
            nlohmann::json catalog = {{"catalogId", "TrackablesTest"},
                                      {"assets", {{{"address", kTrackablesBrainAddress}, {"guid", guid}, {"type", "GameObject"}}}}};
            // The stream is a temporary, closed at the end of this statement, so the catalog is
            // completely written before Configure is pointed at its directory.
            std::ofstream(std::filesystem::path(assets.path()) / "AddressableCatalog.json") << catalog.dump(2);
            Platform::Assets::AddressablesSettings settings;
            settings.assetsRoot = assets.path();
            Platform::Assets::Addressables::Configure(settings);
        }
        Await(character->LoadBrain(guid));
        // A failure here leaves GiveBrain only; the calling test goes on running.
        ASSERT_NE(character->Brain(), nullptr);
        character->Brain()->mood = Battle::Mood(mood);
    }

    // Returns a character at full health in the Default state, without trackers and without a
    // brain. The pointer is borrowed from the stage, so callers do not delete it.
    Battle::CharacterBehaviour* Make(InGameCharacterRole role, const Vector3& position = {}) {
        auto c = MakeSurvivor(position, role, [](Battle::SurvivorCharacterBody& body) {
            body.eyeFieldOfView = std::make_shared<Battle::FieldOfView>();
            body.earFieldOfView = std::make_shared<Battle::FieldOfView>();
            body.characterBodyMaterial = body.gameObject()->AddComponent<Battle::CharacterBodyMaterial>();
        });
        c.driver->moving = false;
        auto* character = c.character;
        character->SetMaxHp(100);
        character->SetActualHp(100);
        // The builders go in before a test can enter these states, so SetState(Dying) yields the
        // plain test state. The lambda copies the type because it runs long after the loop
        // variable is gone.
        for (auto type : {CharacterStateType::Dying, CharacterStateType::Escaped})
            character->StateMachine()->SetStateBuilder(
                type, [type](Battle::ICharacterStateContext&, Battle::IContextualActionTarget*) {
                    return std::make_unique<CharacterBehaviourPlainState>(type, false);
                });
        character->SetState(CharacterStateType::Default);
        // Takes over the input, which would otherwise be destroyed with the local c on return
        // while the character lives on.
        inputs.push_back(std::move(c.input));
        return character;
    }

    // A registry with a plain marker for killer-type trackers (the type a bare Trackable has).
    Battle::RingCircle* MakeRing() {
        // The template is built once and kept by the fixture, so several rings in one test can use
        // the same marker.
        if (!ringMarker) {
            ringMarker = GameObject::CreateTemplate("Marker");
            ringMarker->AddComponent<Battle::TrackerHUD>();
        }
        auto* ring = GameObject::Create("RingCircle")->AddComponent<Battle::RingCircle>();
        ring->TrackerHUDs[TrackerType::Killer] = ringMarker->GetComponent<Battle::TrackerHUD>();
        return ring;
    }

    // The trackers the character's "trackable" child holds, in the order they were added.
    static std::vector<Battle::Trackable*> TrackersOf(const Battle::CharacterBehaviour& character) {
        auto* child = character.transform()->Find("trackable");
        // A character the factory has not handled has no such child and yields an empty list.
        // Tests that need to tell a missing child from an empty one look for the child themselves.
        return child ? child->gameObject()->GetComponents<Battle::Trackable>() : std::vector<Battle::Trackable*>{};
    }

    // The same address is used to register the template, to list it in the catalog and to
    // unregister it, so the three have to agree.
    static constexpr const char* kTrackablesBrainAddress = "Test/Trackables/Brain.prefab";
    std::vector<std::unique_ptr<Battle::InGameCharacterInput>> inputs;
    TempDir assets;
    bool brainRegistered = false;
    std::shared_ptr<GameObject> ringMarker;
};

}  // namespace Orvik::Testing
