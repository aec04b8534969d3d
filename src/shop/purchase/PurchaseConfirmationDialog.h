#pragma once
#include <cstdint>
#include <memory>
#include <string>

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
#include "src/shop/purchase/PurchaseConfirmationDialogArg.h"
#include "platform/di/IInjectable.h"
#include "src/ui/IBack.h"

namespace Orvik::Icon {
class CurrencyIcon;
}  // namespace Orvik::Icon
namespace Orvik::UI {
class FadeBehaviour;
}  // namespace Orvik::UI

namespace Orvik {

class BattlePassModel;
struct LotteryModel;
class StoreItemModel;

// Asks the player to confirm a purchase with a virtual currency, or tells of missing stones. It only
// shows and reports clicks; its caller closes it. The back key and a close from outside (a scene
// change) both answer as cancel, so a caller waiting for an answer always gets one.
class PurchaseConfirmationDialog : public Platform::Core::Behaviour, public UI::IBack, public Platform::DI::IInjectable {
public:
    static constexpr const char* ShortageTitle = "神玉不足";
    static constexpr const char* StoreItemPeriodFormat = "yyyy/M/d HH:mm";
    static constexpr const char* PeriodFormat = "yyyy/M/d/ HH:mm";
    static constexpr const char* BelowZeroText = "<color=#cc0204>0</color>";
    static constexpr const char* PaidStoneCode = "PS";
    static constexpr const char* FreeStoneCode = "FS";

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> confirmButton;
    Platform::Core::Ref<Platform::UI::Button> cancelButton;
    Platform::Core::Ref<Platform::UI::Button> decideButton;
    Platform::Core::Ref<Platform::UI::Text> confirmText;
    Platform::Core::Ref<Platform::UI::Text> beforeText;
    Platform::Core::Ref<Platform::UI::Text> afterText;
    Platform::Core::Ref<Platform::UI::Text> paidText;
    Platform::Core::Ref<Platform::UI::Text> purchasePeriodText;
    Platform::Core::Ref<Platform::UI::Text> titleText;
    Platform::Core::Ref<Platform::UI::Text> shortageText;
    Platform::Core::Ref<Platform::UI::Text> freePossessionText;
    Platform::Core::Ref<Platform::UI::Text> freeRemainText;
    Platform::Core::Ref<Platform::UI::Text> paidPossessionText;
    Platform::Core::Ref<Platform::UI::Text> paidRemainText;
    Platform::Core::Ref<Platform::UI::Text> totalText;
    Platform::Core::Ref<Icon::CurrencyIcon> currencyIcon;
    Platform::Core::Ref<Icon::CurrencyIcon> freeCurrencyIcon;
    Platform::Core::Ref<Icon::CurrencyIcon> paidCurrencyIcon;
    Platform::Core::Ref<Platform::Core::GameObject> contentObject;
    Platform::Core::Ref<Platform::Core::GameObject> purchasePeriodObject;
    Platform::Core::Ref<Platform::Core::GameObject> confirmPanel;
    Platform::Core::Ref<Platform::Core::GameObject> shortagePanel;

    PurchaseConfirmationDialog() = default;
    PurchaseConfirmationDialog(const PurchaseConfirmationDialog& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The argument its factory binds for the creation.
    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(PurchaseConfirmationDialogArg arg);

    // One element per click. OnCancel also answers the back key and a close from outside.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnConfirm() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDecide() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCancel() const;

    Platform::Async::Task<> Show(std::string message, std::string currencyType, std::int32_t currency,
                                 std::shared_ptr<const StoreItemModel> storeItemModel);
    Platform::Async::Task<> Show(std::string message, std::string currencyType, std::int32_t currency, std::int32_t price,
                                 std::shared_ptr<const BattlePassModel> battlePassModel);
    Platform::Async::Task<> Show(std::string message, std::string currencyType, std::int32_t currency, std::int32_t price,
                                 const LotteryModel& lotteryModel);
    Platform::Async::Task<> ShowShortage(std::string message, std::int32_t freeStoneNum, std::int32_t paidStoneNum,
                                         std::string currencyType, std::int32_t cost);
    Platform::Async::Task<> HideAndDestroy();
    // Answers as cancel, then hides and destroys the dialog.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    // "yyyy/M/d HH:mm", or with a slash after the day, on the value's own clock.
    static std::string FormatPeriod(DateTime value, bool slashAfterDay);
    // A remainder below zero in red, else its digits.
    static std::string RemainText(std::int64_t value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void StartOnce();
    void Answer(Platform::Reactive::Subject<Platform::Reactive::Unit>& subject);
    Platform::Async::Task<> FillAndFadeIn(std::string message, std::string currencyType, std::int64_t currency, std::int64_t after,
                                          bool paidLabel);

    std::optional<PurchaseConfirmationDialogArg> arg;
    bool started = false;
    bool answered = false;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onConfirm;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onDecide;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onCancel;
};

}  // namespace Orvik
