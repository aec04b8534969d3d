/*
 * Captures one camera frame into a temporary texture when enabled, shows it on the image and
 * starts a timed switch-off. The timer deactivates the object, and disabling then returns the
 * texture. The texture therefore lives from enable to disable, while the timer is tied to the next
 * enable or to destruction.
 */
#include "src/battle/hud/overlays/GlitchNoise.h"

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/Task.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RenderTexture.h"

namespace Orvik::Battle {

namespace {

Platform::Async::Task<> GlitchDeactivateLater(GlitchNoise* glitch, double seconds, Platform::Async::CancellationToken token) {
    // The task holds a bare pointer, so the token must be cancelled before the glitch is
    // destroyed.
    co_await Platform::Async::Delay(seconds, token);
    glitch->Deactivate();
}

}  // namespace

void GlitchNoise::RemapReferences(const Platform::Core::CloneMap& map) {
    image = map.Map(image.get());
    inGameCamera = map.Map(inGameCamera.get());
}

void GlitchNoise::OnEnable() {
    if (tempTexture) Platform::UI::RenderTexture::ReleaseTemporary(tempTexture);
    tempTexture = Platform::UI::RenderTexture::GetTemporary(Platform::Core::Screen::width(), Platform::Core::Screen::height());
    if (auto* camera = inGameCamera.get()) {
        // The target is swapped for this one render and put back, so the camera goes on drawing
        // where it did before.
        auto remembered = camera->targetTexture;
        camera->targetTexture = tempTexture;
        camera->Render();
        camera->targetTexture = remembered;
    }
    if (auto* i = image.get()) i->texture = tempTexture;
    // A timer left from an earlier activation would cut this one short. The source is replaced
    // because a cancelled one stays cancelled.
    pendingDeactivation.Cancel();
    pendingDeactivation = Platform::Async::CancellationTokenSource();
    auto token = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(
                     pendingDeactivation.Token(), Platform::Async::GetCancellationTokenOnDestroy(this))
                     .Token();
    GlitchDeactivateLater(this, durationSecond, token).Forget();
}

void GlitchNoise::OnDisable() {
    if (tempTexture) {
        Platform::UI::RenderTexture::ReleaseTemporary(tempTexture);
        tempTexture.reset();
    }
    // The image must let go too, since a released temporary texture can be handed out again.
    if (auto* i = image.get()) i->texture.reset();
}

void GlitchNoise::OnDestroy() { pendingDeactivation.Cancel(); }

void GlitchNoise::Deactivate() { gameObject()->SetActive(false); }

}  // namespace Orvik::Battle
