#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/characters/photobooth/PhotoBoothInstaller.h"
#include "src/characters/photobooth/PhotoBoothPresenter.h"
#include "src/characters/skins/CharacterSkinUIArg.h"
#include "src/characters/skins/SkinListItemModel.h"
#include "src/data/CharacterSkinId.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik {
class CharacterSettingModel;
}  // namespace Orvik
namespace Orvik::MasterData {
class CharacterMasterDataRepository;
class CharacterSkinMasterDataRepository;
}  // namespace Orvik::MasterData
namespace Orvik::Repository {
class ICharacterSettingRepository;
class InventoryRepository;
}  // namespace Orvik::Repository

namespace Orvik::Characters {

class CharacterSkinSelectUIView;
class ExistJudgeService;

// The skin select screen's flow: lists a character's skins six to a page (a series as one block at
// its first obtainable member), previews the selected one in a booth of its own, equips an owned
// one on the backend and tells where an unowned one can be had. A scene's main screen, or a modal
// that signals OnBackBeforeScreen once it has closed itself.
class CharacterSkinSelectUIPresenter : public Platform::Core::Behaviour,
                                       public Platform::DI::IInjectable,
                                       public UI::IPresenter,
                                       public UI::IBack {
public:
    enum class ButtonType : std::int32_t { Select = 0, Setting = 1 };
    // One handled tap; the skin is empty for Setting.
    struct SkinButtonInfo {
        ButtonType Type = ButtonType::Select;
        CharacterSkinId SkinId;
    };

    static constexpr int ShowSkinItemCount = 6;
    static constexpr const char* LoadingText = "読み込み中...";
    static constexpr const char* SettingText = "設定中...";
    static constexpr const char* GetInfoTitle = "獲得先";
    static constexpr const char* GetInfoFormat = "{0}\nで獲得可能";
    static constexpr const char* GetInfoSeparator = ",\n";
    // Taps closer together than this count once.
    static constexpr double ThrottleSeconds = 0.1;

    // Authored.
    Platform::Core::Ref<CharacterSkinSelectUIView> uiView;

    CharacterSkinSelectUIPresenter() = default;
    // A copy takes the authored fields; its services, state and signals are its own.
    CharacterSkinSelectUIPresenter(const CharacterSkinSelectUIPresenter& other)
        : Behaviour(other), IInjectable(other), uiView(other.uiView) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Resolves the services and, when bound, the argument.
    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<Repository::ICharacterSettingRepository> characterSettingRepository,
                std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository,
                std::shared_ptr<Repository::InventoryRepository> inventoryRepository, std::optional<CharacterSkinUIArg> arg,
                std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository,
                std::shared_ptr<PhotoBooth::PhotoBoothInstaller::AsyncFactory> photoBoothFactory,
                std::shared_ptr<ExistJudgeService> existJudgeService);

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    // A modal (false) closes itself; a scene's main screen leaves it to the scene change.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;
    // Fades out, destroys the screen's UI root, then signals OnBackBeforeScreen.
    Platform::Async::Task<> HideAndDestroy();

    // Once, after the modal screen has closed itself.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnBackBeforeScreen() const { return onBackBeforeScreen; }

    // The flows the view's buttons start.
    Platform::Async::Task<> SelectSkin(CharacterSkinId skinId);
    Platform::Async::Task<> SettingSkin();
    Platform::Async::Task<> OpenGetSkinInfo();
    void NextPage();
    void PrevPage();

    // The screen's state.
    const std::optional<CharacterSkinUIArg>& Arg() const { return arg; }
    const std::vector<SkinListItemModel>& SkinListItemModelList() const { return skinListItemModelList; }
    const std::map<std::string, std::string>& SeriesRelation() const { return seriesRelation; }
    int CurrentPageIndex() const { return currentPageIndex; }
    int MaxPageCount() const { return maxPageCount; }
    const CharacterSkinId& SelectSkinId() const { return selectSkinId; }
    PhotoBooth::PhotoBoothPresenter* CharacterBooth() const { return characterBooth.get(); }
    // True once the start flow has shown the screen.
    bool Started() const { return started; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> StartInternal();
    void Subscribe();
    Platform::Async::Task<> UIViewInitialize();
    Platform::Async::Task<> SetSkinListItemModelList();
    Platform::Async::Task<std::map<std::string, bool>> CanGetSkinCheck(std::vector<std::string> skinIds);
    Platform::Async::Task<> ResetSkinListView(int pageNumber);
    Platform::Async::Task<> ShowCharacter(std::shared_ptr<CharacterSettingModel> characterSettingModel);
    Platform::Async::Task<> SetSelectSkinId(CharacterSkinId skinId);
    // The setting of the screen's character among all of them; null without one.
    Platform::Async::Task<std::shared_ptr<CharacterSettingModel>> ReadSetting();
    // A character without skins: back where it came from, or closed as a modal.
    Platform::Async::Task<> Leave();
    void CancelPreview();

    std::shared_ptr<Repository::ICharacterSettingRepository> characterSettingRepository;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository;
    std::shared_ptr<Repository::InventoryRepository> inventoryRepository;
    std::optional<CharacterSkinUIArg> arg;
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository;
    std::shared_ptr<PhotoBooth::PhotoBoothInstaller::AsyncFactory> photoBoothFactory;
    Platform::Core::Ref<PhotoBooth::PhotoBoothPresenter> characterBooth;
    std::shared_ptr<ExistJudgeService> existJudgeService;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onBackBeforeScreen;
    std::vector<SkinListItemModel> skinListItemModelList;
    std::map<std::string, std::string> seriesRelation;
    int currentPageIndex = 1;
    CharacterSkinId selectSkinId;
    int maxPageCount = 1;
    std::optional<Platform::Async::CancellationTokenSource> photoBoothCts;
    bool backSignalled = false;
    bool started = false;
};

}  // namespace Orvik::Characters
