#pragma once
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::Home {

// On the header's template, after the screens' own installers: every factory or lazy the header
// and the menu resolve that nothing binds yet gets a stand-in screen (BarTemplates' addresses).
class StandInScreensInstaller : public UI::AbstractRootUIInstaller {
public:
    StandInScreensInstaller() = default;
    StandInScreensInstaller(const StandInScreensInstaller& other) = default;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Home
