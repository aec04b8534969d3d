#pragma once
#include <memory>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/IInjectable.h"
#include "src/addressable/AssetLoader.h"
#include "src/ui/AsyncIcon.h"
#include "src/ui/WidgetRepositories.h"

namespace Orvik::Icon {

// A ticket's picture: the icon path of its item in the default catalog. Of overlapping calls, the
// one whose catalog lookup ended last wins.
class TicketIcon : public AsyncIcon, public Platform::DI::IInjectable {
public:
    TicketIcon();
    TicketIcon(const TicketIcon& other) : AsyncIcon(other), assetLoader(std::make_shared<AssetLoader>()) {}

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<UI::IDefaultCatalogReader> catalogRepository,
                std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory);

    // An id the catalog lacks fails (std::out_of_range) and shows nothing.
    Platform::Async::Task<> SetTicket(std::string id);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<UI::IDefaultCatalogReader> catalogRepository;
    std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory;
    std::shared_ptr<AssetLoader> assetLoader;
    std::shared_ptr<Platform::Async::CancellationTokenSource> cts;
};

}  // namespace Orvik::Icon
