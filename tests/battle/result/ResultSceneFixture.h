#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInjectable.h"
#include "src/battle/hud/result/BattleResultPresenter.h"
#include "src/battle/hud/result/BattleResultScene.h"
#include "src/battle/hud/result/views/BattleResultBackgroundPresenter.h"
#include "src/battle/hud/result/views/BattleResultView.h"
#include "src/data/LastBattleResult.h"
#include "src/login/session/BackendSession.h"
#include "src/matchmaking/BattleMatchMakingUIArg.h"
#include "src/matchmaking/BattleTeamSessionController.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {

// The application's team owner with its team state set by the test.
class TestTeamController : public MatchMaking::BattleTeamSessionController {
public:
    bool AnyTeamJoined() const override { return teamJoined_; }
    Platform::Async::Task<> LeaveTeam() override;
    std::shared_ptr<const BattleMatchMakingUIArg> CurrentMatchMakingSceneArg() const override { return arg_; }

    void SetTeamJoined(bool joined) { teamJoined_ = joined; }
    void SetCurrentMatchMakingSceneArg(std::shared_ptr<const BattleMatchMakingUIArg> arg) { arg_ = std::move(arg); }

private:
    bool teamJoined_ = false;
    std::shared_ptr<const BattleMatchMakingUIArg> arg_;
};

// The result scene on the shell with the backend in process: five accounts (the app logged in as
// the first), their last battle result as the backend holds it, voice sets whose voices sound as
// cues named after them, and a team session the test controls.
class ResultSceneFixture : public NetworkFixture {
protected:
    static constexpr const char* Aoi = "42a9a3af-c89a-40f4-80d2-b0a2a432fb37";
    static constexpr const char* Ren = "db251068-9e02-4535-9811-04cf75d3f98b";
    // A killer without a voice set.
    static constexpr const char* Kagekiri = "77eb09db-5027-4ee6-9266-b4b108ae34fc";
    // A killer with an immortal form.
    static constexpr const char* Onibi = "4a64530e-3995-4c36-b25c-6730071a7bfd";
    static constexpr const char* MatchMakingScene = "Assets/Orvik/Scenes/BattleMatchMaking.scene";

    void BeforeBoot() override;
    void SetUp() override;
    void TearDown() override;

    // Account i of the five; 0 is the app's own.
    const std::string& PlayerId(int i) const { return accounts_[static_cast<std::size_t>(i)]->BackendId(); }
    // A ranked battle the survivors won: survivors 1, 2 (the app's own, escaped), killer 4, survivors
    // 3 and 5, in that record order.
    SharedModels::LastBattleResult FixtureResult(const std::string& roomId = "room-result") const;
    void StoreResult(const SharedModels::LastBattleResult& result);
    void StoreCharacterExpTable(const std::string& json);

    // Loads the result scene with a token of that room (none for an empty id) and waits until it
    // is the current scene.
    bool LoadResult(const std::string& roomId, int maxFrames = 900);
    Battle::BattleResultScene* Root() const;
    Battle::BattleResultPresenter* Presenter() const;
    Battle::BattleResultView* View() const;
    Battle::BattleResultBackgroundPresenter* Background() const;
    // Active (not template) components of a type.
    template <class T>
    static std::vector<T*> Shown() {
        std::vector<T*> out;
        for (auto* c : Live<T>())
            if (c->gameObject()->activeInHierarchy()) out.push_back(c);
        return out;
    }
    // Presses every active full-screen tap of the panels, a tenth of a second apart, until the end
    // buttons show; false when they never do.
    bool TapUntilButtons(int maxFrames = 3000);
    bool ButtonsShown() const;
    // Cue names started by a voice set (not the music) since the records were cleared.
    static std::vector<std::string> Voices();
    static std::vector<std::string> Music();

    std::shared_ptr<TestTeamController> team = std::make_shared<TestTeamController>();

private:
    std::vector<std::shared_ptr<const Authentication::BackendSession>> accounts_;
    std::vector<std::string> voiceAddresses_;
};

}  // namespace Orvik::Testing
