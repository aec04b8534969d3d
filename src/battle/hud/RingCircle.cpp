/*
 * Keeps one HUD marker per trackable, keyed by the trackable's instance id. Register clones the
 * type's template under the placeholder if the tracking level admits that type, Unregister
 * destroys the clone, and Update ticks the markers. The level is read once, in Awake, and applied
 * only at registration, so markers already made are not filtered again.
 */
#include "src/battle/hud/RingCircle.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/app/App.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/trackers/TrackerHUD.h"
#include "src/battle/world/Trackable.h"
#include "src/repositories/OptionSettingRepository.h"

namespace Orvik::Battle {

// A copy takes only the authored templates and placeholder; its markers, origin character, exit
// state and level start at their defaults.
RingCircle::RingCircle(const RingCircle& other)
    : UniqueBehaviour(other), TrackerHUDs(other.TrackerHUDs), placeholder(other.placeholder) {}

void RingCircle::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& [type, hud] : TrackerHUDs) hud = map.Map(hud.get());
    placeholder = map.Map(placeholder.get());
}

bool RingCircle::IsTrackedAt(Orvik::TrackableLevel level, TrackerType type) {
    using enum TrackerType;
    // Each step down drops more types: ItemBox passes only at All, Exit and Mob still pass at Hi
    // but not at Mid, and Treasure passes at every level but None.
    switch (level) {
        case Orvik::TrackableLevel::All: return true;
        case Orvik::TrackableLevel::Hi: return type != Tower && type != ItemBox;
        case Orvik::TrackableLevel::Mid: return type != Tower && type != ItemBox && type != Exit && type != Mob;
        case Orvik::TrackableLevel::Low: return type == DetectSensing || type == Treasure || type == DyingSurvivor;
        case Orvik::TrackableLevel::None: return false;
    }
    // Reached only by a value outside the enumerators, which is treated like None.
    return false;
}

void RingCircle::Awake() {
    UniqueBehaviour::Awake();
    if (duplicatedInstance) return;
    // Read when the registry is made rather than at its first frame: trackables that start in the
    // same frame register before that and would be filtered with the default level.
    if (auto* app = App::Instance())
        if (const auto& repository = app->OptionSettingRepository()) trackableLevel = repository->Get().TrackableLevel;
}

void RingCircle::Register(Trackable* target) {
    if (!target) return;
    auto it = TrackerHUDs.find(target->TrackerType());
    // Tested before cloning, since a type may have no entry or an entry whose template is empty.
    if (it == TrackerHUDs.end() || !it->second) return;
    if (!IsTrackedAt(trackableLevel, target->TrackerType())) return;
    auto* hud = Platform::Core::Instantiate(it->second.get(), placeholder.get());
    if (!hud) return;
    hud->Configure(target);
    huds[target->GetInstanceID()] = hud;
}

void RingCircle::Unregister(Trackable* target) {
    if (!target) return;
    auto it = huds.find(target->GetInstanceID());
    if (it == huds.end()) return;
    // The marker may already be gone; its entry is erased either way, so IsRegistered turns false.
    if (auto* hud = it->second.get()) Platform::Core::Object::Destroy(hud->gameObject());
    huds.erase(it);
}

bool RingCircle::IsRegistered(const Trackable* target) const {
    return target && huds.contains(target->GetInstanceID());
}

TrackerHUD* RingCircle::Marker(const Trackable* target) const {
    if (!target) return nullptr;
    auto it = huds.find(target->GetInstanceID());
    return it == huds.end() ? nullptr : it->second.get();
}

CharacterBehaviour* RingCircle::OriginCharacter() const { return originCharacter.get(); }

void RingCircle::SetOriginCharacterTransform(CharacterBehaviour* character) { originCharacter = character; }

void RingCircle::SetActivePlaceHolder(bool active) {
    if (auto* p = placeholder.get()) p->gameObject()->SetActive(active);
}

void RingCircle::Update() {
    // Without an origin character the markers stay registered but are not ticked.
    if (!originCharacter) return;
    for (auto& [id, hud] : huds)
        if (auto* marker = hud.get()) marker->Tick();
}

}  // namespace Orvik::Battle
