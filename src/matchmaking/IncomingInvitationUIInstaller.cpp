#include "src/matchmaking/IncomingInvitationUIInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

void IncomingInvitationUIInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    auto factory = std::make_shared<IncomingInvitationUIAsyncFactory>(loader, incomingInvitationUIAssetReference);
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(container, factory).AsSingle();
}

}  // namespace Orvik
