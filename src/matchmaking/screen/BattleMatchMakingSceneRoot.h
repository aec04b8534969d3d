#pragma once
#include <memory>

#include "platform/core/Object.h"
#include "src/app/AbstractSceneRoot.h"
#include "src/matchmaking/BattleMatchMakingUIArg.h"
#include "src/matchmaking/ChatUIArg.h"

namespace Orvik {

class BattleMatchMakingPresenter;
class BattleMatchMakingUIAsyncLazy;
class ChatUIAsyncLazy;

// The matchmaking scene's root: opens the screen with the scene's argument (a debug single-player
// search as a survivor when it has none) and the scene's chat window.
class BattleMatchMakingSceneRoot : public AbstractSceneRoot {
public:
    static constexpr const char* ArgRequiredError = "BattleMatchMakingUIArg required";

    void Inject(Platform::DI::DiContainer& container) override;

    // The argument the token carries, else the fallback (logged as an error).
    static std::shared_ptr<const BattleMatchMakingUIArg> ArgumentOf(const std::shared_ptr<ISceneLoadToken>& token);

    BattleMatchMakingPresenter* Presenter() const { return presenter.get(); }

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override;

private:
    std::shared_ptr<BattleMatchMakingUIAsyncLazy> battleMatchMakingUIAsyncLazy;
    std::shared_ptr<ChatUIAsyncLazy> chatUIAsyncLazy;
    std::shared_ptr<ChatUIArg> chatUIArg;
    Platform::Core::Ref<BattleMatchMakingPresenter> presenter;
};

}  // namespace Orvik
