#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/scenes/SceneRegistry.h"
#include "src/app/App.h"
#include "src/app/Boot.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/network/InGameStageInfo.h"
#include "src/network/LoadInGameSceneToken.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/match/InGameNetworkScene.h"
#include "src/strings/StringTable.h"
#include "src/strings/StringTableKey.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/NotificationDialog.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {

// The battle scene loaded on its own, for the shipped stage whose one scene is replaced by a
// small one: an environment and nothing else. The home scene is a test scene.
class SceneRootFixture : public NetworkFixture {
protected:
    static constexpr const char* StageId = "1b1e8b2c-ef50-4740-80c1-8f2707e1c70a";
    static constexpr const char* StageScene = "Assets/Orvik/Scenes/Stages/OldSchool";

    void BeforeBoot() override {
        Platform::Scenes::SceneRegistry::Register(StageScene, [] {
            Platform::Core::GameObject::Create("GameEnvironment")->AddComponent<Battle::GameEnvironment>();
        });
        AddCatalogAsset(StageScene, "Scene");
        AddScene("Home", {}, Boot::HomeSceneAddress);
    }

    // Loads the battle scene as the stage load does (for the process's current network) and
    // waits for its root to be ready; none when the load failed.
    Network::InGameNetworkScene* LoadBattleScene(std::shared_ptr<ISceneLoadToken> token) {
        load = App::LoadMainScene(std::string(Network::OrvikNetworkSceneLoader::InGameScenePath), TransitionType::None, std::move(token));
        if (!RunUntilDone(load, 1200) || load.IsFaulted()) return nullptr;
        auto roots = Live<Network::InGameNetworkScene>();
        return roots.size() == 1 ? roots[0] : nullptr;
    }
    Network::InGameNetworkScene* LoadBattleScene(int variation = 0) {
        return LoadBattleScene(std::make_shared<Network::LoadInGameSceneToken>(Network::InGameStageInfo(StageId, variation)));
    }

    static std::string Text(StringTableKey key) { return StringTable::Load()->GetLocalized(key); }
    // The title and message of the one error notice shown; empty when there is none.
    std::vector<std::string> Notice() {
        auto dialogs = Live<UI::NotificationDialog>();
        if (dialogs.size() != 1) return {};
        return {dialogs[0]->titleText->text(), dialogs[0]->messageText->text()};
    }
    UI::ConfirmationDialog* Question() {
        auto dialogs = Live<UI::ConfirmationDialog>();
        return dialogs.size() == 1 ? dialogs[0] : nullptr;
    }

    Platform::Async::Task<> load;
};

}  // namespace Orvik::Testing
