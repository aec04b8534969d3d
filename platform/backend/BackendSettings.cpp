/*
 * Holds the title id and the transport in one function-local static, which the setters overwrite
 * and the getters read without a lock.
 */
#include "platform/backend/BackendSettings.h"

namespace Platform::Backend {
namespace {

// Main thread only, like every call of the SDK.
struct Settings {
    std::string titleId;
    std::shared_ptr<IBackendTransport> transport;
};

// Built on the first call, so a setter works even while other statics are still being initialized.
Settings& Current() {
    static Settings settings;
    return settings;
}

}  // namespace

void BackendSettings::SetTitleId(std::string titleId) { Current().titleId = std::move(titleId); }

const std::string& BackendSettings::TitleId() { return Current().titleId; }

void BackendSettings::SetTransport(std::shared_ptr<IBackendTransport> transport) {
    Current().transport = std::move(transport);
}

std::shared_ptr<IBackendTransport> BackendSettings::Transport() { return Current().transport; }

}  // namespace Platform::Backend
