#pragma once
#include "platform/assets/AssetReference.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/timeline/PlayableDirector.h"

namespace Orvik::Battle {

// The manifestation message, played once when the killer becomes the immortal killer; its timeline
// also tells when the world may change.
class KengenMessage : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> playableDirector;
    float changeDarkTiming = 0.0f;  // seconds into the timeline

    bool wasFirstLoad = false;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    float ChangeDarkTiming() const { return changeDarkTiming; }
    // True once the message has played up to the timing (or has ended, or has no timeline).
    bool IsAvailableChangeWorld() const;
    // The killer's two form icons; nothing to do with them yet.
    void Ready(const Platform::Assets::AssetReference& reitaiIcon, const Platform::Assets::AssetReference& kengenIcon);
    // Plays the timeline the first time only.
    void Show();
};

}  // namespace Orvik::Battle
