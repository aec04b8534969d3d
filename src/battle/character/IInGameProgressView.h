#pragma once
#include <string>

namespace Orvik::Battle {

class IProgression;

// Which of the HUD's two progress panels a view is.
enum class InGameProgressViewKind {
    // The unlocking bar.
    ProgressBar,
    // The panel of healing, being healed and opening a box, with a header line.
    TaskProgression,
};

// A HUD bar that follows the progress of the local player's work.
class IInGameProgressView {
public:
    virtual ~IInGameProgressView() = default;
    virtual InGameProgressViewKind ProgressViewKind() const = 0;
    // `header` is the line above the label; a bar without one ignores it.
    virtual void SetLabel(const std::string& label, const std::string& header) = 0;
    // Follows `target`; null lets the bar fade out. The view never reads a target whose object
    // has gone.
    virtual void SetTarget(const IProgression* target) = 0;
};

}  // namespace Orvik::Battle
