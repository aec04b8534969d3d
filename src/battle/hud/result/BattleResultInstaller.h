#pragma once
#include "platform/reactive/Subjects.h"
#include "src/battle/hud/result/views/BattleResultCharacterLoadParam.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::Battle {

// The result scene's streams from the presenter to the 3-D background. Both replay, so the
// background gets every row and win effect however late it subscribes.
class BattleResultInstaller : public UI::AbstractRootUIInstaller {
public:
    static constexpr const char* OnPlayWinEffectId = "OnPlayWinEffect";
    // Four survivors and one killer; one win effect per survivor slot.
    static constexpr int CharacterSetBufferSize = 5;
    static constexpr int PlayWinEffectBufferSize = 4;

    BattleResultInstaller();
    // A copy makes streams of its own.
    BattleResultInstaller(const BattleResultInstaller& other);

    // Each stream as its subject and as its read-only stream, cached; the win effects under their id.
    void InstallBindings(Platform::DI::DiContainer& container) override;

private:
    Platform::Reactive::ReplaySubject<BattleResultCharacterLoadParam> onCharacterSet;
    Platform::Reactive::ReplaySubject<int> onPlayWinEffect;
};

}  // namespace Orvik::Battle
