#pragma once
#include "platform/di/Installer.h"

namespace Orvik::Repository {

// Binds the data layer's repositories of the application context as single instances: the level
// resolvers by their ids ("PlayerLevelResolver", "CharacterLevelResolver", "BattlePassLevelResolver"),
// the store model factory, and the six interfaces ICharacterRepository, ICharacterSettingRepository,
// IStoreRepository, ICurrencyRepository, ICatalogRepository and ILotteryRepository to the backend
// repositories or, with the dummy switch on, to the dummy ones. It resolves the backend API classes,
// StringTable and IDeviceQualityDetector from the container, and binds the master-data repositories
// and the character model factory itself unless the container has them already.
class RepositoryInstaller : public Platform::DI::Installer {
public:
    // The switch: AppSetting::UseDummyAPI().
    RepositoryInstaller();
    explicit RepositoryInstaller(bool useDummyAPI) : useDummyAPI_(useDummyAPI) {}

    bool UseDummyAPI() const { return useDummyAPI_; }
    void InstallBindings(Platform::DI::DiContainer& container) override;

private:
    bool useDummyAPI_;
};

}  // namespace Orvik::Repository
