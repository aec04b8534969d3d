/*
 * Carries the matched players from injection to the result view. Inject takes the list out of the
 * argument, and Show passes a copy of it to the view and waits until the view is done. Injection
 * therefore has to come before Show; with no argument bound, the list stays empty and the view
 * shows no players.
 */
#pragma once
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "src/matchmaking/BattleMatchMakingResultUIArg.h"
#include "src/matchmaking/lineup/BattleMatchMakingResultView.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik {

// The line-up overlay's flow: shows its players when stacked, and swallows the back key while it
// stays over the matchmaking screen.
class BattleMatchMakingResultPresenter : public Platform::Core::Behaviour,
                                         public Platform::DI::IInjectable,
                                         public UI::IPresenter,
                                         public UI::IBack {
public:
    // Authored.
    Platform::Core::Ref<BattleMatchMakingResultView> view;

    BattleMatchMakingResultPresenter() = default;
    // The player list is not copied, so a clone starts empty and needs its own injection.
    BattleMatchMakingResultPresenter(const BattleMatchMakingResultPresenter& other) : Behaviour(other), view(other.view) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override { view = map.Map(view.get()); }

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(const BattleMatchMakingResultUIArg& arg);

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    // Completes at once and leaves withSceneTransition as the caller set it.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    const std::vector<std::shared_ptr<RoomPlayer>>& RoomPlayers() const { return roomPlayers; }

private:
    std::vector<std::shared_ptr<RoomPlayer>> roomPlayers;
};

}  // namespace Orvik
