#pragma once
#include "platform/assets/AssetReference.h"
#include "platform/reactive/Subjects.h"
#include "src/matchmaking/BattleMatchMakingCharacterParam.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik {

// The match room scene's bindings: the room screen's lazy and the character-slot stream, which
// replays every slot message to each new subscriber (the background subscribes late).
class BattleMatchMakingRoomUIInstaller : public UI::AbstractRootUIInstaller {
public:
    static constexpr const char* OnCharacterSelectSubjectId = "BattleMatchMakingUIInstaller_OnCharacterSelectSubjectId";

    // Authored.
    Platform::Assets::AssetReference battleMatchMakingRoomUITemplateAssetReference;

    BattleMatchMakingRoomUIInstaller() = default;
    // A copy keeps its own records.
    BattleMatchMakingRoomUIInstaller(const BattleMatchMakingRoomUIInstaller& other);

    void InstallBindings(Platform::DI::DiContainer& container) override;

private:
    Platform::Reactive::ReplaySubject<BattleMatchMakingCharacterParam> onCharacterSelect;
};

}  // namespace Orvik
