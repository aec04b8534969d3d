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

// The panel shown while the local character heals, is healed or opens an item box, with a header
// line; it lingers a second on its last value once the target goes.
class InGameTaskProgression : public UI::FadeBehaviour, public IInGameProgressView {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> labelText;
    Platform::Core::Ref<Platform::UI::Text> headerLabelText;
    Platform::Core::Ref<InGameProgressView> progressView;

    InGameTaskProgression() = default;
    InGameTaskProgression(const InGameTaskProgression& other)
        : FadeBehaviour(other), labelText(other.labelText), headerLabelText(other.headerLabelText), progressView(other.progressView) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void SetLabel(const std::string& label, const std::string& headerLabel) override;
    void SetTarget(std::shared_ptr<const IProgression> target);
    void SetTarget(std::nullptr_t) { SetTarget(std::shared_ptr<const IProgression>()); }

    // As the character states find and drive it.
    InGameProgressViewKind ProgressViewKind() const override { return InGameProgressViewKind::TaskProgression; }
    void SetTarget(const IProgression* target) override;

protected:
    void OnDestroy() override;

private:
    ProgressPanelBinding binding;
};

}  // namespace Orvik::Battle
