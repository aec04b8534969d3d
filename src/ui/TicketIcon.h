#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/di/IInjectable.h"
#include "src/ui/AsyncIcon.h"
#include "src/ui/WidgetRepositories.h"

namespace Orvik::Icon {

// A ticket's picture: the icon path of its item in the default catalog. Of overlapping calls, the
// one whose catalog lookup ended last wins.
class TicketIcon : public AsyncIcon, public Platform::DI::IInjectable {
public:
    TicketIcon() = default;
    // A copy has a loader of its own and is injected anew.
    TicketIcon(const TicketIcon& other) : AsyncIcon(other) {}

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<UI::IDefaultCatalogReader> catalogRepository,
                std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory);

    // An id the catalog lacks fails (std::out_of_range) and shows nothing.
    Platform::Async::Task<> SetTicket(std::string id);

protected:
    void OnDestroy() override { spriteLoader.Dispose(); }

private:
    std::shared_ptr<UI::IDefaultCatalogReader> catalogRepository;
    std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory;
    OwnSpriteLoader spriteLoader;
};

}  // namespace Orvik::Icon
