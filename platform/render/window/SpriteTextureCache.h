#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform::UI {
class Texture2D;
}

namespace Platform::Render {

// The SDL copies of textures that graphics show: each texture is uploaded on first use and its
// copy dropped once the texture is released (or destroyed), and uploaded again when its pixels
// change (a camera's target texture does every frame). It holds the textures weakly. For a
// renderer that writes pixels itself it can keep a CPU copy too, made and dropped with SDL's.
class SpriteTextureCache {
public:
    // The texels of a copy: r | g << 8 | b << 16 | a << 24, rows from the top.
    struct Texels {
        std::vector<std::uint32_t> pixels;
        int width = 0;
        int height = 0;
    };

    explicit SpriteTextureCache(SDL_Renderer* renderer);
    ~SpriteTextureCache();
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    // Null for a texture without pixels (nothing to upload yet) or one SDL refuses.
    SDL_Texture* Get(const std::shared_ptr<Platform::UI::Texture2D>& texture);
    // The same, and the CPU copy in `texels` (null unless kept).
    SDL_Texture* Get(const std::shared_ptr<Platform::UI::Texture2D>& texture, const Texels*& texels);
    // Whether uploads also keep a CPU copy; changing it drops every copy made so far.
    void SetKeepTexels(bool keep);
    // Drops the copies of textures that are gone.
    void Purge();

    int size() const { return static_cast<int>(entries_.size()); }
    // Uploads over the cache's life.
    long long uploads() const { return uploads_; }

private:
    struct Entry {
        std::weak_ptr<Platform::UI::Texture2D> texture;
        SDL_Texture* copy = nullptr;
        unsigned long long version = 0;
        Texels texels;
    };
    bool Upload(const Platform::UI::Texture2D& texture, Entry& entry);
    void Clear();

    SDL_Renderer* renderer_;
    std::unordered_map<const Platform::UI::Texture2D*, Entry> entries_;
    long long uploads_ = 0;
    bool keepTexels_ = false;
};

}  // namespace Platform::Render
