#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/di/Installer.h"
#include "src/addressable/AssetLoader.h"

namespace Platform::Scenes {
class SceneContext;
}  // namespace Platform::Scenes

namespace Orvik::MatchMaking {

// Binds the one BattleTeamSessionController, made on an object of its own as soon as the container
// starts, and the factory of incoming invitation notices over the installer's loader.
class TeamInstaller : public Platform::DI::MonoInstaller {
public:
    static constexpr const char* PlacerName = "Team";

    // Authored.
    Platform::Assets::AssetReference incomingTeamInvitationNotificationTemplateAssetReference;

    TeamInstaller() : assetLoader_(std::make_shared<Orvik::AssetLoader>()) {}
    // A copy has a loader of its own.
    TeamInstaller(const TeamInstaller& other)
        : MonoInstaller(other),
          incomingTeamInvitationNotificationTemplateAssetReference(other.incomingTeamInvitationNotificationTemplateAssetReference),
          assetLoader_(std::make_shared<Orvik::AssetLoader>()) {}

    void InstallBindings(Platform::DI::DiContainer& container) override;
    const std::shared_ptr<Orvik::AssetLoader>& AssetLoader() const { return assetLoader_; }

    // Puts the installer on the application context that is built from now on.
    static void Register(Platform::Assets::AssetReference notificationTemplate);
    static void Unregister();

protected:
    void OnDestroy() override { assetLoader_->Dispose(); }

private:
    std::shared_ptr<Orvik::AssetLoader> assetLoader_;
};

}  // namespace Orvik::MatchMaking
