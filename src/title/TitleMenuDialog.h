#pragma once
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/data/OptionSettingModel.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"

namespace Orvik::Title {

// The title menu: the player id, four entries, the resolution choice and a close button. It only
// reports; the title scene acts. Closing publishes nothing.
class TitleMenuDialog : public Platform::Core::Behaviour, public UI::IBack {
public:
    TitleMenuDialog() = default;
    // A copy takes the authored fields and a subject of its own.
    TitleMenuDialog(const TitleMenuDialog& other)
        : Behaviour(other),
          dialogRoot(other.dialogRoot),
          fader(other.fader),
          playerId(other.playerId),
          informationButton(other.informationButton),
          dataRepairButton(other.dataRepairButton),
          contactButton(other.contactButton),
          accountResetButton(other.accountResetButton),
          veryLowToggle(other.veryLowToggle),
          lowToggle(other.lowToggle),
          middleToggle(other.middleToggle),
          highToggle(other.highToggle),
          veryHighToggle(other.veryHighToggle),
          closeButton(other.closeButton) {}

    // Authored.
    Platform::Core::Ref<Platform::Core::GameObject> dialogRoot;
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Text> playerId;
    Platform::Core::Ref<Platform::UI::Button> informationButton;
    Platform::Core::Ref<Platform::UI::Button> dataRepairButton;
    Platform::Core::Ref<Platform::UI::Button> contactButton;
    Platform::Core::Ref<Platform::UI::Button> accountResetButton;
    Platform::Core::Ref<Platform::UI::Toggle> veryLowToggle;
    Platform::Core::Ref<Platform::UI::Toggle> lowToggle;
    Platform::Core::Ref<Platform::UI::Toggle> middleToggle;
    Platform::Core::Ref<Platform::UI::Toggle> highToggle;
    Platform::Core::Ref<Platform::UI::Toggle> veryHighToggle;
    Platform::Core::Ref<Platform::UI::Button> closeButton;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Empty (or absent): an empty line, else the id after its prefix.
    void SetPlayerId(const std::optional<std::string>& id);
    // Turns that level's toggle on; an unknown level does nothing.
    void SetResolutionLevel(ResolutionLevel level);
    Platform::Async::Task<> Show();
    // Fades out, then destroys the dialog.
    Platform::Async::Task<> Close();

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnInformationButton() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDataRepairButton() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnContactButton() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnAccountResetButton() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCloseButtonClicked() const;
    // The level the player turned on; nothing replayed.
    Platform::Reactive::Observable<ResolutionLevel> OnResolutionLevelChanged() const { return onResolutionLevelChanged; }

    // Closes, without a click on the close button.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::Core::Ref<Platform::UI::Toggle> ToggleOf(ResolutionLevel level) const;

    Platform::Reactive::Subject<ResolutionLevel> onResolutionLevelChanged;
};

}  // namespace Orvik::Title
