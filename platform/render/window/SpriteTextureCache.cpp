/*
 * Keeps one SDL texture per engine texture, keyed by the object's address. Get returns the stored
 * copy while the weak reference still leads to the same object and the content version matches;
 * otherwise it discards the entry and has Upload build another. Purge removes entries whose
 * texture is gone, while Clear, run by the destructor and by a change of SetKeepTexels, removes
 * them all. The cache must be emptied before its renderer is destroyed, since SDL frees a
 * renderer's textures along with it.
 */
#include "platform/render/window/SpriteTextureCache.h"

#include <SDL.h>

#include <cstring>

#include "platform/ui/Texture2D.h"

namespace Platform::Render {

SpriteTextureCache::SpriteTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

SpriteTextureCache::~SpriteTextureCache() { Clear(); }

void SpriteTextureCache::Clear() {
    for (auto& [key, entry] : entries_)
        if (entry.copy) SDL_DestroyTexture(entry.copy);
    entries_.clear();
}

void SpriteTextureCache::SetKeepTexels(bool keep) {
    if (keep == keepTexels_) return;
    keepTexels_ = keep;
    // Entries made under the old setting would disagree with the new one about texels. Pointers
    // that Get returned earlier dangle after this.
    Clear();
}

SDL_Texture* SpriteTextureCache::Get(const std::shared_ptr<Platform::UI::Texture2D>& texture) {
    const Texels* texels = nullptr;
    return Get(texture, texels);
}

// Both pointers last until this texture's entry is replaced, purged or cleared; adding other
// textures does not disturb them, as unordered_map keeps its elements in place when it grows.
SDL_Texture* SpriteTextureCache::Get(const std::shared_ptr<Platform::UI::Texture2D>& texture, const Texels*& texels) {
    texels = nullptr;
    if (!texture || texture->IsDestroyed() || texture->GetRawTextureData().empty()) return nullptr;
    auto it = entries_.find(texture.get());
    if (it != entries_.end()) {
        // The same object still: a texture freed and another made at its address is a new one.
        if (it->second.texture.lock() == texture && it->second.version == texture->contentVersion()) {
            if (!it->second.texels.pixels.empty()) texels = &it->second.texels;
            return it->second.copy;
        }
        if (it->second.copy) SDL_DestroyTexture(it->second.copy);
        entries_.erase(it);
    }
    Entry entry;
    entry.texture = texture;
    entry.version = texture->contentVersion();
    // A failed upload stores nothing, so the next Get tries again.
    if (!Upload(*texture, entry)) return nullptr;
    auto& stored = entries_.emplace(texture.get(), std::move(entry)).first->second;
    if (!stored.texels.pixels.empty()) texels = &stored.texels;
    return stored.copy;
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

bool SpriteTextureCache::Upload(const Platform::UI::Texture2D& texture, Entry& entry) {
    int w = texture.width(), h = texture.height();
    const auto& pixels = texture.GetRawTextureData();
    std::size_t row = static_cast<std::size_t>(w) * 4;
    // Four bytes a pixel: a 2 x 3 texture needs 3 rows of 8, 24 bytes. A negative width makes
    // `row` huge, but the first test returns before it is used.
    if (w <= 0 || h <= 0 || pixels.size() < row * static_cast<std::size_t>(h)) return false;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!copy) return false;
    // The texture's rows run from the bottom up, SDL's from the top down.
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int y = 0; y < h; ++y)
        std::memcpy(&flipped[static_cast<std::size_t>(y) * row], &pixels[static_cast<std::size_t>(h - 1 - y) * row], row);
    SDL_UpdateTexture(copy, nullptr, flipped.data(), static_cast<int>(row));
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    if (keepTexels_) {
        entry.texels.width = w;
        entry.texels.height = h;
        entry.texels.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (std::size_t i = 0; i < entry.texels.pixels.size(); ++i) {
            const std::uint8_t* p = &flipped[i * 4];
            // Shifts give the same value on either byte order: bytes 255, 128, 0, 255 become
            // 0xFF0080FF.
            entry.texels.pixels[i] = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                                     std::uint32_t{p[3]} << 24;
        }
    }
    entry.copy = copy;
    ++uploads_;
    return true;
}

}  // namespace Platform::Render
