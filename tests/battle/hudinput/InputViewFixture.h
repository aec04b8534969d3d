#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/battle/hud/input/InGameInputButtonsView.h"
#include "src/battle/hud/input/InGameInputSystem.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/hud/input/InputMapping.h"
#include "src/battle/hud/input/VirtualButton.h"
#include "src/repositories/OptionSettingRepository.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/TemplateCatalog.h"

namespace Orvik::Testing {

// One action of a test layout: its control paths, its interaction, and where its button sits.
struct InputViewAction {
    Battle::ButtonActionType action = Battle::ButtonActionType::None;
    std::vector<std::string> paths;
    UI::Input::ButtonInteractionType interaction = UI::Input::ButtonInteractionType::Hold;
};

// An engine with scripted input, a screen canvas with an event system, the input system, an input
// view on the canvas, and a catalog of the test's own layout templates.
class InputViewFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        catalog = std::make_unique<TemplateCatalog>();
        input = Platform::Input::ScriptedInputBackend::Install();
        Platform::Core::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
        options = std::make_unique<Repository::OptionSettingRepository>("InputViewFixtureOption", nullptr);
        options->Set({});
        system = Platform::Core::GameObject::Create("InputSystem")->AddComponent<Battle::InGameInputSystem>();
        system->Inject(options.get());
        auto* canvasObject = Platform::Core::GameObject::Create("HUD");
        canvasObject->AddComponent<Platform::UI::RectTransform>();
        canvasObject->AddComponent<Platform::UI::Canvas>();
        auto* viewObject = Platform::Core::GameObject::Create("InputView", canvasObject->transform());
        viewObject->AddComponent<Platform::UI::RectTransform>();
        view = viewObject->AddComponent<Battle::InGameInputView>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Battle::InGameInputSystem::SetRebindCurrentLayout({});
        catalog.reset();
    }

    // A layout template: a buttons view whose mapping holds `actions`, one button per action in a
    // row along the screen's middle (action i centred at x = 150 + 200 i).
    static std::shared_ptr<Platform::Core::GameObject> InputViewLayout(const std::string& name, const std::vector<InputViewAction>& actions,
                                                                       const std::function<void(Battle::InGameInputButtonsView*)>& setup = {}) {
        auto root = Platform::Core::GameObject::CreateTemplate(name);
        auto* rect = root->AddComponent<Platform::UI::RectTransform>();
        rect->SetSizeDelta({2400, 1080});
        auto mapping = std::make_shared<UI::Input::InputMapping>();
        auto* buttons = root->AddComponent<Battle::InGameInputButtonsView>();
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const auto& a = actions[i];
            mapping->definitions.push_back({a.action, a.interaction, a.paths});
            auto* go = Platform::Core::GameObject::Create(name + "Button" + std::to_string(i), root->transform());
            auto* buttonRect = go->AddComponent<Platform::UI::RectTransform>();
            buttonRect->SetSizeDelta({180, 180});
            buttonRect->SetAnchoredPosition({150.0f + 200.0f * static_cast<float>(i) - 1200.0f, 0.0f});
            auto* image = go->AddComponent<Platform::UI::Image>();
            auto* uiButton = go->AddComponent<Platform::UI::Button>();
            uiButton->SetTargetGraphic(image);
            auto* virtualButton = go->AddComponent<UI::Input::VirtualButton>();
            virtualButton->button = uiButton;
            buttons->buttonMapping.buttons[a.action] = virtualButton;
        }
        buttons->inputMapping = mapping;
        if (setup) setup(buttons);
        return root;
    }
    // The screen centre of the button of the layout's action number `index`.
    static Platform::Math::Vector2 InputViewButtonCenter(int index) { return {150.0f + 200.0f * static_cast<float>(index), 540.0f}; }

    // Registers a template builder under `address` and lists it in the catalog.
    Platform::Assets::AssetReference AddLayoutTemplate(const std::string& address, TemplateCatalog::Builder builder) {
        return catalog->Add(address, std::move(builder));
    }
    // Registers the layout under `layoutId` with the view and waits for it.
    void RegisterInputViewLayout(const std::string& layoutId, const Platform::Assets::AssetReference& reference) {
        Await(view->RegisterLayout(layoutId, reference));
    }

    // Live components of a type.
    template <class T>
    static int InputViewLive() {
        int count = 0;
        for (auto* go : Platform::Core::Engine::Require().AllGameObjects()) count += static_cast<int>(go->GetComponents<T>().size());
        return count;
    }

    // The action's button in the shown layout.
    UI::Input::VirtualButton* ShownButton(Battle::ButtonActionType action) const {
        auto* layout = view->CurrentInputButtons();
        return layout ? layout->buttonMapping.Find(action) : nullptr;
    }

    std::unique_ptr<TemplateCatalog> catalog;
    void SetToggleBehindLook(bool value) {
        auto model = options->Get();
        model.IsToggleBehindLook = value;
        options->Set(model);
    }

    std::shared_ptr<Platform::Input::ScriptedInputBackend> input;
    std::unique_ptr<Repository::OptionSettingRepository> options;
    Battle::InGameInputSystem* system = nullptr;
    Battle::InGameInputView* view = nullptr;

};

}  // namespace Orvik::Testing
