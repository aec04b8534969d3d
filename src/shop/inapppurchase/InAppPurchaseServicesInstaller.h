#pragma once
#include "platform/di/Installer.h"

namespace Orvik::InAppPurchase {

// The application context's real-money purchase services: the store module (one per run, so a
// reboot reuses it and finds the store initialised), InAppPurchaseService and OrvikInAppPurchase
// (disposed with the context); and, on an object of its own, the InAppPurchaseInstaller with the
// paid shop's screen and the birth year and month dialog.
class InAppPurchaseServicesInstaller : public Platform::DI::Installer {
public:
    static constexpr const char* PlacerName = "InAppPurchaseServices";

    // Places them on every application context built from now on.
    static void Register();
    static void Unregister();

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::InAppPurchase
