/*
 * Shows the battle from above as flat shapes. Collect keeps lists of the objects worth drawing,
 * has Rescan rebuild them when they may be out of date, and checks each entry again on every call,
 * since it may have gone or been hidden in between. The shapes gather in one layer per kind of
 * thing and are then appended in a fixed order, from the hazards to the local player's marks. Its
 * result tells whether a shown stage was found.
 */
#include "src/battle/world/BattleWorldViewSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/battle/world/ExitBehaviour.h"
#include "src/battle/world/Harmful.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/PickableBehaviour.h"
#include "src/network/StageObjectMarker.h"

namespace Orvik::Battle {
namespace {

using Platform::Math::Color;
using Platform::Math::Vector2;
using Platform::Render::WorldViewPalette;
using Platform::Render::WorldViewShape;
using Role = MasterData::InGameCharacterRole;
using Kind = WorldViewShape::Kind;

// The base for the smallest size on screen: exits take 1.5 times it, 21 pixels, towers the plain
// 14 and item boxes 0.8 times it, 11.2.
constexpr float kThingMinPixels = 14.0f;

const Color& SideColor(const WorldViewPalette& palette, Role role) {
    switch (role) {
        case Role::Killer: return palette.killer;
        case Role::ImmortalKiller: return palette.immortalKiller;
        case Role::Survivor: return palette.survivor;
        case Role::MimicSurvivor: return palette.mimicSurvivor;
        case Role::Mob: return palette.mob;
    }
    // A value outside the listed roles gets the mob colour.
    return palette.mob;
}

WorldViewShape Shape(Kind kind, Vector2 at, float radius, const Color& color, float minPixels = 0.0f) {
    WorldViewShape s;
    s.kind = kind;
    s.a = at;
    s.radius = radius;
    s.color = color;
    s.minPixels = minPixels;
    return s;
}

// World x and z become the plane's x and y; the height is dropped.
Vector2 Ground(const Platform::Core::GameObject& go) {
    auto p = go.transform()->position();
    return {p.x, p.z};
}

// A progress of `value` out of `max` as a share, none for a broken maximum.
float Share(float value, float max) {
    // The negated comparison refuses a NaN maximum together with zero and negative ones. A value
    // of 30 out of 120 gives 0.25, and 150 out of 120 is held at 1.
    if (!(max > 0) || !std::isfinite(value)) return 0.0f;
    return std::clamp(value / max, 0.0f, 1.0f);
}

void AddHazard(std::vector<WorldViewShape>& out, const Platform::Core::GameObject& go, const Color& color) {
    // The object's own collider wins over a child's; with neither, a circle of fixed radius stands
    // for the area.
    auto* collider = go.GetComponent<Platform::Physics::Collider>();
    if (!collider) collider = go.GetComponentInChildren<Platform::Physics::Collider>();
    if (!collider) {
        out.push_back(Shape(Kind::Circle, Ground(go), BattleWorldViewSource::HazardRadius, color));
        return;
    }
    // The area it covers on the ground.
    auto bounds = collider->bounds();
    auto min = bounds.min(), max = bounds.max();
    // Two triangles that share corner a fill the rectangle. Bounds from (0, 0) to (4, 2) give (0,
    // 0), (4, 0), (4, 2) and then (0, 0), (4, 2), (0, 2). The bounds follow the world axes, so a
    // turned collider can show larger than it is.
    WorldViewShape s = Shape(Kind::Fill, {min.x, min.z}, 0.0f, color);
    s.b = {max.x, min.z};
    s.c = {max.x, max.z};
    out.push_back(s);
    s.b = {max.x, max.z};
    s.c = {min.x, max.z};
    out.push_back(s);
}

}  // namespace

// Starts from empty lists, so nothing found earlier is entered twice. The tests are independent,
// and one object may land in several lists.
void BattleWorldViewSource::Rescan(const std::vector<Platform::Core::GameObject*>& objects) {
    stages_.clear();
    hazardObjects_.clear();
    exitObjects_.clear();
    towerObjects_.clear();
    boxObjects_.clear();
    pickableObjects_.clear();
    characterObjects_.clear();
    for (auto* go : objects) {
        if (go->IsDestroyRequested()) continue;
        if (auto* root = go->GetComponent<Network::StageRoot>()) stages_.emplace_back(root);
        if (auto* harmful = go->GetComponent<Harmful>()) hazardObjects_.emplace_back(harmful);
        if (auto* exit = go->GetComponent<ExitBehaviour>()) exitObjects_.emplace_back(exit);
        if (auto* tower = go->GetComponent<LockDeviceBehaviour>()) towerObjects_.emplace_back(tower);
        if (auto* box = go->GetComponent<ItemBoxBehaviour>()) boxObjects_.emplace_back(box);
        if (auto* item = go->GetComponent<PickableBehaviour>()) pickableObjects_.emplace_back(item);
        if (auto* character = go->GetComponent<CharacterBehaviour>()) characterObjects_.emplace_back(character);
    }
}

bool BattleWorldViewSource::Collect(std::vector<WorldViewShape>& shapes) {
    auto* engine = Platform::Core::Engine::Current();
    // Without a running engine the caller's shapes are left as they came.
    if (!engine || engine->IsShuttingDown()) return false;
    const double now = engine->clock().Now();
    objects_ = engine->AllGameObjects();
    // A changed count shows at once that objects came or went. The timer catches what the count
    // misses, such as one object destroyed and another made between two calls. A clock that reads
    // earlier than the last scan also forces a new one, as the elapsed time would be negative.
    if (engine != engine_ || objects_.size() != scannedCount_ || now < scannedAt_ || now - scannedAt_ >= RescanSeconds) {
        engine_ = engine;
        scannedAt_ = now;
        scannedCount_ = objects_.size();
        Rescan(objects_);
    }
    // The layers are members and still hold the shapes of the last call.
    for (auto* layer : {&hazards_, &exits_, &towers_, &boxes_, &pickables_, &reaches_, &characters_, &local_}) layer->clear();
    // Shown only while its object is: the found ones may have gone or been hidden since.
    auto shown = [](const auto& ref) -> decltype(ref.get()) {
        auto* component = ref.get();
        // The null test has to come first, as the others reach through the component.
        if (!component || !component->gameObject()->activeInHierarchy() || component->gameObject()->IsDestroyRequested()) return nullptr;
        return component;
    };
    bool stage = false;
    for (const auto& ref : stages_)
        if (shown(ref)) stage = true;
    // A harmful object that cannot harm at the moment is left out.
    for (const auto& ref : hazardObjects_)
        if (auto* harmful = shown(ref); harmful && harmful->canHarm) AddHazard(hazards_, *harmful->gameObject(), palette.hazard);
    for (const auto& ref : exitObjects_)
        if (auto* exit = shown(ref))
            exits_.push_back(Shape(Kind::Square, Ground(*exit->gameObject()), ExitHalfSize, exit->IsOpen() ? palette.exitOpen : palette.exitShut,
                                   kThingMinPixels * 1.5f));
    for (const auto& ref : towerObjects_) {
        auto* tower = shown(ref);
        if (!tower) continue;
        const auto at = Ground(*tower->gameObject());
        const bool unlocked = tower->Unlocked();
        towers_.push_back(Shape(Kind::Square, at, TowerHalfSize, unlocked ? palette.towerUnlocked : palette.towerLocked, kThingMinPixels));
        // The dial appears only between the first progress and the unlocking. Progress of 30 out
        // of 120 puts 0.25 into b.x.
        if (float share = Share(tower->Progress(), tower->MaxProgress()); !unlocked && share > 0) {
            auto dial = Shape(Kind::Sector, at, TowerHalfSize * 0.8f, palette.towerProgress, kThingMinPixels * 0.8f);
            dial.b = {share, 0.0f};
            towers_.push_back(dial);
        }
    }
    for (const auto& ref : boxObjects_) {
        auto* box = shown(ref);
        if (!box) continue;
        const auto at = Ground(*box->gameObject());
        const bool opened = box->Unlocked();
        boxes_.push_back(Shape(Kind::Square, at, ItemBoxHalfSize, opened ? palette.itemBoxOpened : palette.itemBox, kThingMinPixels * 0.8f));
        // The same dial as on a tower, in the same colour; its smallest size is 0.8 times the
        // box's own, 8.96 pixels against 11.2.
        if (float share = Share(box->Progress(), box->MaxProgress()); !opened && share > 0) {
            auto dial = Shape(Kind::Sector, at, ItemBoxHalfSize * 0.8f, palette.towerProgress, kThingMinPixels * 0.64f);
            dial.b = {share, 0.0f};
            boxes_.push_back(dial);
        }
    }
    for (const auto& ref : pickableObjects_)
        if (auto* item = shown(ref); item && item->IsInitialized() && item->Pickable())
            pickables_.push_back(Shape(Kind::Marker, Ground(*item->gameObject()), 0.0f, palette.pickable));
    for (const auto& ref : characterObjects_) {
        auto* character = shown(ref);
        // Dead, escaped or going: only a downed one is still on the field.
        if (!character || character->IsEscaped() || (character->IsDeadOrDying() && !character->IsDying())) continue;
        // Whom this peer's player cannot see (a stealthy survivor to the killer, a hidden killer) is
        // not shown from above either.
        if (auto* body = character->Body()) {
            // The body's visibility is read on every call, so a character drops out or comes back
            // without a rescan.
            const auto visibility = body->Visibility.Value();
            if (visibility == CharacterVisibility::Stealth || visibility == CharacterVisibility::Hidden) continue;
        }
        auto* go = character->gameObject();
        const Vector2 at = Ground(*go);
        // The circle is as wide as the character's physics capsule, with a default radius for one
        // that has no controller.
        auto* controller = go->GetComponent<Platform::Physics::CharacterController>();
        const float radius = controller ? controller->radius() : DefaultCharacterRadius;
        const bool killerSide = character->CharacterRole == Role::Killer || character->CharacterRole == Role::ImmortalKiller;
        // The reach is drawn for the killer side alone and only during an attack, told by either
        // the weapon or the character. It is never drawn smaller than the body: a reach of 0.2
        // with a radius of 0.5 gives 0.5.
        if (auto* weapon = killerSide ? character->Weapon() : nullptr; weapon && (weapon->IsAttacking() || character->IsAttacking))
            reaches_.push_back(Shape(Kind::Circle, at, std::max(weapon->Reach(), radius), palette.killerReach));
        // A downed survivor or mimic swaps its role colour for the down colour.
        const bool down = character->IsSurvivorOrMimicSurvivor() && character->IsDying();
        characters_.push_back(
            Shape(Kind::Circle, at, radius, down ? palette.down : SideColor(palette, character->CharacterRole), CharacterMinPixels));
        auto forward = go->transform()->forward();
        auto nose = Shape(Kind::Pointer, at, radius, palette.facing, CharacterMinPixels);
        // Only the ground part of the direction is kept and not scaled back to length 1, so a
        // character tilted up or down gives a shorter vector.
        nose.b = {forward.x, forward.z};
        characters_.push_back(nose);
        // The character under this peer's control gets a ring, scaled up from its own circle in
        // both world and pixel size, and a Focus shape at its position that carries ViewHalfHeight
        // as its radius.
        if (character->ControlEnabled()) {
            local_.push_back(Shape(Kind::Ring, at, radius * LocalRingScale, palette.local, CharacterMinPixels * LocalRingScale));
            local_.push_back(Shape(Kind::Focus, at, ViewHalfHeight, palette.local));
        }
    }
    // This list must name the same layers as the clearing one above. A layer missing here is never
    // shown, and one missing there keeps piling up old shapes. The shapes already in the caller's
    // vector stay in front.
    for (auto* layer : {&hazards_, &exits_, &towers_, &boxes_, &pickables_, &reaches_, &characters_, &local_})
        shapes.insert(shapes.end(), layer->begin(), layer->end());
    return stage;
}

}  // namespace Orvik::Battle
