#include "src/ui/TicketIcon.h"

#include <stdexcept>

#include "platform/di/DiContainer.h"
#include "platform/sprites/SpriteAssets.h"
#include "src/models/CatalogItemModel.h"

namespace Orvik::Icon {

TicketIcon::TicketIcon() : assetLoader(std::make_shared<AssetLoader>()) { Platform::Sprites::SpriteAssets::EnsureRegistered(); }

void TicketIcon::Inject(Platform::DI::DiContainer& container) {
    Inject(container.Resolve<UI::IDefaultCatalogReader>(), container.Resolve<UI::ICatalogItemModelFactory>());
}

void TicketIcon::Inject(std::shared_ptr<UI::IDefaultCatalogReader> catalog, std::shared_ptr<UI::ICatalogItemModelFactory> factory) {
    catalogRepository = std::move(catalog);
    storeModelFactory = std::move(factory);
}

Platform::Async::Task<> TicketIcon::SetTicket(std::string id) {
    if (!catalogRepository || !storeModelFactory) throw std::logic_error("TicketIcon was not injected");
    Platform::Core::Ref<TicketIcon> self(this);
    SetIconAlpha(0.0f);
    auto factory = storeModelFactory;
    auto read = catalogRepository->GetAll();
    const auto catalog = co_await read;
    if (!self) co_return;
    if (!catalog || !catalog->count(id)) throw std::out_of_range("The catalog has no item " + id);
    auto build = factory->CreateCatalogItemModel(catalog->at(id));
    const auto model = co_await build;
    if (!self) co_return;
    if (!model) throw std::runtime_error("No model could be built for the item " + id);
    if (cts) {
        cts->Cancel();
        cts->Dispose();
    }
    auto source = std::make_shared<Platform::Async::CancellationTokenSource>();
    cts = source;
    auto load = LoadOnto(assetLoader, icon, Platform::Assets::RuntimeKey(model->IconPath().value_or("")), source->Token());
    const bool shown = co_await load;
    if (!shown || !self) co_return;
    StartFade();
    SetCurrentAlpha(1.0f);
}

void TicketIcon::OnDestroy() {
    if (cts) {
        cts->Cancel();
        cts->Dispose();
        cts.reset();
    }
    assetLoader->Dispose();
}

}  // namespace Orvik::Icon
