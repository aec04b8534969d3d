/*
 * Loads the game tuning asset and fills a GameSetting from its JSON. Instance() goes through Load
 * to FromJson, which creates the object and has ReadJson fill it member by member. Most members go
 * straight to the visitor; key-value lists, the mood colours and the sound layer have an authored
 * form of their own and pass through the helpers here. Load and FromJson leave the cache alone,
 * which only Instance() and SetInstance() change.
 */
#include "src/settings/GameSetting.h"

#include "platform/math/ColorUtility.h"
#include "src/settings/KeyValueListJson.h"
#include "src/settings/SettingsAssetReader.h"

namespace Orvik {
namespace {

// Both Instance() and SetInstance() work on this one pointer, hence the non-const reference.
std::shared_ptr<GameSetting>& Cached() {
    static std::shared_ptr<GameSetting> instance;
    return instance;
}

// 8-bit colours are authored as "#RRGGBB" or "#RRGGBBAA".
struct ByteColor {
    Platform::Math::Color value;
};

// A separate type lets the list reader pick this hex-text overload for map values without changing
// how plain Color members are read.
void ReadJson(const Json::Reader& in, ByteColor& color) {
    const std::string text = in.String();
    // The empty test must come first, because front() on an empty string is undefined. The '#' is
    // demanded separately, so text without it is refused whatever the parser would accept.
    if (text.empty() || text.front() != '#' || !Platform::Math::ColorUtility::TryParseHtmlString(text, color.value))
        in.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
}

void ReadMoodColors(const Json::Reader& in, std::map<float, Platform::Math::Color>& value) {
    // Read into a temporary map first, so a throw while reading leaves the target untouched. A
    // value of "#FF8000" ends up with red 1.0, green 128 / 255, about 0.502, and blue 0.
    std::map<float, ByteColor> colors;
    SettingsAssetReader::ReadKeyValueList(in, colors);
    value.clear();
    for (const auto& [mood, color] : colors) value.emplace(mood, color.value);
}

void ReadSoundLayer(const Json::Reader& in, std::optional<Sound::SoundLayer>& value) {
    std::string name;
    if (!in.IsNull()) ReadJson(in, name);
    // JSON null and an empty name both mean no layer. The old value is overwritten either way.
    value = name.empty() ? std::nullopt : std::optional(Sound::SoundLayer(std::move(name)));
}

}  // namespace

GameSetting& GameSetting::Instance() {
    auto& cached = Cached();
    // A load that throws leaves the cache null, so the next accessor starts over.
    if (!cached) cached = Load(std::string(ResourcePath));
    return *cached;
}

// The previous object is released here, and references handed out by the accessors end with its
// last owner.
void GameSetting::SetInstance(std::shared_ptr<GameSetting> setting) { Cached() = std::move(setting); }

std::shared_ptr<GameSetting> GameSetting::Load(const std::string& resourcePath) {
    return FromJson(SettingsAssetReader::LoadText(resourcePath), resourcePath);
}

std::shared_ptr<GameSetting> GameSetting::FromJson(std::string_view json, const std::string& resourcePath) {
    auto setting = std::make_shared<GameSetting>();
    SettingsAssetReader::Read(resourcePath, json, *setting);
    return setting;
}

void ReadJson(const Json::Reader& in, GameSetting& value) {
    Json::ReadMembers(in, value, [](auto& v, auto& r) {
        const Json::Reader& object = v.in;
        // Lists bypass the visitor because they need ReadKeyValueList. When the member is absent
        // the map is left as it was, which is empty for an object fresh from FromJson.
        auto list = [&object](std::string_view name, auto& map) {
            if (auto member = object.Member(name)) SettingsAssetReader::ReadKeyValueList(*member, map);
        };
        v("processDamageOnServer", r.processDamageOnServer_);
        v("enemyWhiffDetectionRange", r.enemyWhiffDetectionRange_);
        v("survivorDyingTimeInSeconds", r.survivorDyingTimeInSeconds_);
        v("mobDyingTimeInSeconds", r.mobDyingTimeInSeconds_);
        v("enableSurvivorDeadState", r.enableSurvivorDeadState_);
        v("detectSensingSilhouetteColor", r.detectSensingSilhouetteColor_);
        v("detectKillerSilhouetteColor", r.detectKillerSilhouetteColor_);
        v("detectFellowSilhouetteColor", r.detectFellowSilhouetteColor_);
        v("highlightColor", r.highlightColor_);
        list("onHitEffectTypeMap", r.onHitEffectTypeMap_);
        list("characterSoundMaterialTypeMap", r.characterSoundMaterialTypeMap_);
        // The silhouette colours above go through the visitor, while this map holds hex text and
        // needs its own reader.
        if (auto member = object.Member("mobMoodTrackableColor")) ReadMoodColors(*member, r.mobMoodTrackableColor_);
        v("dyingCharacterRecoveryHp", r.dyingCharacterRecoveryHp_);
        v("possession", r.possession_);
        v("immortalPower", r.immortalPower_);
        v("parameterCorrection", r.parameterCorrection_);
        v("maxCopyMimicTargetDistance", r.maxCopyMimicTargetDistance_);
        v("mimicWeapon", r.mimicWeapon_);
        v("treasureMasterData", r.treasureMasterData_);
        v("regularStageSet", r.regularStageSet_);
        v("characterTrackableNodeName", r.characterTrackableNodeName_);
        // Without this member the layer keeps its initial state, none, the same result as null or
        // an empty name.
        if (auto member = object.Member("worldSpaceSoundLayer")) ReadSoundLayer(*member, r.worldSpaceSoundLayer_);
        v("recoveryEffect", r.recoveryEffect_);
        v("autoFireFocusTime", r.autoFireFocusTime_);
        v("lowHpLine", r.lowHpLine_);
        list("staggerThresholdAndDurations", r.staggerThresholdAndDurations_);
        v("rippleGenerateInterval", r.rippleGenerateInterval_);
        v("centerTickTypes", r.centerTickTypes_);
        v("stopFoundedEnemyVoiceSpan", r.stopFoundedEnemyVoiceSpan_);
        v("displayRankLimit", r.displayRankLimit_);
        v("displayTopRankingLimit", r.displayTopRankingLimit_);
        v("emergencyFallSpeed", r.emergencyFallSpeed_);
        v("afetrEmrgencyForbiddenTime", r.afetrEmrgencyForbiddenTime_);
        v("afetrCancelingEmrgencyForbiddenTime", r.afetrCancelingEmrgencyForbiddenTime_);
        v("continuousEmergencyCallPenaltyTime", r.continuousEmergencyCallPenaltyTime_);
        v("disconnectionDyingTimeInSeconds", r.disconnectionDyingTimeInSeconds_);
        v("battlePausedPenaltySeconds", r.battlePausedPenaltySeconds_);
        v("battlePausedPenaltyTotalSeconds", r.battlePausedPenaltyTotalSeconds_);
    });
}

}  // namespace Orvik
