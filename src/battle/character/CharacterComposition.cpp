/*
 * Assembles a character from separately loaded parts (body, brain, voice player, weapon and scope
 * overlay) and passes their events on through its own subjects. Body, brain and voice load
 * directly, while weapon and medical kit loads go through one queue, driven by Update, and meet in
 * RunWeaponJob and LoadWeaponInternal. All loads share one loader, and flows that suspend check
 * for cancellation before touching the composition again. The character should be attached before
 * the body and brain load, since both are bound to it at that point, and the voice player needs a
 * body.
 */
#include "src/battle/character/CharacterComposition.h"
#include <stdexcept>
#include "platform/assets/AssetExceptions.h"
#include "platform/async/ComponentCancellation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/CharacterController.h"
#include "src/addressable/AddressableExtension.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/AbstractFloaterCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/IDamageReceiver.h"
#include "src/battle/hud/AimScope.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/AttackParameter.h"
#include "src/battle/skill/HitParameter.h"
#include "src/battle/skill/RecoilParameter.h"
#include "src/battle/skill/WeaponTriggerParameter.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/settings/GameSetting.h"
#include "src/sound/VoicePlayer.h"

namespace Orvik::Battle {

using Platform::Assets::AssetReference;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
using Platform::Reactive::AddTo;
using Platform::Reactive::Unit;

CharacterComposition::CharacterComposition()
    : taskQueue(std::make_unique<TaskQueue>(1, 1)), assetLoader_(std::make_shared<Orvik::AssetLoader>()) {}

// The copy gets its own queue and loader, so disposing one composition leaves the other's loads
// alone. The weapon, overlay, voice player, default weapon and attached character are not carried
// over. The three copied references still point at the source's parts until RemapReferences
// replaces them.
CharacterComposition::CharacterComposition(const CharacterComposition& other)
    : Behaviour(other),
      weaponRoot(other.weaponRoot),
      body(other.body),
      brain(other.brain),
      taskQueue(std::make_unique<TaskQueue>(1, 1)),
      assetLoader_(std::make_shared<Orvik::AssetLoader>()) {}

CharacterComposition::~CharacterComposition() = default;

// Without this step a clone would go on driving the body and brain of the character it was cloned
// from.
void CharacterComposition::RemapReferences(const Platform::Core::CloneMap& map) {
    weaponRoot = map.Map(weaponRoot.get());
    body = map.Map(body.get());
    brain = map.Map(brain.get());
}

AbstractCharacterBody* CharacterComposition::Body() const { return body.get(); }
AbstractBrain* CharacterComposition::Brain() const { return brain.get(); }
CharacterBehaviour* CharacterComposition::CharacterBehaviour() const { return characterBehaviour_.get(); }
AbstractWeapon* CharacterComposition::Weapon() const { return weapon_.get(); }
AimScope* CharacterComposition::ScopeUI() const { return scopeUI_.get(); }
Sound::VoicePlayer* CharacterComposition::VoicePlayer() const { return voicePlayer_.get(); }
void CharacterComposition::SetBody(AbstractCharacterBody* value) { body = value; }

// Only stores the character. A body or brain that is already loaded is not bound to it afterwards,
// as that happens inside LoadBody and LoadBrain.
void CharacterComposition::Attach(Battle::CharacterBehaviour& character) { characterBehaviour_ = &character; }

void CharacterComposition::Update() {
    if (taskQueue) taskQueue->Update();
}

void CharacterComposition::OnDestroy() {
    // Subscriptions end before the queue and the loader, so events that parts raise while being
    // torn down are no longer passed on.
    subscriptions_.Dispose();
    if (bodySubscriptions_) bodySubscriptions_->Dispose();
    // The queue first, so a running load sees its token cancelled before the loader lets go of
    // what it made.
    if (taskQueue) taskQueue->Dispose();
    if (assetLoader_) assetLoader_->Dispose();
}

Task<> CharacterComposition::LoadBody(AssetReference bodyAsset) {
    auto cancellation = Platform::Async::GetCancellationTokenOnDestroy(this);
    // A copy of the shared pointer keeps the loader alive across the await even if the composition
    // is destroyed meanwhile.
    auto loader = assetLoader_;
    // A body that is already set is kept and `bodyAsset` is ignored; the steps below then only
    // place it and wire it up.
    if (!body) {
        auto* object = co_await loader->InstantiateAsync(bodyAsset, transform(), false);
        // The composition may have been destroyed during the await, so this check has to come
        // before the first use of a member.
        cancellation.ThrowIfCancellationRequested();
        if (!object) throw std::runtime_error("body " + bodyAsset.AssetGUID() + " could not be made");
        object->transform()->SetLocalPosition(Vector3::zero());
        object->transform()->SetLocalRotation(Quaternion::identity());
        body = object->GetComponent<AbstractCharacterBody>();
        if (!body) throw std::runtime_error("body " + bodyAsset.AssetGUID() + " has no AbstractCharacterBody");
    }
    auto* held = body.get();
    auto* character = CharacterBehaviour();
    // The capsule's skin keeps it off the ground; the model stands on the ground.
    if (auto* controller = character ? character->CharacterController() : nullptr) {
        // For example, a body at height 1.0 with a skin width of 0.08 is moved down to 0.92.
        Vector3 position = held->transform()->position();
        position.y -= controller->skinWidth();
        held->transform()->SetPosition(position);
    }
    if (character) held->Attach(*character);
    // The set from an earlier call is dropped first; otherwise loading again with the same body
    // would deliver each of its events twice.
    if (bodySubscriptions_) bodySubscriptions_->Dispose();
    bodySubscriptions_ = std::make_shared<Platform::Reactive::CompositeDisposable>();
    if (auto* floater = dynamic_cast<AbstractFloaterCharacterBody*>(held)) {
        auto quiet = floater->OnQuietChanged().Subscribe([this](bool isQuiet) {
            // A quiet floater has its collider switched off, and it comes back when the quiet
            // ends. The character is looked up at each event, so one attached later is reached as
            // well.
            if (auto* owner = CharacterBehaviour()) owner->SetFloaterCollider(!isQuiet);
        });
        // Each subscription is tied to the body's life and also kept in the set, so it ends with
        // whichever goes first: the body, the next LoadBody or this composition.
        AddTo(quiet, held);
        bodySubscriptions_->Add(quiet);
    }
    auto states = held->OnAnimationStateChanged().Subscribe([this](const std::string& id) { onAnimationStateChanged.OnNext(id); });
    AddTo(states, held);
    bodySubscriptions_->Add(states);
    auto noise = held->OnNoise().Subscribe([this](float level) { onNoise.OnNext(level); });
    AddTo(noise, held);
    bodySubscriptions_->Add(noise);
}

// Makes the new brain before removing the old one, so when the new one cannot be made the old one
// stays in place. Whether the old brain was thinking is carried over to its successor.
Task<> CharacterComposition::LoadBrain(Platform::Assets::RuntimeKey runtimeKey) {
    auto cancellation = Platform::Async::GetCancellationTokenOnDestroy(this);
    auto loader = assetLoader_;
    auto* self = transform();
    GameObject* object = nullptr;
    try {
        auto making = loader->InstantiateByRuntimeKeyAsync(runtimeKey, self->position(), self->rotation(), self);
        object = co_await making;
    } catch (const Platform::Assets::InvalidKeyException&) {
        object = nullptr;
    }
    cancellation.ThrowIfCancellationRequested();
    // The character still plays without one: it just has no brain to think with.
    if (!object) {
        Platform::Core::Debug::LogWarning("[CharacterComposition] brain " + runtimeKey.Text() + " could not be made; the character goes on without it");
        co_return;
    }
    bool wasThinking = false;
    if (auto* old = brain.get()) {
        // Lets the old brain finish the work it has queued before it is destroyed.
        co_await old->WaitForQueueCompleted();
        cancellation.ThrowIfCancellationRequested();
        // The reference is read again because the old brain may have gone during the wait; in that
        // case there is nothing to destroy and `wasThinking` stays false.
        if (auto* still = brain.get()) {
            wasThinking = still->Thinking();
            // Through the loader, so its handle goes with it rather than waiting for the loader's end.
            assetLoader_->Destroy(still->gameObject());
        }
    }
    brain = object->GetComponent<AbstractBrain>();
    if (!brain) throw std::runtime_error("brain object has no AbstractBrain");
    if (auto* character = CharacterBehaviour()) brain->Attach(character);
    // Thinking resumes only after the character is attached. A first brain has no predecessor, so
    // it is not started here.
    if (wasThinking) brain->StartThinking();
}

Task<> CharacterComposition::LoadVoicePlayer(AssetReference assetReference) {
    auto cancellation = Platform::Async::GetCancellationTokenOnDestroy(this);
    auto loader = assetLoader_;
    auto* held = body.get();
    // The voice is placed by the body, so LoadBody must have finished; calling in the wrong order
    // throws before anything is loaded.
    if (!held) throw std::logic_error("Assertion failed: Load Body first");
    auto* eye = held->Eye();
    // The voice starts at the eye, or at the body's own position when it has no eye.
    Vector3 position = eye ? eye->position() : held->transform()->position();
    GameObject* object = nullptr;
    try {
        auto making = loader->InstantiateAsync(assetReference, position, Quaternion::identity(), transform());
        object = co_await making;
    } catch (const Platform::Assets::InvalidKeyException&) {
        object = nullptr;
    }
    cancellation.ThrowIfCancellationRequested();
    // A character without its voice still plays, silent.
    if (!object) {
        Platform::Core::Debug::LogWarning("[CharacterComposition] voice player " + assetReference.AssetGUID() +
                                          " could not be made; the character goes on without it");
        co_return;
    }
    // An object without a VoicePlayer leaves the reference empty and the character silent, whereas
    // a body or brain object lacking its component throws.
    voicePlayer_ = object->GetComponent<Sound::VoicePlayer>();
    if (auto* voice = voicePlayer_.get()) voice->SetLayer(GameSetting::WorldSpaceSoundLayer());
}

// The item is stored at once but its model loads in the background, and the caller gets no task to
// wait on. A queued medical kit job that runs after this already sees the new item.
void CharacterComposition::SetDefaultWeapon(std::shared_ptr<const MasterData::WeaponMasterData> masterData) {
    defaultWeapon_ = InGameItemFactory::CreateNewWeapon(std::move(masterData), 1, 1);
    LoadDefaultWeapon().Forget();
}

void CharacterComposition::SetDefaultWeapon(const MasterData::WeaponMasterData& masterData) {
    // Copies the data into a shared object, so the caller's own need not outlive the call.
    SetDefaultWeapon(std::make_shared<const MasterData::WeaponMasterData>(masterData));
}

Task<> CharacterComposition::LoadDefaultWeapon() {
    if (!defaultWeapon_) {
        // With no default weapon the current one is removed right away, without passing through
        // the queue.
        UnLoadWeapon(Weapon(), ScopeUI());
        weapon_.reset();
        scopeUI_.reset();
        return Platform::Async::CompletedTask();
    }
    return EnqueueAndWait([this](CancellationToken token) {
        // The default weapon is read when the job runs, not when it was asked for.
        auto item = defaultWeapon_;
        if (!item) return Platform::Async::CompletedTask();
        const auto& master = item->MasterData();
        // Empty references lead LoadWeaponInternal onto its unload path, so an item without master
        // data leaves the character with no weapon model.
        if (!master) return RunWeaponJob(this, {}, {}, item, false, token);
        return RunWeaponJob(this, master->WeaponTemplateAsset(), master->ScopeUITemplateAsset(), item, false, token);
    });
}

Task<> CharacterComposition::LoadWeapon(std::shared_ptr<InGameWeaponItem> weaponItem) {
    // Capturing the shared pointer keeps the item alive until its turn in the queue comes. A null
    // item is a valid request and removes the current weapon.
    return EnqueueAndWait([this, weaponItem](CancellationToken token) {
        if (!weaponItem) return RunWeaponJob(this, {}, {}, nullptr, false, token);
        const auto& master = weaponItem->MasterData();
        if (!master) return RunWeaponJob(this, {}, {}, weaponItem, false, token);
        return RunWeaponJob(this, master->WeaponTemplateAsset(), master->ScopeUITemplateAsset(), weaponItem, false, token);
    });
}

Task<> CharacterComposition::LoadMedicalKit(std::shared_ptr<InGameMedicalKitItem> medicalKitItem) {
    return EnqueueAndWait([this, medicalKitItem](CancellationToken token) {
        // The kit supplies only the model. Like the default weapon, its data is read when the job
        // runs; a missing kit or missing master data gives an empty reference, which removes the
        // current weapon.
        AssetReference model = medicalKitItem && medicalKitItem->MasterData() ? medicalKitItem->MasterData()->MedicalTemplateAsset()
                                                                            : AssetReference();
        // The kit shows the default weapon's overlay and carries the default weapon item.
        AssetReference scope = defaultWeapon_ && defaultWeapon_->MasterData() ? defaultWeapon_->MasterData()->ScopeUITemplateAsset()
                                                                             : AssetReference();
        return RunWeaponJob(this, model, scope, defaultWeapon_, true, token);
    });
}

Task<> CharacterComposition::EnqueueAndWait(QueuedTask job) {
    auto* queue = taskQueue.get();
    queue->Enqueue(std::move(job));
    // Hands back the queue's own wait and not a task of the single job.
    return queue->Wait();
}

// The arguments are taken by value because the coroutine outlives the queued lambda that starts
// it; references to that lambda's locals would dangle after its first suspension.
Task<> CharacterComposition::RunWeaponJob(CharacterComposition* self, AssetReference weaponAsset, AssetReference scopeUIAsset,
                                          std::shared_ptr<InGameWeaponItem> item, bool medicalKit, CancellationToken cancellation) {
    auto* weapon = co_await self->LoadWeaponInternal(weaponAsset, scopeUIAsset, cancellation);
    // Null covers an empty reference, a model that could not be made and a cancellation. The token
    // is tested before `self` is used again, since the composition may be gone by then.
    if (!weapon || cancellation.IsCancellationRequested()) co_return;
    if (auto* held = self->body.get()) {
        // Kit and weapon share the whole loading path and differ only in what the body is told
        // here.
        if (medicalKit) held->AttachMedicalKit();
        else held->AttachWeapon(*weapon);
    }
    weapon->Attach(item);
}

// Loads the new model inactive, then the overlay, and only then swaps out the old weapon, wires
// the new one and announces it. A null result after an empty reference means the old weapon was
// removed; after a cancellation or a model that was not made, the old references are left as they
// were.
Task<AbstractWeapon*> CharacterComposition::LoadWeaponInternal(AssetReference weaponAsset, AssetReference scopeUIAsset,
                                                               CancellationToken cancellation) {
    if (!AddressableExtension::HasReference(weaponAsset)) {
        UnLoadWeapon(Weapon(), ScopeUI());
        weapon_.reset();
        scopeUI_.reset();
        co_return nullptr;
    }
    auto* root = weaponRoot.get();
    Vector3 position = root ? root->position() : transform()->position();
    Quaternion rotation = root ? root->rotation() : transform()->rotation();
    // The flow keeps the loader: after a cancellation only the loader is touched, never the composition.
    auto loader = assetLoader_;
    auto* object = co_await loader->InstantiateAsync(weaponAsset, position, rotation, root);
    if (cancellation.IsCancellationRequested()) {
        if (object && !loader->IsDisposed()) loader->Destroy(object);
        co_return nullptr;
    }
    if (!object) co_return nullptr;
    // Kept inactive while the overlay loads and the owner and body are set, so a half-wired weapon
    // is never shown.
    object->SetActive(false);
    object->transform()->SetLocalPosition(Vector3::zero());
    object->transform()->SetLocalRotation(Quaternion::identity());

    auto* character = CharacterBehaviour();
    // Read once before the await, so loading the overlay and storing it below agree even if
    // control changes in between. Only a character under local control gets an overlay.
    bool local = character && character->ControlEnabled();
    AimScope* scope = nullptr;
    if (local) {
        scope = co_await LoadScopeUI(scopeUIAsset);
        // Loading the overlay can suspend as well, so the token is tested a second time, and by
        // now there may be two new objects to give back.
        if (cancellation.IsCancellationRequested()) {
            if (!loader->IsDisposed()) {
                loader->Destroy(object);
                if (scope) loader->Destroy(scope->gameObject());
            }
            co_return nullptr;
        }
    }
    // The old model goes only now, so the character is never empty-handed while a new one loads.
    UnLoadWeapon(Weapon(), ScopeUI());
    auto* weapon = object->GetComponent<AbstractWeapon>();
    if (!weapon) {
        loader->Destroy(object);
        if (scope) loader->Destroy(scope->gameObject());
        // The old weapon is already unloaded here, so both references are cleared along with the
        // new objects to leave nothing pointing at destroyed ones.
        weapon_.reset();
        scopeUI_.reset();
        throw std::runtime_error("weapon model has no AbstractWeapon");
    }
    // Stored before the owner and the body are told, so code they call that asks for Weapon() gets
    // the new one.
    weapon_ = weapon;
    if (character) weapon->SetOwner(character);
    if (auto* held = body.get()) held->AttachWeaponModel(*weapon);
    object->SetActive(true);
    weapon->PlayEquipSound();
    // Also clears the reference to the old overlay, which was destroyed above, when there is no
    // new one.
    scopeUI_ = local ? scope : nullptr;
    // An overlay made while a target is already in focus is told so now, as it did not exist when
    // the focus began.
    if (scope && character && character->HasFocusTarget()) scope->Focus();
    // Forwarding is in place before the change is announced, so a listener that reacts by using
    // the weapon does not miss its events.
    SubscribeWeapon(*weapon);
    onWeaponChanged.OnNext(Unit{});
    co_return weapon;
}

void CharacterComposition::SubscribeWeapon(AbstractWeapon& weapon) {
    auto keep = [&](Platform::Reactive::DisposablePtr subscription) {
        // Tied to the weapon, so a replaced weapon stops reporting when it is destroyed; the
        // shared set ends whatever is left when the composition goes.
        AddTo(subscription, &weapon);
        subscriptions_.Add(subscription);
    };
    keep(weapon.onTriggerRequest.Subscribe([this](bool pressed) { onTriggerRequest.OnNext(pressed); }));
    keep(weapon.onTrigger.Subscribe([this](const WeaponTriggerParameter& p) { onTrigger.OnNext(p); }));
    keep(weapon.onReleaseTrigger.Subscribe([this](Unit u) { onReleaseTrigger.OnNext(u); }));
    keep(weapon.OnHit().Subscribe([this](const HitParameter& hit) {
        // Hits on the killer are not told onward; the immortal killer's are.
        const auto* character = hit.Receiver ? hit.Receiver->AsCharacter() : nullptr;
        // A hit with no receiver, or on something that is not a character, leaves `character` null
        // and is passed on.
        if (character && character->IsKiller()) return;
        onHit.OnNext(hit);
    }));
    keep(weapon.OnAttackCompleted().Subscribe([this](bool completed) { onAttackCompleted.OnNext(completed); }));
    keep(weapon.OnAttack().Subscribe([this](const AttackParameter& attack) { onAttack.OnNext(attack); }));
    // Weapon noise joins the body's noise in one subject, so listeners get the level but not its
    // source.
    keep(weapon.onNoise.Subscribe([this](float level) { onNoise.OnNext(level); }));
    keep(weapon.OnRecoil().Subscribe([this](const RecoilParameter& recoil) {
        // Recoil is not republished; it goes straight to the character attached at that moment and
        // is dropped when there is none.
        if (auto* character = CharacterBehaviour()) character->RecoilWeapon(recoil);
    }));
}

// Uses no member after the await, because the composition may be gone by then; testing the token
// is left to the caller. An empty reference simply means no overlay.
Task<AimScope*> CharacterComposition::LoadScopeUI(AssetReference scopeUIAsset) {
    if (!AddressableExtension::HasReference(scopeUIAsset)) co_return nullptr;
    auto loader = assetLoader_;
    auto* object = co_await loader->InstantiateByRuntimeKeyAsync(scopeUIAsset.GetRuntimeKey());
    co_return object ? object->GetComponent<AimScope>() : nullptr;
}

// Destroys the objects through the loader that made them but leaves `weapon_` and `scopeUI_`
// untouched, so callers must reset or reassign both. Null arguments are skipped.
void CharacterComposition::UnLoadWeapon(AbstractWeapon* weapon, AimScope* scopeUI) {
    if (weapon) assetLoader_->Destroy(weapon->gameObject());
    if (scopeUI) assetLoader_->Destroy(scopeUI->gameObject());
}

bool CharacterComposition::AimingRequired() const {
    auto* weapon = Weapon();
    return weapon && weapon->Aiming();
}

bool CharacterComposition::HasScopeUI() const { return ScopeUI() != nullptr; }

void CharacterComposition::SetAiming(bool value) {
    // Aiming only switches the overlay object on or off here; a character without an overlay, such
    // as a remote one, is unaffected.
    if (auto* scope = ScopeUI()) scope->gameObject()->SetActive(value);
}

bool CharacterComposition::HasWeaponCamera() const { return Weapon()->HasWeaponCamera(); }

AssetReference CharacterComposition::WeaponCamera() const { return Weapon()->cameraOverrideTemplateAsset; }

void CharacterComposition::ShowWeapon() {
    if (auto* weapon = Weapon()) weapon->ShowWeaponModel();
}

void CharacterComposition::HideWeapon() {
    // Acts on the current model only. Nothing here remembers that it was hidden, so a weapon
    // loaded afterwards is activated as usual.
    if (auto* weapon = Weapon()) weapon->HideWeaponModel();
}

bool CharacterComposition::IsIKEnabled() const {
    auto* held = Body();
    // False as long as no body is loaded.
    return held && held->IsIKEnabled();
}

}  // namespace Orvik::Battle
