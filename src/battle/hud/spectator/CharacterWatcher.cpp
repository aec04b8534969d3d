/*
 * Lets a player watch the other survivors: it keeps a list of those who have not escaped, a
 * current target and a follow point for the camera. Attach builds the list and subscribes to the
 * triggers. A press then queues a step job, which sets currentTarget, whose subscription queues a
 * second job that swaps camera and name. Update drives the queue, feeds the triggers and moves the
 * follow point every frame. Release takes it all down again behind a fade.
 */
#include "src/battle/hud/spectator/CharacterWatcher.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/hud/AbstractCamera.h"
#include "src/battle/hud/ButtonActionType.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/RingCircle.h"
#include "src/battle/hud/SceneSearch.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/battle/hud/input/InGameInputButtonsView.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/hud/input/StickVisualizer.h"
#include "src/battle/hud/spectator/CharacterWatcherFollowTarget.h"
#include "src/battle/hud/survivors/InGameSurvivorsView.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::Battle::Spectator {

using Platform::Core::Ref;

CharacterWatcher::CharacterWatcher() : taskQueue(std::make_unique<TaskQueue>(2, 1)) {}

// A clone gets a queue of its own, built with the same arguments as in the default constructor.
// Owner, target, survivor list and subscriptions are not taken over.
CharacterWatcher::CharacterWatcher(const CharacterWatcher& other)
    : Battle::CharacterWatcher(other),
      inGameInputButtonsView(other.inGameInputButtonsView),
      playerNameText(other.playerNameText),
      cameraTemplateAsset(other.cameraTemplateAsset),
      uiRoot(other.uiRoot),
      taskQueue(std::make_unique<TaskQueue>(2, 1)) {}

CharacterWatcher::~CharacterWatcher() = default;

// cameraTemplateAsset is left out and stays as the copy constructor set it.
void CharacterWatcher::RemapReferences(const Platform::Core::CloneMap& map) {
    inGameInputButtonsView = map.Map(inGameInputButtonsView.get());
    playerNameText = map.Map(playerNameText.get());
    uiRoot = map.Map(uiRoot.get());
}

// Builds a new vector without the entries whose object is gone, so callers get no null pointers
// and may loop over it while RefreshList rewrites survivors_.
std::vector<CharacterBehaviour*> CharacterWatcher::Survivors() const {
    std::vector<CharacterBehaviour*> live;
    for (const auto& survivor : survivors_)
        if (auto* s = survivor.get()) live.push_back(s);
    return live;
}

CharacterBehaviour* CharacterWatcher::CurrentTarget() const { return currentTarget.Value().get(); }

void CharacterWatcher::Awake() {
    // Stays hidden until SetTargetJob has set up the first target.
    if (auto* root = uiRoot.get()) root->SetActive(false);
}

void CharacterWatcher::Start() {
    auto* view = InGameInputView::Instance();
    // Made outside any canvas, its buttons and name could be neither seen nor touched: they go
    // on the battle HUD, over the input view's layout.
    if (view && !GetComponentInParent<Platform::UI::Canvas>(true)) transform()->SetParent(view->transform(), false);
    if (view) view->Override(inGameInputButtonsView.get());
    aimingPad_ = view ? view->GetAimingPad() : nullptr;
    // RefreshList does nothing without this view, so Start has to run before the attach job for
    // the list to be filled.
    survivorsView_ = FindSurvivorsView();
    // Turned on again in OnDestroy, not in Release.
    if (auto* ring = RingCircle::Instance()) ring->SetActivePlaceHolder(false);
}

Platform::Async::Task<> CharacterWatcher::Attach(CharacterBehaviour* owner) {
    // Held as a Ref because the job may run later, when the character may be gone.
    Ref<CharacterBehaviour> ownerRef(owner);
    taskQueue->Enqueue([this, ownerRef](Platform::Async::CancellationToken) { return AttachJob(ownerRef); });
    co_await taskQueue->Wait();
}

Platform::Async::Task<> CharacterWatcher::AttachJob(Ref<CharacterBehaviour> owner) {
    // Tells after an await whether this component still exists; no member may be touched before
    // that check.
    Ref<CharacterWatcher> self(this);
    owner_ = owner;
    if (auto* layout = inGameInputButtonsView.get())
        layout->EnableButton(ButtonActionType::Skill, owner.get() && owner->IsDying());
    RefreshList();
    // The list must be filled before this loop, which subscribes to the survivors on it. When one
    // escapes, the refresh drops them and, if they were being watched, picks another target.
    for (auto* survivor : Survivors())
        disposable.Add(survivor->OnStateChanged().Subscribe([this](CharacterStateType state) {
            if (state == CharacterStateType::Escaped) RefreshList();
        }));
    if (auto* organizer = CameraOrganizer::Instance()) co_await organizer->FadeOut();
    if (!self.get()) co_return;
    disposable.Add(roundRobinPreviousTrigger.Subscribe([this](bool pressed) {
        if (pressed) PreviousTarget();
    }));
    disposable.Add(roundRobinNextTrigger.Subscribe([this](bool pressed) {
        if (pressed) NextTarget();
    }));
    // Subscribed after the fade-out, so no target change reaches the camera before the fade has
    // ended. SetTargetJob fades back in.
    disposable.Add(currentTarget.Subscribe([this](const Ref<CharacterBehaviour>& target) { SetTarget(target.get()); }));
}

// Rebuilds the list in the order of the survivors view's ids, which is therefore the stepping
// order. Each id is matched as text against the instance ids of the battle's survivors; unknown
// and escaped ones are skipped. Without the view the old list and target stay.
void CharacterWatcher::RefreshList() {
    auto* survivorsView = survivorsView_.get();
    if (!survivorsView) return;
    auto* environment = GameEnvironment::Instance();
    const auto battleSurvivors = environment ? environment->Survivors() : std::vector<CharacterBehaviour*>{};
    survivors_.clear();
    for (const auto& id : survivorsView->OtherSurvivorIds()) {
        auto found = std::find_if(battleSurvivors.begin(), battleSurvivors.end(),
                                  [&id](CharacterBehaviour* s) { return std::to_string(s->GetInstanceID()) == id; });
        if (found == battleSurvivors.end() || (*found)->IsEscaped()) continue;
        survivors_.emplace_back(*found);
    }
    const auto list = Survivors();
    auto* current = CurrentTarget();
    // A target still on the list is kept, so another survivor's escape does not move the camera.
    // Otherwise the first entry takes over, or null when the list is empty.
    if (current && std::find(list.begin(), list.end(), current) != list.end()) return;
    currentTarget.SetValue(Ref<CharacterBehaviour>(list.empty() ? nullptr : list.front()));
}

void CharacterWatcher::PreviousTarget() { StepTarget(-1); }

void CharacterWatcher::NextTarget() { StepTarget(1); }

void CharacterWatcher::StepTarget(int step) {
    taskQueue->Enqueue([this, step](Platform::Async::CancellationToken cancellation) { return StepTargetJob(step, cancellation); });
}

// The next target is worked out when the job runs, not at the press, so it goes by the list as it
// is then. Without a current target the first entry is taken, whichever way the step goes.
Platform::Async::Task<> CharacterWatcher::StepTargetJob(int step, Platform::Async::CancellationToken cancellation) {
    if (cancellation.IsCancellationRequested()) co_return;
    const auto list = Survivors();
    auto* current = CurrentTarget();
    CharacterBehaviour* next = list.empty() ? nullptr : list.front();
    if (current && !list.empty()) {
        const auto it = std::find(list.begin(), list.end(), current);
        const int count = static_cast<int>(list.size());
        // With three entries, a step of 1 from index 2 gives 3 and wraps to 0; a step of -1 from 0
        // gives -1 and wraps to 2. A target no longer listed counts as -1, so forward lands on 0
        // and back gives -2, which wraps to 2.
        int index = (it == list.end() ? -1 : static_cast<int>(it - list.begin())) + step;
        if (index < 0) index = count - 1;
        if (index >= count) index = 0;
        next = list[static_cast<size_t>(index)];
    }
    currentTarget.SetValue(Ref<CharacterBehaviour>(next));
}

// Reached through currentTarget's subscription, often from inside a step job, so the switch is
// queued as a job of its own.
void CharacterWatcher::SetTarget(CharacterBehaviour* target) {
    Ref<CharacterBehaviour> targetRef(target);
    taskQueue->Enqueue([this, targetRef](Platform::Async::CancellationToken cancellation) { return SetTargetJob(targetRef, cancellation); });
}

Platform::Async::Task<> CharacterWatcher::SetTargetJob(Ref<CharacterBehaviour> target, Platform::Async::CancellationToken cancellation) {
    if (cancellation.IsCancellationRequested()) co_return;
    Ref<CharacterWatcher> self(this);
    auto* organizer = CameraOrganizer::Instance();
    // No camera yet before the first transit.
    if (organizer)
        if (auto* camera = organizer->CurrentCamera()) camera->Dispose();
    // Transit below needs the new follow point, so it is made first.
    CreateFollowTarget();
    if (organizer) organizer->Transit(cameraTemplateAsset, followTarget_.get(), CameraOrganizer::WatcherCameraPriority);
    auto* owner = Owner();
    if (auto* watched = target.get()) {
        if (auto* text = playerNameText.get()) text->SetText(watched->PlayerName());
        // The owner is told whom it watches; with no target both the name and this are reset.
        if (owner) owner->SetWatchTarget(watched);
    } else {
        if (auto* text = playerNameText.get()) text->SetText(NoPlayerText);
        if (owner) owner->SetWatchTarget(nullptr);
    }
    if (auto* root = uiRoot.get()) root->SetActive(true);
    if (auto* view = InGameInputView::Instance())
        if (auto* stick = view->GetStickVisualizer()) stick->SetEnabled(false);
    if (organizer) co_await organizer->FadeIn();
}

void CharacterWatcher::CreateFollowTarget() {
    // Must come before followTarget_ is overwritten, or the previous object could no longer be
    // found. It goes after DestroyTime rather than at once, so it is still there when the new one
    // takes over.
    DestroyFollowTargetLater();
    auto* go = Platform::Core::GameObject::Create(CharacterWatcherFollowTarget::ObjectName);
    followTarget_ = go->AddComponent<CharacterWatcherFollowTarget>();
    // Starts at the owner's look-at point. Update moves it onto the target; with no target it
    // stays here.
    if (auto* owner = Owner())
        if (auto* lookAt = owner->CameraLookAtTarget()) go->transform()->SetPosition(lookAt->position());
}

void CharacterWatcher::DestroyFollowTargetLater() {
    if (auto* previous = followTarget_.get()) Destroy(previous->gameObject(), DestroyTime);
}

void CharacterWatcher::Update() {
    // Runs before the early returns below, because the attach job that sets the owner is itself in
    // this queue.
    taskQueue->Update();
    auto* follow = followTarget_.get();
    if (!Owner() || !follow) return;
    auto* view = InGameInputView::Instance();
    if (!view) return;
    auto* own = inGameInputButtonsView.get();
    if (view->CurrentInputButtons()) {
        // Another layout is showing: ask for the override again and leave triggers and follow
        // point until the next frame.
        if (!view->CheckCurrentViewIsActive(own)) {
            view->Override(own);
            return;
        }
        // The triggers receive the button state every frame; their subscribers act on true alone,
        // so letting go steps nothing.
        roundRobinPreviousTrigger.SetValue(view->LeftCursorMovePressed());
        roundRobinNextTrigger.SetValue(view->RightCursorMovePressed());
    } else {
        // No layout to lend the buttons to (its template did not load): the spectator's own
        // buttons still step and the follow point still follows, rather than asking again for an
        // override that cannot take every frame.
        const bool enabled = view->InputEnabled();
        roundRobinPreviousTrigger.SetValue(enabled && own && own->IsPressed(ButtonActionType::LeftCursorMove));
        roundRobinNextTrigger.SetValue(enabled && own && own->IsPressed(ButtonActionType::RightCursorMove));
    }
    // The aiming pad turns the follow point and the target places it, so the player can look
    // around while the target moves.
    if (auto* pad = aimingPad_.get()) follow->transform()->SetRotation(Platform::Math::Quaternion::Euler(pad->Pitch(), pad->Yaw(), 0.0f));
    if (auto* target = CurrentTarget())
        if (auto* lookAt = target->CameraLookAtTarget()) follow->transform()->SetPosition(lookAt->position());
}

Platform::Async::Task<> CharacterWatcher::Release() {
    Ref<CharacterWatcher> self(this);
    // Cancelled first, so waiting step and target jobs, which test their token at the start, do
    // not change the camera during the teardown.
    co_await taskQueue->Cancel();
    if (!self.get()) co_return;
    taskQueue->Dispose();
    // Ended before the owner and camera are reset, so neither a press nor an escape can choose a
    // new target from here on.
    disposable.Dispose();
    if (auto* owner = Owner()) owner->SetWatchTarget(nullptr);
    auto* organizer = CameraOrganizer::Instance();
    if (organizer) co_await organizer->FadeOut();
    if (!self.get()) co_return;
    // From here until the fade-in the layout, camera and stick are given back while the picture is
    // faded out.
    if (auto* view = InGameInputView::Instance()) view->ClearOverride();
    DestroyFollowTargetLater();
    // Looked up again because the organizer may have gone during the awaited fade.
    if (organizer = CameraOrganizer::Instance(); organizer) organizer->ReleaseCamera(CameraOrganizer::WatcherCameraPriority);
    if (auto* root = uiRoot.get()) root->SetActive(false);
    if (auto* view = InGameInputView::Instance())
        if (auto* stick = view->GetStickVisualizer()) stick->SetEnabled(true);
    if (organizer) co_await organizer->FadeIn();
}

// Covers a watcher destroyed without Release. After a Release it runs as well, and the
// subscriptions and the queue are then disposed a second time.
void CharacterWatcher::OnDestroy() {
    disposable.Dispose();
    taskQueue->Dispose();
    if (auto* ring = RingCircle::Instance()) ring->SetActivePlaceHolder(true);
}

InGameSurvivorsView* CharacterWatcher::FindSurvivorsView() { return SceneSearch::FindFirst<InGameSurvivorsView>(); }

}  // namespace Orvik::Battle::Spectator
