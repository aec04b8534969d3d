#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/core/Object.h"
#include "platform/di/Installer.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/addressable/AssetLoader.h"
#include "src/data/LobbyBadgeUpdateModel.h"
#include "src/data/OptionSettingModel.h"

namespace Orvik {

class StringTable;
namespace UI {
class LoadingBarrier3D;
}

// The installer of the application-context scene: the services that live as long as the
// application, which every scene's container reaches as its parent. After its own screens and
// streams it binds the data, backend and device services (ApplicationServicesInstaller). The
// matchmaker job's factory and the purchase services (one PurchaseController, the purchase
// confirmation dialog's installer) sit above the shell and come through
// ApplicationContextInstallers (MatchMakerJobInstaller, PurchaseServicesInstaller).
//
// The real-money purchase services (OrvikInAppPurchase, InAppPurchaseService, the store module kept
// for the run across reboots) and the paid shop's InAppPurchaseInstaller come the same way
// (InAppPurchaseServicesInstaller).
class AppInstaller : public Platform::DI::MonoInstaller {
public:
    static constexpr const char* OnCurrencyChangedId = "CurrencyChanged";

    // Authored.
    Platform::Assets::AssetReference headerUITemplateAssetReference;
    Platform::Assets::AssetReference footerUITemplateAssetReference;
    std::shared_ptr<Orvik::StringTable> stringTable;
    Platform::Core::Ref<UI::LoadingBarrier3D> loadingBarrier3D;

    AppInstaller() = default;
    AppInstaller(const AppInstaller&) = delete;

    void InstallBindings(Platform::DI::DiContainer& container) override;

    // Loads the header and footer templates.
    const std::shared_ptr<Orvik::AssetLoader> AssetLoader = std::make_shared<Orvik::AssetLoader>();

private:
    Platform::Reactive::Subject<Platform::Reactive::Unit> onCurrencyChanged;
    Platform::Reactive::Subject<LobbyBadgeUpdateModel> onLobbyBadgeUpdate;
    Platform::Reactive::Subject<ResolutionLevel> onResolutionChanged;
};

}  // namespace Orvik
