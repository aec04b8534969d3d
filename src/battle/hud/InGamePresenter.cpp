#include "src/battle/hud/InGamePresenter.h"

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"

namespace Orvik::Battle {

Platform::Async::Task<> InGamePresenter::PlayCinematics(std::string missionText) {
    missionText_ = std::move(missionText);
    Platform::Core::Ref<InGamePresenter> self(this);
    ++playing_;
    try {
        co_await Platform::Async::Delay(CinematicsSeconds, Platform::Async::GetCancellationTokenOnDestroy(this));
    } catch (...) {
        if (auto* live = self.get()) --live->playing_;
        throw;
    }
    if (auto* live = self.get()) --live->playing_;
}

Platform::Reactive::Observable<Platform::Reactive::Unit> InGamePresenter::OnRetire() const {
    if (auto* button = optionRetireButton.get()) return button->OnClickAsObservable();
    return never_;
}

}  // namespace Orvik::Battle
