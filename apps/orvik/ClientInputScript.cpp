#include "apps/orvik/ClientInputScript.h"

#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/window/GameWindow.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "src/app/App.h"

namespace Orvik::Client {

namespace {

using Platform::Core::GameObject;

std::vector<std::string_view> Names(std::string_view path) {
    std::vector<std::string_view> names;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t stop = std::min(path.find('/', start), path.size());
        names.push_back(path.substr(start, stop - start));
        start = stop + 1;
    }
    return names;
}

// A template's copy keeps its name with "(Clone)" after it.
bool Named(const GameObject* object, std::string_view name) {
    const std::string& own = object->name();
    return own == name || (own.size() == name.size() + 7 && own.starts_with(name) && own.ends_with("(Clone)"));
}

GameObject* ParentOf(const GameObject* object) {
    auto* parent = object->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

// The object bears the last name, and the others are, in order, some of its parents.
bool Matches(GameObject* object, const std::vector<std::string_view>& names) {
    auto name = names.rbegin();
    if (!Named(object, *name)) return false;
    for (++name; name != names.rend(); ++name) {
        do object = ParentOf(object);
        while (object && !Named(object, *name));
        if (!object) return false;
    }
    return true;
}

}  // namespace

GameObject* ClientInputScript::FindShown(const std::string& path) {
    auto* engine = Platform::Core::Engine::Current();
    if (!engine || path.empty()) return nullptr;
    const auto names = Names(path);
    for (auto* object : engine->AllGameObjects())
        if (object->activeInHierarchy() && Matches(object, names)) return object;
    return nullptr;
}

std::shared_ptr<Platform::Input::InputScriptPlayer> ClientInputScript::Make(Platform::Input::InputScript script,
                                                                            Platform::Render::GameWindow* window,
                                                                            std::shared_ptr<Platform::Input::IInputBackend> devices) {
    Platform::Input::InputScriptPlayer::Hooks hooks;
    hooks.sceneName = []() -> std::string {
        auto* app = App::Instance();
        return app && !App::IsRebooting() ? app->CurrentSceneName() : std::string();
    };
    hooks.objectShown = [](const std::string& path) { return FindShown(path) != nullptr; };
    hooks.objectScreenPoint = [](const std::string& path) -> std::optional<Platform::Math::Vector2> {
        auto* object = FindShown(path);
        auto* rect = object ? object->GetComponent<Platform::UI::RectTransform>() : nullptr;
        if (!rect) return std::nullopt;
        // Screen-space canvases lie in Screen pixels.
        const auto corners = rect->GetWorldCorners();
        return Platform::UI::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
    };
    if (window) hooks.screenshot = [window](const std::string& path) { window->SaveScreenshot(path); };
    return std::make_shared<Platform::Input::InputScriptPlayer>(std::move(script), std::move(hooks), std::move(devices));
}

}  // namespace Orvik::Client
