#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace Platform::Sprites {

// Sprites packed under one name, found by their own names. Loaded as an asset; a sprite of it is
// also loaded by the key "<atlas key>[<sprite name>]".
class SpriteAtlas : public Platform::Core::Object {
public:
    void Add(std::shared_ptr<Platform::UI::Sprite> sprite);
    // Null when the atlas has no sprite of that name.
    std::shared_ptr<Platform::UI::Sprite> GetSprite(const std::string& name) const;
    // In the order they were added.
    const std::vector<std::shared_ptr<Platform::UI::Sprite>>& GetSprites() const { return sprites_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }

private:
    std::vector<std::shared_ptr<Platform::UI::Sprite>> sprites_;
    std::map<std::string, std::size_t> byName_;
};

}  // namespace Platform::Sprites
