#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "src/characters/detail/CharacterDetailUIPresenter.h"
#include "src/characters/detail/CharacterDetailUIView.h"
#include "src/characters/select/CharacterSelectUIPresenter.h"
#include "src/characters/select/CharacterSelectUIView.h"
#include "src/remoteapi/ApiCacheClearType.h"
#include "tests/home/HomeScreenFixture.h"

namespace Orvik::Testing {

using Characters::CharacterDetailUIPresenter;
using Characters::CharacterDetailUIView;
using Characters::CharacterSelectListItem;
using Characters::CharacterSelectUIPresenter;
using Characters::CharacterSelectUIView;
using Characters::ScenarioSelectDialog;

// The booted shell with the backend in process, the real footer, the shipped character top and
// detail scenes, bodies, booth and master data with three story records of our own for Aoi
// (numbers 5 and 10 with rewards, 3 with a reward the catalog lacks), and stand-in scenes where
// the screens lead: skins, skill stairs, story, shop. The player owns Aoi and Onibi.
class CharacterScreenFixture : public HomeScreenFixture {
protected:
    static constexpr const char* Aoi = "42a9a3af-c89a-40f4-80d2-b0a2a432fb37";       // survivor, medic, age 17
    static constexpr const char* Ren = "db251068-9e02-4535-9811-04cf75d3f98b";       // survivor, scout
    static constexpr const char* Onibi = "4a64530e-3995-4c36-b25c-6730071a7bfd";     // killer, no age
    static constexpr const char* Kagekiri = "77eb09db-5027-4ee6-9266-b4b108ae34fc";  // killer on trial, difficulty 3
    static constexpr const char* Aoi01 = "2c325f09-e157-497b-8046-223fcfa0d085";
    static constexpr const char* Aoi02 = "45b7c2da-e95b-435f-8a55-089276b596f7";     // from level 4
    static constexpr const char* Aoi03 = "7a0c1e2d-3b4f-4a5c-8d6e-7f8091a2b3c4";     // ours: a reward not in the catalog
    static constexpr const char* Aoi05 = "8b1d2f3e-4c5a-4b6d-9e7f-8091a2b3c4d5";     // ours
    static constexpr const char* Aoi10 = "9c2e3a4f-5d6b-4c7e-8f90-91a2b3c4d5e6";     // ours
    static constexpr const char* RewardOf10 = "755b4747-de5f-4086-b1a8-221d2fb804d5";

    void SetUp() override;
    void TearDown() override;

    // Boots, logs in a new player who owns Aoi and Onibi, and lands on the home stand-in.
    void Start();
    // From the footer's character button to the character top scene, once its list has started.
    CharacterSelectUIPresenter* OpenFromFooter();
    void SetStatus(const std::vector<std::tuple<std::string, int, int>>& statuses);
    void SetRead(const std::vector<std::string>& scenarioIds);
    static void ClearCache(RemoteAPI::ApiCacheClearType type);

    static CharacterSelectUIPresenter* TopPresenter();
    static CharacterSelectUIView* TopView();
    // The newest detail screen that has not gone.
    static CharacterDetailUIPresenter* DetailPresenter();
    static CharacterDetailUIView* DetailView();
    static ScenarioSelectDialog* Dialog();
    // The list's entries, in order.
    static std::vector<CharacterSelectListItem*> Entries();
    static CharacterSelectListItem* Entry(const std::string& id);
    // A tap as a finger makes it: nothing while the control is not interactable or inactive.
    static void Tap(Platform::UI::Button* button);
    static void Tap(Platform::UI::Toggle* toggle);
    // Runs until a detail screen has finished `fills` fills and faded in.
    bool DetailShown(int fills = 1);
    // The name of the main scene and its token.
    std::string MainSceneName();
    std::shared_ptr<ISceneLoadToken> MainToken();

    std::string home, skin, stairs, story, shop;

private:
    std::unique_ptr<TempDir> masterData;
    std::string mainSceneName;
    Platform::Reactive::DisposablePtr sceneWatch;
};

}  // namespace Orvik::Testing
