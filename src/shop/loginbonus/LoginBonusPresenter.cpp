#include "src/shop/loginbonus/LoginBonusPresenter.h"

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/GameObject.h"
#include "platform/reactive/Disposables.h"
#include "src/addressable/AssetLoader.h"
#include "src/app/App.h"
#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Shop {

using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::Ref;

LoginBonusPresenter::LoginBonusPresenter() : assetLoader(std::make_shared<AssetLoader>()) {}

LoginBonusPresenter::LoginBonusPresenter(const LoginBonusPresenter& other)
    : Behaviour(other),
      fader(other.fader),
      closeButton(other.closeButton),
      rewardReceivedDialogTemplateAsset(other.rewardReceivedDialogTemplateAsset),
      assetLoader(std::make_shared<AssetLoader>()) {}

LoginBonusPresenter::~LoginBonusPresenter() = default;

void LoginBonusPresenter::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    closeButton = map.Map(closeButton.get());
}

void LoginBonusPresenter::Inject(std::shared_ptr<Repository::IStoreRepository> store, std::shared_ptr<Repository::StoreModelFactory> factory,
                                 std::shared_ptr<UI::ItemDetailToastAsyncFactory> toasts) {
    storeRepository = std::move(store);
    storeModelFactory = std::move(factory);
    itemDetailToastAsyncFactory = std::move(toasts);
}

void LoginBonusPresenter::Awake() {
    Ref<LoginBonusPresenter> self(this);
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(closeButton).Subscribe([self](const Platform::Reactive::Unit&) {
                                  auto* presenter = self.get();
                                  if (!presenter) return;
                                  auto* root = presenter->GetComponentInParent<UI::UIRoot>(true);
                                  UI::DialogParts::FadeOutAndDestroy(presenter->fader, root ? root->gameObject() : presenter->gameObject())
                                      .Forget();
                              }),
                              this);
    UI::DialogParts::Fade(fader, true).Forget();
}

void LoginBonusPresenter::OnDestroy() { assetLoader->Dispose(); }

Task<> LoginBonusPresenter::SetLoginBonus(SharedModels::LoginBonus loginBonus, std::int32_t day, std::optional<DateTime> end) {
    today = day;
    lastDay = loginBonus.RewardTable().empty() ? 0 : loginBonus.MaxDay();
    endAt = end;
    co_return;
}

Task<> LoginBonusPresenter::ShowReward(SharedModels::LoginBonus loginBonus, std::vector<Platform::Backend::ItemInstance>, std::int32_t day) {
    shownRewardId = loginBonus.GetRewardId(day);
    if (!rewardReceivedDialogTemplateAsset.RuntimeKeyIsValid()) co_return;
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    auto loader = assetLoader;
    auto instantiate = loader->InstantiateAsync(rewardReceivedDialogTemplateAsset, nullptr, false);
    GameObject* dialog = co_await instantiate;
    if (!dialog) co_return;
    if (auto* root = dialog->GetComponent<UI::UIRoot>()) App::DoModal(root, true);
    Ref<GameObject> watched(dialog);
    auto closed = Platform::Async::WaitUntil([watched] { return !watched; }, token);
    co_await closed;
}

}  // namespace Orvik::Shop
