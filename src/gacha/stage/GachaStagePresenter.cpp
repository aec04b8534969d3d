/*
 * Runs the gacha stage from an injected draw to the next scene. Injection fires a signal that
 * starts the show once; it then plays the capsule phase and the pickup phase, opens the result
 * dialog and waits for a decision. A redraw loads a new stage, and other decisions lead back to
 * the gacha scene. Clicks are kept as running counts that the waits compare against, so many short
 * waits can share one subscription per button. Because the component may be destroyed during a
 * wait, coroutines hold a Ref to it and test it before touching members again.
 */
#include "src/gacha/stage/GachaStagePresenter.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/app/App.h"
#include "src/app/SceneCollectionInstaller.h"
#include "src/data/ApplicationSessionModel.h"
#include "src/data/Enum.h"
#include "src/gacha/GachaOneResultDialogAsyncFactory.h"
#include "src/gacha/GachaSceneToken.h"
#include "src/gacha/GachaSelectDialog.h"
#include "src/gacha/GachaTenResultDialogAsyncFactory.h"
#include "src/gacha/stage/GachaResultDialog.h"
#include "src/gacha/stage/GachaResultDialogArg.h"
#include "src/gacha/stage/GachaStageItemCapsulesView.h"
#include "src/gacha/stage/GachaStagePickupView.h"
#include "src/gacha/stage/GachaStageSceneTokenFactory.h"
#include "src/gacha/stage/GachaStageTitleView.h"
#include "src/gacha/stage/GachaStageViewModelFactory.h"
#include "src/gacha/stage/GachaTimelineDirector.h"
#include "src/strings/StringTable.h"
#include "src/tutorial/outgame/OutGameTutorialContext.h"
#include "src/ui/DialogParts.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"
#include "src/utils/ObservableExtensions.h"

namespace Orvik::GachaStage {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Core::Debug;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

namespace {

constexpr const char* ErrorTitle = "エラーが発生しました";
constexpr const char* NullResponseMessage = "正常に処理が実行されませんでした。";
constexpr const char* LimitTitle = "回数制限";
constexpr const char* LimitMessage = "回数制限に達しました。";

// Needs all three: a single draw, the "Daily" limit, and at least one cost whose detail is "PS". A
// daily pod with DrawCount 1 and costs {"X", "PS"} gives true; the same pod with DrawCount 10
// gives false before its costs are looked at.
bool IsDailyPaidSingle(const MasterLotteryPods& pod) {
    if (pod.DrawCount != 1 || pod.LimitedType != "Daily") return false;
    for (const auto& cost : pod.Costs)
        if (cost.CostTypeDetail == "PS") return true;
    return false;
}

// A wait the show may cut short: a cancellation ends it quietly.
Task<> Quietly(Task<> task) {
    // Other exceptions still pass through to whoever awaits, so a real failure is not mistaken for
    // a skip.
    try {
        co_await task;
    } catch (const OperationCanceledException&) {
    }
}

}  // namespace

// State of one open result dialog, shared by the button subscription, the decision wait and
// currentRecord. Shared ownership keeps it valid for a button coroutine that is still suspended
// after the dialog object is gone. Setting isDecide is what releases ShowGachaResultDialog.
struct GachaStagePresenter::DialogRecord {
    Ref<GachaResultDialog> dialog;
    LotteryService::LotteryStatus status;
    bool isDecide = false;
};

// Subscribing in the constructor guarantees the listener exists before Inject can fire the signal.
// The started flag limits the show to one run per instance.
GachaStagePresenter::GachaStagePresenter() {
    onInjected.Subscribe([this](const Unit&) {
        if (started) return;
        started = true;
        StartInternal().Forget();
    });
}

// A clone takes over only the base state and the three buttons. It subscribes again because the
// lambda must capture the new object, and it needs its own Inject before its show can start.
GachaStagePresenter::GachaStagePresenter(const GachaStagePresenter& other)
    : Behaviour(other), startButton(other.startButton), tapSkipButton(other.tapSkipButton), allSkipButton(other.allSkipButton) {
    onInjected.Subscribe([this](const Unit&) {
        if (started) return;
        started = true;
        StartInternal().Forget();
    });
}

GachaStagePresenter::~GachaStagePresenter() = default;

void GachaStagePresenter::RemapReferences(const Platform::Core::CloneMap& map) {
    // The copied buttons still refer to the source's hierarchy; each is swapped for its
    // counterpart in the clone, otherwise the clone would listen to the original's buttons.
    for (auto* button : {&startButton, &tapSkipButton, &allSkipButton}) *button = map.Map(button->get());
}

// Collects the bindings into a Dependencies value and hands it to the other overload. A view that
// does not resolve becomes an empty Ref, which the animation code treats as a step to pass over.
void GachaStagePresenter::Inject(Platform::DI::DiContainer& container) {
    Dependencies d;
    if (auto arg = container.TryResolve<GachaStageUIArg>()) d.arg = *arg;
    // The pointer argument exists only so that T can be deduced; it is null at each call and is
    // not read.
    auto component = [&container]<class T>(T*) -> Ref<T> {
        auto found = container.TryResolve<T>();
        return Ref<T>(found.get());
    };
    d.titleView = component(static_cast<GachaStageTitleView*>(nullptr));
    d.capsulesView = component(static_cast<GachaStageItemCapsulesView*>(nullptr));
    d.pickupView = component(static_cast<GachaStagePickupView*>(nullptr));
    d.timelineDirector = component(static_cast<GachaTimelineDirector*>(nullptr));
    if (auto scene = container.TryResolve<Platform::Scenes::SceneReference>(SceneCollectionInstaller::GachaSceneAssetReferenceId))
        d.gachaSceneAssetReference = *scene;
    if (auto scene = container.TryResolve<Platform::Scenes::SceneReference>(SceneCollectionInstaller::GachaStageSceneAssetReferenceId))
        d.gachaStageSceneAssetReference = *scene;
    d.lotteryService = container.TryResolve<LotteryService>();
    d.gachaStageSceneTokenFactory = container.TryResolve<GachaStageSceneTokenFactory>();
    d.gachaOneResultDialogAsyncFactory = container.TryResolve<GachaOneResultDialogAsyncFactory>();
    d.gachaTenResultDialogAsyncFactory = container.TryResolve<GachaTenResultDialogAsyncFactory>();
    d.applicationSessionModel = container.TryResolve<ApplicationSessionModel>();
    d.outGameTutorialContext = container.TryResolve<Tutorial::OutGameTutorialContext>();
    d.stringTable = container.TryResolve<StringTable>();
    Inject(std::move(d));
}

void GachaStagePresenter::Inject(Dependencies dependencies) {
    // The first injection wins. deps is filled before the signal fires because the subscriber
    // starts the show, which reads deps straight away.
    if (deps) return;
    deps = std::move(dependencies);
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

// Back counts as a press of the all-skip button, so it shortens the current phase and leaves the
// scene alone; the out parameter reports that no transition takes place.
Task<> GachaStagePresenter::OnBack(bool& withSceneTransition) {
    withSceneTransition = false;
    UI::DialogParts::RaiseClick(allSkipButton);
    return {};
}

// Null before the first dialog has been created and again once its object is destroyed, since the
// record holds a Ref and not an owner.
GachaResultDialog* GachaStagePresenter::CurrentResultDialog() const { return currentRecord ? currentRecord->dialog.get() : nullptr; }

void GachaStagePresenter::Awake() {
    // The handler captures the shared counter, not this, and the subscription is bound to the
    // component's lifetime. The counts only grow, so no reset has to be coordinated between waits.
    auto count = [this](const Ref<Platform::UI::Button>& button, std::shared_ptr<int> clicks) {
        Platform::Reactive::AddTo(UI::DialogParts::Clicks(button).Subscribe([clicks](const Unit&) { ++*clicks; }), this);
    };
    count(startButton, startClicks);
    count(tapSkipButton, tapSkipClicks);
    count(allSkipButton, allSkipClicks);
}

// Waits for a click made after this call begins, or for stop. With the counter at 3, seen is 3 and
// the wait ends once the count reads 4 or more; the three earlier clicks do not end it. Callers
// race this against an animation and set stop afterwards, otherwise the losing wait would keep
// polling each Update until a later click or the component's destruction.
Task<> GachaStagePresenter::NextClick(std::shared_ptr<const int> clicks, std::shared_ptr<const bool> stop) {
    const int seen = *clicks;
    auto clicked = Platform::Async::WaitUntil([clicks, stop, seen] { return *clicks != seen || *stop; },
                                              Platform::Core::PlayerLoopTiming::Update, Platform::Async::GetCancellationTokenOnDestroy(this));
    co_await clicked;
}

Task<> GachaStagePresenter::StartInternal() {
    Ref<GachaStagePresenter> self(this);
    ConfigureGamingView();
    auto stage = StartGachaStage();
    co_await stage;
}

// Sets the state before the first tap: capsules filled, start button visible, tap-skip hidden
// until PlayGamingAnimation swaps them. Null results are left out of the list, and without a token
// the capsules are configured with an empty one.
void GachaStagePresenter::ConfigureGamingView() {
    std::vector<GachaStageItemLevel> levels;
    if (const auto& token = deps->arg.Token)
        for (const auto& item : token->GachaResultItems())
            if (item) levels.push_back(item->ShownItemLevel());
    if (auto* capsules = deps->capsulesView.get()) capsules->Configure(levels);
    if (startButton) startButton->gameObject()->SetActive(true);
    if (tapSkipButton) tapSkipButton->gameObject()->SetActive(false);
}

Task<> GachaStagePresenter::StartGachaStage() {
    Ref<GachaStagePresenter> self(this);
    // A local copy of the pointer keeps the draw alive through the waits below.
    const auto token = deps->arg.Token;
    if (!token) {
        Debug::LogError("The gacha stage has no draw to show");
        co_return;
    }
    if (auto* title = deps->titleView.get()) title->Configure(*token);
    auto animations = PlayAnimations();
    co_await animations;
    if (!self) co_return;
    auto& session = deps->applicationSessionModel;
    const bool tutorial = deps->outGameTutorialContext && deps->outGameTutorialContext->Playing();
    // Must run before the dialog, because the flag it may set is consumed after the dialog closes.
    // A flag that is already set is left as it is, and draws made during the tutorial do not set
    // it.
    if (!tutorial && session && !session->IsGetGachaSsItem) CheckGachaResult();
    auto dialog = ShowGachaResultDialog(token->SelectPodData());
    co_await dialog;
    if (!self) co_return;
    if (session && session->IsGetGachaSsItem) {
        // Cleared as it is used, so one SS item leads to one review request.
        session->IsGetGachaSsItem = false;
        if (auto* app = App::Instance()) app->IsReviewRequest = true;
    }
    // A redraw from the dialog has already begun loading a new stage; without this test a second
    // scene load would compete with it.
    if (!stageRequested) TransitToGachaScene(token->GachaModel().LotteryId);
}

Task<> GachaStagePresenter::PlayAnimations() {
    Ref<GachaStagePresenter> self(this);
    // Each phase races the next all-skip click; a phase cut short is left to end on its own.
    for (int phase = 0; phase < 2; ++phase) {
        // Each phase gets its own source, so cancelling the first does not reach the second. The
        // click wait is also new each time: if all-skip goes from 0 to 1 in the first phase, the
        // second starts with seen at 1 and needs another click to be cut short.
        CancellationTokenSource source;
        auto play = phase == 0 ? PlayGamingAnimation(source.Token()) : PlayPickupAnimations(source.Token());
        auto stop = std::make_shared<bool>(false);
        auto skipped = NextClick(allSkipClicks, stop);
        try {
            auto first = Platform::Async::WhenAny(play, skipped);
            co_await first;
        } catch (const OperationCanceledException&) {
        } catch (const std::exception& e) {
            // A reveal that failed to load ends its phase, not the show.
            Debug::LogException(e, self.get());
        }
        *stop = true;
        // Runs after a normal end as well as after a skip. Cancelling comes before disposal so
        // that whatever still holds the token sees the request.
        source.Cancel();
        source.Dispose();
        if (!self) co_return;
    }
    // There is no phase left to skip, so the button goes away before the result timeline starts.
    if (allSkipButton) allSkipButton->gameObject()->SetActive(false);
    PlayResultAnimation();
}

// Plays the waiting loop until the start button is tapped, then the opening that matches the
// draw's animation type, then the reverse stage if the draw asks for it.
Task<> GachaStagePresenter::PlayGamingAnimation(CancellationToken token) {
    Ref<GachaStagePresenter> self(this);
    {
        auto stop = std::make_shared<bool>(false);
        auto tapped = NextClick(startClicks, stop);
        auto* director = deps->timelineDirector.get();
        auto loop = director ? Quietly(director->Play(GachaTimelineState::TapStart)) : Task<>();
        // Without a director the default Task is not valid and cannot be awaited, so the tap alone
        // ends the wait.
        auto first = loop.IsValid() ? Platform::Async::WhenAny(loop, tapped) : Platform::Async::WhenAny(tapped);
        co_await first;
        *stop = true;
    }
    if (!self) co_return;
    // The swap comes before the token test, so even a phase that all-skip has ended leaves the
    // tap-skip button usable for the pickups once its wait is over.
    if (startButton) startButton->gameObject()->SetActive(false);
    if (tapSkipButton) tapSkipButton->gameObject()->SetActive(true);
    if (token.IsCancellationRequested()) co_return;
    const auto& sceneToken = *deps->arg.Token;
    // Stays empty for an unknown type: the error is logged and the opening is passed over, while
    // the reverse stage can still follow.
    std::optional<GachaTimelineState> state;
    switch (sceneToken.AnimationType()) {
        case GachaStageGamingAnimationType::Normal: state = GachaTimelineState::PlayingStage1; break;
        case GachaStageGamingAnimationType::Rare: state = GachaTimelineState::PlayingStage2; break;
        case GachaStageGamingAnimationType::HighRare: state = GachaTimelineState::PlayingStage3; break;
        case GachaStageGamingAnimationType::PickUp: state = GachaTimelineState::PlayingStage4; break;
        default: Debug::LogError("Unknown type: " + std::to_string(static_cast<int>(sceneToken.AnimationType()))); break;
    }
    if (state) {
        // An empty token is passed, so cancelling the phase does not cancel this timeline; that is
        // why the phase token is tested again before the reverse stage.
        auto opening = PlayAnimation(*state, {});
        co_await opening;
        if (!self) co_return;
    }
    if (!token.IsCancellationRequested() && sceneToken.HasChangePlayingStage()) {
        auto reverse = PlayAnimation(GachaTimelineState::PlayingStageReverse, {});
        co_await reverse;
    }
}

Task<> GachaStagePresenter::PlayPickupAnimations(CancellationToken token) {
    Ref<GachaStagePresenter> self(this);
    auto result = PlayAnimation(GachaTimelineState::PlayingStageResult, token);
    co_await result;
    if (!self) co_return;
    // auto makes a copy, so the loop iterates over a list of its own while it is suspended between
    // reveals.
    const auto items = deps->arg.Token->GachaResultItems();
    for (const auto& item : items) {
        if (!item) continue;
        auto reveal = PlayPickUpAnimations(item, token);
        co_await reveal;
        if (!self || token.IsCancellationRequested()) co_return;
    }
}

// Reveals one item in a fixed order: the opening or rank-up timeline, then the view's assets, then
// the PickUp timeline. Awaiting the configuration in the middle means PickUp does not start on a
// view that is still loading.
Task<> GachaStagePresenter::PlayPickUpAnimations(std::shared_ptr<GachaStageItemModel> model, CancellationToken token) {
    Ref<GachaStagePresenter> self(this);
    auto open = PlayAnimation(model->IsOverrodeItemLevel() ? GetRankUpTimelineState(*model) : GetOpenTimelineState(*model), {});
    co_await open;
    // A phase the all-skip ended configures and poses nothing more.
    if (!self || token.IsCancellationRequested()) co_return;
    auto configure = ConfigurePickupView(model);
    co_await configure;
    if (!self || token.IsCancellationRequested()) co_return;
    auto pose = PlayAnimation(GachaTimelineState::PickUp, token);
    co_await pose;
}

// Plays one timeline until it ends, the player taps skip, or the token cancels it. Without a
// director, or with a token already cancelled, it returns at once and the sequence moves on.
Task<> GachaStagePresenter::PlayAnimation(GachaTimelineState state, CancellationToken token) {
    Ref<GachaStagePresenter> self(this);
    auto* director = deps->timelineDirector.get();
    if (!director || token.IsCancellationRequested()) co_return;
    auto stop = std::make_shared<bool>(false);
    auto tapped = NextClick(tapSkipClicks, stop);
    // Both the token and a CancelCurrent call end the play by cancellation, which here is an
    // ordinary ending and must not abort the whole phase.
    auto play = Quietly(director->Play(state, token));
    auto first = Platform::Async::WhenAny(play, tapped);
    co_await first;
    *stop = true;
    if (!self) co_return;
    // A step of a phase already cut short must not end the wait of the step that replaced it.
    if (auto* live = deps->timelineDirector.get(); live && live->CurrentState() == state) live->CancelCurrent();
}

void GachaStagePresenter::PlayResultAnimation() {
    // Nobody awaits this timeline, so the dialog can open while it plays.
    if (auto* director = deps->timelineDirector.get()) Quietly(director->Play(GachaTimelineState::Result)).Forget();
}

// Relies on the numeric values of both enums: levels 1, 2 and 3 become timeline states 7, 8 and 9.
// Inserting or reordering values in either enum would select the wrong timeline without a compile
// error. A level outside the range is logged and falls back to Open1.
GachaTimelineState GachaStagePresenter::GetOpenTimelineState(const GachaStageItemModel& model) {
    const auto level = static_cast<int>(model.ItemLevel());
    if (level >= 1 && level <= 3) return static_cast<GachaTimelineState>(level + 6);
    Debug::LogError("Unknown rarity: " + std::string(EnumName(model.Rarity())));
    return GachaTimelineState::Open1;
}

// Chooses by final level first, then by the level it replaced: SSR over SR gives RankUp2To3, and
// SSR over anything else gives RankUp1To3. An R result has nothing lower to climb from and uses
// the plain opening.
GachaTimelineState GachaStagePresenter::GetRankUpTimelineState(const GachaStageItemModel& model) {
    switch (model.ItemLevel()) {
        case GachaStageItemLevel::SSR:
            return model.OverrodeItemLevel() == GachaStageItemLevel::SR ? GachaTimelineState::RankUp2To3 : GachaTimelineState::RankUp1To3;
        case GachaStageItemLevel::SR: return GachaTimelineState::RankUp1To2;
        case GachaStageItemLevel::R: return GachaTimelineState::Open1;
    }
    Debug::LogError("Unknown rarity: " + std::string(EnumName(model.Rarity())));
    return GachaTimelineState::Open1;
}

Task<> GachaStagePresenter::ConfigurePickupView(std::shared_ptr<GachaStageItemModel> model) {
    auto* view = deps->pickupView.get();
    // With no view the step completes immediately and the timelines still play. If Configure
    // fails, the exception travels up to PlayAnimations, which ends the pickup phase, so the
    // remaining items are not revealed.
    if (!view) co_return;
    auto configure = view->Configure(GachaStageViewModelFactory::CreatePickupViewModel(*model));
    co_await configure;
}

// Only sets the flag, at the first SS item found; without one it leaves the flag untouched.
// StartGachaStage is the place that clears it.
void GachaStagePresenter::CheckGachaResult() {
    for (const auto& item : deps->arg.Token->GachaResultItems())
        if (item && item->Rarity() == MasterData::Rarity::SS) {
            deps->applicationSessionModel->IsGetGachaSsItem = true;
            return;
        }
}

// Creates the dialog, wires its buttons and completes once a decision is recorded and the dialog
// is hidden. A missing root makes it return early, and the caller then goes on to the gacha scene.
Task<> GachaStagePresenter::ShowGachaResultDialog(SelectPodData pod) {
    Ref<GachaStagePresenter> self(this);
    auto record = std::make_shared<DialogRecord>();
    currentRecord = record;
    const auto token = deps->arg.Token;
    GachaResultDialogArg arg;
    arg.LotteryModel = token->GachaModel();
    arg.ResultItems = token->GachaResultItems();
    arg.TotalStone = token->TotalStone();
    UI::UIRoot* root = nullptr;
    // Exactly one draw uses the single-result dialog; any other count, 10 for instance, uses the
    // ten-result one.
    if (pod.MasterLotteryPods.DrawCount == 1) {
        auto create = deps->gachaOneResultDialogAsyncFactory->Create(arg);
        root = co_await create;
    } else {
        auto create = deps->gachaTenResultDialogAsyncFactory->Create(arg);
        root = co_await create;
    }
    if (!self || !root) co_return;
    auto* dialog = root->gameObject()->GetComponentInChildren<GachaResultDialog>(true);
    if (!dialog) throw std::runtime_error("The result dialog template has no GachaResultDialog");
    // Stored before the status is awaited so the check after the await can tell whether the dialog
    // was destroyed in the meantime; the raw pointer may be used only past that check.
    record->dialog = dialog;
    auto status = deps->lotteryService->GetLotteryStatus(token->GachaModel());
    record->status = co_await status;
    if (!self || !record->dialog) co_return;

    const bool tutorial = deps->outGameTutorialContext && deps->outGameTutorialContext->Playing();
    // Redraw buttons are turned off during the tutorial and after a daily single paid with "PS".
    // Both conditions on the pod are needed: the cost actually chosen must be "PS", not merely one
    // the pod offers.
    if (tutorial || (pod.Cost.CostTypeDetail == "PS" && IsDailyPaidSingle(pod.MasterLotteryPods))) {
        dialog->SetOneLotteryButton(false);
        dialog->SetTenLotteryButton(false);
    } else {
        dialog->SetOneLotteryButton(record->status.IsOneLotteryButtonActive);
        dialog->SetTenLotteryButton(record->status.IsTenLotteryButtonActive);
    }

    // Tags each button's stream with its type so the three can be merged and share one handler and
    // one click gap.
    auto as = [](ButtonType type) { return [type](const Unit&) { return type; }; };
    auto clicks = Platform::Reactive::Merge(std::vector<Observable<ButtonType>>{
        dialog->OnOneLotteryButtonClicked().Select(as(ButtonType::OneLottery)),
        dialog->OnTenLotteryButtonClicked().Select(as(ButtonType::TenLottery)),
        dialog->OnCloseButtonClicked().Select(as(ButtonType::Close)),
    });
    // One timestamp covers all three buttons, so pressing Close right after a draw button is
    // dropped too. It is empty at first, which lets the first click through, and a dropped click
    // does not extend the gap. Unscaled time keeps the gap the same length whatever the time scale
    // is.
    auto lastTaken = std::make_shared<std::optional<double>>();
    Platform::Reactive::AddTo(clicks.Subscribe([self, record, lastTaken](const ButtonType& type) {
                                  const double now = Platform::Core::Time::unscaledTime();
                                  if (*lastTaken && now - **lastTaken < ClickGapSeconds) return;
                                  *lastTaken = now;
                                  if (auto* presenter = self.get()) presenter->OnDialogButton(record, type).Forget();
                              }),
                              dialog);
    App::DoModal(root, true);
    // The predicate captures the record and not the presenter; the token ends the wait if the
    // presenter is destroyed before a decision is made.
    auto decided = Platform::Async::WaitUntil([record] { return record->isDecide; }, Platform::Async::GetCancellationTokenOnDestroy(this));
    co_await decided;
    if (!self) co_return;
    // After Close the dialog has already been hidden and destroyed, so the Ref may be empty; after
    // a redraw it is still there and is hidden at this point.
    if (auto* live = record->dialog.get()) {
        auto hide = live->Hide();
        co_await hide;
    }
}

// Runs once per accepted click. Paths that leave isDecide false keep the result dialog open for
// another choice.
Task<> GachaStagePresenter::OnDialogButton(std::shared_ptr<DialogRecord> record, ButtonType type) {
    Ref<GachaStagePresenter> self(this);
    switch (type) {
        case ButtonType::OneLottery:
        case ButtonType::TenLottery: {
            const bool one = type == ButtonType::OneLottery;
            // Active and enabled are separate: an active button whose draw is not enabled still
            // reacts, but only with the limit notice.
            if (!(one ? record->status.IsOneLotteryButtonEnabled : record->status.IsTenLotteryButtonEnabled)) {
                if (auto* app = App::Instance()) {
                    auto notice = app->NotifyInformation(LimitTitle, LimitMessage);
                    co_await notice;
                }
                co_return;
            }
            auto clicked = one ? OnOneLotteryButtonClicked() : OnTenLotteryButtonClicked();
            const bool drawn = co_await clicked;
            // Backing out of the selection, or choosing a purchase, returns false and leaves the
            // player at this dialog.
            if (drawn) record->isDecide = true;
            break;
        }
        case ButtonType::Close:
        case ButtonType::CornerClose:
            // The dialog finishes closing before the decision is recorded, so the scene change
            // does not begin under a dialog that is still fading.
            if (auto* dialog = record->dialog.get()) {
                auto close = dialog->HideAndDestroy();
                co_await close;
            }
            record->isDecide = true;
            break;
    }
}

Task<bool> GachaStagePresenter::OnOneLotteryButtonClicked() {
    std::vector<MasterLotteryPods> pods;
    // Daily "PS" singles are kept out of the redraw choices. Given a normal single, a daily "PS"
    // single and a ten-draw, only the normal single is offered.
    for (const auto& pod : deps->arg.Token->GachaModel().MasterLotteryPods)
        if (pod.DrawCount == 1 && !IsDailyPaidSingle(pod)) pods.push_back(pod);
    return OnLotteryButtonClicked(std::move(pods));
}

Task<bool> GachaStagePresenter::OnTenLotteryButtonClicked() {
    std::vector<MasterLotteryPods> pods;
    // Matches a count of exactly 10; pods with other counts are offered by neither button unless
    // they are singles.
    for (const auto& pod : deps->arg.Token->GachaModel().MasterLotteryPods)
        if (pod.DrawCount == 10) pods.push_back(pod);
    return OnLotteryButtonClicked(std::move(pods));
}

// Lets the player pick a pod and cost, then draws. The returned value is the choice to draw, not
// the success of the draw: after a failed one it is still true, the result dialog is decided, and
// the show returns to the gacha scene because no new stage was requested.
Task<bool> GachaStagePresenter::OnLotteryButtonClicked(std::vector<MasterLotteryPods> pods) {
    Ref<GachaStagePresenter> self(this);
    const auto token = deps->arg.Token;
    auto service = deps->lotteryService;
    auto select = service->ShowGachaSelectDialog(std::move(pods), token->LotteryLocalizedDisplayName(), token->GachaModel());
    auto status = co_await select;
    if (!self) co_return false;
    if (status.IsDraw) {
        auto draw = DrawLotteryAsync(status.SelectPodData);
        co_await draw;
        // The selection dialog stays up until the draw has finished. From here on only the local
        // status is used, so the presenter may already be gone.
        if (auto* dialog = status.Dialog.get()) {
            auto close = dialog->HideAndDestroy();
            co_await close;
        }
    } else if (status.IsPurchase) {
        if (auto* dialog = status.Dialog.get()) dialog->HideAndDestroy().Forget();
    }
    co_return status.IsDraw;
}

Task<> GachaStagePresenter::DrawLotteryAsync(SelectPodData pod) {
    Ref<GachaStagePresenter> self(this);
    const auto token = deps->arg.Token;
    auto service = deps->lotteryService;
    auto factory = deps->gachaStageSceneTokenFactory;
    // Covers both the request and the building of the next token; its scope ends on every exit,
    // including the early returns and the error path. Without a string table the text is empty.
    UI::LoadingBarrierScope barrier(deps->stringTable ? deps->stringTable->GetLocalized(StringTableKey::NowLoading) : std::string());
    try {
        auto draw = service->DrawLotteryAsync(token->GachaModel().LotteryId, pod);
        auto response = co_await draw;
        // An answer without results is no answer.
        if (response.Results.empty()) {
            if (auto* app = App::Instance()) app->NotifyError(ErrorTitle, NullResponseMessage).Forget();
            co_return;
        }
        auto create = factory->Create(std::move(response), token->GachaModel(), pod);
        auto next = co_await create;
        // The presenter may have been destroyed while the token was being built; in that case the
        // new stage is not loaded from here.
        if (!self) co_return;
        TransitionToGachaStage(std::move(next));
    } catch (const std::exception& e) {
        // A failure of the request or of the token factory is shown to the player and goes no
        // further, so stageRequested stays false.
        if (auto* app = App::Instance()) app->NotifyError(ErrorTitle, e.what()).Forget();
    }
}

void GachaStagePresenter::TransitToGachaScene(const std::string& lotteryId) {
    App::LoadMainScene(deps->gachaSceneAssetReference, TransitionType::Dissolve, std::make_shared<GachaSceneToken>(lotteryId, false)).Forget();
}

void GachaStagePresenter::TransitionToGachaStage(std::shared_ptr<GachaStageSceneToken> token) {
    // Set before the load is launched, because StartGachaStage reads it after the dialog closes,
    // without waiting for the load to finish.
    stageRequested = true;
    App::LoadMainScene(deps->gachaStageSceneAssetReference, TransitionType::Dissolve, std::move(token)).Forget();
}

}  // namespace Orvik::GachaStage
