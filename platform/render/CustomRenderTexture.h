#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/CustomRenderTextureUpdateZone.h"
#include "platform/render/RenderTextureFormat.h"
#include "platform/render/Texture.h"

namespace Platform::Render {

class Material;

enum class CustomRenderTextureUpdateMode { OnLoad = 0, Realtime = 1, OnDemand = 2 };
enum class CustomRenderTextureUpdateZoneSpace { Normalized = 0, Pixel = 1 };

// A texture its material draws into, possibly double buffered. Headless, it holds no pixels: each
// Initialize and Update is recorded with the zones it drew, so callers can be checked.
class CustomRenderTexture : public Texture {
public:
    // The largest side accepted; sizes are clamped to 1..this.
    static constexpr int kMaxSize = 8192;

    struct UpdateRecord {
        int count = 1;  // how many updates the call asked for
        std::vector<CustomRenderTextureUpdateZone> zones;  // empty: the whole texture, first pass
    };

    CustomRenderTexture(int width, int height, RenderTextureFormat format = RenderTextureFormat::Default);

    RenderTextureFormat format() const { return format_; }
    std::shared_ptr<Material> material;
    CustomRenderTextureUpdateMode updateMode = CustomRenderTextureUpdateMode::OnLoad;
    CustomRenderTextureUpdateMode initializationMode = CustomRenderTextureUpdateMode::OnLoad;
    CustomRenderTextureUpdateZoneSpace updateZoneSpace = CustomRenderTextureUpdateZoneSpace::Normalized;
    bool doubleBuffered = false;

    // The zones the next Update draws (copied).
    void SetUpdateZones(const std::vector<CustomRenderTextureUpdateZone>& zones) { zones_ = zones; }
    void ClearUpdateZones() { zones_.clear(); }
    const std::vector<CustomRenderTextureUpdateZone>& updateZones() const { return zones_; }

    void Initialize();
    // Draws the current zones `count` times (at least once). Ignored after Release.
    void Update(int count = 1);
    void Release();

    bool IsCreated() const { return !released_; }
    int initializeCount() const { return initializeCount_; }
    // The last updates (older ones are dropped), and how many there were in all.
    const std::vector<UpdateRecord>& updates() const { return updates_; }
    int updateCount() const { return updateCount_; }
    // Swaps done so far by double-buffered updates: one per zone asking for it, per update.
    int swapCount() const { return swapCount_; }

private:
    RenderTextureFormat format_;
    std::vector<CustomRenderTextureUpdateZone> zones_;
    std::vector<UpdateRecord> updates_;
    int initializeCount_ = 0;
    int swapCount_ = 0;
    int updateCount_ = 0;
    bool released_ = false;
};

}  // namespace Platform::Render
