#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/addressable/AssetDownloadType.h"
#include "src/addressable/AssetDownloadingProgression.h"

namespace Platform::UI {
class Slider;
class Text;
}  // namespace Platform::UI

namespace Orvik::UI {
class FadeBehaviour;
}

namespace Orvik {

// Shows the running downloads of one kind: a gauge, megabytes done and in total, and the percentage.
// It reads the shared download module every frame; it appears 0.1 s after a download of its kind
// starts and fades out 0.5 s after the last one ends.
class DownloadIndicator : public Platform::Core::Behaviour {
public:
    AssetDownloadType assetDownloadType = AssetDownloadType::Individual;
    Platform::Core::Ref<UI::FadeBehaviour> fade;
    Platform::Core::Ref<Platform::UI::Slider> gauge;
    Platform::Core::Ref<Platform::UI::Text> downloadingSizeText;
    Platform::Core::Ref<Platform::UI::Text> totalSizeText;
    Platform::Core::Ref<Platform::UI::Text> percentText;

    // Where the progress is read from: the shared download module unless replaced.
    std::function<AssetDownloadingProgression()> progressionSource;

    bool Active() const { return active.Value(); }
    bool Downloading() const { return downloading.Value(); }

    // "1.5MB" for 1,572,864 bytes.
    static std::string FormatMegabytes(std::int64_t bytes);
    // "50.0%".
    static std::string FormatPercent(float percent);

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateDisplay();

    Platform::Reactive::ReactiveProperty<bool> downloading{false};
    Platform::Reactive::ReactiveProperty<bool> active{false};
    std::optional<AssetDownloadingProgression> lastProgression;
};

}  // namespace Orvik
