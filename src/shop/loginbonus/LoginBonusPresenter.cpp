/*
 * Runs a login bonus screen, from its track of reward cells to the dialogs opened over it. Inject
 * has to come before SetLoginBonus and ShowReward, as both pass the stored services on. Dialogs
 * are created first, filled next and stacked through App::DoModal last, so a failed fill never
 * reaches the player. Any object may be destroyed during a wait, so the methods hold weak
 * references and test them again after resuming.
 */
#include "src/shop/loginbonus/LoginBonusPresenter.h"

#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/WhenAll.h"
#include "platform/core/GameObject.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/addressable/AssetLoader.h"
#include "src/app/App.h"
#include "src/shop/loginbonus/LoginBonusRewardReceivedDialog.h"
#include "src/shop/loginbonus/LoginBonusView.h"
#include "src/ui/DialogParts.h"
#include "src/ui/ItemDetailToast.h"
#include "src/ui/ItemDetailToastAsyncFactory.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Shop {

using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::Ref;

LoginBonusPresenter::LoginBonusPresenter() : assetLoader(std::make_shared<AssetLoader>()) {}

// A clone gets a loader of its own, because OnDestroy disposes the loader and a shared one would
// be disposed under the other presenter. The injected services and the displayed state are not
// copied either.
LoginBonusPresenter::LoginBonusPresenter(const LoginBonusPresenter& other)
    : Behaviour(other),
      loginBonusView(other.loginBonusView),
      rewardReceivedDialogTemplateAsset(other.rewardReceivedDialogTemplateAsset),
      assetLoader(std::make_shared<AssetLoader>()) {}

LoginBonusPresenter::~LoginBonusPresenter() = default;

void LoginBonusPresenter::RemapReferences(const Platform::Core::CloneMap& map) { loginBonusView = map.Map(loginBonusView.get()); }

void LoginBonusPresenter::Inject(std::shared_ptr<Repository::IStoreRepository> store, std::shared_ptr<Repository::StoreModelFactory> factory,
                                 std::shared_ptr<UI::ItemDetailToastAsyncFactory> toasts) {
    storeRepository = std::move(store);
    storeModelFactory = std::move(factory);
    itemDetailToastAsyncFactory = std::move(toasts);
}

void LoginBonusPresenter::Awake() {
    auto* view = loginBonusView.get();
    if (!view) return;
    Ref<LoginBonusPresenter> self(this);
    // Take(1) lets a second tap on the close button pass without starting a second hide. The
    // handlers capture a weak reference, so a late event finds null and does nothing.
    Platform::Reactive::AddTo(view->OnCloseButtonClicked().Take(1).Subscribe([self](const Platform::Reactive::Unit&) {
                                  if (auto* presenter = self.get()) presenter->HideAndDestroy().Forget();
                              }),
                              this);
    Platform::Reactive::AddTo(view->OnRewardIconClicked().Subscribe([self](const SharedModels::LoginBonusReward& reward) {
                                  if (auto* presenter = self.get()) presenter->OpenRewardDetailDialog(reward).Forget();
                              }),
                              this);
}

void LoginBonusPresenter::OnDestroy() { assetLoader->Dispose(); }

Task<> LoginBonusPresenter::SetLoginBonus(SharedModels::LoginBonus loginBonus, std::int32_t day, std::optional<DateTime> end) {
    Ref<LoginBonusPresenter> self(this);
    today = day;
    // An empty table gives 0 and MaxDay is not asked.
    lastDay = loginBonus.RewardTable().empty() ? 0 : loginBonus.MaxDay();
    endAt = end;
    auto* view = loginBonusView.get();
    if (!view) co_return;
    Ref<LoginBonusView> viewRef(view);
    auto dating = view->SetLoginBonus(loginBonus, end);
    co_await dating;
    // The presenter and its view are separate objects, so both are tested before the cells are
    // made.
    if (!self || !viewRef) co_return;
    // Each call makes its cell before its first wait, so the cells keep table order.
    std::vector<Task<>> cells;
    for (const auto& [number, reward] : loginBonus.RewardTable())
        cells.push_back(viewRef->SetReward(storeRepository, storeModelFactory, today, lastDay, reward));
    // The bonus was taken by value, so its table stays alive in this coroutine until the last cell
    // is filled.
    co_await Platform::Async::WhenAll(cells);
}

Task<> LoginBonusPresenter::ShowReward(SharedModels::LoginBonus loginBonus, std::vector<Platform::Backend::ItemInstance> inventory,
                                       std::int32_t day) {
    Ref<LoginBonusPresenter> self(this);
    const auto& table = loginBonus.RewardTable();
    auto found = table.find(day);
    // Thrown before anything is created: with rewards for days 1 and 2, asking for day 3 fails and
    // leaves shownRewardId as it was.
    if (found == table.end()) throw std::out_of_range("The login bonus " + loginBonus.Id() + " has no reward of day " + std::to_string(day));
    const auto reward = found->second;
    // Set ahead of the asset check, so the id changes even when no dialog is authored.
    shownRewardId = reward.ItemId;
    if (!rewardReceivedDialogTemplateAsset.RuntimeKeyIsValid()) co_return;
    // The token and the loader are taken before the first wait, while this presenter is known to
    // be alive. The local loader pointer keeps the loader object in existence until the
    // instantiation returns.
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    auto loader = assetLoader;
    auto instantiate = loader->InstantiateAsync(rewardReceivedDialogTemplateAsset, nullptr, false);
    GameObject* created = co_await instantiate;
    if (!created) co_return;
    Ref<GameObject> dialogObject(created);
    // The screen went away during loading, so nobody is left to show the new dialog and it is
    // destroyed here.
    if (!self) {
        Platform::Core::Object::Destroy(created);
        co_return;
    }
    if (auto* dialog = created->GetComponent<LoginBonusRewardReceivedDialog>()) {
        auto filling = dialog->SetReward(storeRepository, storeModelFactory, std::move(inventory), reward);
        try {
            co_await filling;
        } catch (...) {
            // A dialog that could not be filled is never stacked; it must not stay behind unseen.
            if (auto* left = dialogObject.get()) Platform::Core::Object::Destroy(left);
            throw;
        }
    }
    // The dialog may have been destroyed while it was being filled, so it is fetched again through
    // the weak reference.
    auto* live = dialogObject.get();
    if (!live) co_return;
    if (auto* root = live->GetComponent<UI::UIRoot>()) App::DoModal(root, true);
    // The reference turns false once the dialog is destroyed, which ends the wait; the token ends
    // it if this presenter is destroyed first.
    auto closed = Platform::Async::WaitUntil([dialogObject] { return !dialogObject; }, token);
    co_await closed;
}

// Unlike ShowReward, this finishes once the popup is stacked and does not wait for it to close.
Task<> LoginBonusPresenter::OpenRewardDetailDialog(SharedModels::LoginBonusReward reward) {
    auto factory = itemDetailToastAsyncFactory;
    if (!factory) co_return;
    auto creation = factory->Create();
    auto* toast = co_await creation;
    if (!toast) co_return;
    Ref<UI::ItemDetailToast> toastRef(toast);
    auto filling = toast->SetItem(reward.ItemId);
    try {
        co_await filling;
    } catch (...) {
        // The screen's root object is destroyed and not just the toast component, so no empty
        // shell of the popup remains.
        if (auto* left = toastRef.get()) Platform::Core::Object::Destroy(UI::DialogParts::ScreenRootObject(left));
        throw;
    }
    auto* live = toastRef.get();
    if (!live) co_return;
    if (auto* root = UI::DialogParts::ScreenRootObject(live)->GetComponent<UI::UIRoot>()) App::DoModal(root, true);
}

Task<> LoginBonusPresenter::Show() {
    if (auto* view = loginBonusView.get()) return view->Show();
    return Platform::Async::CompletedTask();
}

Task<> LoginBonusPresenter::Hide() {
    if (auto* view = loginBonusView.get()) return view->Hide();
    return Platform::Async::CompletedTask();
}

Task<> LoginBonusPresenter::HideAndDestroy() {
    // The root is looked up before hiding, since this component may be gone afterwards. If
    // something else destroyed the root in the meantime, the reference is null and the second
    // destroy is skipped.
    Ref<GameObject> root(UI::DialogParts::ScreenRootObject(this));
    auto hiding = Hide();
    co_await hiding;
    if (auto* object = root.get()) Platform::Core::Object::Destroy(object);
}

// The scene transition flag is left as the caller set it.
Task<> LoginBonusPresenter::OnBack(bool&) { return HideAndDestroy(); }

}  // namespace Orvik::Shop
