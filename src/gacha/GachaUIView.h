/*
 * Declares the widget set behind the gacha screen, with the calls that fill it and the streams
 * that report its clicks. The public refs are set from outside and survive cloning through the
 * copy constructor followed by RemapReferences; the two private lists hold widgets made at run
 * time. Callers build the pages once with UpdateView and then SetGachaImage, and for each lottery
 * shown call UpdateCurrentGachaView before UpdateDataView. The view keeps no lottery or player
 * data, so the caller passes it in again whenever the display has to change.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/data/UserLottery.h"
#include "src/gacha/GachaLimit.h"
#include "src/gacha/GachaLimitData.h"
#include "src/masterdata/InGameCharacterRole.h"
#include "src/models/LotteryModel.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/CurrencyIcon.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/ImageFromUrl.h"
#include "src/ui/RarityIcon.h"

namespace Orvik::MasterData {
// Forward declarations are enough, as these types appear here only as reference parameters.
class CharacterMasterData;
class CharacterSkinMasterData;
class SkillMasterData;
}  // namespace Orvik::MasterData

namespace Orvik {

// The gacha screen's widgets: banners and page dots, the end date, the three draw buttons with
// their limit badges, balances, the guarantee display and the pick-up panel. It never calls back.
class GachaUIView : public Platform::Core::Behaviour {
public:
    static constexpr float DefaultSlideTime = 0.2f;

    // One draw button with its limit badge.
    struct GachaButton {
        // Shown when the lottery offers this kind of draw; `button` below it is enabled
        // separately, by the draws left.
        Platform::Core::Ref<Platform::Core::GameObject> buttonObject;
        Platform::Core::Ref<Platform::UI::Button> button;
        // Shown only when a remaining count is to be displayed. The pay button's is never switched
        // on, because its daily draw is signalled by enabling alone.
        Platform::Core::Ref<Platform::Core::GameObject> limitObject;
        Platform::Core::Ref<Platform::UI::Text> limitText;

        void Remap(const Platform::Core::CloneMap& map);
    };

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    // Source for the page dots, kept inactive by Awake. If it is empty no dots are made, and the
    // banner strip then stays at its start.
    Platform::Core::Ref<Platform::UI::Toggle> pageToggleTemplate;
    Platform::Core::Ref<Platform::Core::Transform> pageToggleParent;
    // Hidden for a lottery whose end is DateTimeMin.
    Platform::Core::Ref<Platform::Core::GameObject> dateTimeObject;
    // Shown only when UpdateDataView receives at least one guarantee.
    Platform::Core::Ref<Platform::Core::GameObject> gachaLimitObject;
    // The two arrow objects control visibility, for the single-page case; the arrow buttons
    // further down are what SetLeftButton and SetRightButton enable or disable.
    Platform::Core::Ref<Platform::Core::GameObject> arrowLeftButtonObject;
    Platform::Core::Ref<Platform::Core::GameObject> arrowRightButtonObject;
    Platform::Core::Ref<GachaLimit> gachaLimit;
    Platform::Core::Ref<Platform::UI::Button> gachaLimitHelpButton;
    GachaButton oneLotteryButton;
    GachaButton tenLotteryButton;
    GachaButton payLotteryButton;
    // The only draw price written by this view; it comes from the daily paid cost's CostAmount.
    Platform::Core::Ref<Platform::UI::Text> payLotteryButtonCostText;
    Platform::Core::Ref<Icon::CurrencyIcon> payLotteryButtonPaidCurrencyIcon;
    Platform::Core::Ref<Platform::UI::Text> dateTimeText;
    Platform::Core::Ref<Platform::UI::Button> arrowLeftButton;
    Platform::Core::Ref<Platform::UI::Button> arrowRightButton;
    // Feeds OnLineupButtonClicked, despite the different name.
    Platform::Core::Ref<Platform::UI::Button> rateButton;
    Platform::Core::Ref<Platform::UI::Button> detailButton;
    Platform::Core::Ref<Platform::UI::Text> redeemPossessionText;
    Platform::Core::Ref<Platform::UI::Button> tradeButton;
    Platform::Core::Ref<Platform::UI::Text> paidPossessionText;
    Platform::Core::Ref<Platform::UI::Text> freePossessionText;
    Platform::Core::Ref<Icon::CurrencyIcon> paidCurrencyIcon;
    Platform::Core::Ref<Icon::CurrencyIcon> freeCurrencyIcon;
    Platform::Core::Ref<Platform::UI::Button> purchaseButton;
    // Not filled in by the view, which only hands it out through CharacterShot().
    Platform::Core::Ref<Platform::UI::RawImage> characterShot;
    Platform::Core::Ref<Platform::UI::Image> killerBackgroundImage;
    Platform::Core::Ref<Platform::UI::Image> survivorBackgroundImage;
    // Shown when there is more than one pick-up, that is, when there is something to change to.
    Platform::Core::Ref<Platform::Core::GameObject> pickUpObject;
    Platform::Core::Ref<Platform::UI::Button> pickUpChangeButton;
    Platform::Core::Ref<Platform::UI::Text> pickUpCountText;
    // Position of the current pick-up, counted from one, next to the total in pickUpCountText.
    Platform::Core::Ref<Platform::UI::Text> pickUpCurrentCountText;
    Platform::Core::Ref<Platform::UI::Text> pickUpCharacterNameText;
    Platform::Core::Ref<Icon::RarityIcon> pickUpSkinRarity;
    Platform::Core::Ref<Platform::UI::Text> pickUpSkinNameText;
    Platform::Core::Ref<Platform::UI::Text> pickUpDescriptionText;
    Platform::Core::Ref<Platform::Core::GameObject> specialSkillObject;
    // Shown in exchange for characterAndSkinDetailObject; the show, hide and reset methods keep
    // the two opposite.
    Platform::Core::Ref<Platform::Core::GameObject> specialSkillDetailObject;
    Platform::Core::Ref<UI::AsyncSprite> specialSkillIconImage;
    Platform::Core::Ref<Platform::UI::Text> specialSkillNameText;
    Platform::Core::Ref<Platform::UI::Button> specialSkillDetailButton;
    Platform::Core::Ref<Platform::UI::Button> specialSkillDetailCloseButton;
    Platform::Core::Ref<UI::AsyncSprite> specialSkillDetailIconImage;
    Platform::Core::Ref<Platform::UI::Text> specialSkillDetailNameText;
    Platform::Core::Ref<Platform::UI::Text> specialSkillDetailDescriptionText;
    Platform::Core::Ref<Platform::Core::GameObject> characterAndSkinDetailObject;
    // Only one of this and skinDetailObject is shown after a SetPickUpInfo call, chosen by the
    // overload.
    Platform::Core::Ref<Platform::Core::GameObject> characterDetailObject;
    Platform::Core::Ref<Platform::Core::GameObject> skinDetailObject;
    // Source for the banners, kept inactive by Awake. Its RectTransform width is also the width of
    // one page.
    Platform::Core::Ref<UI::ImageFromUrl> bannerTemplate;
    // Holds the banner clones; SetGachaImage sets its width to the sum of their cells.
    Platform::Core::Ref<Platform::Core::Transform> bannerParent;
    // Its value, 0 for the first page and 1 for the last, moves the strip. It also serves as the
    // tween's target, by which a running slide is found and ended.
    Platform::Core::Ref<Platform::UI::Scrollbar> bannerScrollbar;
    // Duration handed to the banner tween; an authored value, so copies keep it.
    float slideTime = DefaultSlideTime;

    GachaUIView() = default;
    // A copy takes the authored fields; its page dots and banners are its own.
    GachaUIView(const GachaUIView& other);
    // Has to list each ref declared above; one left out would go on pointing at the original's
    // widget after cloning.
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnArrowLeftButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnArrowRightButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnOneLotteryButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnTenLotteryButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnPayLotteryButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnLineupButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnTradeButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDetailButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnPurchaseButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnGachaLimitHelpButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnPickUpChangeButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnSpecialSkillDetailButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnSpecialSkillDetailCloseButtonClicked() const;
    // May be null if no image was assigned, so check before use.
    Platform::UI::RawImage* CharacterShot() const { return characterShot.get(); }

    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();

    // Uses only the number of lotteries, to create the page dots.
    void UpdateView(const std::vector<LotteryModel>& lotteries);
    // Call after UpdateView, with the lotteries in the same order, so that banner, dot and index
    // agree.
    void SetGachaImage(const std::vector<LotteryModel>& lotteries, int index);
    // Takes a zero-based page and expects it to be below the number of dots.
    void SlideBanner(int pageNum);
    void UpdateStoneView(std::int64_t redeemStoneNum, std::int64_t paidStoneNum, std::int64_t freeStoneNum);
    // Leaves the draw buttons disabled; they stay so until UpdateDataView runs.
    void UpdateCurrentGachaView(const LotteryModel& lottery, int index, int pickUpCount);
    // Without a userLottery each pod counts as undrawn, so its full limit is available.
    void UpdateDataView(const LotteryModel& lottery, const std::vector<GachaLimitData>& guarantees,
                        const std::optional<SharedModels::UserLottery>& userLottery);

    void SetPickUpInfo(const MasterData::CharacterSkinMasterData& skin, const std::string& description);
    void SetPickUpInfo(const MasterData::CharacterMasterData& character, const std::string& description);
    void SetPickUpSkillInfo(const MasterData::SkillMasterData& skill);
    void SetBackgroundImage(MasterData::InGameCharacterRole role);
    // Sets the total's text only; whether the pick-up panel is shown is decided in
    // SetButtonActivate.
    void SetPickUpCount(int pickUpCount);
    void SetPickUpCurrentCount(int index);
    void ShowSpecialSkillDetail();
    void HideSpecialSkillDetail();
    void SetLeftButton(bool interactable);
    void SetRightButton(bool interactable);

    // This and the methods down to SetLimitedData are the single steps of the updates above.
    // Called alone, they do not perform the reset that UpdateCurrentGachaView does first.
    void SetGachaPage(int count);
    void ResetGachaView();
    void UpdatePager(int index);
    void SetDateTime(DateTime endAt);
    void SetButtonActivate(const std::vector<MasterLotteryPods>& pods, int pickUpCount);
    void SetLimitedData(const LotteryModel& lottery, const std::optional<SharedModels::UserLottery>& userLottery);

    // The end date as the block shows it.
    static std::string FormatEndAt(DateTime endAt);
    // A daily paid one-shot cost: "PS", one draw, limited "Daily".
    static bool IsDailyPaidOneShotCost(const MasterLotteryPods& pod, const Cost& cost);
    // The draws of the pod in the player's record; 0 without a record or an entry.
    static std::int32_t DrawnCount(const std::optional<SharedModels::UserLottery>& userLottery, const std::string& lotteryPodId);

    // Read-only views of the run-time widgets; the references are valid as long as the view
    // itself.
    const std::vector<Platform::Core::Ref<Platform::UI::Toggle>>& PageToggleList() const { return pageToggleList; }
    const std::vector<Platform::Core::Ref<UI::ImageFromUrl>>& Banners() const { return banners; }

protected:
    void Awake() override;

private:
    // Static, as it needs no state of the view: the result depends only on the pod and the
    // player's record, and goes to the button passed in.
    static void UpdateButton(GachaButton& button, const MasterLotteryPods& pod, const std::optional<SharedModels::UserLottery>& userLottery);

    // Its size is the page count SlideBanner divides by, so it has to be filled before the first
    // slide.
    std::vector<Platform::Core::Ref<Platform::UI::Toggle>> pageToggleList;
    // In the order of the lotteries given to SetGachaImage.
    std::vector<Platform::Core::Ref<UI::ImageFromUrl>> banners;
};

}  // namespace Orvik
