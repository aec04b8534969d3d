/*
 * Drives one gauge panel that has two faces, a ratio gauge and an unlock progress view, and shows
 * one at a time by switching the normal and unlock objects. Both show methods fill in the chosen
 * face first and then start a timeline. Every reference is tested before use, so a panel with
 * parts left unset skips those steps.
 */
#include "src/battle/hud/survivors/InGameAppealSubGauge.h"

#include "src/battle/hud/CellrizedGaugeElement.h"
#include "src/battle/hud/InGameProgressView.h"
#include "src/battle/world/IProgression.h"

namespace Orvik::Battle {

namespace {

void AppealPlay(const Platform::Core::Ref<Platform::Timeline::PlayableDirector>& director) {
    if (auto* d = director.get()) d->Play();
}

void AppealSetActive(const Platform::Core::Ref<Platform::Core::GameObject>& object, bool value) {
    if (auto* o = object.get()) o->SetActive(value);
}

}  // namespace

void InGameAppealSubGauge::RemapReferences(const Platform::Core::CloneMap& map) {
    inPD = map.Map(inPD.get());
    focusPD = map.Map(focusPD.get());
    outPD = map.Map(outPD.get());
    subGauge = map.Map(subGauge.get());
    progressView = map.Map(progressView.get());
    labelText = map.Map(labelText.get());
    normal = map.Map(normal.get());
    unlock = map.Map(unlock.get());
}

// Each call plays the in timeline again, not only the first one.
void InGameAppealSubGauge::ShowPossessionGauge(float ratio) {
    AppealSetActive(normal, true);
    AppealSetActive(unlock, false);
    if (auto* gauge = subGauge.get()) gauge->SetCurrentAndProgress(ratio);
    In();
}

void InGameAppealSubGauge::ShowAutoUnlocker(const std::string& label, std::shared_ptr<const IProgression> target, float ratio) {
    AppealSetActive(normal, false);
    AppealSetActive(unlock, true);
    if (auto* text = labelText.get()) text->SetText(label);
    // Taken before target is moved into the view, since the moved-from pointer can no longer tell
    // whether there was a target.
    const bool shown = target != nullptr;
    if (auto* view = progressView.get()) {
        view->SetRatio(ratio);
        view->SetTarget(std::move(target));
    }
    // A null target still reaches the view, then the out timeline plays.
    if (shown)
        In();
    else
        Out();
}

void InGameAppealSubGauge::In() { AppealPlay(inPD); }
void InGameAppealSubGauge::Focus() { AppealPlay(focusPD); }
void InGameAppealSubGauge::Out() { AppealPlay(outPD); }

}  // namespace Orvik::Battle
