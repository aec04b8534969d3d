#pragma once
#include "platform/assets/AssetReference.h"
#include "platform/reactive/Subjects.h"
#include "src/matchmaking/BattleMatchMakingCharacterParam.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik {

// The matchmaking scene's screens: the screen's lazy, the line-up's lazy, the invitation dialog's
// lazy and the character-slot stream, which replays every record to each new subscriber.
class BattleMatchMakingUIInstaller : public UI::AbstractRootUIInstaller {
public:
    static constexpr const char* OnCharacterSelectSubjectId = "BattleMatchMakingUIInstaller_OnCharacterSelectSubjectId";

    // Authored.
    Platform::Assets::AssetReference battleMatchMakingUITemplateAssetReference;
    Platform::Assets::AssetReference battleMatchMakingResultUITemplateAssetReference;
    Platform::Assets::AssetReference teamInvitationTemplateAssetReference;

    BattleMatchMakingUIInstaller() = default;
    // A copy keeps its own records.
    BattleMatchMakingUIInstaller(const BattleMatchMakingUIInstaller& other);

    void InstallBindings(Platform::DI::DiContainer& container) override;

    const Platform::Reactive::ReplaySubject<BattleMatchMakingCharacterParam>& OnCharacterSelect() const { return onCharacterSelect; }

private:
    Platform::Reactive::ReplaySubject<BattleMatchMakingCharacterParam> onCharacterSelect;
};

}  // namespace Orvik
