/*
 * Looks up a skin's record, then loads the rarity badge and the icon together. The icon starts its
 * fade as soon as its own sprite is ready, without waiting for the badge.
 */
#include "src/ui/CharacterSkinIcon.h"

#include <vector>

#include "platform/async/WhenAll.h"

namespace Orvik::Icon {

using Platform::Async::Task;

Task<> CharacterSkinIcon::SetSkin(std::string id) {
    Platform::Core::Ref<CharacterSkinIcon> self(this);
    SetIconAlpha(0.0f);
    auto repository = characterSkinMasterDataRepository;
    auto lookup = repository->Get(std::move(id));
    const auto master = co_await lookup;
    if (!self) co_return;
    std::vector<Task<>> both;
    if (auto* badge = rarityIcon.get()) both.push_back(badge->SetRarity(master->Rarity()));
    both.push_back(ShowIcon(master));
    auto all = Platform::Async::WhenAll(both);
    co_await all;
    if (!self) co_return;
    SetCurrentAlpha(1.0f);
}

// Takes the record as a shared pointer by value, so the coroutine's frame keeps it alive.
Task<> CharacterSkinIcon::ShowIcon(std::shared_ptr<const MasterData::CharacterSkinMasterData> master) {
    Platform::Core::Ref<CharacterSkinIcon> self(this);
    auto show = RequireIcon().Show(master->IconSpriteAsset());
    co_await show;
    if (self) StartFade();
}

}  // namespace Orvik::Icon
