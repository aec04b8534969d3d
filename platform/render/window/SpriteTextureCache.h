#pragma once
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform::UI {
class Texture2D;
}

namespace Platform::Render {

// The SDL copies of textures that graphics show: each texture is uploaded on first use and its
// copy dropped once the texture is released (or destroyed). It holds the textures weakly.
class SpriteTextureCache {
public:
    explicit SpriteTextureCache(SDL_Renderer* renderer);
    ~SpriteTextureCache();
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    // Null for a texture without pixels (nothing to upload yet) or one SDL refuses.
    SDL_Texture* Get(const std::shared_ptr<Platform::UI::Texture2D>& texture);
    // Drops the copies of textures that are gone.
    void Purge();

    int size() const { return static_cast<int>(entries_.size()); }
    // Uploads over the cache's life.
    long long uploads() const { return uploads_; }

private:
    struct Entry {
        std::weak_ptr<Platform::UI::Texture2D> texture;
        SDL_Texture* copy = nullptr;
    };
    SDL_Texture* Upload(const Platform::UI::Texture2D& texture);

    SDL_Renderer* renderer_;
    std::unordered_map<const Platform::UI::Texture2D*, Entry> entries_;
    long long uploads_ = 0;
};

}  // namespace Platform::Render
