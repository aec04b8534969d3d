#pragma once
#include "src/app/AbstractSceneRoot.h"
#include "src/network/LoadInGameSceneToken.h"

namespace Orvik::Network {

// The root of the battle scene until the battle scene root exists: it takes the stage's token and
// is ready at once, so that a stage load reaches its placed objects and its stage-loaded notice.
class PlaceholderInGameScene : public AbstractSceneRoot {
public:
    Orvik::UI::UIRoot* mainUIRoot = nullptr;  // authored

    // None before the token arrived or when it was of another kind.
    const LoadInGameSceneToken* StageToken() const { return dynamic_cast<const LoadInGameSceneToken*>(Token().get()); }
    bool HistoryBackEnabled() const override { return false; }

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override {}
};

}  // namespace Orvik::Network
