/*
 * Hides the template toggle on waking, then clones it under the tab root for each tab added and
 * enters the clone in the base group.
 */
#include "src/ui/Tab.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace Orvik::UI {

void Tab::RemapReferences(const Platform::Core::CloneMap& map) {
    OrvikToggleGroup::RemapReferences(map);
    tabRoot = map.Map(tabRoot.get());
    tabTemplate = map.Map(tabTemplate.get());
}

void Tab::Awake() {
    if (auto* original = tabTemplate.get()) original->gameObject()->SetActive(false);
    OrvikToggleGroup::Awake();
}

std::optional<ToggleInfo> Tab::AddTab(const std::string& id) {
    auto* original = tabTemplate.get();
    if (!original) {
        Platform::Core::Debug::LogError("Set tab template for dynamic tab");
        return std::nullopt;
    }
    auto* root = tabRoot.get();
    if (!root) {
        Platform::Core::Debug::LogError("Set tab root transform for dynamic tab");
        return std::nullopt;
    }
    auto* copy = Platform::Core::Instantiate(original->gameObject(), root);
    // `Awake` has switched the template off, and the copy is made from it, so the copy is switched
    // on here.
    copy->SetActive(true);
    ToggleInfo info{id, copy->GetComponent<Platform::UI::Toggle>()};
    // The tab goes into the group's list and is registered as well; toggles added at run time need
    // both steps here.
    toggles.push_back(info);
    RegisterToggle(info);
    return info;
}

}  // namespace Orvik::UI
