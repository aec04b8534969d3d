#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/ScriptedInputBackend.h"
#include "platform/reactive/Disposables.h"
#include "src/home/background/HomeBackGroundPresenter.h"
#include "src/home/background/HomeBackGroundSceneUseCase.h"
#include "src/home/background/HomeBackGroundView.h"
#include "src/repositories/ICharacterSettingRepository.h"
#include "tests/home/bars/HomeShellFixture.h"

namespace Orvik::Home::Testing {

// The player's character settings as the test lists them.
class BackGroundCharacterSettings : public Repository::ICharacterSettingRepository {
public:
    std::vector<std::shared_ptr<CharacterSettingModel>> settings;
    Platform::Async::Task<CharacterSettingCollection> GetAll() override;
    Platform::Async::Task<> SetAll(CharacterSettingCollection) override { return {}; }
};

// The shell at home (or the battle top screen) with the background scene beside it: the shipped
// characters, bodies that are bare objects named after their addresses, the role channel and the
// test's character settings bound in the main scene's container.
class HomeBackGroundFixture : public HomeShellFixture {
protected:
    // The shipped characters and skins.
    static constexpr const char* Aoi = "42a9a3af-c89a-40f4-80d2-b0a2a432fb37";
    static constexpr const char* Ren = "db251068-9e02-4535-9811-04cf75d3f98b";
    static constexpr const char* Onibi = "4a64530e-3995-4c36-b25c-6730071a7bfd";
    static constexpr const char* Kagekiri = "77eb09db-5027-4ee6-9266-b4b108ae34fc";
    static constexpr const char* AoiFestival = "67904392-a3fd-4df8-8583-6a39899d481d";
    static constexpr const char* OnibiAsh = "0f917073-29b9-4787-8d46-c27503a9d8cb";

    void SetUp() override;
    void TearDown() override;

    // Each character set with its skin ("" for none).
    void SetCharacters(const std::vector<std::pair<std::string, std::string>>& characters);
    // Goes to the main scene of the context, binds the role channel there and loads the background
    // beside it; null when its first load does not finish.
    HomeBackGroundPresenter* Load(HomeBackGroundPresenterContextScene context, const std::function<void()>& beforeBackground = {});
    HomeBackGroundView* View();
    // The address the body in the slot was made from, "" for none; fails when the slot's parent
    // holds more than one body.
    std::string Body(Platform::Core::GameObject* instance, Platform::Core::Transform* parent);
    std::string SurvivorBody();
    std::string KillerBody();
    std::string ImmortalKillerBody();
    static std::string BodyOf(const std::string& character);
    void ChangeLobbyCharacter(const std::string& character, const std::string& skin = "");
    // Where the collider of that name shows on the screen through the background camera.
    Platform::Math::Vector2 ScreenPointOf(const std::string& colliderName);

    std::shared_ptr<BackGroundCharacterSettings> characterSettings = std::make_shared<BackGroundCharacterSettings>();
    std::shared_ptr<HomeBackGroundSceneUseCase> useCase;
    std::vector<NavigationEventId> navigation;
    int touched = 0;
    Platform::Reactive::CompositeDisposable listening;
    std::vector<std::string> bodyAddresses;
    // A body whose content has to be downloaded first; set before SetUp.
    std::string remoteBody;
};

}  // namespace Orvik::Home::Testing
