/*
 * Builds the client side around a local character: input view with a button layout, sound root and
 * music player, on top of the sensor stage. A test makes its character with MakeLocal, reaches the
 * controller through ControllerOf, feeds it with Press and reads the outcome from the input view
 * or MusicState. The base SetUp has to run first, and a derived fixture calls this one before it
 * makes characters, so that the views and players exist when control is taken.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviourLocalController.h"
#include "src/battle/character/SensingTimer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/input/InGameInputButtonsView.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/hud/input/MimicButton.h"
#include "src/sound/InGameBGMPlayer.h"
#include "src/sound/SoundRoot.h"
#include "tests/battle/sensor/SensorStage.h"
#include "tests/testing/TemplateCatalog.h"

namespace Orvik::Testing {

// The sensor's stage with the battle's input view, sound root and music player: the local
// player's character takes control through EnableLocalControl, as on a client.
class ControllerStageFixture : public SensorStageFixture {
protected:
    void SetUp() override {
        SensorStageFixture::SetUp();
        inputView = GameObject::Create("InputView")->AddComponent<Battle::InGameInputView>();
        // Two separate timers, so that the sensing and copy cooldowns run independently of one
        // another.
        inputView->SensingTimer = std::make_shared<Battle::SensingTimer>();
        inputView->CopyMimicTimer = std::make_shared<Battle::SensingTimer>();
        // A layout with the immortal button and the mimic button, shown from the start.
        auto pad = templates.Add("Test/ControllerPad", [] {
            auto root = GameObject::CreateTemplate("ControllerPad");
            auto* buttons = root->AddComponent<Battle::InGameInputButtonsView>();
            auto* immortal = GameObject::Create("Immortal", root->transform());
            buttons->immortalButton = immortal->AddComponent<Platform::UI::Button>();
            auto* mimic = GameObject::Create("Mimic", root->transform());
            auto* mimicButton = mimic->AddComponent<Battle::MimicButton>();
            mimicButton->text = GameObject::Create("MimicText", mimic->transform())->AddComponent<Platform::UI::Text>();
            buttons->mimicButton = mimicButton;
            return root;
        });
        // Registering is asynchronous, so it is awaited before SetLayout asks for the layout by
        // name.
        Await(inputView->RegisterLayout("pad", pad));
        inputView->SetLayout("pad");
        inputView->Show();
        soundRoot = GameObject::Create("SoundRoot")->AddComponent<Sound::SoundRoot>();
        music = GameObject::Create("Music")->AddComponent<Sound::InGameBGMPlayer>();
    }

    BodyTestCharacter MakeLocal(InGameCharacterRole role, const Vector3& position, float yaw = 0.0f) {
        auto c = Make(role, position, yaw);
        c.character->EnableLocalControl(true);
        return c;
    }

    // Needs a character under local control, as made by MakeLocal, because the controller pointer
    // is dereferenced without a check.
    static Battle::CharacterBehaviourLocalController& ControllerOf(const BodyTestCharacter& c) {
        return *c.character->LocalController();
    }

    // Press and release follow each other with no frame between them, so the button must act on
    // the change itself and not on being polled.
    void Press(Battle::ButtonActionType button) {
        inputView->SetPressed(button, true);
        inputView->SetPressed(button, false);
    }

    Sound::InGameBGMPlayer::State MusicState() const {
        const auto& map = music->PriorityMap();
        // Looks at priority 0 alone. No entry there reads as Battle, so a test that expects Battle
        // gains from starting in another state, as the killer's music test does.
        auto it = map.find(0);
        return it == map.end() ? Sound::InGameBGMPlayer::State::Battle : it->second;
    }

    TemplateCatalog templates;
    // Components of the stage's objects, null until SetUp has run and not deleted by this fixture.
    Battle::InGameInputView* inputView = nullptr;
    Sound::SoundRoot* soundRoot = nullptr;
    Sound::InGameBGMPlayer* music = nullptr;
};

}  // namespace Orvik::Testing
