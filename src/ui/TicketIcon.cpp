/*
 * Turns a ticket id into a picture in three awaited steps: read the default catalog, build a model
 * of the item, load the sprite at the model's icon path. Injection has to come before SetTicket,
 * which throws without both collaborators. The icon turns transparent first and fades in only
 * after a load that reports success.
 */
#include "src/ui/TicketIcon.h"

#include <stdexcept>

#include "platform/di/DiContainer.h"
#include "src/models/CatalogItemModel.h"

namespace Orvik::Icon {

void TicketIcon::Inject(Platform::DI::DiContainer& container) {
    Inject(container.Resolve<UI::IDefaultCatalogReader>(), container.Resolve<UI::ICatalogItemModelFactory>());
}

void TicketIcon::Inject(std::shared_ptr<UI::IDefaultCatalogReader> catalog, std::shared_ptr<UI::ICatalogItemModelFactory> factory) {
    catalogRepository = std::move(catalog);
    storeModelFactory = std::move(factory);
}

Platform::Async::Task<> TicketIcon::SetTicket(std::string id) {
    if (!catalogRepository || !storeModelFactory) throw std::logic_error("TicketIcon was not injected");
    // The icon can be destroyed during each await. The reference then reads as null, and the
    // coroutine ends before it touches a member again.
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
    auto load = spriteLoader.Load(icon, Platform::Assets::RuntimeKey(model->IconPath().value_or("")));
    const bool shown = co_await load;
    if (shown && self) FadeInShown();
}

}  // namespace Orvik::Icon
