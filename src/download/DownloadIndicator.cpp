/*
 * Drives a download display from a per-frame poll through two reactive flags. Update compares the
 * polled progression with the indicator's type and sets downloading; a subscription made in Awake
 * turns that into a delayed change of active, which starts the fades. While active holds, Update
 * refreshes the display from lastProgression, the last sample of a running download, so the final
 * figures stay up until the fade-out.
 */
#include "src/download/DownloadIndicator.h"

#include <cstdio>
#include <memory>

#include "platform/reactive/Disposables.h"
#include "platform/reactive/FrameObservables.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "src/addressable/AssetDownloadModule.h"
#include "src/addressable/AssetLoader.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik {

using Platform::Reactive::AddTo;

std::string DownloadIndicator::FormatMegabytes(std::int64_t bytes) {
    float megabytes = static_cast<float>(bytes) / 1024.0f / 1024.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%.1fMB", static_cast<double>(megabytes));
    return text;
}

std::string DownloadIndicator::FormatPercent(float percent) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(percent));
    return text;
}

void DownloadIndicator::Awake() {
    // Only the latest change of `downloading` takes effect: a newer one replaces the pending timer.
    auto pending = std::make_shared<Platform::Reactive::SerialDisposable>();
    AddTo(pending, this);
    AddTo(downloading.Subscribe([this, pending](const bool& value) {
              // A download that ends after 0.05 s has its 0.1 s timer replaced before it fires, so
              // the display never appears; a gap under 0.5 s between downloads likewise does not
              // hide it.
              pending->SetDisposable(Platform::Reactive::Timer(value ? 0.1 : 0.5).Subscribe(
                  [this, value](const long&) { active.SetValue(value); }));
          }),
          this);
    AddTo(active.Subscribe([this](const bool& value) {
              if (auto* f = fade.get()) {
                  if (value)
                      f->FadeIn().Forget();
                  else
                      f->FadeOut().Forget();
              }
              // Update stops before UpdateDisplay once active is false, so the labels keep their
              // text while fading; the reset keeps old figures out of the next showing.
              if (!value) lastProgression.reset();
          }),
          this);
}

void DownloadIndicator::Update() {
    AssetDownloadingProgression progression =
        progressionSource ? progressionSource() : AssetLoader::DownloadModule().DownloadingProgression();
    downloading.SetValue(progression.DownloadType() == assetDownloadType && progression.TaskCount() > 0);
    if (!active.Value()) return;
    if (downloading.Value()) lastProgression = progression;
    UpdateDisplay();
}

void DownloadIndicator::UpdateDisplay() {
    if (!lastProgression) return;
    if (auto* t = downloadingSizeText.get()) t->SetText(FormatMegabytes(lastProgression->Bytes()));
    if (auto* t = totalSizeText.get()) t->SetText(FormatMegabytes(lastProgression->TotalBytes()));
    if (auto* t = percentText.get()) t->SetText(FormatPercent(lastProgression->Percent()));
    if (auto* g = gauge.get()) g->SetValue(lastProgression->Percent() / 100.0f);
}

}  // namespace Orvik
