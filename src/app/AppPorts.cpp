/*
 * Keeps the process's single registered toaster as an unowned pointer, which the first access also
 * arranges to have cleared at engine shutdown.
 */
#include "src/app/AppPorts.h"

#include "platform/core/Engine.h"

namespace Orvik {
namespace {
IToaster*& Registered() {
    static IToaster* toaster = nullptr;
    static bool hooked = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { toaster = nullptr; });
        return true;
    }();
    (void)hooked;
    return toaster;
}
}  // namespace

IToaster* IToaster::Instance() { return Registered(); }
void IToaster::SetInstance(IToaster* toaster) { Registered() = toaster; }

}  // namespace Orvik
