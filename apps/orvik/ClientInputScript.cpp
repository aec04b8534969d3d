/*
 * Ties an input script's player to the running client through a set of hooks. Make builds the
 * hooks, and each looks up the application, the engine or the battle anew when it is called, so a
 * script can begin before a scene exists and go on across scene changes. Paths are split into
 * names and matched from the object upwards; FindShown takes the first match, WalkToward the
 * nearest.
 */
#include "apps/orvik/ClientInputScript.h"

#include <cmath>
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
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/network/BattleSession.h"

namespace Orvik::Client {

namespace {

using Platform::Core::GameObject;

// Dialog/OkButton gives Dialog (0 to 6), then OkButton (7 to 15); start becomes 16, past the size
// of 15, and the loop ends. Empty parts are kept and there is at least one name, which Matches
// needs to read the last. The names are views into the path, so its text must outlive them.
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
    // 7 is the length of "(Clone)". The size test leaves no room between name and ending, so
    // OkButton2(Clone) does not answer to OkButton.
    const std::string& own = object->name();
    return own == name || (own.size() == name.size() + 7 && own.starts_with(name) && own.ends_with("(Clone)"));
}

// Null at the top of the hierarchy, which is what ends the climbs in Within and Matches.
GameObject* ParentOf(const GameObject* object) {
    auto* parent = object->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

// The object is `root` or below it.
bool Within(const GameObject* object, const GameObject* root) {
    for (; object; object = ParentOf(object))
        if (object == root) return true;
    return false;
}

// The object bears the last name, and the others are, in order, some of its parents.
bool Matches(GameObject* object, const std::vector<std::string_view>& names) {
    auto name = names.rbegin();
    if (!Named(object, *name)) return false;
    for (++name; name != names.rend(); ++name) {
        // Steps up before it tests, so one object cannot stand for two names, and passes over
        // parents the path leaves out: Canvas/OkButton matches an OkButton below a Dialog below a
        // Canvas. Taking the nearest fitting parent loses no match, as the remaining names are
        // looked for higher up.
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

// Turning the pad is a side effect, and it happens only when there is still way to go: a missing
// or reached object leaves the view as it was.
std::optional<Platform::Input::InputScriptPlayer::Walk> ClientInputScript::WalkToward(const std::string& path) {
    auto* session = Network::BattleSession::Instance();
    auto* character = session ? session->LocalControlCharacter() : nullptr;
    auto* view = Battle::InGameInputView::Instance();
    auto* pad = view ? view->GetAimingPad() : nullptr;
    if (!character || !pad) return std::nullopt;
    Platform::Input::InputScriptPlayer::Walk walk;
    auto* engine = Platform::Core::Engine::Current();
    const auto from = character->transform()->position();
    // The nearest of the objects the path names, leaving out the character's own (a mob it has
    // taken over bears the name of the others).
    const auto names = Names(path);
    const GameObject* own = character->gameObject();
    // A negative distance means no object so far, since a real one is zero or more.
    float dx = 0, dz = 0, distance = -1;
    if (engine && !path.empty()) {
        for (auto* object : engine->AllGameObjects()) {
            if (!object->activeInHierarchy() || !Matches(object, names) || Within(object, own)) continue;
            const auto to = object->transform()->position();
            // Height is left out, so an object straight above the character counts as reached.
            const float x = to.x - from.x, z = to.z - from.z;
            const float d = std::sqrt(x * x + z * z);
            // Of two equally near objects the earlier one stays.
            if (distance >= 0 && d >= distance) continue;
            dx = x, dz = z, distance = d;
        }
    }
    if (distance < 0) {
        walk.found = false;
        return walk;
    }
    if (distance <= ArriveDistance) {
        walk.arrived = true;
        return walk;
    }
    // It looks where it goes, as a player does (what it can take or copy is what is in view), and
    // moves along the stick turned by the pad's yaw: straight ahead.
    pad->SetYaw(std::atan2(dx, dz) * 180.0f / 3.14159265f);
    // An object along +z (dx 0, dz 1) gives a yaw of 0 degrees, one along +x (dx 1, dz 0) gives
    // 90.
    walk.stick = {0, 1};
    return walk;
}

std::shared_ptr<Platform::Input::InputScriptPlayer> ClientInputScript::Make(Platform::Input::InputScript script,
                                                                            Platform::Render::GameWindow* window,
                                                                            std::shared_ptr<Platform::Input::IInputBackend> devices) {
    Platform::Input::InputScriptPlayer::Hooks hooks;
    hooks.sceneName = []() -> std::string {
        // An empty name stands for no scene.
        auto* app = App::Instance();
        return app && !App::IsRebooting() ? app->CurrentSceneName() : std::string();
    };
    hooks.objectShown = [](const std::string& path) { return FindShown(path) != nullptr; };
    hooks.objectScreenPoint = [](const std::string& path) -> std::optional<Platform::Math::Vector2> {
        auto* object = FindShown(path);
        auto* rect = object ? object->GetComponent<Platform::UI::RectTransform>() : nullptr;
        // World objects without a rectangle get no screen point, though they can be walked to.
        if (!rect) return std::nullopt;
        // Screen-space canvases lie in Screen pixels.
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 lie diagonally, so half their sum is the centre: (100, 40) and (300, 80)
        // give (200, 60).
        return Platform::UI::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
    };
    hooks.walkToward = [](const std::string& path) -> std::optional<Platform::Input::InputScriptPlayer::Walk> {
        return WalkToward(path);
    };
    // The hook keeps a plain pointer, so the window must outlive the player's use of it; without a
    // window the hook stays unset.
    if (window) hooks.screenshot = [window](const std::string& path) { window->SaveScreenshot(path); };
    return std::make_shared<Platform::Input::InputScriptPlayer>(std::move(script), std::move(hooks), std::move(devices));
}

}  // namespace Orvik::Client
