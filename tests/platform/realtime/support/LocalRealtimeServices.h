#pragma once

#include <string>

#include "services/backend/BackendService.h"
#include "services/realtime/SessionDirectory.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// The backend and the session directory that peer processes of a cross-process test talk to, on
// loopback ports of this process, with their data in a temporary folder.
class LocalRealtimeServices {
public:
    LocalRealtimeServices() : backend_(Options(data_)), directory_({}, backend_) {
        backend_.Start();
        directory_.Start();
    }

    // A folder for a peer's own data.
    std::string DataDir(const std::string& name) const { return data_.path() + "/" + name; }
    std::string BackendUrl() const { return "http://127.0.0.1:" + std::to_string(backend_.Port()); }
    std::string DirectoryUrl() const { return directory_.BaseUrl(); }

    void Stop() {
        directory_.Stop();
        backend_.Stop();
    }

private:
    static Services::Backend::BackendServiceOptions Options(const TempDir& data) {
        Services::Backend::BackendServiceOptions options;
        options.dataDir = data.path() + "/backend";
        options.seedDir = std::string(ORVIK_SOURCE_DIR) + "/assets/services";
        return options;
    }

    TempDir data_;
    Services::Backend::BackendService backend_;
    Services::Realtime::SessionDirectory directory_;
};

}  // namespace Orvik::Testing
