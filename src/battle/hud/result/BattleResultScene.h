#pragma once
#include <memory>

#include "platform/core/Object.h"
#include "platform/scenes/SceneReference.h"
#include "src/app/AbstractSceneRoot.h"
#include "src/network/BattleResultSceneLoadToken.h"

namespace Orvik::MatchMaking {
class BattleTeamSessionController;
}
namespace Orvik::Repository {
class LastBattleResultRepository;
}

namespace Orvik::Battle {

class BattleResultPresenter;

// The root of the battle result scene: it prepares the presenter with the battle's room while the
// scene preloads, and starts the screen once the scene is ready.
class BattleResultScene : public AbstractSceneRoot {
public:
    static constexpr const char* ScenePath = "Assets/Orvik/Scenes/BattleResult.scene";

    // Authored.
    Platform::Core::Ref<BattleResultPresenter> presenter;
    Platform::Core::Ref<Orvik::UI::UIRoot> sceneUIRoot;

    void Inject(Platform::DI::DiContainer& container) override;

    // None before the token arrived or when it was of another kind.
    const Network::BattleResultSceneLoadToken* ResultToken() const {
        return dynamic_cast<const Network::BattleResultSceneLoadToken*>(Token().get());
    }
    bool HistoryBackEnabled() const override { return false; }

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override;

private:
    // Held for the screens that go on from here.
    std::shared_ptr<MatchMaking::BattleTeamSessionController> battleTeamSessionController;
    std::shared_ptr<Platform::Scenes::SceneReference> battleMatchMakingAssetReference;
    std::shared_ptr<Repository::LastBattleResultRepository> lastBattleResultRepository;
    std::shared_ptr<const Network::BattleResultSceneLoadToken> sceneLoadToken;
};

}  // namespace Orvik::Battle
