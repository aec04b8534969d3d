#include "src/matchmaking/lineup/BattleMatchMakingResultPresenter.h"

#include "platform/di/DiContainer.h"
#include "src/matchmaking/RoomPlayer.h"

namespace Orvik {

void BattleMatchMakingResultPresenter::Inject(Platform::DI::DiContainer& container) {
    if (auto arg = container.TryResolve<BattleMatchMakingResultUIArg>()) Inject(*arg);
}

void BattleMatchMakingResultPresenter::Inject(const BattleMatchMakingResultUIArg& arg) { roomPlayers = arg.RoomPlayers; }

Platform::Async::Task<> BattleMatchMakingResultPresenter::Show() {
    Platform::Core::Ref<BattleMatchMakingResultView> shown = view;
    auto players = roomPlayers;
    if (auto* v = shown.get()) {
        auto show = v->Show(std::move(players));
        co_await show;
    }
}

Platform::Async::Task<> BattleMatchMakingResultPresenter::Hide() { return Platform::Async::CompletedTask(); }

// The line-up stays until the scene changes; the back key must not take the player away from it.
Platform::Async::Task<> BattleMatchMakingResultPresenter::OnBack(bool&) { return Platform::Async::CompletedTask(); }

}  // namespace Orvik
