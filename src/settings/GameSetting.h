/*
 * Gives static read access to a single cached settings object. Each accessor calls Instance(), so
 * it can trigger the load and throw its exception, and after SetInstance it reads the new object.
 * Numbers, flags and plain colours come back as copies; maps, strings, the sound layer and nested
 * settings come back as const references into the cached object. Such a reference must not be kept
 * across SetInstance, which may destroy the object behind it.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "src/data/JsonFwd.h"
#include "src/settings/CharacterSoundMaterialType.h"
#include "src/settings/ImmortalPowerSetting.h"
#include "src/settings/OnHitEffectType.h"
#include "src/settings/ParameterCorrectionSetting.h"
#include "src/settings/PhysicsAttributeType.h"
#include "src/settings/PossessionSettings.h"
#include "src/settings/SoundLayer.h"
#include "src/settings/TickType.h"

namespace Orvik {

// The game-wide tuning asset "GameSetting": battle timings and thresholds, colours, surface lookups,
// possession, immortal power, parameter corrections and ranking limits. Loaded on first use and
// read through the static accessors (any of them may be the first use). Main thread only.
// References to other assets hold their address; the mimic weapon and the treasure hold the ids
// of their master-data records.
class GameSetting {
public:
    // The path Instance() uses; Load accepts other paths too.
    static constexpr std::string_view ResourcePath = "GameSetting";
    using Color = Platform::Math::Color;

    // The loaded asset, loading "GameSetting" when none is cached; SettingsAssetException when it
    // is missing or malformed.
    static GameSetting& Instance();
    // Replaces the cached asset; null makes the next use load it again.
    static void SetInstance(std::shared_ptr<GameSetting> setting);
    // Returns a new object without caching it; hand it to SetInstance to make the accessors use
    // it.
    static std::shared_ptr<GameSetting> Load(const std::string& resourcePath);
    // For text already in memory. It loads no further assets: members such as RegularStageSet stay
    // plain strings for the caller to resolve.
    static std::shared_ptr<GameSetting> FromJson(std::string_view json, const std::string& resourcePath);

    static bool ProcessDamageOnServer() { return Instance().processDamageOnServer_; }
    static float EnemyWhiffDetectionRange() { return Instance().enemyWhiffDetectionRange_; }
    static std::int32_t SurvivorDyingTimeInSeconds() { return Instance().survivorDyingTimeInSeconds_; }
    static std::int32_t MobDyingTimeInSeconds() { return Instance().mobDyingTimeInSeconds_; }
    static bool EnableSurvivorDeadState() { return Instance().enableSurvivorDeadState_; }
    static Color DetectSensingSilhouetteColor() { return Instance().detectSensingSilhouetteColor_; }
    static Color DetectKillerSilhouetteColor() { return Instance().detectKillerSilhouetteColor_; }
    static Color DetectFellowSilhouetteColor() { return Instance().detectFellowSilhouetteColor_; }
    static Color HighlightColor() { return Instance().highlightColor_; }
    // Empty when the asset has no such list. The map is const, so look up with find or at and
    // handle a missing attribute; operator[] does not compile.
    static const std::map<PhysicsAttributeType, Orvik::OnHitEffectType>& OnHitEffectTypeMap() {
        return Instance().onHitEffectTypeMap_;
    }
    // Keyed by the same attribute type as OnHitEffectTypeMap but filled from its own list, so an
    // attribute may be present in one map and absent from the other.
    static const std::map<PhysicsAttributeType, Sound::CharacterSoundMaterialType>& CharacterSoundMaterialTypeMap() {
        return Instance().characterSoundMaterialTypeMap_;
    }
    // Mood threshold -> 8-bit colour (components are byte / 255), in ascending threshold order.
    static const std::map<float, Color>& MobMoodTrackableColor() { return Instance().mobMoodTrackableColor_; }
    static std::int32_t DyingCharacterRecoveryHp() { return Instance().dyingCharacterRecoveryHp_; }
    // The reference covers the whole nested group; copy it if the values must stay fixed across a
    // SetInstance.
    static const PossessionSettings& Possession() { return Instance().possession_; }
    static const ImmortalPowerSetting& ImmortalPower() { return Instance().immortalPower_; }
    static const ParameterCorrectionSetting& ParameterCorrection() { return Instance().parameterCorrection_; }
    static float MaxCopyMimicTargetDistance() { return Instance().maxCopyMimicTargetDistance_; }
    // Master-data id of the mimic's portable weapon.
    static const std::string& MimicWeapon() { return Instance().mimicWeapon_; }
    // Master-data id of the treasure item.
    static const std::string& TreasureMasterData() { return Instance().treasureMasterData_; }
    static const std::string& RegularStageSet() { return Instance().regularStageSet_; }
    // Empty unless the asset gives a name, so callers need to allow for that.
    static const std::string& CharacterTrackableNodeName() { return Instance().characterTrackableNodeName_; }
    // None when the asset names no layer.
    static const std::optional<Sound::SoundLayer>& WorldSpaceSoundLayer() { return Instance().worldSpaceSoundLayer_; }
    static const std::string& RecoveryEffect() { return Instance().recoveryEffect_; }
    static float AutoFireFocusTime() { return Instance().autoFireFocusTime_; }
    static float LowHpLine() { return Instance().lowHpLine_; }
    // Damage threshold in whole percent of max hit points -> stagger seconds.
    static const std::map<std::int32_t, float>& StaggerThresholdAndDurations() {
        // Keys ascend. With thresholds 10 and 30, upper_bound(20) stops at 30, and the entry
        // before it, 10, is the highest threshold not above 20.
        return Instance().staggerThresholdAndDurations_;
    }
    static float RippleGenerateInterval() { return Instance().rippleGenerateInterval_; }
    static const std::vector<TickType>& CenterTickTypes() { return Instance().centerTickTypes_; }
    static std::int32_t StopFoundedEnemyVoiceSpan() { return Instance().stopFoundedEnemyVoiceSpan_; }
    static std::int32_t DisplayRankLimit() { return Instance().displayRankLimit_; }
    // Held separately from DisplayRankLimit; the defaults are 100 here and 10000 there.
    static std::int32_t DisplayTopRankingLimit() { return Instance().displayTopRankingLimit_; }
    // The sign is passed through unchanged. The default is -100, so comparisons must treat the
    // value as signed.
    static std::int32_t EmergencyFallSpeed() { return Instance().emergencyFallSpeed_; }
    static std::int32_t AfetrEmrgencyForbiddenTime() { return Instance().afetrEmrgencyForbiddenTime_; }
    static std::int32_t AfetrCancelingEmrgencyForbiddenTime() {
        return Instance().afetrCancelingEmrgencyForbiddenTime_;
    }
    static std::int32_t ContinuousEmergencyCallPenaltyTime() { return Instance().continuousEmergencyCallPenaltyTime_; }
    static std::int32_t DisconnectionDyingTimeInSeconds() { return Instance().disconnectionDyingTimeInSeconds_; }
    static float BattlePausedPenaltySeconds() { return Instance().battlePausedPenaltySeconds_; }
    // With the defaults this is 15 seconds, three times the 5 of BattlePausedPenaltySeconds.
    static float BattlePausedPenaltyTotalSeconds() { return Instance().battlePausedPenaltyTotalSeconds_; }

private:
    // The reader writes the private fields directly, as there are no setters; a new field needs
    // its line in ReadJson too, or it keeps its initial value.
    friend void ReadJson(const Json::Reader& in, GameSetting& value);

    // The initialisers below are the state before ReadJson runs, and what a default-constructed
    // GameSetting passed to SetInstance would serve.
    bool processDamageOnServer_ = true;
    float enemyWhiffDetectionRange_ = 15.0f;
    std::int32_t survivorDyingTimeInSeconds_ = 60;
    std::int32_t mobDyingTimeInSeconds_ = 60;
    bool enableSurvivorDeadState_ = false;
    // Opaque red, the same default as the killer silhouette below, so the two differ only once the
    // asset gives them different colours.
    Color detectSensingSilhouetteColor_{1.0f, 0.0f, 0.0f, 1.0f};
    Color detectKillerSilhouetteColor_{1.0f, 0.0f, 0.0f, 1.0f};
    Color detectFellowSilhouetteColor_{0.0f, 0.0f, 1.0f, 1.0f};
    // Yellow: 235 / 255 is about 0.922 and 4 / 255 about 0.016. The f suffixes matter, since
    // integer division would turn both into 0.
    Color highlightColor_{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    std::map<PhysicsAttributeType, Orvik::OnHitEffectType> onHitEffectTypeMap_;
    std::map<PhysicsAttributeType, Sound::CharacterSoundMaterialType> characterSoundMaterialTypeMap_;
    // Float keys match only on exact equality, so find an arbitrary mood's range with lower_bound
    // or upper_bound instead of find.
    std::map<float, Color> mobMoodTrackableColor_;
    std::int32_t dyingCharacterRecoveryHp_ = 20;
    PossessionSettings possession_;
    ImmortalPowerSetting immortalPower_;
    ParameterCorrectionSetting parameterCorrection_;
    float maxCopyMimicTargetDistance_ = 3.0f;
    std::string mimicWeapon_;
    std::string treasureMasterData_;
    std::string regularStageSet_;
    std::string characterTrackableNodeName_;
    // Stays empty until ReadSoundLayer meets a non-empty name.
    std::optional<Sound::SoundLayer> worldSpaceSoundLayer_;
    std::string recoveryEffect_;
    float autoFireFocusTime_ = 0.0f;
    // Zero until the asset sets it, like autoFireFocusTime_ above.
    float lowHpLine_ = 0.0f;
    std::map<std::int32_t, float> staggerThresholdAndDurations_;
    float rippleGenerateInterval_ = 0.1f;
    std::vector<TickType> centerTickTypes_;
    std::int32_t stopFoundedEnemyVoiceSpan_ = 10;
    std::int32_t displayRankLimit_ = 10000;
    std::int32_t displayTopRankingLimit_ = 100;
    std::int32_t emergencyFallSpeed_ = -100;
    std::int32_t afetrEmrgencyForbiddenTime_ = 120;
    std::int32_t afetrCancelingEmrgencyForbiddenTime_ = 10;
    std::int32_t continuousEmergencyCallPenaltyTime_ = 30;
    std::int32_t disconnectionDyingTimeInSeconds_ = 10;
    float battlePausedPenaltySeconds_ = 5.0f;
    float battlePausedPenaltyTotalSeconds_ = 15.0f;
};

// Fills an object that already exists, without creating one or touching the cache. The friend
// declaration alone would be visible only to argument-dependent lookup.
void ReadJson(const Json::Reader& in, GameSetting& value);

}  // namespace Orvik
