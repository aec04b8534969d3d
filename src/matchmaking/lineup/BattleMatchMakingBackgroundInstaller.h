#pragma once
#include "platform/reactive/Subjects.h"
#include "src/matchmaking/BattleMatchMakingCharacterParam.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik {

// Gives the background a character-slot stream where no screen bound one: the matchmaking screen
// and the match room bind theirs first, and the background then follows theirs.
class BattleMatchMakingBackgroundInstaller : public UI::AbstractRootUIInstaller {
public:
    static constexpr const char* OnCharacterSelectSubjectId = "BattleMatchMakingUIInstaller_OnCharacterSelectSubjectId";

    BattleMatchMakingBackgroundInstaller() = default;
    // A copy keeps a stream of its own.
    BattleMatchMakingBackgroundInstaller(const BattleMatchMakingBackgroundInstaller& other) : AbstractRootUIInstaller(other) {}

    void InstallBindings(Platform::DI::DiContainer& container) override;

    // Keeps the latest message only.
    Platform::Reactive::ReplaySubject<BattleMatchMakingCharacterParam>& OnCharacterSelect() { return onCharacterSelect; }

private:
    Platform::Reactive::ReplaySubject<BattleMatchMakingCharacterParam> onCharacterSelect{1};
};

}  // namespace Orvik
