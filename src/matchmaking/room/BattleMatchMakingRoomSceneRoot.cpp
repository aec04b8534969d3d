/*
 * Builds the match room's screens while the scene loads and moves them into the room scene.
 * Preload reads the argument from the scene token, awaits the room screen, remembers its presenter
 * and then opens the chat if both its lazy and its argument are bound. SceneReady shows the screen
 * through the presenter that Preload found. The root can be destroyed during an await, so Preload
 * checks its own reference after each one before it touches a member.
 */
#include "src/matchmaking/room/BattleMatchMakingRoomSceneRoot.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/matchmaking/BattleMatchMakingRoomSceneToken.h"
#include "src/matchmaking/BattleMatchMakingRoomUIAsyncLazy.h"
#include "src/matchmaking/ChatUIArg.h"
#include "src/matchmaking/ChatUIAsyncLazy.h"
#include "src/matchmaking/room/BattleMatchMakingRoomPresenter.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

using Platform::Async::Task;

const BattleMatchMakingRoomUIArg* BattleMatchMakingRoomSceneRoot::Arg() const {
    // The returned pointer leads into the token, so it holds just as long as the token does;
    // Preload copies the argument before its first await.
    auto* token = dynamic_cast<const BattleMatchMakingRoomSceneToken*>(Token().get());
    return token ? &token->Arg() : nullptr;
}

void BattleMatchMakingRoomSceneRoot::KeepInRoomScene(Platform::Core::GameObject* go) {
    auto* scene = gameObject()->scene();
    if (!go || !scene || go->scene() == scene) return;
    // Leaves its parent first, so that the object is a root of its own when it changes scene.
    go->transform()->SetParent(nullptr, false);
    Platform::Core::Engine::Current()->MoveToScene(go, scene);
}

Task<> BattleMatchMakingRoomSceneRoot::Preload() {
    auto* container = Container();
    if (!container) co_return;
    Platform::Core::Ref<BattleMatchMakingRoomSceneRoot> self(this);
    const auto* arg = Arg();
    if (!arg) Platform::Core::Debug::LogError(NoTokenMessage, this);
    // Without a token the screen is made with an empty argument, and it shows nothing.
    BattleMatchMakingRoomUIArg argument = arg ? *arg : BattleMatchMakingRoomUIArg(nullptr, nullptr);
    auto roomLazy = container->Resolve<BattleMatchMakingRoomUIAsyncLazy>();
    auto chatLazy = container->TryResolve<ChatUIAsyncLazy>();
    auto chatArg = container->TryResolve<ChatUIArg>();
    auto getRoom = roomLazy->Get(std::move(argument));
    UI::UIRoot* room = co_await getRoom;
    if (!self.get()) co_return;
    if (room) {
        SetMainUI(room);
        presenter = room->gameObject()->GetComponentInChildren<BattleMatchMakingRoomPresenter>();
        // The screen belongs to the room scene, not to the lazy's own scene.
        KeepInRoomScene(room->gameObject());
    }
    if (chatLazy && chatArg) {
        auto getChat = chatLazy->Get(*chatArg);
        UI::UIRoot* chat = co_await getChat;
        if (chat && self.get()) KeepInRoomScene(chat->gameObject());
    }
}

void BattleMatchMakingRoomSceneRoot::SceneReady() {
    // When no room screen came back there is no presenter, and nothing is shown.
    if (auto* p = presenter.get()) p->Show().Forget();
}

}  // namespace Orvik
