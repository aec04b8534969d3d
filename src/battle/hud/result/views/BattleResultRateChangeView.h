#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/data/PlayerRank.h"
#include "src/data/PlayerRole.h"
#include "src/profile/RankText.h"
#include "src/ui/PlayerRankIcon.h"
#include "src/ui/TextCountAB.h"

namespace Orvik::Battle {

// The rank-rate change after a ranked battle: the rate and rank before and after, a fade-in that a
// tap completes at once, then a tap closes it and it destroys its own object.
class BattleResultRateChangeView : public Platform::Core::Behaviour {
public:
    static constexpr const char* SurvivorTitle = "ヒトランク";
    static constexpr const char* KillerTitle = "カミランク";

    // Authored.
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> fadeIn;
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> fadeOut;
    Platform::Core::Ref<Platform::UI::Text> titleText;
    Platform::Core::Ref<Platform::UI::Text> fromRateText;
    Platform::Core::Ref<Platform::UI::Text> fromRankText;
    Platform::Core::Ref<UI::PlayerRankIcon> fromRankIcon;
    Platform::Core::Ref<UI::TextCountAB> afterRateText;
    Platform::Core::Ref<Platform::UI::Text> toRankText;
    Platform::Core::Ref<UI::PlayerRankIcon> toRankIcon;
    Platform::Core::Ref<Profile::RankText> rankStringTable;
    Platform::Core::Ref<Platform::UI::Button> tapButton;
    Platform::Core::Ref<Platform::Core::GameObject> rankUp;
    Platform::Core::Ref<Platform::Core::GameObject> rankDown;

    BattleResultRateChangeView() = default;
    BattleResultRateChangeView(const BattleResultRateChangeView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Ends once the view has been tapped away and its object destroyed.
    Platform::Async::Task<> Play(SharedModels::PlayerRole role, int from, int to, int battleCount);

    // Time at the duration, evaluated once, stopped: the timeline's final state at once.
    static void SkipToTheEnd(Platform::Timeline::PlayableDirector* timeline);
    // By grade, then by number within the grade (a smaller number is the better rank).
    static bool IsRankUp(const SharedModels::PlayerRank& from, const SharedModels::PlayerRank& to);
    static bool IsRankDown(const SharedModels::PlayerRank& from, const SharedModels::PlayerRank& to);
};

}  // namespace Orvik::Battle
