#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// An object with a rectangle of `size` at `position` (anchored to its parent's centre).
inline Platform::Core::GameObject* UiNode(const std::string& name, Platform::Core::Transform* parent,
                                          Platform::Math::Vector2 size = {100, 100},
                                          Platform::Math::Vector2 position = {0, 0}) {
    auto* go = Platform::Core::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<Platform::UI::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

// An engine (2400 x 1080 screen) with an event system, and shorthands for UI objects.
class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        events = Platform::Core::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
    }

    static Platform::Core::GameObject* Node(const std::string& name, Platform::Core::Transform* parent,
                                            Platform::Math::Vector2 size = {100, 100},
                                            Platform::Math::Vector2 position = {0, 0}) {
        return UiNode(name, parent, size, position);
    }

    // A screen-space canvas at the top level (scale factor 1: its rectangle is the screen).
    static Platform::UI::Canvas* RootCanvas(const std::string& name, int sortingOrder) {
        auto* canvas = Node(name, nullptr)->AddComponent<Platform::UI::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    // A button with its image, centred on `center` (screen pixels) under a root canvas.
    static Platform::UI::Button* MakeButton(const std::string& name, Platform::Core::Transform* parent,
                                            Platform::Math::Vector2 center, Platform::Math::Vector2 size = {200, 100}) {
        auto* go = Node(name, parent, size, center - Platform::Math::Vector2(1200, 540));
        auto* image = go->AddComponent<Platform::UI::Image>();
        auto* button = go->AddComponent<Platform::UI::Button>();
        button->SetTargetGraphic(image);
        return button;
    }

    Platform::UI::EventSystem* events = nullptr;
};

}  // namespace Orvik::Testing
