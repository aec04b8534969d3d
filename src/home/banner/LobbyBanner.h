#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/scenes/SceneReference.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "src/home/banner/LobbyBannerItem.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Repository {
class TitleDataRepository;
}
namespace Orvik::UI {
class WebViewDialogFactory;
}

namespace Orvik::Home {

// The home screen's strip of pages from title data "LobbyBanner": one page in view at a time, the
// next every `rotateTime` seconds, wrapping; a tap runs the page's function (an in-app web page,
// the browser, or the shop).
class LobbyBanner : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    static constexpr const char* TitleDataKey = "LobbyBanner";
    // Title data longer than this is not read.
    static constexpr std::size_t MaxTitleDataBytes = 256 * 1024;
    static constexpr std::size_t MaxPages = 64;

    // One page, as title data lists it.
    struct LobbyBannerData {
        std::string ImageUrl;
        std::string Function;
        std::string Argument;
        bool operator==(const LobbyBannerData&) const = default;
    };
    struct Item {
        Platform::Core::Ref<LobbyBannerItem> Banner;
        Platform::Core::Ref<Platform::UI::Toggle> Indicator;
    };

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> shutter;
    Platform::Core::Ref<LobbyBannerItem> bannerItemTemplate;
    Platform::Core::Ref<Platform::UI::Toggle> indicatorDotTemplate;
    Platform::Core::Ref<Platform::Core::Transform> contentRoot;
    Platform::Core::Ref<Platform::UI::ToggleGroup> indicatorGroup;
    float rotateTime = 5.0f;

    LobbyBanner() = default;
    LobbyBanner(const LobbyBanner& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<Repository::TitleDataRepository> titleDataRepository,
                std::shared_ptr<UI::WebViewDialogFactory> webViewDialogFactory,
                std::shared_ptr<Platform::Scenes::SceneReference> shopSceneAssetReference);

    // Parses title data; std::invalid_argument when it is not a list of pages or is too large.
    static std::vector<LobbyBannerData> Parse(const std::string& json);

    Platform::Async::Task<> Rotate();
    void ShowBanner(int index);
    void DoBannerAction(const LobbyBannerData& lobbyBannerData);

    const std::vector<Item>& Items() const { return items; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static Platform::Async::Task<> Build(Platform::Core::Ref<LobbyBanner> self);
    static Platform::Async::Task<> OpenWebView(std::shared_ptr<UI::WebViewDialogFactory> factory, std::string url);

    std::shared_ptr<Repository::TitleDataRepository> titleDataRepository;
    std::shared_ptr<UI::WebViewDialogFactory> webViewDialogFactory;
    std::shared_ptr<Platform::Scenes::SceneReference> shopSceneAssetReference;

    Platform::Reactive::ReplaySubject<Platform::Reactive::Unit> onInjected{1};
    Platform::Reactive::Subject<LobbyBannerData> onClickBanner;
    Platform::Reactive::CompositeDisposable subscriptions;
    std::vector<Item> items;
    bool started = false;
};

}  // namespace Orvik::Home
