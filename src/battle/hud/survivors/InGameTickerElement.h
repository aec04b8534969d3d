#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/ui/Text.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Battle {

// One line slot of the ticker: fades a text in, holds it, fades it out and is free again.
class InGameTickerElement : public UI::FadeBehaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> textUGUI;

    InGameTickerElement() = default;
    // The authored fields only: a copy is free.
    InGameTickerElement(const InGameTickerElement& other) : FadeBehaviour(other), textUGUI(other.textUGUI) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // In use at once; free again once the fade-out after `displayTimeInSeconds` has finished.
    void Show(float displayTimeInSeconds);
    void SetText(const std::string& text);
    void Clear();
    bool IsUsing() const { return isUsing; }

protected:
    void OnDestroy() override;

private:
    Platform::Reactive::CompositeDisposable disposable;
    bool isUsing = false;
};

}  // namespace Orvik::Battle
