#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Text.h"
#include "src/data/PlayerRole.h"
#include "src/ui/OrvikButton.h"
#include "src/ui/PlayerRankIcon.h"

namespace Orvik {

// The rank match button: closed (no season running) or open with the season's title and the rank of
// the side shown. The shown side follows SetRole, before or after SetRank.
class RankMatchButton : public Platform::Core::Behaviour {
public:
    static constexpr const char* NoRateText = "---";

    // Authored.
    Platform::Core::Ref<UI::OrvikButton> button;
    Platform::Core::Ref<Platform::UI::Text> seasonText;
    Platform::Core::Ref<UI::PlayerRankIcon> rankIcon;
    Platform::Core::Ref<Platform::UI::Text> rateText;

    RankMatchButton() = default;
    // A copy has its own role channel and no rank subscription.
    RankMatchButton(const RankMatchButton& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // "― title ―" when in session; closed otherwise (not clickable, no icon, rate "---").
    void SetInSession(bool inSession, const std::string& seasonTitle);
    // Shows the rank of the side last set, now and on each later SetRole; replaces an earlier SetRank.
    void SetRank(std::int32_t killerRankRate, std::int32_t survivorRankRate, std::int32_t totalBattleCount);
    void SetRole(SharedModels::PlayerRole role);

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnClickAsObservable() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnClickInactiveAsObservable() const;

    // The season line for a running season.
    static std::string SeasonLine(const std::string& seasonTitle);

protected:
    void OnDestroy() override;

private:
    // Only the latest role matters to a later subscriber.
    Platform::Reactive::ReplaySubject<SharedModels::PlayerRole> onRoleChanged{1};
    Platform::Reactive::CompositeDisposable compositeDisposable;
};

}  // namespace Orvik
