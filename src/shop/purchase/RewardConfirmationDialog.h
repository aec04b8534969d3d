#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/shop/RewardConfirmationDialogArg.h"
#include "platform/di/IInjectable.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik::Repository {
class ICurrencyRepository;
}  // namespace Orvik::Repository
namespace Orvik::UI {
class FadeBehaviour;
class ICatalogItemModelFactory;
class IStoreCatalogReader;
}  // namespace Orvik::UI

namespace Orvik {

class RewardConfirmationListItem;

// Lists what a reward-granting write gave: items, currencies, random-table items and the items
// turned into redeem crystals, then the crystals gained and the new total. It offers no choice; its
// buttons and the back key close the whole screen.
class RewardConfirmationDialog : public Platform::Core::Behaviour, public UI::IPresenter, public UI::IBack, public Platform::DI::IInjectable {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> confirmButton;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<RewardConfirmationListItem> itemTemplate;
    Platform::Core::Ref<Platform::Core::GameObject> listContentRoot;
    Platform::Core::Ref<Platform::Core::GameObject> redeemCrystalObject;
    Platform::Core::Ref<Platform::UI::Text> getCrystalText;
    Platform::Core::Ref<Platform::UI::Text> totalCrystalText;

    RewardConfirmationDialog() = default;
    RewardConfirmationDialog(const RewardConfirmationDialog& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(RewardConfirmationDialogArg arg, std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory,
                std::shared_ptr<Repository::ICurrencyRepository> currencyRepository);

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    // Fades out, then destroys the whole screen.
    Platform::Async::Task<> HideAndDestroy();
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    Platform::Async::Task<> AddCatalogItem(std::string itemId, std::int32_t amount, bool isRedeem);
    // "RC" and "TS" get no row.
    Platform::Async::Task<> AddCatalogItem(std::string currencyType, std::int32_t amount);

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::Async::Task<> StartInternal();
    RewardConfirmationListItem* NewRow();

    std::optional<RewardConfirmationDialogArg> arg;
    std::shared_ptr<UI::IStoreCatalogReader> storeRepository;
    std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory;
    std::shared_ptr<Repository::ICurrencyRepository> currencyRepository;
    bool started = false;
    bool filling = false;
    bool closing = false;
};

}  // namespace Orvik
