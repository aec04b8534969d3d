/*
 * Declares a dialog that offers up to two ways to pay, one ticket pod and one currency pod, and
 * reports which button was pressed. Its factory's argument arrives through Inject, and the first
 * moment at which both injection and Start have happened triggers Show. Show fills the pods and
 * the enough flags, which outside code then reads next to the click streams. Hiding or destroying
 * the dialog is left to the caller, as a click by itself closes nothing.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/gacha/GachaSelectDialogArg.h"
#include "src/gacha/SelectPodData.h"
#include "platform/di/IInjectable.h"
#include "src/ui/IBack.h"

namespace Orvik {
class StringTable;
namespace Icon {
class CurrencyIcon;
class TicketIcon;
}  // namespace Icon
namespace UI {
class FadeBehaviour;
}  // namespace UI
}  // namespace Orvik

namespace Orvik {

// Where the player picks how to pay for a draw of one count: tickets, stones or the daily paid
// one-shot. It decides nothing: the lottery service reads its buttons and its two enough flags.
class GachaSelectDialog : public Platform::Core::Behaviour, public UI::IBack, public Platform::DI::IInjectable {
public:
    // Compared with a cost's CostType to tell a ticket cost from a currency cost; a cost of
    // another type is ignored.
    static constexpr const char* ItemCostType = "ItemId";
    static constexpr const char* CurrencyCostType = "CurrencyCode";
    static constexpr const char* BelowZeroText = "<color=#cc0204>0</color>";

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    // Show switches the three button objects: either the one-shot button alone, or the ticket and
    // currency buttons according to which pods exist.
    Platform::Core::Ref<Platform::Core::GameObject> payOneShotButtonObject;
    Platform::Core::Ref<Platform::Core::GameObject> ticketButtonObject;
    Platform::Core::Ref<Platform::Core::GameObject> currencyButtonObject;
    // These rows hold the balances. The paid row accompanies a currency cost; the free row is also
    // hidden when the cost takes paid stones only.
    Platform::Core::Ref<Platform::Core::GameObject> ticketCostObject;
    Platform::Core::Ref<Platform::Core::GameObject> freeCostObject;
    Platform::Core::Ref<Platform::Core::GameObject> paidCostObject;
    Platform::Core::Ref<Platform::UI::Text> titleText;
    Platform::Core::Ref<Platform::UI::Text> infoText;
    Platform::Core::Ref<Icon::TicketIcon> ticketIcon;
    Platform::Core::Ref<Icon::CurrencyIcon> paidCurrencyIcon;
    Platform::Core::Ref<Icon::CurrencyIcon> freeCurrencyIcon;
    Platform::Core::Ref<Platform::UI::Text> itemPossessionText;
    Platform::Core::Ref<Platform::UI::Text> itemRemainText;
    Platform::Core::Ref<Platform::UI::Text> paidPossessionText;
    Platform::Core::Ref<Platform::UI::Text> paidRemainText;
    Platform::Core::Ref<Platform::UI::Text> freePossessionText;
    Platform::Core::Ref<Platform::UI::Text> freeRemainText;
    Platform::Core::Ref<Platform::UI::Button> payOneShotButton;
    Platform::Core::Ref<Platform::UI::Text> payOneShotButtonCostText;
    Platform::Core::Ref<Platform::UI::Button> ticketButton;
    Platform::Core::Ref<Platform::UI::Text> ticketButtonCountText;
    Platform::Core::Ref<Icon::TicketIcon> ticketButtonTicketIcon;
    Platform::Core::Ref<Platform::UI::Text> ticketButtonCostText;
    Platform::Core::Ref<Platform::UI::Button> currencyButton;
    Platform::Core::Ref<Platform::UI::Text> currencyButtonCountText;
    Platform::Core::Ref<Platform::UI::Text> currencyButtonCostText;
    // Hidden when the lottery has no end date; otherwise its active state stays as authored.
    Platform::Core::Ref<Platform::Core::GameObject> purchasePeriodObject;
    Platform::Core::Ref<Platform::UI::Text> purchasePeriodText;
    Platform::Core::Ref<Icon::CurrencyIcon> payOneShotButtonCurrencyIcon;
    Platform::Core::Ref<Icon::CurrencyIcon> currencyButtonCurrencyIcon;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<Platform::UI::Button> cancelButton;

    GachaSelectDialog() = default;
    // Leaves out the runtime state, so that a clone made from a template starts unshown.
    GachaSelectDialog(const GachaSelectDialog& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The argument its factory binds for the creation, and the string table.
    void Inject(Platform::DI::DiContainer& container) override;
    // May come before or after Start. Called again after the dialog has been shown, it stores the
    // new argument but does not refresh the display.
    void Inject(GachaSelectDialogArg arg, std::shared_ptr<StringTable> stringTable);

    // Each click carries the pod the button offers.
    Platform::Reactive::Observable<SelectPodData> OnPayOneShotButtonClicked() const;
    Platform::Reactive::Observable<SelectPodData> OnTicketButtonClicked() const;
    Platform::Reactive::Observable<SelectPodData> OnCurrencyButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCloseButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCancelButtonClicked() const;

    // Both stay false until Show has compared the balances with the costs, and a flag whose pod is
    // missing is not raised. They do not disable the buttons, so whoever handles a click has to
    // check them.
    bool IsEnoughTicket = false;
    bool IsEnoughStone = false;
    // Empty until Show has found a cost of the matching type, and still empty afterwards if the
    // lottery offers none.
    const std::optional<SelectPodData>& ItemPod() const { return itemPod; }
    const std::optional<SelectPodData>& CurrencyPod() const { return currencyPod; }
    // Whether Show has run (once, whichever of injection and start came first).
    bool Shown() const { return shown; }

    // Ends when the fade-in has finished, or earlier if the dialog is destroyed while the ticket
    // icons load.
    Platform::Async::Task<> Show(std::string title, std::int32_t paidStoneNum, std::int32_t freeStoneNum, std::int32_t ticketNum,
                                 std::vector<MasterLotteryPods> lotteryPods, LotteryModel lotteryModel);
    // Only fades out; the object remains, unlike with HideAndDestroy.
    Platform::Async::Task<> Hide();
    Platform::Async::Task<> HideAndDestroy();
    // Presses the close button.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    // "#,0": digits with a comma between thousands.
    static std::string GroupThousands(std::int64_t value);

protected:
    void Start() override;

private:
    void ShowOnce();
    bool IsPaidCost() const;
    Platform::Async::Task<> FillTicketPart(std::int32_t ticketNum);
    void FillCurrencyPart(std::int32_t paidStoneNum, std::int32_t freeStoneNum);

    // Optional so that Start can tell whether injection has already happened.
    std::optional<GachaSelectDialogArg> arg;
    // May be null; the loading barrier then gets an empty text.
    std::shared_ptr<StringTable> stringTable;
    std::optional<SelectPodData> itemPod;
    std::optional<SelectPodData> currencyPod;
    // Together with shown this makes the order of injection and Start irrelevant: started lets
    // Inject show the dialog, and shown limits it to one time.
    bool started = false;
    bool shown = false;
};

}  // namespace Orvik
