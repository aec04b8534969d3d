/*
 * Passes a page's taps and picture loading on to its button and image component.
 */
#include "src/home/banner/LobbyBannerItem.h"

#include "src/ui/DialogParts.h"

namespace Orvik::Home {

void LobbyBannerItem::RemapReferences(const Platform::Core::CloneMap& map) {
    imageFromUrl = map.Map(imageFromUrl.get());
    button = map.Map(button.get());
}

Platform::Reactive::Observable<Platform::Reactive::Unit> LobbyBannerItem::OnClick() const { return UI::DialogParts::Clicks(button); }

Platform::Async::Task<> LobbyBannerItem::Load(std::string url) {
    // Without an image component the task simply completes, and the page stays tappable.
    auto* image = imageFromUrl.get();
    if (!image) co_return;
    co_await image->Load(std::move(url));
}

}  // namespace Orvik::Home
