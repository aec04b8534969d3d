#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik {
class StringTable;
}
namespace Orvik::Repository {
class AgeLimitationRepository;
class ICurrencyRepository;
}  // namespace Orvik::Repository

namespace Orvik::InAppPurchase {

class BirthYearMonthInputDialogAsyncLazy;
class InAppPurchaseView;
class OrvikInAppPurchase;

// The paid shop: after the device clock is found within a day of the backend's, the purchase
// service starts and the balances and the product list follow their signals. A purchase first
// makes sure the birth year and month are on record.
class InAppPurchasePresenter : public Platform::Core::Behaviour, public UI::IPresenter, public UI::IBack, public Platform::DI::IInjectable {
public:
    // Authored.
    Platform::Core::Ref<InAppPurchaseView> view;

    InAppPurchasePresenter() = default;
    InAppPurchasePresenter(const InAppPurchasePresenter& other) : Behaviour(other), view(other.view) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;
    void Inject(Platform::DI::DiContainer& container) override;

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;
    Platform::Async::Task<> HideAndDestroy();

    Platform::Async::Task<> StartInternal();
    Platform::Async::Task<> UpdateCurrency();
    Platform::Async::Task<> UpdateItemList();
    Platform::Async::Task<> Purchase(std::string itemId);
    Platform::Async::Task<bool> ValidateClientTime();
    Platform::Async::Task<bool> VerifyAgeLimitation();

    // Whether a backend time this far from the device's passes: less than one day either way.
    static bool WithinADay(double differenceInSeconds);

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<Repository::ICurrencyRepository> currencyRepository;
    std::shared_ptr<Repository::AgeLimitationRepository> ageLimitationRepository;
    std::shared_ptr<BirthYearMonthInputDialogAsyncLazy> birthYearMonthInputDialogAsyncLazy;
    std::shared_ptr<StringTable> stringTable;
    std::shared_ptr<OrvikInAppPurchase> inAppPurchase;
    std::shared_ptr<Platform::Reactive::Subject<Platform::Reactive::Unit>> onCurrencyChanged;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onStarted;
    bool closing = false;
};

}  // namespace Orvik::InAppPurchase
