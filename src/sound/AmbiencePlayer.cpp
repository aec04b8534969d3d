/*
 * Keeps an ambience sound in step with the blended volume settings, checked each time a game base
 * camera finishes rendering. The callback is attached in OnEnable and removed in OnDisable.
 * `playing` records whether the place calls for sound, and only the callback changes it; Play and
 * Stop act on the source alone, which lets OnEnable resume.
 */
#include "src/sound/AmbiencePlayer.h"

#include "platform/audio/AtomListener.h"
#include "platform/audio/AtomSource.h"
#include "platform/render/VolumeManager.h"
#include "platform/render/VolumeStack.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderPipelineManager.h"
#include "src/sound/Ambience.h"
#include "src/sound/Listener.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Sound {

namespace {

// The source's queue logs a play that cannot happen; nobody else waits for it.
Platform::Async::Task<> PlayUnobserved(Platform::Core::Ref<SoundSource> source) {
    // The task is never awaited, so an exception has no caller to reach and ends here.
    try {
        if (auto* live = source.get()) co_await live->WaitForLoadAndPlay();
    } catch (const std::exception&) {
    }
}

}  // namespace

void AmbiencePlayer::Play() { PlayUnobserved(ambienceSoundSource).Forget(); }

void AmbiencePlayer::Stop() {
    if (auto* source = ambienceSoundSource.get()) source->Stop();
}

void AmbiencePlayer::SetType(AmbienceType type) {
    auto* source = ambienceSoundSource.get();
    if (!source) return;
    // Until the source is initialized, `appliedType_` stays unchanged, so the update is tried
    // again after the next render. Going from Plain to Forest then updates once.
    source->SetSelectorLabel("Ambience", ToString(type));
    // A label reaches the sound already playing only when the player re-applies its parameters;
    // once per change of place, not every rendered frame.
    if (source->Initialized() && appliedType_ != type) {
        source->UpdateAll();
        appliedType_ = type;
    }
}

void AmbiencePlayer::OnEnable() {
    Platform::Core::Ref<AmbiencePlayer> self(this);
    renderingListener_ = Platform::UI::RenderPipelineManager::AddEndCameraRenderingListener([self](Platform::UI::Camera& camera) {
        if (auto* live = self.get()) live->OnEndCameraRendering(camera);
    });
    if (playing) Play();
}

void AmbiencePlayer::OnDisable() {
    if (renderingListener_) Platform::UI::RenderPipelineManager::RemoveEndCameraRenderingListener(*renderingListener_);
    // Cleared so that enabling again stores a new registration and the old one cannot be removed
    // twice.
    renderingListener_.reset();
    // `playing` stays, so enabling again resumes the sound.
    Stop();
}

void AmbiencePlayer::OnDestroy() { Stop(); }

void AmbiencePlayer::OnEndCameraRendering(Platform::UI::Camera& camera) {
    // Other cameras are skipped, so overlays in the same frame do not repeat the work.
    if (camera.cameraType != Platform::UI::CameraType::Game || camera.renderType != Platform::UI::CameraRenderType::Base) return;
    const auto& ambience = Platform::Render::VolumeManager::stack().GetComponent<Ambience>();
    const AmbienceType type = ambience.ambienceType.value;
    if (type == AmbienceType::None) {
        if (playing) Stop();
        // Later renders in a place without ambience then do not call Stop again.
        playing = false;
        return;
    }
    if (!playing) Play();
    playing = true;
    SetType(type);
    if (auto* source = ambienceSoundSource.get()) {
        source->SetVolume(ambience.volume.value);
        source->SetPitch(ambience.pitch.value);
    }
}

// A cloned player would otherwise keep driving the original's source.
void AmbiencePlayer::RemapReferences(const Platform::Core::CloneMap& map) { ambienceSoundSource = map.Map(ambienceSoundSource.get()); }

}  // namespace Orvik::Sound
