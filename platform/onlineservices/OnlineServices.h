#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"

namespace Platform::OnlineServices {

// The engine's online-services core, initialised at every start with an environment name. The
// initialisation completes on a later frame; a replaced initialiser (tests) may fail it.
class OnlineServices {
public:
    using Initializer = std::function<Platform::Async::Task<>(const std::string& environmentName)>;

    static Platform::Async::Task<> InitializeAsync(const std::string& environmentName);
    // Empty restores the default, which succeeds on the next frame.
    static void SetInitializer(Initializer initializer);
    static bool IsInitialized();
    static const std::string& EnvironmentName();
};

}  // namespace Platform::OnlineServices
