#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/assets/AssetTypeRegistry.h"

namespace Platform::Animation {

// The JSON asset kinds of animation: "AnimationClip" (loads as AnimationClipAsset),
// "AnimatorController" and "AnimatorOverrideController". Each refers to the clips and controllers
// it uses by address (or holds a clip inline). Readers bound the text's size and depth, every
// count and every number, and refuse an asset that breaks a bound or names what it lacks with
// std::runtime_error (the load fails with it).
class AnimationAssets {
public:
    static constexpr std::size_t kMaxTextBytes = 4u << 20;
    static constexpr int kMaxDepth = 12;
    static constexpr std::size_t kMaxLayers = 32;
    static constexpr std::size_t kMaxStatesPerLayer = 512;
    static constexpr std::size_t kMaxParameters = 256;
    static constexpr std::size_t kMaxTransitionsPerLayer = 512;
    static constexpr std::size_t kMaxCurves = 4096;
    static constexpr std::size_t kMaxKeysPerCurve = 16384;
    static constexpr std::size_t kMaxKeysPerClip = 262144;
    static constexpr std::size_t kMaxEvents = 1024;
    static constexpr std::size_t kMaxOverrides = 1024;
    static constexpr std::size_t kMaxNameLength = 256;
    static constexpr std::size_t kMaxPathLength = 1024;
    static constexpr float kMaxSeconds = 3600.0f;
    static constexpr float kMaxValue = 1.0e6f;
    static constexpr float kMaxSpeed = 100.0f;

    // Registers the three asset types with the asset loader (once; later calls do nothing).
    static void EnsureRegistered();

    static std::shared_ptr<AnimationClip> ReadClip(const Platform::Assets::AssetSource& source);
    static std::shared_ptr<AnimatorController> ReadController(const Platform::Assets::AssetSource& source);
    static std::shared_ptr<AnimatorOverrideController> ReadOverrideController(const Platform::Assets::AssetSource& source);

    // A controller or override set by address, from content already on the device (for template
    // builders, which cannot wait a frame); throws what the asset loader throws.
    static std::shared_ptr<const RuntimeAnimatorController> LoadController(const std::string& address);
};

}  // namespace Platform::Animation
