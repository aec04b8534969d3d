/*
 * Puts a character's parts behind one component: Load calls return tasks, plain getters hand out
 * what is held at the moment, and Observable getters pass on events. Weapons and medical kits can
 * share one private job, RunWeaponJob, which receives the weapon asset, the scope asset and the
 * item together and tells the two cases apart by a flag. A load may finish well after the call, so
 * code that needs the new part awaits the task before it reads the getter.
 */
#pragma once
#include <memory>
#include <string>
#include "platform/assets/AssetReference.h"
#include "platform/assets/RuntimeKey.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/addressable/AssetLoader.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::MasterData {
class WeaponMasterData;
}
namespace Orvik::Sound {
class VoicePlayer;
}

namespace Orvik::Battle {

// Declared, not included: this header names the parts only behind pointers, references and
// template arguments, so a source that uses their members must include their headers itself.
class AbstractCharacterBody;
class AbstractWeapon;
class AimScope;
class CharacterBehaviour;
class AbstractBrain;
class InGameWeaponItem;
class InGameMedicalKitItem;
struct WeaponTriggerParameter;
struct HitParameter;
struct AttackParameter;

// Loads, holds and exchanges a character's parts (body, brain, voice player, weapons and the
// scope overlay) through one loader, and re-publishes the events of the body and the held weapon
// so the character subscribes once. Weapon loads run one at a time with at most one waiting, so a
// burst of changes ends on the last one asked for.
class CharacterComposition : public Platform::Core::Behaviour {
public:
    CharacterComposition();
    // Declared by hand because taskQueue is a unique_ptr, which would delete the implicit copy. A
    // field added below must therefore be considered in this constructor too, as the compiler no
    // longer copies it by itself.
    CharacterComposition(const CharacterComposition& other);
    ~CharacterComposition() override;

    Platform::Core::Ref<Platform::Core::Transform> weaponRoot;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Async::Task<> LoadBody(Platform::Assets::AssetReference bodyAsset);
    Platform::Async::Task<> LoadBrain(Platform::Assets::RuntimeKey runtimeKey);
    Platform::Async::Task<> LoadVoicePlayer(Platform::Assets::AssetReference assetReference);
    Platform::Async::Task<> LoadDefaultWeapon();
    Platform::Async::Task<> LoadWeapon(std::shared_ptr<InGameWeaponItem> weaponItem);
    Platform::Async::Task<> LoadMedicalKit(std::shared_ptr<InGameMedicalKitItem> medicalKitItem);
    void SetDefaultWeapon(std::shared_ptr<const MasterData::WeaponMasterData> masterData);
    // The same from a record the caller keeps; the item holds its own copy.
    void SetDefaultWeapon(const MasterData::WeaponMasterData& masterData);

    void Attach(Battle::CharacterBehaviour& character);
    bool AimingRequired() const;
    bool HasScopeUI() const;
    void SetAiming(bool value);
    bool HasWeaponCamera() const;
    Platform::Assets::AssetReference WeaponCamera() const;
    void ShowWeapon();
    void HideWeapon();
    bool IsIKEnabled() const;

    // Each getter returns its private subject as an Observable, so callers can subscribe while
    // publishing stays with this class.
    Platform::Reactive::Observable<bool> OnTriggerRequest() const { return onTriggerRequest; }
    Platform::Reactive::Observable<WeaponTriggerParameter> OnTrigger() const { return onTrigger; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnReleaseTrigger() const { return onReleaseTrigger; }
    Platform::Reactive::Observable<HitParameter> OnHit() const { return onHit; }
    Platform::Reactive::Observable<AttackParameter> OnAttack() const { return onAttack; }
    Platform::Reactive::Observable<bool> OnAttackCompleted() const { return onAttackCompleted; }
    Platform::Reactive::Observable<std::string> OnAnimationStateChanged() const { return onAnimationStateChanged; }
    Platform::Reactive::Observable<float> OnNoise() const { return onNoise; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnWeaponChanged() const { return onWeaponChanged; }

    AbstractCharacterBody* Body() const;
    AbstractBrain* Brain() const;
    // The return type is written with its namespace because, inside this class, the bare name
    // means this method. AssetLoader and VoicePlayer are qualified for the same reason.
    Battle::CharacterBehaviour* CharacterBehaviour() const;
    // A reference to the field itself: copy the pointer to keep an item, since the reference shows
    // whatever the field holds later.
    const std::shared_ptr<InGameWeaponItem>& DefaultWeapon() const { return defaultWeapon_; }
    Orvik::AssetLoader& AssetLoader() { return *assetLoader_; }
    AbstractWeapon* Weapon() const;
    Battle::AimScope* ScopeUI() const;
    Sound::VoicePlayer* VoicePlayer() const;

    // The body placed on the character object beforehand, if any.
    void SetBody(AbstractCharacterBody* value);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<AbstractWeapon*> LoadWeaponInternal(Platform::Assets::AssetReference weaponAsset,
                                                              Platform::Assets::AssetReference scopeUIAsset,
                                                              Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<Battle::AimScope*> LoadScopeUI(Platform::Assets::AssetReference scopeUIAsset);
    // Takes both parts as arguments instead of reading weapon_ and scopeUI_, so a pair can be
    // released whether or not the fields still hold it.
    void UnLoadWeapon(AbstractWeapon* weapon, Battle::AimScope* scopeUI);
    Platform::Async::Task<> EnqueueAndWait(QueuedTask job);
    void SubscribeWeapon(AbstractWeapon& weapon);
    // Static, with the assets, item and token passed by value, so a job that waits its turn
    // depends on no local of its caller. The self pointer owns nothing: the component must outlive
    // the job, or the job must be cancelled before it touches self again.
    static Platform::Async::Task<> RunWeaponJob(CharacterComposition* self, Platform::Assets::AssetReference weaponAsset,
                                                Platform::Assets::AssetReference scopeUIAsset,
                                                std::shared_ptr<InGameWeaponItem> item, bool medicalKit,
                                                Platform::Async::CancellationToken cancellation);

    Platform::Core::Ref<AbstractCharacterBody> body;
    Platform::Core::Ref<AbstractBrain> brain;
    std::unique_ptr<TaskQueue> taskQueue;
    Platform::Reactive::Subject<bool> onTriggerRequest;
    Platform::Reactive::Subject<WeaponTriggerParameter> onTrigger;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onReleaseTrigger;
    Platform::Reactive::Subject<HitParameter> onHit;
    Platform::Reactive::Subject<AttackParameter> onAttack;
    Platform::Reactive::Subject<bool> onAttackCompleted;
    Platform::Reactive::Subject<std::string> onAnimationStateChanged;
    Platform::Reactive::Subject<float> onNoise;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onWeaponChanged;
    Platform::Core::Ref<Battle::CharacterBehaviour> characterBehaviour_;
    std::shared_ptr<InGameWeaponItem> defaultWeapon_;
    std::shared_ptr<Orvik::AssetLoader> assetLoader_;  // shared with the loads in flight
    Platform::Core::Ref<AbstractWeapon> weapon_;
    Platform::Core::Ref<Battle::AimScope> scopeUI_;
    Platform::Core::Ref<Sound::VoicePlayer> voicePlayer_;
    // Kept apart from bodySubscriptions_, so the links to one body can be dropped without ending
    // these.
    Platform::Reactive::CompositeDisposable subscriptions_;
    std::shared_ptr<Platform::Reactive::CompositeDisposable> bodySubscriptions_;  // of the held body
};

}  // namespace Orvik::Battle
