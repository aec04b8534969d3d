#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Characters {

// The detail screen's panel of profile, gauges and skills, put away while the story list shows.
class CharacterDetailPanel : public Platform::Core::Behaviour {
public:
    // Authored; the panel's operations switch it without fading.
    Platform::Core::Ref<UI::FadeBehaviour> fader;

    CharacterDetailPanel() = default;
    CharacterDetailPanel(const CharacterDetailPanel& other) : Behaviour(other), fader(other.fader) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override { fader = map.Map(fader.get()); }

    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
};

}  // namespace Orvik::Characters
