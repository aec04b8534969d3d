/*
 * Pushes a set of animated fields to global shader values and to the stage fog's multiply colour.
 * PlayAnimation raises a playing flag, and while it is up Update copies the fields out through
 * ChangeGlayscale. Start records the fog's own colour before anything here changes it, and both
 * the blend and ClearAll work from that record. The shader values are global, not tied to this
 * object, so they keep the last look written until ClearAll puts neutral ones back, which happens
 * in Start and OnDestroy.
 */
#include "src/battle/hud/looks/ChangeGrayscaleBelowHierarchy.h"

#include <algorithm>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/render/Shader.h"
#include "platform/ui/SimpleAnimation.h"
#include "src/battle/fog/OrvikFog.h"

namespace Orvik::Battle {
namespace {

using Platform::Math::Color;
using Platform::Math::Vector4;
using Platform::Render::Shader;

// The strings are lookup keys, so their spelling has to stay exactly as the shaders declare it.
struct GrayscaleIds {
    int enable = Shader::PropertyToID("_Glayscale_Enable");
    int amount = Shader::PropertyToID("_Glayscale_Amount");
    int invert = Shader::PropertyToID("_Glayscale_Invert");
    int power = Shader::PropertyToID("_Glayscale_Power");
    int colorScreen = Shader::PropertyToID("_Glayscale_ColorScreen");
    int colorMul = Shader::PropertyToID("_Glayscale_ColorMul");
    int skyAmount = Shader::PropertyToID("_Glayscale_SkyAmount");
    int fogSystemColor = Shader::PropertyToID("_FogSystemColor");
    int sphereLerpLengthAmount = Shader::PropertyToID("_SphereLerpLengthAmount");
    int sphereLerpParams = Shader::PropertyToID("_SphereLerpParams");
};

// Built on the first call and kept, so the names are resolved once and not on each frame's writes.
const GrayscaleIds& Ids() {
    static const GrayscaleIds ids;
    return ids;
}

}  // namespace

// Written by hand because the cancellation source sits in a unique_ptr and cannot be copied. The
// authored fields are taken over, while the run state, the fog lookup and the recorded fog colour
// start fresh, so a copy does its own lookup and recording. A new authored field has to be added
// to this list too, or copies fall back to its default.
ChangeGrayscaleBelowHierarchy::ChangeGrayscaleBelowHierarchy(const ChangeGrayscaleBelowHierarchy& other)
    : Behaviour(other),
      DoUpdate(other.DoUpdate),
      Enable(other.Enable),
      Amount(other.Amount),
      Invert(other.Invert),
      Power(other.Power),
      ColorScreen(other.ColorScreen),
      ColorMul(other.ColorMul),
      SkyAmount(other.SkyAmount),
      SphereLerpLength(other.SphereLerpLength),
      SphereLerpAmount(other.SphereLerpAmount),
      debugFollowTarget(other.debugFollowTarget),
      FogMulColor(other.FogMulColor),
      darkFogMultiplyColor(other.darkFogMultiplyColor),
      fogTransition(other.fogTransition),
      simpleAnimation(other.simpleAnimation) {}

ChangeGrayscaleBelowHierarchy::~ChangeGrayscaleBelowHierarchy() = default;

// The copy constructor takes these two references over unchanged, and this passes them through the
// clone map.
void ChangeGrayscaleBelowHierarchy::RemapReferences(const Platform::Core::CloneMap& map) {
    debugFollowTarget = map.Map(debugFollowTarget.get());
    simpleAnimation = map.Map(simpleAnimation.get());
}

OrvikFog* ChangeGrayscaleBelowHierarchy::orvikFog() {
    // The flag is separate from the reference so that a lookup that found nothing is remembered
    // too. The fog therefore has to exist by the first call, and callers have to accept null.
    if (!fogLookedUp_) {
        fogLookedUp_ = true;
        orvikFog_ = OrvikFog::Instance();
    }
    return orvikFog_.get();
}

// Only the keyword is reset this early; the full reset waits for Start, because it writes back a
// fog colour that has to be recorded first.
void ChangeGrayscaleBelowHierarchy::Awake() { Shader::DisableKeyword(BlackoutKeyword); }

void ChangeGrayscaleBelowHierarchy::Start() {
    // Must come before ClearAll, which would otherwise set the fog to the field's initial white.
    if (auto* fog = orvikFog()) originalFogMultiplyColor = fog->MultiplyColor();
    ClearAll();
}

void ChangeGrayscaleBelowHierarchy::ClearAll() {
    const auto& ids = Ids();
    DoUpdate = false;
    Shader::DisableKeyword(BlackoutKeyword);
    Shader::SetGlobalFloat(ids.enable, 0);
    Shader::SetGlobalFloat(ids.amount, 0);
    Shader::SetGlobalFloat(ids.invert, 0);
    Shader::SetGlobalFloat(ids.power, 1);
    Shader::SetGlobalColor(ids.colorScreen, Color(0, 0, 0, 1));
    Shader::SetGlobalColor(ids.colorMul, Color(1, 1, 1, 1));
    Shader::SetGlobalFloat(ids.skyAmount, 0);
    Shader::SetGlobalColor(ids.fogSystemColor, Color(0, 0, 0, 0));
    Shader::SetGlobalVector(ids.sphereLerpLengthAmount, Vector4(100, 0, 0, 0));
    if (auto* fog = orvikFog()) fog->SetMultiplyColor(originalFogMultiplyColor);
    debugFollowTarget.reset();
}

void ChangeGrayscaleBelowHierarchy::Update() {
    // The game always plays, so the authoring preview (DoUpdate) never applies here.
    if (isPlaying_) ChangeGlayscale();
    // Runs whether or not an animation is playing, so the sphere's centre keeps up with the target
    // until ClearAll drops it.
    if (auto* target = debugFollowTarget.get()) {
        const auto position = target->position();
        Shader::SetGlobalVector(Ids().sphereLerpParams, Vector4(position.x, position.y, position.z, 1));
    }
}

void ChangeGrayscaleBelowHierarchy::ChangeGlayscale() {
    const auto& ids = Ids();
    float lerpAmount = 1;
    if (Enable) {
        Shader::EnableKeyword(BlackoutKeyword);
        Shader::SetGlobalFloat(ids.enable, 1);
        Shader::SetGlobalFloat(ids.amount, Amount);
        Shader::SetGlobalFloat(ids.invert, Invert ? 1.0f : 0.0f);
        Shader::SetGlobalFloat(ids.power, Power);
        Shader::SetGlobalColor(ids.colorScreen, ColorScreen);
        Shader::SetGlobalColor(ids.colorMul, ColorMul);
        Shader::SetGlobalFloat(ids.skyAmount, SkyAmount);
        // The shader gets the complement of the colour: (0.25, 0.5, 1, 1) is sent as (0.75, 0.5,
        // 0, 0), and white gives all zeros, the same value ClearAll writes.
        Shader::SetGlobalColor(ids.fogSystemColor, Color(1, 1, 1, 1) - FogMulColor);
        lerpAmount = SphereLerpAmount;
    } else {
        Shader::DisableKeyword(BlackoutKeyword);
    }
    // The sphere values and the fog blend are written with the look on or off; when it is off, the
    // amount is 1 instead of the field's value.
    Shader::SetGlobalVector(ids.sphereLerpLengthAmount, Vector4(SphereLerpLength, lerpAmount, 0, 0));
    if (auto* fog = orvikFog())
        fog->SetMultiplyColor(Color::Lerp(originalFogMultiplyColor, darkFogMultiplyColor, std::clamp(fogTransition, 0.0f, 1.0f)));
}

Platform::Async::Task<> ChangeGrayscaleBelowHierarchy::PlayAnimation(std::string stateName) {
    // The coroutine keeps its own reference, so a change to the field during the waits does not
    // affect this run.
    Platform::Core::Ref<Platform::UI::SimpleAnimation> animation = simpleAnimation;
    if (!animation) {
        Platform::Core::Debug::LogError("Animation not found.", this);
        co_return;
    }
    // Comes after the check for a missing animation, so a call that fails there leaves a running
    // one undisturbed.
    if (cts_) cts_->Cancel();
    cts_ = std::make_unique<Platform::Async::CancellationTokenSource>();
    const auto token = cts_->Token();
    // Raised before Play so that Update is already applying the look when the first animated
    // values arrive, and lowered again if starting throws.
    isPlaying_ = true;
    try {
        animation->Stop();
        animation->Play(stateName);
    } catch (...) {
        isPlaying_ = false;
        throw;
    }
    // Testing the reference first also ends the wait when the animation object has gone.
    co_await Platform::Async::WaitWhile([animation] { return animation && animation->IsPlaying(); }, token);
    // The flag stays up for one more frame so that Update can still write the values the animation
    // ended on.
    co_await Platform::Async::NextFrame(token);
    isPlaying_ = false;
}

// Cancels the pending waits first, then resets the global values, which would otherwise outlast
// the component.
void ChangeGrayscaleBelowHierarchy::OnDestroy() {
    if (cts_) cts_->Cancel();
    cts_.reset();
    ClearAll();
}

}  // namespace Orvik::Battle
