#pragma once
#include <memory>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture2D.h"

namespace Orvik::UI {

// Shows a picture downloaded from an address in a UI image (banners, gacha pictures). Every Load
// downloads again; a newer Load cancels an older one. A failed download, or one that is not a
// picture, is logged and leaves the picture shown as it was.
class ImageFromUrl : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Image> imageComponent;

    ImageFromUrl() = default;
    ImageFromUrl(const ImageFromUrl& other) : Behaviour(other), imageComponent(other.imageComponent) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override { imageComponent = map.Map(imageComponent.get()); }

    Platform::Async::Task<> Load(std::string url);
    // Destroys the picture now shown.
    void Release();

    const std::shared_ptr<Platform::UI::Sprite>& CurrentSprite() const { return currentSprite; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::Async::CancellationTokenSource> cts;
    std::shared_ptr<Platform::UI::Texture2D> currentTexture;
    std::shared_ptr<Platform::UI::Sprite> currentSprite;
};

}  // namespace Orvik::UI
