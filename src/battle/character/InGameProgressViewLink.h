#pragma once
#include <string>

#include "platform/core/Object.h"
#include "src/battle/character/IInGameProgressView.h"

namespace Orvik::Battle {

// The character's hold on one of the HUD's progress panels: the states keep it for as long as
// they work, and it forwards only while the panel's object is still there, so a HUD that goes
// first (the scene unloading) is never called.
class InGameProgressViewLink : public IInGameProgressView {
public:
    explicit InGameProgressViewLink(InGameProgressViewKind kind) : kind(kind) {}

    // The first panel of the kind in the loaded scenes; false when there is none.
    bool Find();
    bool Linked() const { return static_cast<bool>(owner); }

    InGameProgressViewKind ProgressViewKind() const override { return kind; }
    void SetLabel(const std::string& label, const std::string& header) override;
    void SetTarget(const IProgression* target) override;

private:
    IInGameProgressView* View() const { return owner ? view : nullptr; }

    InGameProgressViewKind kind;
    Platform::Core::Ref<const Platform::Core::Object> owner;
    IInGameProgressView* view = nullptr;
};

}  // namespace Orvik::Battle
