/*
 * Downloads a texture, wraps it in a sprite and puts that on the image, with one cancellation
 * source per Load. The component owns the texture and sprite it made and destroys them once a
 * successful download replaces them, or when it is destroyed itself.
 */
#include "src/ui/ImageFromUrl.h"

#include "platform/core/Debug.h"
#include "platform/sprites/WebTextureRequest.h"

namespace Orvik::UI {

using Platform::Sprites::WebTextureRequest;

Platform::Async::Task<> ImageFromUrl::Load(std::string url) {
    if (cts) {
        cts->Cancel();
        cts->Dispose();
    }
    auto source = std::make_shared<Platform::Async::CancellationTokenSource>();
    cts = source;
    // The component can be destroyed during the download, so members are reached only through this
    // reference afterwards.
    Platform::Core::Ref<ImageFromUrl> self(this);
    WebTextureRequest::Response response;
    try {
        auto request = WebTextureRequest::GetTexture(url, source->Token());
        response = co_await request;
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    auto* owner = self.get();
    // Tests the local source, because cts may by now belong to a newer Load.
    if (!owner || source->IsCancellationRequested()) co_return;
    if (response.result != WebTextureRequest::Result::Success) {
        Platform::Core::Debug::LogError(response.error);
        co_return;
    }
    owner->Release();
    owner->currentTexture = response.texture;
    const auto& texture = *owner->currentTexture;
    // The sprite covers the whole texture with its pivot in the centre: 200 by 100 pixels give
    // Rect(0, 0, 200, 100).
    owner->currentSprite = Platform::UI::Sprite::Create(
        owner->currentTexture,
        Platform::Math::Rect(0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())), {0.5f, 0.5f});
    owner->currentSprite->SetName(url);
    if (auto* image = owner->imageComponent.get()) image->SetSprite(owner->currentSprite);
}

void ImageFromUrl::Release() {
    if (currentSprite) currentSprite->Destroy();
    if (currentTexture) currentTexture->Destroy();
}

void ImageFromUrl::OnDestroy() {
    if (cts) {
        cts->Cancel();
        cts->Dispose();
        cts.reset();
    }
    Release();
}

}  // namespace Orvik::UI
