/*
 * Builds the battle's sound objects in code and turns stage markers into ambience volumes. Build
 * puts the preloader and the music under the scene root, and AmbiencePlayerTemplate makes the
 * ambience player, both from BattleSoundSetting. Install hands BuildAmbienceVolume to the stage
 * object builders, where it stays registered until Uninstall.
 */
#include "src/battle/world/BattleSoundObjects.h"

#include <memory>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Volume.h"
#include "platform/render/VolumeProfile.h"
#include "src/network/StageObjectBuilders.h"
#include "src/network/StageObjectMarker.h"
#include "src/sound/Ambience.h"
#include "src/sound/AmbiencePlayer.h"
#include "src/sound/BGM.h"
#include "src/sound/BattleSoundSetting.h"
#include "src/sound/InGameBGMPlayer.h"
#include "src/sound/SoundResourcePreloader.h"
#include "src/sound/SoundRoot.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;

namespace {

constexpr const char* kAmbienceKind = "Ambience";

// Makes a child object with one BGM component. The object owns the component, so the returned
// pointer is only borrowed.
Sound::BGM* Piece(const char* name, Platform::Core::Transform* parent, std::shared_ptr<const Sound::SoundMasterData> record) {
    auto* bgm = GameObject::Create(name, parent)->AddComponent<Sound::BGM>();
    // The battle music chooses what plays; a piece never starts itself.
    bgm->autoPlay = false;
    bgm->soundMasterData = std::move(record);
    return bgm;
}

// The volume is added to the marker's own object, so it lies where the marker was placed.
void BuildAmbienceVolume(Network::StageObjectMarker& marker) {
    const auto& fields = marker.Fields();
    const auto type = BattleSoundObjects::AmbienceTypeNamed(fields.String("type"));
    if (!type) {
        // A name that is no ambience type leaves the marker without a volume; the log gives the
        // object and the name, so the stage data can be found.
        Platform::Core::Debug::LogError("[BattleSoundObjects] " + marker.gameObject()->name() + ": no ambience type \"" +
                                        fields.String("type") + "\"");
        return;
    }
    auto profile = std::make_shared<Platform::Render::VolumeProfile>();
    auto& ambience = profile->Add<Sound::Ambience>();
    ambience.ambienceType.value = *type;
    // A volume parameter takes part in the blending only with its overrideState on, so each value
    // set here switches its own on too.
    ambience.ambienceType.overrideState = true;
    ambience.volume.value = static_cast<float>(fields.Number("volume"));
    ambience.volume.overrideState = true;
    ambience.pitch.value = static_cast<float>(fields.Number("pitch"));
    ambience.pitch.overrideState = true;
    auto* volume = marker.gameObject()->AddComponent<Platform::Render::Volume>();
    volume->isGlobal = fields.Bool("global");
    const auto& size = fields.Numbers("size");
    volume->size = {static_cast<float>(size[0]), static_cast<float>(size[1]), static_cast<float>(size[2])};
    volume->blendDistance = static_cast<float>(fields.Number("blendDistance"));
    volume->priority = static_cast<float>(fields.Number("priority"));
    volume->sharedProfile = std::move(profile);
}

}  // namespace

void BattleSoundObjects::Build(Platform::Core::Transform* root) {
    const auto& setting = Sound::BattleSoundSetting::Instance();

    // The preloader first, so the battle's sheets are on their way before anything sounds.
    auto* preloader = GameObject::Create("SoundResourcePreloader", root)->AddComponent<Sound::SoundResourcePreloader>();
    for (const auto& sheet : setting.preloadCueSheets) preloader->acbAssetReferences.emplace_back(sheet);

    auto* musicObject = GameObject::Create("InGameBGMPlayer", root);
    // The pieces are children of the player's object, so they go when it goes and its pointers to
    // them do not outlive it through a separate owner.
    auto* fieldBgm = Piece("FieldBGM", musicObject->transform(), setting.fieldBgm);
    auto* chaseBgm = Piece("ChaseBGM", musicObject->transform(), setting.chaseBgm);
    auto* bossBgm = Piece("BossBGM", musicObject->transform(), setting.bossBgm);
    auto* music = musicObject->AddComponent<Sound::InGameBGMPlayer>();
    music->fieldBgm = fieldBgm;
    music->chaseBgm = chaseBgm;
    music->bossBgm = bossBgm;
    music->Tension(setting.tension);

}

// The caller holds the template through the shared pointer. Built while no SoundRoot exists, its
// source keeps the default layer.
std::shared_ptr<GameObject> BattleSoundObjects::AmbiencePlayerTemplate() {
    auto ambience = GameObject::CreateTemplate("AmbiencePlayer");
    auto* source = ambience->AddComponent<Sound::SoundSource>();
    source->soundMasterData = Sound::BattleSoundSetting::Instance().ambience;
    // Ambience surrounds the listener rather than coming from a place: it plays beside the music.
    if (auto* soundRoot = Sound::SoundRoot::Instance()) source->layer = soundRoot->BGMLayer();
    ambience->AddComponent<Sound::AmbiencePlayer>()->ambienceSoundSource = source;
    return ambience;
}

// Registering and unregistering go by the same key, so both must keep using kAmbienceKind.
void BattleSoundObjects::Install() { Network::StageObjectBuilders::Register(kAmbienceKind, BuildAmbienceVolume); }

void BattleSoundObjects::Uninstall() { Network::StageObjectBuilders::Unregister(kAmbienceKind); }

std::optional<Sound::AmbienceType> BattleSoundObjects::AmbienceTypeNamed(const std::string& name) {
    using Sound::AmbienceType;
    // The names come from ToString, so they are not repeated here, but a type added to the enum
    // must join this list or its name is refused. The match is exact: "Plain" is found and "plain"
    // is not.
    for (auto type : {AmbienceType::None, AmbienceType::Plain, AmbienceType::Forest, AmbienceType::Seashore, AmbienceType::Mountain})
        if (Sound::ToString(type) == name) return type;
    return std::nullopt;
}

}  // namespace Orvik::Battle
