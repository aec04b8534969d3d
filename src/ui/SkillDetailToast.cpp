/*
 * Fills the popup's detail row from a skill and fades the popup in or out; a background tap,
 * subscribed to on waking, fades it out and destroys it.
 */
#include "src/ui/SkillDetailToast.h"

#include <stdexcept>

#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/ui/DialogParts.h"
#include "src/ui/ISkillDetail.h"

namespace Orvik::UI {

using Platform::Async::Task;
using Platform::Core::Ref;

void SkillDetailToast::Awake() {
    Ref<SkillDetailToast> self(this);
    // `First` ends the subscription after one tap, so more taps during the fade cannot start a
    // second removal.
    Platform::Reactive::AddTo(DialogParts::Clicks(backgroundButton).First().Subscribe([self](const Platform::Reactive::Unit&) {
                                  if (auto* toast = self.get()) toast->HideAndDestroy().Forget();
                              }),
                              this);
}

void SkillDetailToast::SetSkill(const SkillModel& skill) {
    // The field is typed as a plain behaviour, so the interface is looked up at run time; an unset
    // reference and a component without it both end in the throw.
    auto* detail = dynamic_cast<ISkillDetail*>(skillDetail.get());
    if (!detail) throw std::logic_error("SkillDetailToast has no skill detail row");
    SkillIconViewModel viewModel;
    viewModel.Skill = skill;
    detail->SetSkill(viewModel, skill.Level());
}

Task<> SkillDetailToast::Show() { return DialogParts::Fade(fader, true); }

Task<> SkillDetailToast::Hide() { return DialogParts::Fade(fader, false); }

Task<> SkillDetailToast::HideAndDestroy() { return DialogParts::FadeOutAndDestroy(fader, gameObject()); }

}  // namespace Orvik::UI
