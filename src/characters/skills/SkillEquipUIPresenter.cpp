/*
 * Runs the skill equip screen from injection to closing. Injection triggers StartInternal, which
 * loads the character and its skills, fills the view and subscribes to its signals; only then does
 * onStarted let Show fade the screen in. A decided change goes through EquipSkills to the backend,
 * and the caller's subject receives the slot after a successful answer. The closing paths end in
 * HideAndDestroy. Work after an await checks that the presenter still exists before touching its
 * members.
 */
#include "src/characters/skills/SkillEquipUIPresenter.h"

#include <vector>

#include "platform/async/ComponentCancellation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "src/app/App.h"
#include "src/characters/skills/SkillEquipUIView.h"
#include "src/login/Authentication.h"
#include "src/login/AuthenticationException.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendSkillSlotAPI.h"
#include "src/repositories/ICharacterRepository.h"
#include "src/repositories/ShareableSkillRepository.h"
#include "src/ui/DialogParts.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Characters {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;

namespace {

RemoteAPI::APIContext CurrentContext() {
    auto* auth = Authentication::Authentication::Instance();
    // Thrown before a request is built, so the equip call is not made without an authentication
    // instance.
    if (!auth) throw Authentication::AuthenticationException("Authentication is not instantiated.");
    return RemoteAPI::APIContext(auth->CurrentSession());
}

}  // namespace

void SkillEquipUIPresenter::RemapReferences(const Platform::Core::CloneMap& map) { view = map.Map(view.get()); }

void SkillEquipUIPresenter::Inject(Platform::DI::DiContainer& c) {
    context = *c.Resolve<SkillEquipUIArg>();
    shareableSkillRepository = c.Resolve<Repository::ShareableSkillRepository>();
    characterRepository = c.Resolve<Repository::ICharacterRepository>();
    apiCacheController = c.Resolve<RemoteAPI::ApiCacheController>();
    // The services above must be set first, because this signal starts StartInternal, which uses
    // them at once.
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

void SkillEquipUIPresenter::Start() {
    Ref<SkillEquipUIPresenter> self(this);
    // An AsyncSubject delivers its value on completion and repeats it to late subscribers, so
    // Start and Inject may run in either order.
    Platform::Reactive::AddTo(onInjected.Subscribe([self](const Unit&) {
                                  if (auto* p = self.get()) p->StartInternal().Forget();
                              }),
                              this);
}

Task<> SkillEquipUIPresenter::Show() {
    Ref<SkillEquipUIPresenter> self(this);
    // Show may be called before or after the screen is built, since onStarted keeps its value. The
    // token ties the wait to this component's lifetime.
    auto started = onStarted.FirstAsTask(Platform::Async::GetCancellationTokenOnDestroy(this));
    co_await started;
    if (!self) co_return;
    if (auto* v = view.get()) {
        auto fade = v->Show();
        co_await fade;
    }
}

Task<> SkillEquipUIPresenter::Hide() {
    if (auto* v = view.get()) return v->Hide();
    return Platform::Async::CompletedTask();
}

// Skips the question that OnCancel asks, even when the working slot was changed, and leaves the
// flag as it was passed in.
Task<> SkillEquipUIPresenter::OnBack(bool&) { return HideAndDestroy(); }

Task<> SkillEquipUIPresenter::StartInternal() {
    Ref<SkillEquipUIPresenter> self(this);
    const auto characterId = context->CharacterId;
    // Local copies keep the repositories alive across the awaits, even if the presenter is
    // destroyed meanwhile.
    auto characters = characterRepository;
    auto shareable = shareableSkillRepository;
    auto read = characters->Get(characterId.ToString());
    auto character = co_await read;
    if (!self) co_return;
    if (!character) {
        // Nothing to edit: the screen goes again.
        Platform::Core::Debug::LogError("The skill equip screen has no character " + characterId.ToString());
        auto close = HideAndDestroy();
        co_await close;
        co_return;
    }
    auto readSkills = shareable->Get(character->Id());
    const auto skills = co_await readSkills;
    if (!self) co_return;
    auto* v = view.get();
    if (!v) co_return;
    // Both the skills and the stored slot are needed here, so the view is filled after the second
    // read and before onStarted fires.
    v->SetOwnedSkills(skills, character->SkillSlot());

    const auto id = characterId.ToString();
    // The id is captured by value because the callback runs long after this coroutine has ended.
    Platform::Reactive::AddTo(v->OnSlotChanged().Subscribe([self, id](const SkillSlot& slot) {
                                  if (auto* p = self.get()) p->EquipSkills(id, slot).Forget();
                              }),
                              this);
    Platform::Reactive::AddTo(v->OnClose().Subscribe([self](const Unit&) {
                                  if (auto* p = self.get()) p->HideAndDestroy().Forget();
                              }),
                              this);
    Platform::Reactive::AddTo(v->OnCancel().Subscribe([self](const Unit&) {
                                  if (auto* p = self.get()) p->OnCancel().Forget();
                              }),
                              this);
    onStarted.OnNext(Unit{});
    onStarted.OnCompleted();
}

Task<> SkillEquipUIPresenter::OnCancel() {
    Ref<SkillEquipUIPresenter> self(this);
    auto ask = App::Confirm(ConfirmTitle, ConfirmMessage);
    const bool confirmed = co_await ask;
    // Declining leaves the screen open with the working slot untouched.
    if (!self || !confirmed) co_return;
    auto close = HideAndDestroy();
    co_await close;
}

// Both parameters are taken by value: the coroutine outlives the signal callback whose slot it was
// given.
Task<> SkillEquipUIPresenter::EquipSkills(std::string characterId, SkillSlot skillSlot) {
    Ref<SkillEquipUIPresenter> self(this);
    UI::LoadingBarrierScope scope("通信中...");
    // The cache and the argument are copied before the await, so a stored slot is still reported
    // if the screen is destroyed during the request.
    auto cache = apiCacheController;
    auto arg = *context;
    std::vector<std::string> ids;
    // Empty slots are sent as empty strings to keep positions: skill A, empty, skill B, empty
    // gives four ids with the second and fourth blank.
    for (const auto& entry : skillSlot.Skills()) ids.push_back(entry ? entry->Id() : std::string());
    auto equip = RemoteAPI::BackendSkillSlotAPI::Equip(CurrentContext(), characterId, std::move(ids));
    const auto result = co_await equip;
    // On an error the screen stays open, the cache is kept and the caller hears nothing, so the
    // player can decide again.
    if (result.Status == "error") {
        Platform::Core::Debug::LogError(result.ToString());
        co_return;
    }
    Platform::Core::Debug::Log(result.ToString());
    // Cleared before the caller is notified, so a listener does its work after the cache was
    // cleared.
    cache->Clear(RemoteAPI::ApiCacheClearType::SkillSlotUpdated);
    arg.OnSlotUpdated.OnNext(skillSlot);
    // The AsyncSubject hands out the slot only on completion; OnNext alone would deliver nothing.
    arg.OnSlotUpdated.OnCompleted();
    if (!self) co_return;
    auto close = HideAndDestroy();
    co_await close;
}

Task<> SkillEquipUIPresenter::HideAndDestroy() {
    // Destroys the whole enclosing UIRoot when there is one, otherwise just this object.
    auto* root = GetComponentInParent<UI::UIRoot>(true);
    Ref<UI::FadeBehaviour> fader = view ? view->fader : Ref<UI::FadeBehaviour>();
    return UI::DialogParts::FadeOutAndDestroy(fader, root ? root->gameObject() : gameObject());
}

}  // namespace Orvik::Characters
