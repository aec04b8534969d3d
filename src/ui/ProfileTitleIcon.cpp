/*
 * Looks up a title record, hides the old title, loads the new picture and fades it in; the stored
 * alpha becomes 1 at the end.
 */
#include "src/ui/ProfileTitleIcon.h"

#include <stdexcept>

#include "src/ui/IconAlpha.h"

namespace Orvik::UI {

void ProfileTitleIcon::Awake() { Icon::IconAlpha::Set(titleImage, TitleCurrentAlpha); }

Platform::Async::Task<> ProfileTitleIcon::Set(std::string titleId) {
    Platform::Core::Ref<ProfileTitleIcon> self(this);
    // Keeps the repository alive if the component is destroyed during the lookup.
    auto repository = profileTitleMasterDataRepository;
    auto lookup = repository->Get(std::move(titleId));
    const auto master = co_await lookup;
    if (!self) co_return;
    if (!master) throw std::logic_error("The profile title index names no default title");
    Icon::IconAlpha::Set(titleImage, 0.0f);
    // Without an image the call still succeeds, but an unknown record has already thrown.
    if (auto* image = titleImage.get()) {
        auto show = image->Show(master->TitleAssetReference());
        co_await show;
        if (!self) co_return;
        Icon::IconAlpha::FadeIn(titleImage, titleFadeTime);
    }
    TitleCurrentAlpha = 1.0f;
}

}  // namespace Orvik::UI
