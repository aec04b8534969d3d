#include "platform/render/window/SpriteTextureCache.h"

#include <SDL.h>

#include <cstring>

#include "platform/ui/Texture2D.h"

namespace Platform::Render {

SpriteTextureCache::SpriteTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

SpriteTextureCache::~SpriteTextureCache() {
    for (auto& [key, entry] : entries_)
        if (entry.copy) SDL_DestroyTexture(entry.copy);
}

SDL_Texture* SpriteTextureCache::Get(const std::shared_ptr<Platform::UI::Texture2D>& texture) {
    if (!texture || texture->IsDestroyed() || texture->GetRawTextureData().empty()) return nullptr;
    auto it = entries_.find(texture.get());
    if (it != entries_.end()) {
        // The same object still: a texture freed and another made at its address is a new one.
        if (it->second.texture.lock() == texture) return it->second.copy;
        if (it->second.copy) SDL_DestroyTexture(it->second.copy);
        entries_.erase(it);
    }
    SDL_Texture* copy = Upload(*texture);
    if (!copy) return nullptr;
    entries_.emplace(texture.get(), Entry{texture, copy});
    return copy;
}

void SpriteTextureCache::Purge() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto held = it->second.texture.lock();
        if (!held || held->IsDestroyed()) {
            if (it->second.copy) SDL_DestroyTexture(it->second.copy);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* SpriteTextureCache::Upload(const Platform::UI::Texture2D& texture) {
    int w = texture.width(), h = texture.height();
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!copy) return nullptr;
    // The texture's rows run from the bottom up, SDL's from the top down.
    const auto& pixels = texture.GetRawTextureData();
    std::size_t row = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int y = 0; y < h; ++y)
        std::memcpy(&flipped[static_cast<std::size_t>(y) * row], &pixels[static_cast<std::size_t>(h - 1 - y) * row], row);
    SDL_UpdateTexture(copy, nullptr, flipped.data(), static_cast<int>(row));
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    ++uploads_;
    return copy;
}

}  // namespace Platform::Render
