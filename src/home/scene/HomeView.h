/*
 * Declares the passive view between the home screen's widgets and its presenter: clicks go out as
 * streams, badge visibility comes in through setters. HomeScenes fills the fields when it builds
 * the template.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"

namespace Orvik::Home {

// The home screen's four buttons and two badges.
class HomeView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Button> achievementButton;
    // Built inactive as a child of its button; SetAchievementBadge switches the whole object.
    Platform::Core::Ref<Platform::Core::GameObject> achievementBadge;
    Platform::Core::Ref<Platform::UI::Button> presentBoxButton;
    Platform::Core::Ref<Platform::Core::GameObject> presentBoxBadge;
    Platform::Core::Ref<Platform::UI::Button> mirrativButton;
    Platform::Core::Ref<Platform::UI::Button> voiceButton;

    // Points the six references at the copy's own objects after cloning.
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnAchievementButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnPresentBoxButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnMirrativButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnVoiceButtonClicked() const;

    // Does nothing when the badge reference is empty, so a screen without that badge is allowed.
    void SetPresentBoxBadge(bool isVisible);
    void SetAchievementBadge(bool isVisible);
};

}  // namespace Orvik::Home
