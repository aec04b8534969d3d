#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "services/backend/ServerApi.h"
#include "src/device/IDeviceQualityDetector.h"
#include "src/ui/IUIApp.h"
#include "tests/remoteapi/RemoteApiFixture.h"

namespace Orvik::Repository::Testing {

// Counts the loading-overlay requests the repositories open and close.
class OverlayRecorder : public UI::IUIApp {
public:
    std::shared_ptr<UI::LoadingBarrierHandle> EnableLoadingBarrier(const std::string& text) override;
    void DisableLoadingBarrier(const std::shared_ptr<UI::LoadingBarrierHandle>& handle) override;

    int open = 0;
    std::vector<std::string> texts;
};

class FixedQualityDetector : public IDeviceQualityDetector {
public:
    DeviceQualityInfo Detect() override { return info; }
    DeviceQualityInfo Detect(const DeviceQualityTable*) override { return info; }
    const DeviceQualityTable& Table() const override { return table; }

    DeviceQualityInfo info{"TestDevice", ResolutionLevel::Low, FrameRateLevel::VeryLow, LodBiasLevel::Low};
    DeviceQualityTable table;
};

// The backend fixture with a logged-in player whose session the repositories use, the backend API
// classes, the shipped master data and every repository bound as the application binds them.
class RepositoryFixture : public RemoteAPI::Testing::RemoteApiFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A container with the API classes, a string table, the fixed quality detector and the
    // repositories, real or dummy.
    std::unique_ptr<Platform::DI::DiContainer> NewContainer(bool useDummyAPI);
    template <class T>
    std::shared_ptr<T> Get(const std::string& id = "") {
        return container->Resolve<T>(id);
    }

    const std::string& PlayerId() const { return context.Session->BackendId(); }
    void Server(const std::function<void(Services::Backend::ServerApi&)>& work) { Service().RunServer(work); }
    void StoreReadOnly(const std::string& key, const std::string& value);
    void Grant(const std::vector<std::string>& itemIds);
    void SetTitleData(const std::string& key, const std::optional<std::string>& value);
    // The keys asked by each read of that operation, in order.
    std::vector<std::vector<std::string>> KeysRead(const std::string& operation) const;
    std::size_t FunctionCalls(const std::string& name) const;

    std::unique_ptr<Platform::DI::DiContainer> container;
    std::shared_ptr<FixedQualityDetector> detector = std::make_shared<FixedQualityDetector>();
    OverlayRecorder overlay;
};

}  // namespace Orvik::Repository::Testing
