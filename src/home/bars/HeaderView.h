/*
 * Holds the header's authored widget references and the narrow surface through which its flow
 * drives them: values go in through the setters, clicks come out as streams. The references are
 * public so that they can be filled from outside, and any of the widgets the setters use may be
 * absent. The two badges and the five group objects are switched on and off whole, while labels
 * and icons get new contents.
 */
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/app/HeaderFooterMode.h"
#include "src/ui/CurrencyIcon.h"
#include "src/ui/ProfileIcon.h"

namespace Orvik::Home {

// The header bar's widgets: name, level, icon, three balances, two badges and the buttons.
class HeaderView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> userNameText;
    Platform::Core::Ref<Platform::UI::Text> playerLevelText;
    Platform::Core::Ref<Platform::UI::Text> inGameCurrencyText;
    Platform::Core::Ref<Platform::UI::Text> virtualCurrencyText;
    Platform::Core::Ref<Platform::UI::Text> redeemCurrencyText;
    // The icons get their currency code along with each balance, so a balance that has not been
    // set yet leaves its icon as authored.
    Platform::Core::Ref<Icon::CurrencyIcon> inGameCurrencyIcon;
    Platform::Core::Ref<Icon::CurrencyIcon> virtualCurrencyIcon;
    Platform::Core::Ref<Icon::CurrencyIcon> redeemCurrencyIcon;
    Platform::Core::Ref<Platform::UI::Button> profileButton;
    Platform::Core::Ref<Platform::UI::Button> incomingInvitationButton;
    Platform::Core::Ref<Platform::UI::Button> friendButton;
    // A plain object without a number: the badge is either shown or hidden.
    Platform::Core::Ref<Platform::Core::GameObject> friendBadge;
    Platform::Core::Ref<Platform::UI::Button> menuButton;
    Platform::Core::Ref<Platform::UI::Button> backButton;
    Platform::Core::Ref<Platform::UI::Button> purchaseButton;
    Platform::Core::Ref<Platform::UI::Button> battlePassButton;
    Platform::Core::Ref<Platform::Core::GameObject> battlePassBadge;
    // One of the five groups a header mode switches, with backButtonObject, currencyObject,
    // menuObject and redeemObject. Hiding a group does not stop the setters from updating the
    // widgets inside it.
    Platform::Core::Ref<Platform::Core::GameObject> playerProfileObject;
    Platform::Core::Ref<Icon::ProfileIcon> profileIcon;
    Platform::Core::Ref<Platform::Core::GameObject> backButtonObject;
    Platform::Core::Ref<Platform::Core::GameObject> currencyObject;
    Platform::Core::Ref<Platform::Core::GameObject> menuObject;
    Platform::Core::Ref<Platform::Core::GameObject> redeemObject;

    // Has to cover every reference above, so that a copied header drives its own widgets.
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The codes handed to the currency icons; each belongs to the setter of the same currency.
    static constexpr const char* VirtualCurrencyCode = "TS";
    static constexpr const char* InGameCurrencyCode = "GD";
    static constexpr const char* RedeemCurrencyCode = "RC";

    void SetUserName(const std::string& name);
    void SetPlayerLevel(int level);
    // Each shows the balance and starts setting its currency's icon.
    void SetVirtualCurrency(int amount);
    void SetInGameCurrency(int amount);
    void SetRedeemCurrency(int amount);
    // Starts the icon change and returns without waiting for it.
    void SetProfileIcon(const std::string& iconId, const std::string& frameId);
    void SetBattlePassBadge(bool value);
    void SetFriendBadge(bool value);
    // Switches the five element groups; a value outside the enumeration throws std::out_of_range
    // before anything changes.
    void SetHeaderMode(HeaderMode mode);

    // The streams only report clicks; the view itself opens no screen and does not change its mode
    // on them.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnProfileButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnIncomingInvitationButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnFriendButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnMenuButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnBackButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnPurchaseButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnBattlePassButtonClicked() const;
};

}  // namespace Orvik::Home
