#pragma once
#include "platform/di/Installer.h"

namespace Orvik {

// The data, backend and device services the application installer binds after its own screens
// and streams, each single: the application session, the character model factory, the master-data
// repositories, the title-data and model repositories (the dummy ones with AppSetting::UseDummyAPI),
// the backend API classes with the cache controller (created at install, it collects every caching
// API class bound) and the device-quality detector.
class ApplicationServicesInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik
