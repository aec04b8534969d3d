#pragma once
#include <optional>
#include <string>

#include "platform/core/Transform.h"
#include "src/ui/OrvikToggleGroup.h"

namespace Orvik::UI {

// A toggle group whose tabs are made at run time, one copy of a template per id.
class Tab : public OrvikToggleGroup {
public:
    Platform::Core::Ref<Platform::Core::Transform> tabRoot;
    // Hidden when the component is created.
    Platform::Core::Ref<Platform::UI::Toggle> tabTemplate;

    Tab() = default;
    Tab(const Tab& other) : OrvikToggleGroup(other), tabRoot(other.tabRoot), tabTemplate(other.tabTemplate) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The new tab, or none (and an error logged) without a template or a root. The caller fills
    // the new toggle's texts.
    std::optional<ToggleInfo> AddTab(const std::string& id);

protected:
    void Awake() override;
};

}  // namespace Orvik::UI
