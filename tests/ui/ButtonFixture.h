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
#include "platform/audio/AtomListener.h"
#include "platform/audio/AtomSource.h"
#include "platform/audio/AudioMiddleware.h"
#include "platform/audio/SoundRecorder.h"
#include "src/settings/SoundLayer.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/Listener.h"
#include "src/sound/SoundRoot.h"
#include "src/sound/SoundSource.h"
#include "src/sound/UISoundPlayer.h"
#include "src/ui/OrvikButton.h"
#include "tests/platform/ui/UiFixture.h"
#include "tests/ui/UiTestFixture.h"

namespace Orvik::Testing {

// A screen canvas in pixels, scripted input, and a UI sound player on a sound root whose sounds
// are all cue 1 of one sheet; what sounded is read from the middleware's record.
class ButtonFixture : public UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        input = Platform::Input::ScriptedInputBackend::Install();
        canvas = Node("Canvas", nullptr)->AddComponent<Platform::UI::Canvas>();
        Platform::Audio::AudioMiddleware::SetInitializationDelayFrames(0);
        Platform::Audio::SoundRecorder::Clear();
        AddAsset("CueSheet", "CueSheet", R"({"cues": [{"id": 1, "name": "Sound", "category": "Sfx", "length": 0.1}]})");
        Platform::Core::GameObject::Create("SoundRoot")->AddComponent<Sound::SoundRoot>();
        sounds = Platform::Core::GameObject::Create("UISoundPlayer")->AddComponent<Sound::UI::UISoundPlayer>();
        sounds->layer = Sound::SoundLayer("UI");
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
    // Ids of the sounds played so far, once the UI sources have loaded what they were asked
    // (a first play of a record waits for its sheet).
    std::vector<std::string> Played() {
        int settledFrames = 0;
        RunUntil([&] {
            bool settled = true;
            for (const auto& [id, source] : sounds->SoundSourceCache())
                if (auto* live = source.get(); live && !live->Loaded() && !live->Failed()) settled = false;
            settledFrames = settled ? settledFrames + 1 : 0;
            return settledFrames >= 5;
        });
        const std::string prefix = "UISoundSource_";
        std::vector<std::string> ids;
        for (const auto& record : Platform::Audio::SoundRecorder::Records())
            if (record.kind == Platform::Audio::SoundRecord::Kind::Start && record.source.starts_with(prefix))
                ids.push_back(record.source.substr(prefix.size()));
        return ids;
    }

    std::shared_ptr<Platform::Input::ScriptedInputBackend> input;
    Platform::UI::Canvas* canvas = nullptr;
    Sound::UI::UISoundPlayer* sounds = nullptr;
};

}  // namespace Orvik::Testing
