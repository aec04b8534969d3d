#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "src/ui/IBack.h"

namespace Orvik {
class StringTable;
}
namespace Orvik::UI {
class FadeBehaviour;
}

namespace Orvik::InAppPurchase {

// Asks for the birth year and month before the first real-money purchase: decide is possible only
// for a year from 1900 to this one and a month from 1 to 12, and asks once more, repeating them as
// typed. Answers true when decided, false when cancelled (or the back key, or destroyed undecided).
class BirthYearMonthInputDialog : public Platform::Core::Behaviour, public UI::IBack, public Platform::DI::IInjectable {
public:
    // Authored.
    Platform::Core::Ref<Platform::Core::GameObject> dialogRoot;
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::InputField> yearInput;
    Platform::Core::Ref<Platform::UI::InputField> monthInput;
    Platform::Core::Ref<Platform::UI::Button> decideButton;
    Platform::Core::Ref<Platform::UI::Button> cancelButton;

    BirthYearMonthInputDialog() = default;
    BirthYearMonthInputDialog(const BirthYearMonthInputDialog& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;
    void Inject(Platform::DI::DiContainer& container) override;

    Platform::Reactive::Observable<bool> OnClose() const { return onClose; }
    // Read after a true answer only.
    int Year() const;
    int Month() const;
    void Validate(const std::string& text);
    Platform::Async::Task<> Confirm();
    Platform::Async::Task<> Close(bool decided);
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    // Whether these texts may be decided on in that year.
    static bool IsValid(const std::string& year, const std::string& month, int currentYear);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<StringTable> stringTable;
    Platform::Reactive::AsyncSubject<bool> onClose;
    int yearListener = -1;
    int monthListener = -1;
    bool closing = false;
    bool answered = false;
};

}  // namespace Orvik::InAppPurchase
