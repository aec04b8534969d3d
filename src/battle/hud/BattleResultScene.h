#pragma once
#include "src/app/AbstractSceneRoot.h"
#include "src/network/BattleResultSceneLoadToken.h"

namespace Orvik::Battle {

// The root of the battle result scene until the result screen exists: it takes the battle's
// hand-off and is ready at once.
class BattleResultScene : public AbstractSceneRoot {
public:
    static constexpr const char* ScenePath = "Assets/Orvik/Scenes/BattleResult.scene";

    Platform::Core::Ref<Orvik::UI::UIRoot> mainUIRoot;  // authored

    // None before the token arrived or when it was of another kind.
    const Network::BattleResultSceneLoadToken* ResultToken() const {
        return dynamic_cast<const Network::BattleResultSceneLoadToken*>(Token().get());
    }
    bool HistoryBackEnabled() const override { return false; }

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override {}
};

}  // namespace Orvik::Battle
