#pragma once
#include <memory>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

namespace Platform::Core {
class Transform;
}
namespace Platform::UI {
class SimpleAnimation;
}

namespace Orvik::Battle {

class OrvikFog;

// The grey, darkened look of the immortal world: its animation states move the fields below,
// which each frame of a running animation writes to the global shader values and the stage fog.
class ChangeGrayscaleBelowHierarchy : public Platform::Core::Behaviour {
public:
    using Color = Platform::Math::Color;

    static constexpr const char* BlackoutKeyword = "_USEBLACKOUT_ON";

    ChangeGrayscaleBelowHierarchy() = default;
    ChangeGrayscaleBelowHierarchy(const ChangeGrayscaleBelowHierarchy& other);
    ~ChangeGrayscaleBelowHierarchy() override;

    // Applies the look each frame outside play (authoring preview only).
    bool DoUpdate = false;
    bool Enable = false;
    float Amount = 1;
    bool Invert = false;
    float Power = 1;
    Color ColorScreen = Color::black();
    Color ColorMul = Color::white();
    float SkyAmount = 1;
    float SphereLerpLength = 250;
    float SphereLerpAmount = 1;
    Platform::Core::Ref<Platform::Core::Transform> debugFollowTarget;
    Color FogMulColor = Color::white();
    Color darkFogMultiplyColor;
    float fogTransition = 0;
    Platform::Core::Ref<Platform::UI::SimpleAnimation> simpleAnimation;

    // Plays the state from its start and applies the look every frame until it has stopped and
    // one more frame has passed. A later call takes over.
    Platform::Async::Task<> PlayAnimation(std::string stateName);
    // Writes the look's current fields.
    void ChangeGlayscale();
    // Writes the neutral look and gives the fog back its own multiply colour.
    void ClearAll();

    bool isPlaying() const { return isPlaying_; }
    // The stage fog, looked up once.
    OrvikFog* orvikFog();

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool isPlaying_ = false;
    std::unique_ptr<Platform::Async::CancellationTokenSource> cts_;
    Platform::Core::Ref<OrvikFog> orvikFog_;
    bool fogLookedUp_ = false;
    Color originalFogMultiplyColor = Color::white();
};

}  // namespace Orvik::Battle
