#pragma once
#include "platform/di/Installer.h"

namespace Orvik {

// The application context's purchase services: one PurchaseController, and the purchase
// confirmation dialog's installer on an object of its own.
class PurchaseServicesInstaller : public Platform::DI::Installer {
public:
    static constexpr const char* PlacerName = "PurchaseServices";

    // Places both on every application context built from now on.
    static void Register();
    static void Unregister();

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik
