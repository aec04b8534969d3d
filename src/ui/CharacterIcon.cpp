/*
 * Looks up a character's record, shows the sprite its icon type calls for, marks the image with
 * the name and role color, and starts the fade.
 */
#include "src/ui/CharacterIcon.h"

#include <stdexcept>

#include "src/ui/ThemeIcon.h"

namespace Orvik::Icon {

Platform::Async::Task<> CharacterIcon::SetCharacter(std::string id) {
    Platform::Core::Ref<CharacterIcon> self(this);
    SetIconAlpha(0.0f);
    // A local share keeps the repository alive through the lookup even if the component is
    // destroyed.
    auto repository = characterMasterDataRepository;
    auto lookup = repository->Get(std::move(id));
    const auto master = co_await lookup;
    if (!self) co_return;
    switch (iconType) {
        case IconType::Small: {
            auto show = RequireIcon().Show(master->IconSpriteAsset());
            co_await show;
            break;
        }
        case IconType::Vertical:
            if (master->CharacterSpriteAsset().RuntimeKeyIsValid()) {
                auto show = RequireIcon().Show(master->CharacterSpriteAsset());
                co_await show;
            }
            break;
        default:
            throw std::out_of_range("iconType");
    }
    // The sprite load is a second suspension, so self has to be checked again.
    if (!self) co_return;
    UI::ThemeIcon::Mark(RequireIcon().Image(), master->DisplayName(), UI::ThemeIcon::ColorOf(master->Role()));
    FadeInShown();
}

}  // namespace Orvik::Icon
