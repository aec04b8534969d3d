/*
 * Reduces the changes of several toggles to one current tab id. Awake creates the platform group,
 * subscribes the sound and registers the toggles; a toggle that turns on sends its id into
 * onTabSelected, which Start connects to currentSelectedTabId, the source for both the sound and
 * outside observers. Select works in the other direction and turns on the toggle that has the
 * requested id.
 */
#include "src/ui/OrvikToggleGroup.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Pair.h"
#include "src/sound/UISoundPlayer.h"
#include "src/ui/OrvikButtonSetting.h"
#include "src/ui/OrvikToggle.h"

namespace Orvik::UI {

using Platform::Core::Ref;
using Platform::Reactive::AddTo;
using Platform::Reactive::Pair;

void OrvikToggleGroup::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& info : toggles) info.Toggle = map.Map(info.Toggle.get());
}

void OrvikToggleGroup::PlaySound() const {
    Sound::UI::UISoundPlayer::PlayOnInstance(sound ? sound : OrvikButtonSetting::Instance().tabSound);
}

void OrvikToggleGroup::Awake() {
    toggleGroup = gameObject()->AddComponent<Platform::UI::ToggleGroup>();
    Ref<OrvikToggleGroup> self(this);
    auto play = [self] {
        if (auto* g = self.get()) g->PlaySound();
    };
    const bool anyOn = std::any_of(toggles.begin(), toggles.end(), [](const ToggleInfo& info) {
        auto* toggle = info.Toggle.get();
        return toggle && toggle->isOn();
    });
    // Pairwise emits nothing until it has two ids, so the first one needs this separate
    // subscription. If a tab was on and the ids A then B arrive, First plays for A and the pair A,
    // B plays once more.
    if (anyOn) AddTo(OnTabSelected().First().Subscribe([play](const std::string&) { play(); }), this);
    AddTo(OnTabSelected()
              .Pairwise()
              .Where([](const Pair<std::string>& p) { return p.Previous != p.Current; })
              .Subscribe([play](const Pair<std::string>&) { play(); }),
          this);
    // Loops over a copy, so a change to the list during registration cannot invalidate the
    // iteration.
    for (const auto& info : std::vector<ToggleInfo>(toggles)) RegisterToggle(info);
}

void OrvikToggleGroup::RegisterToggle(const ToggleInfo& info) {
    auto* toggle = info.Toggle.get();
    if (!toggle) return;
    // Inside a group only the group's sound plays.
    if (auto* own = dynamic_cast<OrvikToggle*>(toggle)) own->RemoveSound();
    toggle->SetGroup(toggleGroup.get());
    auto selected = onTabSelected;
    AddTo(toggle->OnValueChangedAsObservable().Subscribe([selected, id = info.ID](bool on) {
        // Turning off sends nothing, so a move from tab A to tab B reports only B.
        if (on) selected.OnNext(id);
    }),
          toggle);
}

void OrvikToggleGroup::Start() {
    Ref<OrvikToggleGroup> self(this);
    AddTo(onSelectTabRequired.Subscribe([self](const std::string& id) {
        if (auto* g = self.get())
            if (auto* toggle = g->Find(id).Toggle.get()) toggle->SetIsOn(true);
    }),
          this);
    auto current = currentSelectedTabId;
    AddTo(onTabSelected.Subscribe([current](const std::string& id) { current.SetValue(id); }), this);
}

void OrvikToggleGroup::Select(const std::string& id) { onSelectTabRequired.OnNext(id); }

// With duplicate ids the first entry wins. The reference points into the list and must not outlive
// a change to it.
const ToggleInfo& OrvikToggleGroup::Find(const std::string& id) const {
    for (const auto& info : toggles)
        if (info.ID == id) return info;
    throw std::out_of_range("No tab has the id " + id);
}

void OrvikToggleGroup::SetInteractable(const std::string& id, bool value) {
    // An unknown id throws, but a known id whose toggle no longer exists is ignored.
    if (auto* toggle = Find(id).Toggle.get()) toggle->SetInteractable(value);
}

void OrvikToggleGroup::Clear() {
    for (const auto& info : toggles)
        if (auto* toggle = info.Toggle.get()) Destroy(toggle->gameObject());
    toggles.clear();
}

}  // namespace Orvik::UI
