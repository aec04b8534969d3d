#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/hud/result/views/AbstractGrowthView.h"
#include "src/battle/hud/result/views/BattleResultGrowthLogView.h"
#include "src/data/CharacterExpTable.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::Battle {

// The character's experience panel, with its log of experience, level-ups and skill points.
class BattleResultCharacterGrowthView : public AbstractGrowthView {
public:
    static constexpr const char* ExpLogFormat = "Exp +{0}";
    static constexpr const char* LevelUpLogFormat = "Level up {0} → {1}";
    static constexpr const char* SkillPointLogFormat = "{0}スキルポイントを獲得";

    // Authored.
    Platform::Core::Ref<Platform::UI::Text> characterNameText;
    Platform::Core::Ref<UI::AsyncSprite> avatarIcon;
    Platform::Core::Ref<BattleResultGrowthLogView> logView;

    BattleResultCharacterGrowthView() = default;
    BattleResultCharacterGrowthView(const BattleResultCharacterGrowthView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Once for every level reached, in order.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCharacterLevelUp() const { return onCharacterLevelUp; }

    // Ends once the panel has been tapped away and its object destroyed.
    Platform::Async::Task<> Play(SharedModels::PlayerGrowth playerGrowth, std::shared_ptr<ILevelResolver> resolver,
                                 SharedModels::CharacterExpTable characterExpTable);

private:
    void OnLevelUp(int level, const SharedModels::CharacterExpTable& table);

    Platform::Reactive::Subject<Platform::Reactive::Unit> onCharacterLevelUp;
};

}  // namespace Orvik::Battle
