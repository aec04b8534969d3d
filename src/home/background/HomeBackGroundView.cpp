/*
 * Fills three slots with character bodies, turns touches on two named colliders into events and
 * switches timelines by role. The three public setters all go through SetBody, which cancels the
 * slot's older load and starts Replace with a token of its own. Replace can outlast the view, so
 * it works on a Ref and checks both token and view before it fills the slot. Touch and
 * PlayableTimeline share no state with the loads. OnDestroy cancels what is still running and then
 * disposes the loader.
 */
#include "src/home/background/HomeBackGroundView.h"

#include <optional>
#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/core/LayerMask.h"
#include "platform/input/Mouse.h"
#include "platform/input/Touchscreen.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/ui/LoadingBarrierScope.h"

namespace Orvik::Home {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::Ref;
using Platform::Reactive::Unit;

HomeBackGroundView::HomeBackGroundView() : assetLoader(std::make_shared<AssetLoader>()) {}

// A copy takes the authored references but starts with empty slots, fresh subjects and a loader of
// its own, so destroying one view does not dispose the loader the other still uses.
HomeBackGroundView::HomeBackGroundView(const HomeBackGroundView& other)
    : Behaviour(other), survivorPositionParent(other.survivorPositionParent),
      killerAtraBodyPositionParent(other.killerAtraBodyPositionParent),
      killerRevelationPositionParent(other.killerRevelationPositionParent), timelineSurvivor(other.timelineSurvivor),
      timelineKiller(other.timelineKiller), timelineBattleTopSurvivor(other.timelineBattleTopSurvivor),
      timelineBattleTopKiller(other.timelineBattleTopKiller), bgCamera(other.bgCamera), assetLoader(std::make_shared<AssetLoader>()) {}

// After a copy the references still hold the original's objects; each is replaced by what the
// clone map gives for it. A new authored reference has to be added both here and in the copy
// constructor.
void HomeBackGroundView::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto* parent : {&survivorPositionParent, &killerAtraBodyPositionParent, &killerRevelationPositionParent})
        *parent = map.Map(parent->get());
    for (auto* director : {&timelineSurvivor, &timelineKiller, &timelineBattleTopSurvivor, &timelineBattleTopKiller})
        *director = map.Map(director->get());
    bgCamera = map.Map(bgCamera.get());
}

void HomeBackGroundView::Touch() {
    std::optional<Platform::Math::Vector2> position;
    // The mouse is asked only when there is no touchscreen. With neither device the position stays
    // empty and the method returns below.
    if (auto* touchscreen = Platform::Input::Touchscreen::current())
        position = touchscreen->position();
    else if (auto* mouse = Platform::Input::Mouse::current())
        position = mouse->position();
    auto* camera = bgCamera.get();
    if (!position || !camera) return;
    const auto ray = camera->ScreenPointToRay({position->x, position->y, 0.0f});
    Platform::Physics::RaycastHit hit;
    const int mask = Platform::Core::LayerMask::GetMask("UI");
    if (!Platform::Physics::Physics::Raycast(ray.origin, ray.direction, hit, TouchDistance, mask) || !hit.collider) return;
    // The match is on the collider object's exact name, so renaming that object stops its event. A
    // hit on a collider with another name is ignored.
    const auto& name = hit.collider->gameObject()->name();
    if (name == KillerColliderName)
        onLobbyKillerTouched.OnNext(Unit{});
    else if (name == SurvivorColliderName)
        onLobbySurvivorTouched.OnNext(Unit{});
}

Task<> HomeBackGroundView::SetSurvivor(Platform::Assets::AssetReference assetReference, CancellationToken token) {
    return SetBody(SlotKind::Survivor, std::move(assetReference), std::move(token));
}

Task<> HomeBackGroundView::SetKiller(Platform::Assets::AssetReference assetReference, CancellationToken token) {
    return SetBody(SlotKind::Killer, std::move(assetReference), std::move(token));
}

Task<> HomeBackGroundView::SetImmortalKiller(Platform::Assets::AssetReference assetReference, CancellationToken token) {
    return SetBody(SlotKind::ImmortalKiller, std::move(assetReference), std::move(token));
}

HomeBackGroundView::Slot& HomeBackGroundView::SlotOf(SlotKind kind) {
    switch (kind) {
        case SlotKind::Survivor: return survivor;
        case SlotKind::Killer: return killer;
        case SlotKind::ImmortalKiller: return immortalKiller;
    }
    // Reached only by a value outside the three enumerators, since each case returns.
    throw std::out_of_range("body slot out of range");
}

Platform::Core::Transform* HomeBackGroundView::ParentOf(SlotKind kind) const {
    switch (kind) {
        case SlotKind::Survivor: return survivorPositionParent.get();
        case SlotKind::Killer: return killerAtraBodyPositionParent.get();
        case SlotKind::ImmortalKiller: return killerRevelationPositionParent.get();
    }
    throw std::out_of_range("body slot out of range");
}

Task<> HomeBackGroundView::SetBody(SlotKind kind, Platform::Assets::AssetReference assetReference, CancellationToken token) {
    // A newer load of the slot cancels the older one, which then leaves no body of its own behind.
    auto& slot = SlotOf(kind);
    if (slot.load) slot.load->Cancel();
    // Linked to the caller's token and to the view's destruction, so either one ends the load, as
    // does the next SetBody through slot.load.
    auto load = CancellationTokenSource::CreateLinkedTokenSource(token, Platform::Async::GetCancellationTokenOnDestroy(this));
    slot.load = load;
    return Replace(Ref<HomeBackGroundView>(this), kind, std::move(assetReference), load.Token());
}

Task<> HomeBackGroundView::Replace(Ref<HomeBackGroundView> self, SlotKind kind, Platform::Assets::AssetReference assetReference,
                                   CancellationToken token) {
    // The old body goes before the new one is loaded, so the slot is empty meanwhile and stays
    // empty if this load fails.
    if (auto* previous = self->SlotOf(kind).instance.get()) Platform::Core::Object::Destroy(previous);
    self->SlotOf(kind).instance = nullptr;
    // A local share keeps the loader alive across the awaits even when the view, and its member
    // with it, is gone.
    auto loader = self->assetLoader;
    const bool downloadRequired = co_await loader->IsDownloadRequired(assetReference);
    if (downloadRequired) {
        UI::LoadingBarrierScope scope(DownloadingText);
        // Download takes no token, so a load cancelled meanwhile waits for it to return and stops
        // at the check after it.
        co_await loader->Download(assetReference);
        token.ThrowIfCancellationRequested();
    }
    token.ThrowIfCancellationRequested();
    auto* parent = self ? self->ParentOf(kind) : nullptr;
    auto* instance = co_await loader->InstantiateAsync(assetReference, parent, false);
    // Example: call A waits for its instance while call B cancels it. A resumes, destroys the body
    // it has just received and throws, and the slot is left to B.
    if (token.IsCancellationRequested() || !self) {
        if (instance) Platform::Core::Object::Destroy(instance);
        throw Platform::Async::OperationCanceledException();
    }
    if (!instance) throw std::runtime_error("The body " + assetReference.GetRuntimeKey().Text() + " could not be made");
    self->SlotOf(kind).instance = instance;
    auto* root = instance->transform();
    root->SetLocalPosition(Platform::Math::Vector3::zero());
    root->SetLocalRotation(Platform::Math::Quaternion::identity());
    // Only this slot forces the scale to one; the other two keep the scale their body was made
    // with.
    if (kind == SlotKind::ImmortalKiller) root->SetLocalScale(Platform::Math::Vector3::one());
    if (auto* body = instance->GetComponent<Battle::AbstractCharacterBody>()) body->Show();
}

// Touches only the pair chosen by the context: for BattleTop and Killer, timelineBattleTopSurvivor
// stops and timelineBattleTopKiller plays. A missing director is skipped.
void HomeBackGroundView::PlayableTimeline(SharedModels::PlayerRole role, HomeBackGroundPresenterContextScene contextScene) {
    const bool battleTop = contextScene == HomeBackGroundPresenterContextScene::BattleTop;
    auto* survivorDirector = (battleTop ? timelineBattleTopSurvivor : timelineSurvivor).get();
    auto* killerDirector = (battleTop ? timelineBattleTopKiller : timelineKiller).get();
    switch (role) {
        case SharedModels::PlayerRole::Killer:
            if (survivorDirector) survivorDirector->Stop();
            if (killerDirector) killerDirector->Play();
            break;
        case SharedModels::PlayerRole::Survivor:
            if (killerDirector) killerDirector->Stop();
            if (survivorDirector) survivorDirector->Play();
            break;
    }
}

void HomeBackGroundView::OnDestroy() {
    // Cancelled before the loader is disposed, so a load that resumes later finds its token
    // cancelled and keeps no body.
    for (auto* slot : {&survivor, &killer, &immortalKiller})
        if (slot->load) slot->load->Cancel();
    assetLoader->Dispose();
}

}  // namespace Orvik::Home
