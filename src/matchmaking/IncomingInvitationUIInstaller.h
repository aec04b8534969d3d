#pragma once
#include "platform/assets/AssetReference.h"
#include "src/matchmaking/IncomingInvitationUIAsyncFactory.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik {

// Binds the factory of the received-invitations list over the installer's own loader; the header
// creates the list through it.
class IncomingInvitationUIInstaller : public UI::AbstractRootUIInstaller {
public:
    IncomingInvitationUIInstaller() = default;
    IncomingInvitationUIInstaller(const IncomingInvitationUIInstaller& other)
        : AbstractRootUIInstaller(other), incomingInvitationUIAssetReference(other.incomingInvitationUIAssetReference) {}

    // Authored.
    Platform::Assets::AssetReference incomingInvitationUIAssetReference;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik
