/*
 * Keeps sprites in the order they were added, beside a map from each name to its position for
 * lookup.
 */
#include "platform/sprites/SpriteAtlas.h"

#include <stdexcept>

namespace Platform::Sprites {

void SpriteAtlas::Add(std::shared_ptr<Platform::UI::Sprite> sprite) {
    if (!sprite) throw std::invalid_argument("SpriteAtlas::Add: no sprite");
    if (byName_.count(sprite->name())) throw std::invalid_argument("SpriteAtlas::Add: a second sprite named " + sprite->name());
    // The size before the push is the index the sprite will get, so the third one is filed under
    // 2. This must precede the move, which empties `sprite`.
    byName_.emplace(sprite->name(), sprites_.size());
    sprites_.push_back(std::move(sprite));
}

std::shared_ptr<Platform::UI::Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : sprites_[it->second];
}

}  // namespace Platform::Sprites
