/*
 * Declares the summary screen and the widget groups it fills. Show takes the whole result and is
 * the one call needed to run the screen from filling to destruction. The setters below it fill one
 * block each and can be awaited separately. The blocks hold references and no logic; the view's
 * own code writes to them and remaps them when it is cloned.
 */
#pragma once
#include <array>
#include <memory>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/result/views/BattleResultGrowthLogView.h"
#include "src/battle/hud/result/views/SummaryLevelGrowthView.h"
#include "src/data/CharacterExpTable.h"
#include "src/data/LastBattleResult.h"
#include "src/data/PlayerRank.h"
#include "src/profile/RankText.h"
#include "src/repositories/ILevelResolver.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/PlayerRankIcon.h"

namespace Orvik::Battle {

// The summary of one battle: rate (ranked battles only), the character's growth with its log, the
// player's level and up to three battle passes; a tap closes it and it destroys its own object.
class BattleResultSummaryView : public Platform::Core::Behaviour {
public:
    // Both the size of the block array and the upper bound for the index, so 0 to 2 are valid.
    // Raising it adds blocks that have to be authored too.
    static constexpr int MaxBattlePassCount = 3;
    // {0} takes the experience after the battle minus that before it.
    static constexpr const char* ExpLogFormat = "Exp +{0}";
    // {0} takes the skill points gained; used only when they are above 0.
    static constexpr const char* SkillPointLogFormat = "{0}スキルポイントを獲得";

    struct RateView {
        Platform::Core::Ref<Platform::UI::Text> fromRateText;
        Platform::Core::Ref<Platform::UI::Text> fromRankText;
        Platform::Core::Ref<Platform::UI::Text> toRateText;
        Platform::Core::Ref<Platform::UI::Text> toRankText;
        // Shows the rank after the battle, not the one before.
        Platform::Core::Ref<UI::PlayerRankIcon> rankIcon;
        // Active only for a rise; an equal or lower rank hides it.
        Platform::Core::Ref<Platform::Core::GameObject> rankUp;
        // Hidden for battles outside the ranked queue.
        Platform::Core::Ref<Platform::Core::GameObject> bodyRoot;
        // Takes the place of bodyRoot for those battles.
        Platform::Core::Ref<Platform::Core::GameObject> maskText;
    };
    struct CharacterLevelGrowthView {
        // Receives the character's display name from the master data, not the player's name.
        Platform::Core::Ref<Platform::UI::Text> playerNameText;
        Platform::Core::Ref<SummaryLevelGrowthView> levelGrowthView;
        Platform::Core::Ref<BattleResultGrowthLogView> logView;
    };
    struct BattlePassGrowthView {
        // Activated when a pass is filled in. The view never deactivates it, so a block without a
        // pass keeps its authored state.
        Platform::Core::Ref<Platform::Core::GameObject> root;
        Platform::Core::Ref<Platform::UI::Text> titleNameText;
        Platform::Core::Ref<SummaryLevelGrowthView> levelGrowthView;
    };

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    // May be unset; the summary then closes without waiting for a tap.
    Platform::Core::Ref<Platform::UI::Button> tapButton;
    Platform::Core::Ref<Profile::RankText> rankStringTable;
    RateView rateView;
    CharacterLevelGrowthView characterLevelGrowthView;
    Platform::Core::Ref<SummaryLevelGrowthView> playerLevelGrowthView;
    // Matched by position with the passes in the battle result.
    std::array<BattlePassGrowthView, MaxBattlePassCount> battlePassGrowthViews;

    BattleResultSummaryView() = default;
    BattleResultSummaryView(const BattleResultSummaryView& other);
    ~BattleResultSummaryView() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Ends once the summary has been tapped away and its object destroyed.
    Platform::Async::Task<> Show(SharedModels::LastBattleResult lastBattleResult,
                                 std::shared_ptr<ILevelResolver> characterLevelResolver,
                                 std::shared_ptr<ILevelResolver> playerLevelResolver,
                                 std::shared_ptr<ILevelResolver> battlePassLevelResolver,
                                 SharedModels::CharacterExpTable characterExpTable);
    // Writes the rate block without checking the queue; that choice is made in Show.
    Platform::Async::Task<> SetRate(SharedModels::IntChange rateChange, int battleCount);
    // Also queues the log lines, so a second call would add them again.
    Platform::Async::Task<> SetCharacterGrowth(SharedModels::PlayerGrowth growth, std::shared_ptr<ILevelResolver> levelResolver,
                                               SharedModels::CharacterExpTable characterExpTable);
    // An index beyond the blocks shows nothing.
    Platform::Async::Task<> SetBattlePassGrowth(int index, SharedModels::BattlePassGrowth growth,
                                                std::shared_ptr<ILevelResolver> levelResolver);
    static bool IsRankUp(const SharedModels::PlayerRank& from, const SharedModels::PlayerRank& to);
};

}  // namespace Orvik::Battle
