#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/window/IWorldViewSource.h"
#include "platform/render/window/WorldViewPalette.h"

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Network {
class StageRoot;
}

namespace Orvik::Battle {

class CharacterBehaviour;
class ExitBehaviour;
class Harmful;
class ItemBoxBehaviour;
class LockDeviceBehaviour;
class PickableBehaviour;

// What the top-down view shows of a battle, in drawing order: hazards, the exit (open or shut),
// towers with their unlock progress, item boxes, pickables, the killer's reach while it attacks,
// every character as a disc of its side with a nose for its facing (none this peer's player cannot
// see), and a ring round the local one, on which the view centres. A built stage (a StageRoot in a loaded scene) is what makes the view draw.
class BattleWorldViewSource : public Platform::Render::IWorldViewSource {
public:
    static constexpr float DefaultCharacterRadius = 0.4f;
    // Metres of the stage shown above and below the local character (the Screen's half height).
    static constexpr float ViewHalfHeight = 12.0f;
    // The fewest window pixels a character spans across, at any window size; its ring and the
    // stage's things are kept at least as readable.
    static constexpr float CharacterMinPixels = 12.0f;
    static constexpr float LocalRingScale = 1.7f;
    static constexpr float TowerHalfSize = 0.7f;
    static constexpr float ItemBoxHalfSize = 0.45f;
    static constexpr float ExitHalfSize = 1.2f;
    static constexpr float HazardRadius = 1.0f;  // a hazard without a collider
    // Seconds of the engine's clock between two walks of every object for the things shown, unless
    // the number of objects changes; in between, the things found are read again (a walk of a
    // whole stage's components costs more than a frame can spare).
    static constexpr double RescanSeconds = 0.2;

    Platform::Render::WorldViewPalette palette;

    bool Collect(std::vector<Platform::Render::WorldViewShape>& shapes) override;

private:
    void Rescan(const std::vector<Platform::Core::GameObject*>& objects);

    // What the last walk found.
    const void* engine_ = nullptr;
    double scannedAt_ = 0.0;
    std::size_t scannedCount_ = 0;
    std::vector<Platform::Core::GameObject*> objects_;
    std::vector<Platform::Core::Ref<Network::StageRoot>> stages_;
    std::vector<Platform::Core::Ref<Harmful>> hazardObjects_;
    std::vector<Platform::Core::Ref<ExitBehaviour>> exitObjects_;
    std::vector<Platform::Core::Ref<LockDeviceBehaviour>> towerObjects_;
    std::vector<Platform::Core::Ref<ItemBoxBehaviour>> boxObjects_;
    std::vector<Platform::Core::Ref<PickableBehaviour>> pickableObjects_;
    std::vector<Platform::Core::Ref<CharacterBehaviour>> characterObjects_;
    // One list of shapes per layer, kept between frames.
    std::vector<Platform::Render::WorldViewShape> hazards_, exits_, towers_, boxes_, pickables_, reaches_, characters_, local_;
};

}  // namespace Orvik::Battle
