/*
 * Holds the table of skill building blocks, each an address paired with a function that creates a
 * template object: triggers, life cycles, ranges, effects, visual effects and effect volumes.
 * Small maker functions turn a name and a number or two into such a builder, and Parts collects
 * the builders once into a static list. Register, Unregister and Addresses all walk that list, so
 * one new entry there is enough for all three. An entry's name is the last part of its address, so
 * renaming it moves the template to another address.
 */
#include "src/battle/assembly/SkillTemplates.h"

#include <functional>
#include <memory>
#include <utility>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "src/battle/hud/VisualEffectComposite.h"
#include "src/battle/skill/ActiveSkillTrigger.h"
#include "src/battle/skill/ApplySilhouetteSkillEffect.h"
#include "src/battle/skill/AttackDamageSkillEffect.h"
#include "src/battle/skill/CharacterStateSkillTrigger.h"
#include "src/battle/skill/ConeSkillRange.h"
#include "src/battle/skill/CrawlSpeedSkillEffect.h"
#include "src/battle/skill/CylinderEffectVolume.h"
#include "src/battle/skill/DamageOverTimeSkillEffect.h"
#include "src/battle/skill/DetectSurvivorSkillEffect.h"
#include "src/battle/skill/DistanceSkillRange.h"
#include "src/battle/skill/DurationSkillLifeCycle.h"
#include "src/battle/skill/DyingSkillTrigger.h"
#include "src/battle/skill/FootprintStrengthSkillEffect.h"
#include "src/battle/skill/FootstepVolumeSkillEffect.h"
#include "src/battle/skill/HealingSpeedSkillEffect.h"
#include "src/battle/skill/MovementSpeedSkillEffect.h"
#include "src/battle/skill/NearByCharacterSkillLifeCycle.h"
#include "src/battle/skill/NearByCharacterSkillTrigger.h"
#include "src/battle/skill/OneShotTrigger.h"
#include "src/battle/skill/RestrictAttackSkillEffect.h"
#include "src/battle/skill/SelfSkillRange.h"
#include "src/battle/skill/SensingRangeSkillEffect.h"
#include "src/battle/skill/StealthSkillEffect.h"
#include "src/battle/skill/TeleportSkillEffect.h"
#include "src/battle/skill/WhileCharacterStateSkillLifeCycle.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;
using Role = MasterData::InGameCharacterRole;

namespace {

using Builder = std::function<std::shared_ptr<GameObject>()>;

// Each prefix ends in a slash because names are appended to it as they are: kRanges and "Circle8m"
// give "Assets/Orvik/Skills/Ranges/Circle8m".
constexpr const char* kTriggers = "Assets/Orvik/Skills/Triggers/";
constexpr const char* kLifeCycles = "Assets/Orvik/Skills/LifeCycles/";
constexpr const char* kRanges = "Assets/Orvik/Skills/Ranges/";
constexpr const char* kEffects = "Assets/Orvik/Skills/Effects/";
constexpr const char* kVfx = "Assets/Orvik/Skills/Vfx/";
constexpr const char* kVolumes = "Assets/Orvik/Battle/EffectVolumes/";

// Farther than any stage reaches.
constexpr float kStageReach = 10000.0f;
// A killer chases the survivors within this reach.
constexpr float kChaseMetres = 10.0f;
// "Instant" lasts a few fixed steps, so a range that looks each step reaches its characters once.
constexpr float kInstantSeconds = 0.1f;

// Returns a builder and creates nothing yet. Each call of the builder makes a new template
// carrying one T, then lets setup fill its fields. The name is captured as a bare pointer, so it
// must outlive the builder; the string literals passed in this table do.
template <class T, class Setup>
Builder One(const char* name, Setup setup) {
    return [name, setup] {
        auto object = GameObject::CreateTemplate(name);
        setup(*object->AddComponent<T>());
        return object;
    };
}

template <class T>
Builder One(const char* name) {
    return One<T>(name, [](T&) {});
}

Builder Duration(const char* name, float seconds) {
    return One<DurationSkillLifeCycle>(name, [seconds](DurationSkillLifeCycle& lifeCycle) { lifeCycle.time = seconds; });
}

Builder Circle(const char* name, float metres) {
    return One<DistanceSkillRange>(name, [metres](DistanceSkillRange& range) {
        range.skillTarget = DistanceSkillRange::SkillTarget::Enemy;
        range.ignoreSelf = true;
        range.maxDistance = metres;
    });
}

// The number is a factor on the normal value, as in the makers for crawling, attack, healing and
// sensing: 1.25 is a quarter more, 0.5 is half.
Builder Movement(const char* name, float multiplier) {
    return One<MovementSpeedSkillEffect>(name, [multiplier](MovementSpeedSkillEffect& effect) { effect.multiplier = multiplier; });
}

Builder Crawl(const char* name, float multiplier) {
    return One<CrawlSpeedSkillEffect>(name, [multiplier](CrawlSpeedSkillEffect& effect) { effect.multiplier = multiplier; });
}

// Here a smaller number is the stronger effect, down to 0 for silence.
Builder Footsteps(const char* name, float volume) {
    return One<FootstepVolumeSkillEffect>(name, [volume](FootstepVolumeSkillEffect& effect) { effect.volume = volume; });
}

Builder Attack(const char* name, float multiplier) {
    return One<AttackDamageSkillEffect>(name, [multiplier](AttackDamageSkillEffect& effect) { effect.multiplier = multiplier; });
}

Builder Healing(const char* name, float multiplier) {
    return One<HealingSpeedSkillEffect>(name, [multiplier](HealingSpeedSkillEffect& effect) { effect.multiplier = multiplier; });
}

Builder Sensing(const char* name, float multiplier) {
    return One<SensingRangeSkillEffect>(name, [multiplier](SensingRangeSkillEffect& effect) { effect.multiplierValue = multiplier; });
}

Builder Detect(const char* name, float seconds) {
    return One<DetectSurvivorSkillEffect>(name, [seconds](DetectSurvivorSkillEffect& effect) { effect.duration = seconds; });
}

// Sets the filter's switch as well as its role list. The proximity trigger, its life cycle and the
// effect volumes all use this one filter, so they agree on whom they concern.
SkillTargetCharacterFilter Survivors() {
    SkillTargetCharacterFilter filter;
    filter.enableCharacterRoleFilter = true;
    filter.characterRoles = {Role::Survivor};
    return filter;
}

Builder Volume(const char* name, float radius, float height) {
    return One<CylinderEffectVolume>(name, [radius, height](CylinderEffectVolume& volume) {
        volume.radius = radius;
        volume.height = height;
        volume.targetCharacterFilter = Survivors();
    });
}

const std::vector<std::pair<std::string, Builder>>& Parts() {
    // The lambda runs once, on the first call of Parts, and the finished list stays unchanged for
    // the rest of the run. The addresses are therefore at hand for Unregister and Addresses even
    // if Register has not been called.
    static const std::vector<std::pair<std::string, Builder>> parts = [] {
        std::vector<std::pair<std::string, Builder>> list;
        auto add = [&list](const char* folder, const char* name, Builder builder) {
            // The address becomes an owned string here, while the builder is moved in to avoid
            // copying its captures.
            list.emplace_back(std::string(folder) + name, std::move(builder));
        };
        // Triggers.
        add(kTriggers, "OnButton", One<ActiveSkillTrigger>("OnButton"));
        add(kTriggers, "OnStart", One<OneShotTrigger>("OnStart"));
        add(kTriggers, "OnDyingButton", One<DyingSkillTrigger>("OnDyingButton"));
        // Uses the same Dying state as the WhileDown life cycle, so a skill built from the two
        // starts and lasts by one condition.
        add(kTriggers, "OnDown", One<CharacterStateSkillTrigger>("OnDown", [](CharacterStateSkillTrigger& trigger) {
                trigger.characterStateType = CharacterStateType::Dying;
            }));
        // Range, self-exclusion and filter are the same as in WhileSurvivorNear; change them
        // together, or the two parts will disagree on which survivors count as near.
        add(kTriggers, "SurvivorNear", One<NearByCharacterSkillTrigger>("SurvivorNear", [](NearByCharacterSkillTrigger& trigger) {
                trigger.range = kChaseMetres;
                trigger.ignoreSelf = true;
                trigger.filter = Survivors();
            }));
        // Life cycles, as long as their names say.
        add(kLifeCycles, "Instant", Duration("Instant", kInstantSeconds));
        // The name and the number are written separately, so they must be kept equal by hand.
        add(kLifeCycles, "Duration3s", Duration("Duration3s", 3.0f));
        add(kLifeCycles, "Duration5s", Duration("Duration5s", 5.0f));
        add(kLifeCycles, "Duration8s", Duration("Duration8s", 8.0f));
        add(kLifeCycles, "Duration10s", Duration("Duration10s", 10.0f));
        add(kLifeCycles, "WhileDown", One<WhileCharacterStateSkillLifeCycle>("WhileDown", [](WhileCharacterStateSkillLifeCycle& lifeCycle) {
                lifeCycle.characterStateType = CharacterStateType::Dying;
            }));
        add(kLifeCycles, "WhileSurvivorNear", One<NearByCharacterSkillLifeCycle>("WhileSurvivorNear", [](NearByCharacterSkillLifeCycle& lifeCycle) {
                lifeCycle.range = kChaseMetres;
                lifeCycle.ignoreSelf = true;
                lifeCycle.filter = Survivors();
                lifeCycle.isInverse = true;
            }));
        // Ranges, in metres as their names say; all but Self reach the owner's enemies.
        add(kRanges, "Self", One<SelfSkillRange>("Self"));
        // Covers the stage through an ordinary distance test with a 10000 m limit, so it picks
        // enemies by the same rule as the circles.
        add(kRanges, "Stage", Circle("Stage", kStageReach));
        add(kRanges, "Circle8m", Circle("Circle8m", 8.0f));
        add(kRanges, "Circle12m", Circle("Circle12m", 12.0f));
        // Takes an angle in addition to a distance, so Circle cannot build it.
        add(kRanges, "Forward10m", One<ConeSkillRange>("Forward10m", [](ConeSkillRange& range) {
                range.skillTarget = ConeSkillRange::SkillTarget::Enemy;
                range.distance = 10.0f;
                range.angle = 90.0f;
            }));
        // Effects. A correction comes in up to three strengths, as the descriptions word them:
        // "Slight" (a little), the plain name, "Large" (greatly).
        add(kEffects, "AttackUpSlight", Attack("AttackUpSlight", 1.1f));
        // For a base damage of 20, the three strengths give 22, 24 and 27.
        add(kEffects, "AttackUp", Attack("AttackUp", 1.2f));
        add(kEffects, "AttackUpLarge", Attack("AttackUpLarge", 1.35f));
        // One point of damage each period, with no initial delay set; how long the burning goes on
        // is not decided here but by the life cycle it is paired with.
        add(kEffects, "Burn", One<DamageOverTimeSkillEffect>("Burn", [](DamageOverTimeSkillEffect& effect) {
                effect.damageAmount = 1;
                effect.dueTime = 0.0f;
                effect.period = 1.0f;
            }));
        add(kEffects, "CrawlSpeedUpSlight", Crawl("CrawlSpeedUpSlight", 1.2f));
        add(kEffects, "CrawlSpeedUp", Crawl("CrawlSpeedUp", 1.4f));
        add(kEffects, "CrawlSpeedUpLarge", Crawl("CrawlSpeedUpLarge", 1.8f));
        add(kEffects, "DetectRangeUpSlight", Sensing("DetectRangeUpSlight", 1.15f));
        add(kEffects, "DetectRangeUp", Sensing("DetectRangeUp", 1.3f));
        add(kEffects, "DetectRangeUpLarge", Sensing("DetectRangeUpLarge", 1.5f));
        // Footsteps: "少し小さく" (a little quieter), "小さく", "ほとんど聞こえなくなる" (next to inaudible).
        add(kEffects, "FootstepVolumeDownSlight", Footsteps("FootstepVolumeDownSlight", 0.7f));
        add(kEffects, "FootstepVolumeDown", Footsteps("FootstepVolumeDown", 0.5f));
        add(kEffects, "FootstepVolumeDownLarge", Footsteps("FootstepVolumeDownLarge", 0.1f));
        // "足音を消す": gone, for as long as the record's life cycle.
        add(kEffects, "FootstepSilence", Footsteps("FootstepSilence", 0.0f));
        add(kEffects, "HealSpeedUpSlight", Healing("HealSpeedUpSlight", 1.2f));
        add(kEffects, "HealSpeedUp", Healing("HealSpeedUp", 1.4f));
        add(kEffects, "HealSpeedUpLarge", Healing("HealSpeedUpLarge", 1.6f));
        add(kEffects, "Reveal", [] {
            // Two components on one object are more than One can build, so the template is put
            // together by hand. The silhouette is set to infinite, while detection has its own 5
            // seconds.
            auto object = GameObject::CreateTemplate("Reveal");
            object->AddComponent<ApplySilhouetteSkillEffect>()->infinity = true;
            object->AddComponent<DetectSurvivorSkillEffect>()->duration = 5.0f;
            return object;
        });
        // Detection alone, without the silhouette that Reveal adds.
        add(kEffects, "RevealOnStart", Detect("RevealOnStart", 5.0f));
        add(kEffects, "RevealOnStartBrief", Detect("RevealOnStartBrief", 1.0f));
        add(kEffects, "SpeedUpSlight", Movement("SpeedUpSlight", 1.1f));
        add(kEffects, "SpeedUp", Movement("SpeedUp", 1.25f));
        add(kEffects, "SpeedUpLarge", Movement("SpeedUpLarge", 1.5f));
        // The dash that "使うたびに足跡が薄くなる": each use leaves the footprints at 0.7 of their
        // strength, down to a fifth (fainter, never gone: the description promises no vanishing).
        add(kEffects, "SpeedUpLargeFadingFootprints", [] {
            auto object = GameObject::CreateTemplate("SpeedUpLargeFadingFootprints");
            // The same 1.5 as SpeedUpLarge, written out again; change both to keep the two equally
            // fast.
            object->AddComponent<MovementSpeedSkillEffect>()->multiplier = 1.5f;
            auto* footprints = object->AddComponent<FootprintStrengthSkillEffect>();
            footprints->multiplier = 0.7f;
            // Strength over successive uses: 0.7, 0.49, 0.343, 0.24, and then 0.168, which the
            // minimum lifts to 0.2. From the fifth use on it stays there.
            footprints->minimum = 0.2f;
            return object;
        });
        add(kEffects, "Stealth", One<StealthSkillEffect>("Stealth"));
        // Built exactly like Stealth; only the address and the object's name differ, so a setting
        // added to one does not carry over to the other.
        add(kEffects, "StealthOnStart", One<StealthSkillEffect>("StealthOnStart"));
        add(kEffects, "Stun", [] {
            auto object = GameObject::CreateTemplate("Stun");
            // Cowering: half speed (the shipped floor of the movement correction) and no attack.
            object->AddComponent<MovementSpeedSkillEffect>()->multiplier = 0.5f;
            // Carried by the same object as the slowdown, so one address brings both halves of the
            // stun.
            object->AddComponent<RestrictAttackSkillEffect>();
            return object;
        });
        add(kEffects, "Teleport", One<TeleportSkillEffect>("Teleport", [](TeleportSkillEffect& effect) { effect.gap = 1.0f; }));
        // Effects shown on characters: composites without particles of their own yet.
        add(kVfx, "Hellfire", One<VisualEffectComposite>("Hellfire"));
        add(kVfx, "OnibiFlame", One<VisualEffectComposite>("OnibiFlame"));
        // Effect volumes, reaching survivors.
        add(kVolumes, "EmberField", Volume("EmberField", 3.0f, 2.0f));
        // A radius of 4 m makes the smoke 8 m across, and it stands 2.5 m high.
        add(kVolumes, "SmokeScreen", Volume("SmokeScreen", 4.0f, 2.5f));
        return list;
    }();
    return parts;
}

}  // namespace

void SkillTemplates::Register() {
    // This loop only pairs addresses with builders; it calls none of them itself.
    for (const auto& [address, builder] : Parts()) Platform::Assets::TemplateRegistry::Register(address, builder);
}

void SkillTemplates::Unregister() {
    for (const auto& [address, builder] : Parts()) Platform::Assets::TemplateRegistry::Unregister(address);
}

// Returns copies in table order, which is also the order of registration.
std::vector<std::string> SkillTemplates::Addresses() {
    std::vector<std::string> addresses;
    for (const auto& [address, builder] : Parts()) addresses.push_back(address);
    return addresses;
}

}  // namespace Orvik::Battle
