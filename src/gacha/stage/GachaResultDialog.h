#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/data/UserLottery.h"
#include "src/gacha/GachaLimit.h"
#include "src/gacha/stage/GachaResultDialogArg.h"
#include "src/gacha/stage/GachaResultItem.h"
#include "src/ui/IBack.h"

namespace Orvik {
namespace Repository {
class UserLotteryRepository;
}  // namespace Repository
namespace UI {
class FadeBehaviour;
}  // namespace UI
}  // namespace Orvik

namespace Orvik {

// The end of the staged draw: one icon per drawn item, the lottery's guarantee counter, the
// crystals gained and held, and the draw-one, draw-ten and close buttons. It fills and fades in by
// itself once made and injected; its caller decides the buttons and closes it.
class GachaResultDialog : public Platform::Core::Behaviour, public UI::IBack, public Platform::DI::IInjectable {
public:
    // A guarantee of the lottery as the counter shows it.
    struct LimitData {
        std::int32_t Count = 0;
        std::vector<std::string> GuaranteesType;
    };
    // Authored.
    Platform::Core::Ref<Platform::Core::GameObject> gachaLimitPlaceholder;
    Platform::Core::Ref<GachaLimit> gachaLimit;
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<GachaResultItem> resultItemIconTemplate;
    Platform::Core::Ref<Platform::Core::GameObject> resultParent;
    Platform::Core::Ref<Platform::UI::Button> oneLotteryButton;
    Platform::Core::Ref<Platform::UI::Button> tenLotteryButton;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<Platform::Core::GameObject> stoneTextsPlaceholder;
    Platform::Core::Ref<Platform::UI::Text> redeemStoneText;
    Platform::Core::Ref<Platform::UI::Text> totalStoneText;

    GachaResultDialog() = default;
    GachaResultDialog(const GachaResultDialog& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(GachaResultDialogArg arg, std::shared_ptr<Repository::UserLotteryRepository> userLotteryRepository);

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnOneLotteryButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnTenLotteryButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCloseButtonClicked() const;
    void SetOneLotteryButton(bool isActive);
    void SetTenLotteryButton(bool isActive);

    // Fills the dialog and fades it in; a failed read of the player's lottery ends it early.
    Platform::Async::Task<> Show(std::vector<std::shared_ptr<GachaStage::GachaStageItemModel>> items);
    Platform::Async::Task<> Hide();
    Platform::Async::Task<> HideAndDestroy();
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    const std::vector<Platform::Core::Ref<GachaResultItem>>& ResultItemList() const { return resultItemList; }
    // The guarantees of the last Show.
    const std::vector<LimitData>& Limits() const { return limits; }

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowOnce();

    std::optional<GachaResultDialogArg> arg;
    std::shared_ptr<Repository::UserLotteryRepository> userLotteryRepository;
    std::vector<Platform::Core::Ref<GachaResultItem>> resultItemList;
    std::vector<LimitData> limits;
    bool started = false;
    bool shown = false;
};

}  // namespace Orvik
