#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"

namespace Orvik::Battle {

// The battle screen's presenter, as far as the battle scene's root needs it: the opening's
// cinematics and the retire request of the option view.
class InGamePresenter : public Platform::Core::Behaviour {
public:
    // How long the opening's cinematics play, on the frame clock.
    static constexpr double CinematicsSeconds = 3.0;

    // Authored: the option view's retire button; none when the screen has no option view.
    Platform::Core::Ref<Platform::UI::Button> optionRetireButton;

    void RemapReferences(const Platform::Core::CloneMap& map) override { optionRetireButton = map.Map(optionRetireButton.get()); }

    // Ends when the cinematics with that mission text have played; cancelled with the presenter.
    Platform::Async::Task<> PlayCinematics(std::string missionText);
    // The mission text of the cinematics playing or played last; empty before any.
    const std::string& MissionText() const { return missionText_; }
    bool IsPlayingCinematics() const { return playing_ > 0; }

    // One element per click of the option view's retire button; never without an option view.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnRetire() const;

private:
    std::string missionText_;
    int playing_ = 0;
    Platform::Reactive::Subject<Platform::Reactive::Unit> never_;
};

}  // namespace Orvik::Battle
