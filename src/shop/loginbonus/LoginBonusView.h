/*
 * Declares the view between the presenter and the reward cells. The presenter feeds it the bonus
 * and the rewards, and listens to two streams: the close button and the reward whose cell was
 * clicked. Cells are created at run time, while the other widgets are authored refs.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/data/DateTime.h"
#include "src/data/LoginBonus.h"

namespace Orvik::Repository {
class IStoreRepository;
class StoreModelFactory;
}  // namespace Orvik::Repository
namespace Orvik::UI {
class DateTimeText;
class FadeBehaviour;
}  // namespace Orvik::UI

namespace Orvik::Shop {

class LoginBonusRewardItem;

// A login bonus screen's widgets: the track of reward cells, the end date, the days text and the
// close button. Cells stand in the order SetReward is called.
class LoginBonusView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    // Hidden in Awake and cloned for each reward. SetReward cannot work without it or the content
    // root, unlike the optional texts.
    Platform::Core::Ref<LoginBonusRewardItem> itemTemplate;
    // Parent of the cells; its child cells are what Cells() returns.
    Platform::Core::Ref<Platform::Core::Transform> contentRoot;
    Platform::Core::Ref<Platform::Core::GameObject> dateTimeRoot;
    Platform::Core::Ref<UI::DateTimeText> dateTimeText;
    Platform::Core::Ref<Platform::UI::Text> daysText;  // may be absent

    LoginBonusView() = default;
    // Skips the subject, so a new Ref field has to be added to this constructor by hand.
    LoginBonusView(const LoginBonusView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCloseButtonClicked() const;
    // Emits the full reward, not an index. A cell joins in once its SetReward has finished, so
    // clicks before that are not reported.
    Platform::Reactive::Observable<SharedModels::LoginBonusReward> OnRewardIconClicked() const { return onRewardIconClicked; }

    // An empty end date hides the whole date block.
    Platform::Async::Task<> SetLoginBonus(SharedModels::LoginBonus loginBonus, std::optional<DateTime> endAt);
    Platform::Async::Task<> SetReward(std::shared_ptr<Repository::IStoreRepository> storeRepository,
                                      std::shared_ptr<Repository::StoreModelFactory> storeModelFactory, std::int32_t today,
                                      std::int32_t lastDay, SharedModels::LoginBonusReward reward);
    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();

    // Plain pointers into the live tree, gathered anew on each call; the view's objects own them,
    // so do not keep them past a wait.
    std::vector<LoginBonusRewardItem*> Cells() const;

protected:
    void Awake() override;

private:
    Platform::Reactive::Subject<SharedModels::LoginBonusReward> onRewardIconClicked;
};

}  // namespace Orvik::Shop
