/*
 * Prepares the matchmaking scene in three steps. Inject collects the screen and chat loaders,
 * Preload opens the screen with the argument from the scene's token and keeps its presenter, and
 * SceneReady tells that presenter to show. The chat window is optional throughout, while the
 * screen's loader is required.
 */
#include "src/matchmaking/screen/BattleMatchMakingSceneRoot.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/matchmaking/BattleMatchMakingSceneToken.h"
#include "src/matchmaking/BattleMatchMakingUIAsyncLazy.h"
#include "src/matchmaking/ChatUIAsyncLazy.h"
#include "src/matchmaking/screen/BattleMatchMakingPresenter.h"
#include "src/settings/AppSetting.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

using Platform::Async::Task;

void BattleMatchMakingSceneRoot::Inject(Platform::DI::DiContainer& container) {
    battleMatchMakingUIAsyncLazy = container.Resolve<BattleMatchMakingUIAsyncLazy>();
    chatUIAsyncLazy = container.TryResolve<ChatUIAsyncLazy>();
    chatUIArg = container.TryResolve<ChatUIArg>();
    // The base starts the scene's preparation once the token arrives.
    AbstractSceneRoot::Inject(container);
}

std::shared_ptr<const BattleMatchMakingUIArg> BattleMatchMakingSceneRoot::ArgumentOf(const std::shared_ptr<ISceneLoadToken>& token) {
    // A null token, a token of another type and a token with an empty Arg all end in the fallback
    // below.
    if (auto* matchMaking = dynamic_cast<BattleMatchMakingSceneToken*>(token.get()); matchMaking && matchMaking->Arg)
        return matchMaking->Arg;
    Platform::Core::Debug::LogError(ArgRequiredError);
    auto fallback = std::make_shared<BattleMatchMakingUIArg>();
    fallback->Role = SharedModels::PlayerRole::Survivor;
    fallback->Queue = AppSetting::SingleQueueForDebug();
    return fallback;
}

Task<> BattleMatchMakingSceneRoot::Preload() {
    Platform::Core::Ref<BattleMatchMakingSceneRoot> self(this);
    auto arg = ArgumentOf(Token());
    // The local copy keeps the loader alive across the wait, even if this root is destroyed
    // meanwhile.
    auto lazy = battleMatchMakingUIAsyncLazy;
    auto screenGet = lazy->Get(arg);
    auto* screen = co_await screenGet;
    // The root may have gone during the wait, so no member may be touched before this check.
    if (!self.get()) co_return;
    SetMainUI(screen);
    presenter = screen ? screen->gameObject()->GetComponentInChildren<BattleMatchMakingPresenter>() : nullptr;
    if (auto chat = chatUIAsyncLazy) {
        auto chatGet = chat->Get(chatUIArg ? *chatUIArg : ChatUIArg{});
        co_await chatGet;
    }
}

void BattleMatchMakingSceneRoot::SceneReady() {
    // Without a screen or presenter this does nothing. The show task is not awaited.
    if (auto* p = presenter.get()) p->Show().Forget();
}

}  // namespace Orvik
