#pragma once
#include <memory>

#include "platform/core/Object.h"
#include "src/app/AbstractSceneRoot.h"

namespace Orvik {

class BattleMatchMakingRoomPresenter;
class BattleMatchMakingRoomUIArg;

// The match room scene's root: makes the room screen from the token's argument and opens the chat
// beside it.
class BattleMatchMakingRoomSceneRoot : public AbstractSceneRoot {
public:
    static constexpr const char* NoTokenMessage = "No BattleMatchMakingRoomSceneToken given.";

    BattleMatchMakingRoomPresenter* Presenter() const { return presenter.get(); }
    // The token's argument; none before the token arrived or when it was of another kind.
    const BattleMatchMakingRoomUIArg* Arg() const;

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override;

private:
    // The screens made by the lazies go with the room scene.
    void KeepInRoomScene(Platform::Core::GameObject* go);

    Platform::Core::Ref<BattleMatchMakingRoomPresenter> presenter;
};

}  // namespace Orvik
