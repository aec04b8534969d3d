#include "src/ui/OrvikToggle.h"

#include "platform/reactive/Disposables.h"
#include "platform/reactive/Pair.h"
#include "src/sound/UISoundPlayer.h"
#include "src/ui/OrvikButtonSetting.h"

namespace Orvik::UI {

void OrvikToggle::RemapReferences(const Platform::Core::CloneMap& map) {
    Toggle::RemapReferences(map);
    onObject = map.Map(onObject.get());
    offObject = map.Map(offObject.get());
}

void OrvikToggle::ShowObjects(bool on) {
    if (!swapObject) return;
    if (auto* go = onObject.get()) go->SetActive(on);
    if (auto* go = offObject.get()) go->SetActive(!on);
}

void OrvikToggle::SwapObject(bool value) {
    auto sound = value ? onSound : offSound;
    // A toggle whose sounds were removed stays silent; one authored without them plays the defaults.
    if (!sound && !soundRemoved) sound = value ? OrvikButtonSetting::Instance().toggleOnSound : OrvikButtonSetting::Instance().toggleOffSound;
    Sound::UI::UISoundPlayer::PlayOnInstance(sound);
    ShowObjects(value);
}

void OrvikToggle::RemoveSound() {
    onSound = nullptr;
    offSound = nullptr;
    soundRemoved = true;
}

void OrvikToggle::Start() {
    Toggle::Start();
    ShowObjects(isOn());
    Platform::Core::Ref<OrvikToggle> self(this);
    // A repeated value (a tap on the member of a group that is on) changes nothing.
    Platform::Reactive::AddTo(OnValueChangedAsObservable()
                                  .Pairwise()
                                  .Where([](const Platform::Reactive::Pair<bool>& p) { return p.Previous != p.Current; })
                                  .Subscribe([self](const Platform::Reactive::Pair<bool>& p) {
                                      if (auto* t = self.get()) t->SwapObject(p.Current);
                                  }),
                              this);
}

}  // namespace Orvik::UI
