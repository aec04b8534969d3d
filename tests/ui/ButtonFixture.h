#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/UISoundPlayer.h"
#include "src/ui/OrvikButton.h"
#include "tests/platform/ui/UiFixture.h"
#include "tests/ui/UiTestFixture.h"

namespace Orvik::Testing {

// A screen canvas in pixels, scripted input, and a UI sound player that records what it plays.
class ButtonFixture : public UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        input = Platform::Input::ScriptedInputBackend::Install();
        canvas = Node("Canvas", nullptr)->AddComponent<Platform::UI::Canvas>();
        sounds = Platform::Core::GameObject::Create("UISoundPlayer")->AddComponent<Sound::UI::UISoundPlayer>();
    }

    static Platform::Core::GameObject* Node(const std::string& name, Platform::Core::Transform* parent,
                                            Platform::Math::Vector2 size = {100, 100},
                                            Platform::Math::Vector2 position = {0, 0}) {
        return UiNode(name, parent, size, position);
    }

    // A control with its image face centred on `center` (screen pixels), its fields set by
    // `setup` before it wakes, as a template's would be.
    template <class T>
    T* MakeControl(const std::string& name, Platform::Math::Vector2 center, const std::function<void(T*)>& setup = {},
                   Platform::Core::Transform* parent = nullptr) {
        Platform::Core::CreationBatch batch;
        auto* go = Node(name, parent ? parent : canvas->transform(), {200, 100}, center - Platform::Math::Vector2(1200, 540));
        auto* image = go->AddComponent<Platform::UI::Image>();
        auto* control = go->AddComponent<T>();
        control->SetTargetGraphic(image);
        if (setup) setup(control);
        return control;
    }

    static std::shared_ptr<const Sound::SoundMasterData> SoundRecord(const std::string& id) {
        return std::make_shared<Sound::SoundMasterData>(id, "CueSheet", 1, id);
    }
    // Ids of the sounds played so far.
    std::vector<std::string> Played() const {
        std::vector<std::string> ids;
        for (const auto& s : sounds->Played()) ids.push_back(s->Id);
        return ids;
    }

    std::shared_ptr<Platform::Input::ScriptedInputBackend> input;
    Platform::UI::Canvas* canvas = nullptr;
    Sound::UI::UISoundPlayer* sounds = nullptr;
};

}  // namespace Orvik::Testing
