#pragma once
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "src/battle/character/IInGameProgressView.h"
#include "src/battle/hud/survivors/ProgressPanelBinding.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Battle {

class IProgression;
class InGameProgressView;

// The panel shown while the local character unlocks a lock device; it lingers a second on its
// last value once the target goes.
class InGameProgressBar : public UI::FadeBehaviour, public IInGameProgressView {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> labelText;
    Platform::Core::Ref<InGameProgressView> progressView;

    InGameProgressBar() = default;
    InGameProgressBar(const InGameProgressBar& other)
        : FadeBehaviour(other), labelText(other.labelText), progressView(other.progressView) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void SetLabel(const std::string& label);
    void SetTarget(std::shared_ptr<const IProgression> target);
    void SetTarget(std::nullptr_t) { SetTarget(std::shared_ptr<const IProgression>()); }

    // As the character states find and drive it.
    InGameProgressViewKind ProgressViewKind() const override { return InGameProgressViewKind::ProgressBar; }
    void SetLabel(const std::string& label, const std::string& /*header*/) override { SetLabel(label); }
    void SetTarget(const IProgression* target) override;

protected:
    void OnDestroy() override;

private:
    ProgressPanelBinding binding;
};

}  // namespace Orvik::Battle
