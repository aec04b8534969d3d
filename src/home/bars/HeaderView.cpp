/*
 * Draws what the header's flow hands it and offers the bar's button clicks as streams; it stores
 * no player, balance or mode of its own. The setters look a widget up through its reference at the
 * moment of the call and skip it when it is gone, so one absent widget doesn't stop the others
 * from updating. A header mode is first turned into five flags and only then applied to the group
 * objects.
 */
#include "src/home/bars/HeaderView.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "src/ui/DialogParts.h"

namespace Orvik::Home {

using Platform::Core::GameObject;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

namespace {

void SetLabel(const Ref<Platform::UI::Text>& label, const std::string& text) {
    if (auto* l = label.get()) l->SetText(text);
}

// The icon change is a task left to run on its own, so the caller goes on before the icon has
// necessarily changed.
void SetIcon(const Ref<Icon::CurrencyIcon>& icon, const char* code) {
    if (auto* i = icon.get()) i->SetCurrency(code).Forget();
}

void SetShown(const Ref<GameObject>& go, bool shown) {
    if (auto* g = go.get()) g->SetActive(shown);
}

// Profile, back button, currencies, menu, redeem currency; none for Keep.
std::optional<std::array<bool, 5>> Groups(HeaderMode mode) {
    // There is no default case: a value that matches no enumerator drops out of the switch into
    // the throw.
    switch (mode) {
        // Keep is not the same as Disabled: no flags means the groups stay as they are, while five
        // false flags hide them all.
        case HeaderMode::Keep: return std::nullopt;
        case HeaderMode::Disabled: return std::array{false, false, false, false, false};
        case HeaderMode::Home: return std::array{true, false, true, true, false};
        case HeaderMode::UIScene: return std::array{false, true, true, true, false};
        case HeaderMode::BackButtonOnly: return std::array{false, true, false, false, false};
        case HeaderMode::BackButtonAndCurrencies: return std::array{false, true, true, false, false};
        case HeaderMode::Shop: return std::array{false, true, true, true, true};
    }
    throw std::out_of_range("Specified argument was out of the range of valid values.");
}

}  // namespace

// Fields are listed by type, because each loop needs pointers of one type. A reference field added
// to the class has to be added here too, or a copy keeps the reference it was copied with.
void HeaderView::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto* text : {&userNameText, &playerLevelText, &inGameCurrencyText, &virtualCurrencyText, &redeemCurrencyText})
        *text = map.Map(text->get());
    for (auto* icon : {&inGameCurrencyIcon, &virtualCurrencyIcon, &redeemCurrencyIcon}) *icon = map.Map(icon->get());
    for (auto* button : {&profileButton, &incomingInvitationButton, &friendButton, &menuButton, &backButton, &purchaseButton,
                         &battlePassButton})
        *button = map.Map(button->get());
    for (auto* go : {&friendBadge, &battlePassBadge, &playerProfileObject, &backButtonObject, &currencyObject, &menuObject, &redeemObject})
        *go = map.Map(go->get());
    profileIcon = map.Map(profileIcon.get());
}

void HeaderView::SetUserName(const std::string& name) { SetLabel(userNameText, name); }

void HeaderView::SetPlayerLevel(int level) { SetLabel(playerLevelText, std::to_string(level)); }

// The number is plain digits without separators, so 12500 is drawn as "12500".
void HeaderView::SetVirtualCurrency(int amount) {
    SetLabel(virtualCurrencyText, std::to_string(amount));
    SetIcon(virtualCurrencyIcon, VirtualCurrencyCode);
}

void HeaderView::SetInGameCurrency(int amount) {
    SetLabel(inGameCurrencyText, std::to_string(amount));
    SetIcon(inGameCurrencyIcon, InGameCurrencyCode);
}

void HeaderView::SetRedeemCurrency(int amount) {
    SetLabel(redeemCurrencyText, std::to_string(amount));
    SetIcon(redeemCurrencyIcon, RedeemCurrencyCode);
}

void HeaderView::SetProfileIcon(const std::string& iconId, const std::string& frameId) {
    if (auto* icon = profileIcon.get()) icon->Set(iconId, frameId).Forget();
}

void HeaderView::SetBattlePassBadge(bool value) { SetShown(battlePassBadge, value); }

void HeaderView::SetFriendBadge(bool value) { SetShown(friendBadge, value); }

void HeaderView::SetHeaderMode(HeaderMode mode) {
    // Runs before the first object is switched, so a throw leaves the bar as it was.
    auto groups = Groups(mode);
    if (!groups) return;
    // The order must match the flags in Groups, since the two are paired by index. Shop's {false,
    // true, true, true, true} hides playerProfileObject and shows the other four.
    const std::array objects{&playerProfileObject, &backButtonObject, &currencyObject, &menuObject, &redeemObject};
    for (size_t i = 0; i < objects.size(); ++i) SetShown(*objects[i], (*groups)[i]);
}

// Nothing is subscribed here; what a click does is up to whoever subscribes to the stream.
Observable<Unit> HeaderView::OnProfileButtonClicked() const { return UI::DialogParts::Clicks(profileButton); }
Observable<Unit> HeaderView::OnIncomingInvitationButtonClicked() const { return UI::DialogParts::Clicks(incomingInvitationButton); }
Observable<Unit> HeaderView::OnFriendButtonClicked() const { return UI::DialogParts::Clicks(friendButton); }
Observable<Unit> HeaderView::OnMenuButtonClicked() const { return UI::DialogParts::Clicks(menuButton); }
Observable<Unit> HeaderView::OnBackButtonClicked() const { return UI::DialogParts::Clicks(backButton); }
Observable<Unit> HeaderView::OnPurchaseButtonClicked() const { return UI::DialogParts::Clicks(purchaseButton); }
Observable<Unit> HeaderView::OnBattlePassButtonClicked() const { return UI::DialogParts::Clicks(battlePassButton); }

}  // namespace Orvik::Home
