/*
 * Rasterises a camera's scene as boxes straight into the colour and depth buffers of its target
 * texture. Draw first gives up if there is nothing to draw into, then describes the view and the
 * buffers to a BoxRasterizer, clears, and filters the enabled renderers one by one. FinishDrawing
 * closes the pass and is reached even when no renderer qualifies.
 */
#include "platform/ui/CameraTargetRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/BoxRasterizer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderTexture.h"

namespace Platform::UI {

void CameraTargetRenderer::Draw(Camera& camera) {
    auto& texture = camera.targetTexture;
    if (!texture || !texture->Drawable()) return;
    const auto* t = camera.transform();
    auto* cameraObject = camera.gameObject();
    if (!t || !cameraObject) return;
    Platform::Render::RasterView view;
    view.position = t->position();
    view.rotation = t->rotation();
    view.fieldOfView = camera.fieldOfView;
    // The near plane is kept above 0 and the far plane beyond it, so the depth range is never
    // empty: near 5 with far 2 becomes 5 to 6.
    view.nearClip = camera.nearClipPlane > 0.0f ? camera.nearClipPlane : 0.01f;
    view.farClip = camera.farClipPlane > view.nearClip ? camera.farClipPlane : view.nearClip + 1.0f;
    Platform::Render::RasterTarget target;
    target.rgba = texture->ColourBuffer();
    target.depth = texture->DepthBuffer();
    target.width = texture->width();
    target.height = texture->height();
    target.encoding = texture->graphicsFormat() == GraphicsFormat::R8G8B8A8_SNorm ? Platform::Render::PixelEncoding::SNorm
                                                                                   : Platform::Render::PixelEncoding::UNorm;
    Platform::Render::BoxRasterizer rasterizer(view, target);
    rasterizer.Clear(camera.backgroundColor);
    auto* scene = cameraObject->scene();
    for (auto* renderer : Platform::Render::Renderer::allEnabled()) {
        if (!renderer->isVisible()) continue;
        auto* go = renderer->gameObject();
        if (!go || go->scene() != scene) continue;
        const int layer = go->layer();
        // The range test must come first, since shifting a 32-bit value by a negative count or by
        // 32 or more is undefined. A mask of 5 has bits 0 and 2 set and draws those layers.
        if (layer < 0 || layer > 31 || ((static_cast<unsigned>(camera.cullingMask) >> layer) & 1u) == 0) continue;
        const auto material = renderer->sharedMaterial();
        if (!material) continue;
        rasterizer.DrawBox(renderer->bounds(), material->color());
    }
    texture->FinishDrawing();
}

}  // namespace Platform::UI
