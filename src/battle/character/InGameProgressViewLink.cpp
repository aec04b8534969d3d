/*
 * Searches the loaded scenes for a panel of the wanted kind and passes labels and targets on to
 * it, dropping them when there is none.
 */
#include "src/battle/character/InGameProgressViewLink.h"

#include "src/battle/hud/SceneSearch.h"

namespace Orvik::Battle {

bool InGameProgressViewLink::Find() {
    // Cleared first, so a failed search leaves no link to an earlier panel.
    owner.reset();
    view = nullptr;
    for (auto* found : SceneSearch::FindAll<IInGameProgressView>(true)) {
        // The link watches the view's engine object, so a view that is not one is passed over.
        auto* object = dynamic_cast<const Platform::Core::Object*>(found);
        if (!object || found->ProgressViewKind() != kind) continue;
        owner = object;
        view = found;
        return true;
    }
    return false;
}

void InGameProgressViewLink::SetLabel(const std::string& label, const std::string& header) {
    if (auto* v = View()) v->SetLabel(label, header);
}

void InGameProgressViewLink::SetTarget(const IProgression* target) {
    if (auto* v = View()) v->SetTarget(target);
}

}  // namespace Orvik::Battle
