#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scenario/ScenarioEngine.h"
#include "src/app/ISceneLoadToken.h"
#include "src/characters/story/StoryUIPresenter.h"
#include "src/models/CharacterScenarioModel.h"
#include "src/remoteapi/ApiCacheClearType.h"
#include "tests/home/HomeScreenFixture.h"

namespace Orvik::Testing {

// The token of the scene before the story, as the character detail screen would hold.
class PreviousSceneToken : public ISceneLoadToken {};

// The booted shell with the backend in process, the shipped story scene, scenarios and pictures,
// and the shipped master data with two records of our own: a scenario without a reward and one
// without scenario data.
class StoryFixture : public HomeScreenFixture {
protected:
    static constexpr const char* Aoi = "42a9a3af-c89a-40f4-80d2-b0a2a432fb37";
    static constexpr const char* Onibi = "4a64530e-3995-4c36-b25c-6730071a7bfd";
    static constexpr const char* Aoi01 = "2c325f09-e157-497b-8046-223fcfa0d085";          // a title reward
    static constexpr const char* Kagekiri01 = "6e1a21e7-d993-469c-9d48-61dac6e66782";     // a currency bundle
    static constexpr const char* Onibi02 = "2513d00e-3a4f-4b3f-84a5-ec218a899c78";        // from level 5
    static constexpr const char* NoReward = "5d1f0c3e-8a2b-4c6d-9e7f-0a1b2c3d4e5f";       // ours
    static constexpr const char* NoData = "6e2a1d4f-9b3c-4d7e-8f0a-1b2c3d4e5f60";         // ours

    void SetUp() override;
    void TearDown() override;

    // Boots, logs in a new player who owns Aoi (level 1), and watches the cache clears.
    void Start();
    // The record's scenario as the story list hands it over.
    std::shared_ptr<const CharacterScenarioModel> Scenario(const std::string& id, bool isRead = false);
    // From the previous scene (with its token) into the story; the presenter once its scenario plays.
    Characters::StoryUIPresenter* Enter(std::shared_ptr<const CharacterScenarioModel> scenario);
    static Characters::StoryUIPresenter* Presenter();
    static Platform::Scenario::ScenarioEngine* Engine();
    // A tap on the engine's screen, then a frame.
    void TapPage();
    // Taps until the engine has ended; false when it does not end within `taps`.
    bool TapToEnd(int taps = 40);
    // Back in the previous scene with its token.
    bool BackInPrevious(int maxFrames = 900);
    // The loading overlay's texts seen, frame by frame, while running `frames`.
    std::vector<std::string> RunWatchingBarrier(const std::function<bool()>& until, int frames = 900);
    std::vector<nlohmann::ordered_json> Calls(const std::string& functionName) const;

    std::string previous;
    std::shared_ptr<PreviousSceneToken> previousToken = std::make_shared<PreviousSceneToken>();
    std::vector<RemoteAPI::ApiCacheClearType> cleared;

private:
    std::unique_ptr<TempDir> masterData;
    std::vector<Platform::Reactive::DisposablePtr> watches;
};

}  // namespace Orvik::Testing
