#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/ToggleGroup.h"
#include "src/settings/SoundMasterData.h"
#include "src/ui/ToggleInfo.h"

namespace Orvik::UI {

// Turns on/off toggles into a tab bar of string ids: at most one tab is on, the screen hears the id
// of each newly chosen tab, can choose a tab by id and make single tabs unusable. Every change of
// tab plays the group's sound, except the first change after creation, which plays it only when a
// tab was already on then. The current id stays empty until a tab turns on after the group started.
class OrvikToggleGroup : public Platform::Core::Behaviour {
public:
    // Authored, in lookup order.
    std::vector<ToggleInfo> toggles;
    std::shared_ptr<const Sound::SoundMasterData> sound;

    OrvikToggleGroup() = default;
    // A copy takes the authored fields.
    OrvikToggleGroup(const OrvikToggleGroup& other) : Behaviour(other), toggles(other.toggles), sound(other.sound) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    const std::string& CurrentSelectedTabId() const { return currentSelectedTabId.Value(); }
    // Each new current id after the subscription.
    Platform::Reactive::Observable<std::string> OnTabSelected() const { return currentSelectedTabId.Skip(1); }
    // Turns the tab on; a request made before the group started is served when it starts (the
    // last one only). An id no tab has fails when the request is served.
    void Select(const std::string& id);
    // std::out_of_range for an id no tab has.
    void SetInteractable(const std::string& id, bool value);
    // Destroys every tab's object and forgets them; the current id stays.
    void Clear();
    void RegisterToggle(const ToggleInfo& info);

protected:
    void Awake() override;
    void Start() override;

private:
    const ToggleInfo& Find(const std::string& id) const;
    void PlaySound() const;

    Platform::Reactive::ReplaySubject<std::string> onSelectTabRequired{1};
    Platform::Reactive::Subject<std::string> onTabSelected;
    Platform::Reactive::ReactiveProperty<std::string> currentSelectedTabId{std::string()};
    Platform::Core::Ref<Platform::UI::ToggleGroup> toggleGroup;
};

}  // namespace Orvik::UI
