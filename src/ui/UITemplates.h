#pragma once
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "src/ui/ScreenCanvas.h"
#include "src/ui/UILayer.h"

namespace Orvik::Icon {
class RewardIcon;
}

namespace Orvik::UI {

// Templates of the framework's authored objects, built as a serialized template would be read:
// every field set, nothing awake. Instantiate a copy to use one, or register a builder by address
// for the asset loader. Dialogs and transitions come hidden and closed to input; their fades are
// alpha tweens of 0.2 seconds (transitions 0.5 seconds).
class UITemplates {
public:
    using Template = std::shared_ptr<Platform::Core::GameObject>;

    // The overlay stack with its full-screen mask canvas (inactive until something is stacked).
    static Template OverlayStackTemplate(std::shared_ptr<UILayer> layer);
    static Template ConfirmationDialogTemplate();
    static Template NotificationDialogTemplate();
    static Template TextInputDialogTemplate();
    // The loading overlay: an input mask and a text panel, both inactive while hidden.
    static Template LoadingBarrierTemplate(int sortingOrder);
    static Template LoadingBarrier3DTemplate(int sortingOrder);
    static Template DissolveTransitionTemplate();
    // The covering animation of the Blood transition: a red screen faded in and out.
    static Template BloodTransitionTemplate();
    // A toast near the top of the screen, over every screen: a text panel and a battle-pass level
    // panel ("3 → 5"), one shown at a time, under a button that a tap-to-close toast listens to.
    static Template ToastTemplate();
    // The mark a touch leaves: a ring whose animation plays once in TapEffectSeconds.
    static Template TapEffectTemplate();
    static constexpr float TapEffectSeconds = 0.4f;
    // The radial fill a long press shows under the finger, over every screen.
    static Template LongPressedGaugeTemplate();

    // A popup's frame for other areas' popups: a screen canvas with its root, an alpha fade of 0.2
    // seconds driven by a FadeBehaviour on the root, a backdrop and a centred panel (`panel`) with
    // an empty "Title" and "Message" label.
    static Template PopupFrameTemplate(const std::string& name, Platform::Core::GameObject** panel);
    // A reward icon: one child icon of each kind on its own object (the profile icon with its
    // frame, the skin icon with its rarity badge), a placeholder and an amount badge.
    static Template RewardIconTemplate();
    // The reward icon's children and component on `node`, a template's own object.
    static Icon::RewardIcon* BuildRewardIconOn(Platform::Core::GameObject* node);
    // The item detail popup: a reward icon, name, description, held count, drop-rate button and
    // close button over a backdrop.
    static Template ItemDetailToastTemplate();
    // The web-view dialogs: a page area, a close button and, for the daily one, the "do not remind
    // me" toggle, whose time is stored under `preferenceKey`.
    static Template WebViewDialogTemplate();
    static Template DailyInformationWebViewDialogTemplate(const std::string& preferenceKey = DailyInformationPreferenceKey);
    static constexpr const char* DailyInformationPreferenceKey = "DailyInformationStopRemindTime";
    // The sprites the reward icon's maps name: "<prefix><code>.png" per currency code and rarity.
    static constexpr const char* CurrencyIconPrefix = "Assets/Orvik/UI/Icons/Currency/";
    static constexpr const char* RarityIconPrefix = "Assets/Orvik/UI/Icons/Rarity/";

    // Addresses of the control templates the shipped catalog and settings name.
    static constexpr const char* ToastAddress = "Assets/Orvik/UI/Toast.prefab";
    static constexpr const char* ItemDetailToastAddress = "Assets/Orvik/UI/ItemDetailToast.prefab";
    static constexpr const char* WebViewDialogAddress = "Assets/Orvik/UI/WebViewDialog.prefab";
    static constexpr const char* DailyInformationWebViewDialogAddress = "Assets/Orvik/UI/DailyInformationWebViewDialog.prefab";
    static constexpr const char* LongPressedGaugeAddress = "Assets/Orvik/UI/LongPressedGauge.prefab";
    static constexpr const char* TapEffectAddress = "Assets/Orvik/UI/TapEffect.prefab";
    // Registers the builders of those templates for the asset loader.
    static void RegisterControlTemplates();

    // The reference resolution of every screen canvas.
    static constexpr float ReferenceWidth = ScreenCanvas::ReferenceWidth;
    static constexpr float ReferenceHeight = ScreenCanvas::ReferenceHeight;
    static constexpr int TransitionSortingOrder = 30000;
    // Feedback drawn over every screen (gauges, toasts, tap marks), under transitions.
    static constexpr int FeedbackSortingOrder = 29000;
};

}  // namespace Orvik::UI
