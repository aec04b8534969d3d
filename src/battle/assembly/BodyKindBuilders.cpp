/*
 * Turns a bare body built from a template into a working one, with one builder function for each
 * body kind. Install hands these functions to BodyTemplates; each receives the root object and its
 * asset, adds an animation controller beside the animator, then calls AddBody, which fills the
 * anchors, material and effect locator. What a kind needs beyond that follows, such as timelines,
 * sounds or a second look. The order matters inside a builder, because later steps read the
 * anchors AddBody filled in. Sounds come from the shared battle sound setting, not from the asset.
 */
#include "src/battle/assembly/BodyKindBuilders.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ik/AimIK.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/assembly/CharacterAnimationControllerTemplates.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/CharacterFaceControl.h"
#include "src/battle/body/FloaterCharacterAnimationController.h"
#include "src/battle/body/Footprint.h"
#include "src/battle/body/Footprinter.h"
#include "src/battle/body/FourFootedAnimalMovementVoiceController.h"
#include "src/battle/body/ImmortalKillerCharacterAnimationController.h"
#include "src/battle/body/ImmortalKillerCharacterBody.h"
#include "src/battle/body/KillerCharacterAnimationController.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/body/MobFloaterCharacterBody.h"
#include "src/battle/body/MobRunnerCharacterBody.h"
#include "src/battle/body/PossessionableCharacterAnimationController.h"
#include "src/battle/body/RunnerAnimationController.h"
#include "src/battle/body/SurvivorAnimationController.h"
#include "src/battle/body/SurvivorAnimationControllerTemplate.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/body/SurvivorTimeline.h"
#include "src/battle/body/VisualEffectLocator.h"
#include "src/battle/body/WeaponConstraint.h"
#include "src/battle/character/FieldOfView.h"
#include "src/behaviour/TransformExtensions.h"
#include "src/data/Enum.h"
#include "src/network/BodyTemplates.h"
#include "src/network/CharacterBodyTemplate.h"
#include "src/settings/GameSetting.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/BattleSoundSetting.h"
#include "src/sound/CharacterSoundBodyType.h"
#include "src/sound/CharacterSoundPlayer.h"
#include "src/sound/FootstepSoundSource.h"
#include "src/sound/FourFootedAnimalSoundPlayer.h"
#include "src/sound/FourFootedAnimalSoundSource.h"
#include "src/sound/KillerSoundPlayer.h"
#include "src/sound/KillerSoundSource.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Battle {

namespace {

using Network::BodyKind;
using Network::BodyTemplateAsset;
using Platform::Core::GameObject;
using Platform::Core::Transform;

// Uninstall walks this list, so it has to name each kind Install sets; a kind left out would keep
// its builder after Uninstall.
constexpr BodyKind kBodyKinds[] = {BodyKind::Survivor, BodyKind::Killer, BodyKind::WalkingMob, BodyKind::FloatingMob,
                                   BodyKind::ImmortalKiller};

// ---- sound cues ----

// The cues come from the battle's sound setting, the one place they are authored; a cue the
// setting leaves out gets no source, and the sound players skip what is not there.
Platform::Core::Ref<Sound::SoundSource> MakeSource(Transform* parent, const Sound::BattleSoundSetting::Record& cue) {
    if (!cue) return {};
    // Each cue gets a child object of its own, named after the cue, so several sources can sit
    // under one parent and be told apart in the hierarchy.
    auto* source = GameObject::Create(cue->CueName(), parent)->AddComponent<Sound::SoundSource>();
    source->soundMasterData = cue;
    source->layer = GameSetting::WorldSpaceSoundLayer();
    return Platform::Core::Ref<Sound::SoundSource>(source);
}

// Empty cues are dropped, not kept as gaps, so the result can be shorter than the input: three
// cues with the second empty give two sources, and the third cue's source is then at index 1.
std::vector<Platform::Core::Ref<Sound::SoundSource>> MakeSources(Transform* parent, const std::vector<Sound::BattleSoundSetting::Record>& cues) {
    std::vector<Platform::Core::Ref<Sound::SoundSource>> sources;
    for (const auto& cue : cues)
        if (auto source = MakeSource(parent, cue)) sources.push_back(source);
    return sources;
}

// ---- shared parts ----

Transform* Bone(GameObject& root, const std::string& path) {
    // An empty path means the asset names no such part. It is answered with null here, without a
    // search, and callers treat null as a part the body does not have.
    return path.empty() ? nullptr : root.transform()->Find(path);
}

// Null when the asset names no animator bone, when the bone is not found or when it carries no
// animator. The builders then put their controller on the root and leave its animator null, so a
// body without an animator is still completed.
Platform::Animation::Animator* AnimatorOf(GameObject& root, const BodyTemplateAsset& asset) {
    auto* bone = Bone(root, asset.animatorBone);
    return bone ? bone->gameObject()->GetComponent<Platform::Animation::Animator>() : nullptr;
}

// Has to run before AddMaterial and before the survivor's aiming is set up, since those read
// meshRoot and weaponRoot from the body and not from the template.
void FillFromTemplate(AbstractCharacterBody& body, const Network::CharacterBodyTemplate& description,
                      const BodyTemplateAsset& asset) {
    body.eye = description.Anchor("eye");
    body.meshRoot = description.Anchor("meshRoot");
    body.weaponRoot = description.Anchor("weaponRoot");
    body.cameraFollowTargetTransform = description.Anchor("cameraFollowTarget");
    body.cameraLookAtTargetTransform = description.Anchor("cameraLookAtTarget");
    body.weaponSoundPivot = description.Anchor("weaponSoundPivot");
    body.navMeshAgentTypeName = asset.navMeshAgentTypeName;
    // The template carries no sight or hearing of its own: the body sees and hears as a field of
    // view does by default, each body with its own copy.
    body.eyeFieldOfView = std::make_shared<FieldOfView>();
    // Made separately from the eye's field of view, so changing the range or angle of one does not
    // change the other.
    body.targetDetectionFieldOfView = std::make_shared<FieldOfView>();
    body.earFieldOfView = std::make_shared<FieldOfView>();
}

// The material on the mesh root (it draws every renderer below it), with the face when the body
// names one. A hit flashes red rather than white, so that it reads against pale clothes.
void AddMaterial(GameObject& root, AbstractCharacterBody& body, const BodyTemplateAsset& asset) {
    // Without a mesh root the material goes on the body's root object, so each body gets one
    // either way.
    auto* meshRoot = body.meshRoot.get();
    auto* material = (meshRoot ? meshRoot->gameObject() : &root)->AddComponent<CharacterBodyMaterial>();
    material->emissionColor = Platform::Math::Color(1.0f, 0.25f, 0.2f, 1.0f);
    body.characterBodyMaterial = material;
    auto* faceBone = Bone(root, asset.parts.face);
    auto* mesh = faceBone ? faceBone->gameObject()->GetComponent<Platform::Render::SkinnedMeshRenderer>() : nullptr;
    // A body without a face ends here with its material already in place; only the material's link
    // to a face control stays unset.
    if (!mesh) return;
    auto* face = faceBone->gameObject()->AddComponent<CharacterFaceControl>();
    // The IDs set below belong to this list: 0 is Default, the face shown at rest, and 1 is Blink.
    // Both the position and the last value of these entries agree with the IDs, so reordering the
    // list means changing the IDs as well.
    face->faceControls = {{"Default", "default", 0.0f}, {"Blink", "blink", 1.0f}, {"Hurt", "hurt", 2.0f}};
    face->faceID = 0;
    face->eyeBlinkID = 1;
    face->eyeBlinkOn = true;
    face->execute = true;
    face->targetSkinmesh = mesh;
    material->characterFaceControl = face;
}

// Either node is null when the asset leaves its path empty or the bone is not found. The single
// scale is used on all three axes, so 1.5 gives (1.5, 1.5, 1.5) and effects keep their
// proportions.
void AddLocator(GameObject& root, AbstractCharacterBody& body, const BodyTemplateAsset& asset) {
    auto* locator = root.AddComponent<VisualEffectLocator>();
    locator->centerNode = Bone(root, asset.parts.effectCenter);
    locator->headNode = Bone(root, asset.parts.effectHead);
    const float s = asset.parts.effectScale;
    locator->vfxScale = Platform::Math::Vector3(s, s, s);
    body.vfxLocator = locator;
}

// Makes a director whose timeline has no tracks, only a length. With no clips to take a duration
// from, the length has to be fixed: 1.5 gives a timeline that runs for 1.5 s and shows nothing by
// itself.
Platform::Timeline::PlayableDirector* MakeTimeline(Transform* parent, const std::string& name, double seconds) {
    auto timeline = std::make_shared<Platform::Timeline::TimelineAsset>();
    timeline->durationMode = Platform::Timeline::TimelineAsset::DurationMode::FixedLength;
    timeline->fixedDuration = seconds;
    auto* director = GameObject::Create(name, parent)->AddComponent<Platform::Timeline::PlayableDirector>();
    // Otherwise the timeline would start as soon as the body appears, not when the body's code
    // plays it.
    director->playOnAwake = false;
    director->playableAsset = std::move(timeline);
    // At the end the director stays on the last moment; it neither starts over nor resets.
    director->extrapolationMode = Platform::Timeline::DirectorWrapMode::Hold;
    return director;
}

// Each call makes another holder object, so a builder with several timelines calls this once and
// passes the result to each MakeTimeline.
Transform* TimelineRoot(GameObject& root) { return GameObject::Create("Timelines", root.transform())->transform(); }

// The steps every kind shares. The anchors are filled first because AddMaterial looks for the mesh
// root on the body. If the root carries no template description, the anchors, the agent type and
// the fields of view stay as the body's constructor left them, while the material and the locator
// are still added.
template <class Body>
Body* AddBody(GameObject& root, const BodyTemplateAsset& asset) {
    auto* description = root.GetComponent<Network::CharacterBodyTemplate>();
    auto* body = root.AddComponent<Body>();
    if (description) FillFromTemplate(*body, *description, asset);
    AddMaterial(root, *body, asset);
    AddLocator(root, *body, asset);
    return body;
}

// ---- survivor ----

void AddFootprinter(GameObject& root, AbstractCharacterBody& body) {
    // The footprint to copy stays an inactive child of the body; copies go to the scene's container.
    auto* print = GameObject::Create("FootprintTemplate", root.transform());
    print->SetActive(false);
    auto* renderer = print->AddComponent<Platform::Render::MeshRenderer>();
    auto* footprint = print->AddComponent<Footprint>();
    footprint->targetRenderer = renderer;
    // A straight line from 0 to 1, so halfway along the curve gives 0.5.
    footprint->fadeCurve = Platform::Animation::AnimationCurve::Linear(0, 0, 1, 1);
    footprint->defaultMaterial = std::make_shared<Platform::Render::Material>("Orvik/Footprint");
    footprint->xRayMaterial = std::make_shared<Platform::Render::Material>("Orvik/FootprintXRay");
    footprint->removeTime = 10.0f;
    auto* printer = root.AddComponent<Footprinter>();
    printer->footprintTemplate = footprint;
    // About one running stride, at most four a second.
    printer->distanceThreshold = 1.2f;
    // The two thresholds meet at 1.2 / 0.25 = 4.8 units a second: below that speed the distance
    // decides when the next print is due, above it the time does.
    printer->timeThreshold = 0.25f;
    body.footprinter = printer;
}

// The component finds its own nodes by AutoResolve, so that call has to come before the test of
// the two main nodes. One node is enough for the constraint to be kept.
void AddWeaponConstraint(GameObject& root, AbstractCharacterBody& body) {
    auto* constraint = root.AddComponent<WeaponConstraint>();
    constraint->AutoResolve();
    // The body's weaponConstraint stays unset here, which is how the rest of the body can tell
    // that there is nothing to constrain.
    if (!constraint->WMain1() && !constraint->WMain2()) return;  // no two-hand nodes in this file
    body.weaponConstraint = constraint;
}

// The sources and the player may end up on different objects: the sources are children of a sound
// object under the root, while the player goes where the animation events arrive. The player
// reaches them through footStepSource.
void AddFootsteps(GameObject& root, AbstractRunnerCharacterBody& body, const BodyTemplateAsset& asset) {
    const auto& cues = Sound::BattleSoundSetting::Instance().footsteps;
    auto* object = GameObject::Create("CharacterSoundPlayer", root.transform());
    auto* source = object->AddComponent<Sound::FootstepSoundSource>();
    source->layer = GameSetting::WorldSpaceSoundLayer();
    auto* t = object->transform();
    source->run = MakeSource(t, cues.run);
    source->walk = MakeSource(t, cues.walk);
    source->stealth = MakeSource(t, cues.stealth);
    source->crawl = MakeSource(t, cues.crawl);
    source->jump = MakeSource(t, cues.jump);
    source->land = MakeSource(t, cues.land);
    source->squat = MakeSource(t, cues.squat);
    // The player sits beside the animator, whose clips' events call the steps by name.
    auto* animator = AnimatorOf(root, asset);
    // Without an animator no clip events arrive, and the player goes on the sound object so that
    // the body still has one to point at.
    auto* player = (animator ? animator->gameObject() : object)->AddComponent<Sound::CharacterSoundPlayer>();
    player->footStepSource = source;
    body.characterSoundPlayer = player;
    // A name that matches no enum value gives an empty result, and the body then keeps the sound
    // type it already had.
    if (auto type = EnumFromName<Sound::CharacterSoundBodyType>(asset.parts.soundBody)) body.characterSoundBodyType = *type;
}

// The controller goes on the animator's object and the body on the root, so the two are joined by
// hand once both exist. Aiming comes after AddBody because it needs the weapon root, which is
// taken from the template's anchors.
void BuildSurvivor(GameObject& root, const BodyTemplateAsset& asset) {
    auto* animator = AnimatorOf(root, asset);
    auto* model = animator ? animator->gameObject() : &root;
    auto* controller = model->AddComponent<SurvivorAnimationController>();
    SurvivorAnimationControllerTemplate::Author(*controller);
    controller->animator = animator;
    auto* body = AddBody<SurvivorCharacterBody>(root, asset);
    body->characterAnimationController = controller;
    // Aiming turns the chest and the right arm so that the held weapon points at the focus.
    if (auto* weaponRoot = body->weaponRoot.get()) {
        auto* target = GameObject::Create("AimTarget", root.transform())->transform();
        // A child of the root, 1.4 up and 5 ahead, so until something moves it the weapon points
        // forward at about chest height, and it turns with the body.
        target->SetLocalPosition({0.0f, 1.4f, 5.0f});
        auto* aim = model->AddComponent<Platform::IK::AimIK>();
        // The solver turns the chain until this transform points at the target. It is the weapon's
        // root and not the hand, so the weapon itself lines up with the focus.
        aim->solver.transform = weaponRoot;
        aim->solver.target = target;
        std::vector<Transform*> chain;
        // Listed from the trunk outwards, the order in which the bones follow each other in the
        // skeleton. A name that is not found is skipped, so a body without a Chest aims with a
        // chain of two.
        for (const char* name : {"Spine", "Chest", "UpperArm.R"})
            if (auto* bone = TransformExtensions::FindChildNodeByName(root.transform(), name, true)) chain.push_back(bone);
        aim->solver.SetBones(chain);
        controller->aimIK = aim;
        controller->aimIKTarget = target;
    }
    // All four timelines hang under one holder; SurvivorTimeline sits on the root and starts them
    // through its own fields, and the body reaches them through it.
    auto* timelines = TimelineRoot(root);
    auto* timeline = root.AddComponent<SurvivorTimeline>();
    timeline->modelAnimator = animator;
    timeline->mimicPossessionTimeline = MakeTimeline(timelines, "MimicPossession", 1.5);
    timeline->releasePossessionTimeline = MakeTimeline(timelines, "ReleasePossession", 1.0);
    timeline->offensiveTimeline = MakeTimeline(timelines, "Offensive", 0.5);
    timeline->activeSkillTimeline = MakeTimeline(timelines, "ActiveSkill", 1.0);
    body->survivorTimeline = timeline;
    AddFootprinter(root, *body);
    AddWeaponConstraint(root, *body);
    AddFootsteps(root, *body, asset);
}

// ---- killer and immortal killer ----

void BuildKiller(GameObject& root, const BodyTemplateAsset& asset) {
    // As for the survivor, the controller sits beside the animator and is joined to the body
    // afterwards. The killer gets no aiming, footprints, weapon constraint or footstep player
    // here; its sounds come from the killer's own cues below.
    auto* animator = AnimatorOf(root, asset);
    auto* model = animator ? animator->gameObject() : &root;
    auto* controller = model->AddComponent<KillerCharacterAnimationController>();
    CharacterAnimationControllerTemplates::Author(*controller);
    controller->animator = animator;
    auto* body = AddBody<KillerCharacterBody>(root, asset);
    body->characterAnimationController = controller;
    // As long as the host waits for an immortal killer's transformation by default.
    body->transformationTimeline = MakeTimeline(TimelineRoot(root), "Transformation", 3.0);

    const auto& cues = Sound::BattleSoundSetting::Instance().killer;
    // Source, player and cue objects all live under this one child of the root. Unlike the
    // survivor's footstep player, this player is not placed beside the animator.
    auto* object = GameObject::Create("KillerSoundPlayer", root.transform());
    auto* source = object->AddComponent<Sound::KillerSoundSource>();
    source->layer = GameSetting::WorldSpaceSoundLayer();
    auto* t = object->transform();
    source->move = MakeSource(t, cues.move);
    source->copyMimicTarget = MakeSource(t, cues.copyMimicTarget);
    source->releasePossession = MakeSource(t, cues.releasePossession);
    auto* player = object->AddComponent<Sound::KillerSoundPlayer>();
    player->killerSoundSource = source;
    body->killerSoundPlayer = player;
}

// Follows the same steps as the killer, but with a timeline for turning back and one for the
// active skill, and with no sound source or player.
void BuildImmortalKiller(GameObject& root, const BodyTemplateAsset& asset) {
    auto* animator = AnimatorOf(root, asset);
    auto* model = animator ? animator->gameObject() : &root;
    auto* controller = model->AddComponent<ImmortalKillerCharacterAnimationController>();
    CharacterAnimationControllerTemplates::Author(*controller);
    controller->animator = animator;
    auto* body = AddBody<ImmortalKillerCharacterBody>(root, asset);
    body->characterAnimationController = controller;
    // Kept in a variable because three timelines share it; calling TimelineRoot for each would
    // leave three holders under the root.
    auto* timelines = TimelineRoot(root);
    body->transformationTimeline = MakeTimeline(timelines, "Transformation", 3.0);
    body->releaseTransformationTimeline = MakeTimeline(timelines, "ReleaseTransformation", 1.5);
    body->activeSkillTimeline = MakeTimeline(timelines, "ActiveSkill", 1.0);
}

// ---- mobs ----

// The possessed look: a second skin over the same skeleton (so the hit colliders on its bones serve
// both looks), dark with a glow, beside the normal one under the animator's object; the body shows
// one of the two.
GameObject* AddPossessedLook(GameObject& root, const BodyTemplateAsset& asset, GameObject*& normal) {
    // Cleared before the first possible return, so a caller never reads an old pointer. The two
    // results go together: either both looks are set or both are null.
    normal = nullptr;
    if (asset.renderers.empty()) return nullptr;
    // Only the first renderer in the asset's list gets a possessed counterpart; the others, if
    // there are more, are left as they are.
    auto* bone = Bone(root, asset.renderers.front().bone);
    auto* skinned = bone ? bone->gameObject()->GetComponent<Platform::Render::SkinnedMeshRenderer>() : nullptr;
    // The new look is made as a sibling of the normal one, so a renderer without a parent object
    // has no place for it.
    if (!skinned || !bone->parent()) return nullptr;
    normal = bone->gameObject();
    auto* look = GameObject::Create("PossessedBody", bone->parent());
    auto* renderer = look->AddComponent<Platform::Render::SkinnedMeshRenderer>();
    renderer->SetRootBone(skinned->rootBone());
    renderer->SetBones(skinned->bones());
    // A material of its own, so the dark colour set here does not tint the normal look.
    auto material = std::make_shared<Platform::Render::Material>("Orvik/Character");
    material->SetName(asset.name + "_Possessed");
    material->SetColor("_Color", Platform::Math::Color(0.25f, 0.1f, 0.35f, 1.0f));
    material->EnableKeyword("_EMISSION");
    renderer->SetSharedMaterials({material});
    return look;
}

// The mobs are animals on four feet (the divine beast floats, but is a tiger): three footstep
// variants each for walking and running, a landing, the release and seven voices.
void AddFourFootedSounds(GameObject& look, Transform* t, Sound::FourFootedAnimalSoundSource*& made) {
    // The component goes on the look while the cue objects go under the holder passed in as t.
    // Callers make that holder a child of the same look.
    auto* source = look.AddComponent<Sound::FourFootedAnimalSoundSource>();
    source->layer = GameSetting::WorldSpaceSoundLayer();
    const auto& cues = Sound::BattleSoundSetting::Instance().fourFootedAnimal;
    source->walks = MakeSources(t, cues.walks);
    source->runs = MakeSources(t, cues.runs);
    source->land = MakeSource(t, cues.land);
    source->releasePossession = MakeSource(t, cues.releasePossession);
    source->voiceIdle = MakeSource(t, cues.voiceIdle);
    source->voiceWalk = MakeSource(t, cues.voiceWalk);
    source->voiceTension = MakeSource(t, cues.voiceTension);
    source->voiceRun = MakeSource(t, cues.voiceRun);
    source->voiceAttack = MakeSource(t, cues.voiceAttack);
    source->voiceSkill = MakeSource(t, cues.voiceSkill);
    source->voiceDead = MakeSource(t, cues.voiceDead);
    look.AddComponent<Sound::FourFootedAnimalSoundPlayer>()->animalSoundSource = source;
    // Handed back so that the caller can point other components at this source.
    made = source;
}

// Sources go on a child of each look, so that a hidden look's players are hidden with it.
Transform* SoundHolder(GameObject& look) { return GameObject::Create("MobSounds", look.transform())->transform(); }

// The possessed look's animator: a second one beside the normal look's, over the same skeleton and
// states. The front enables one controller and disables the other, and each takes its own animator
// with it, so one animator at a time moves the bones.
Platform::Animation::Animator* SecondAnimator(GameObject& host, const Platform::Animation::Animator* first) {
    // With no first animator there are no states to share, and the possessed controller is left
    // with a null animator, just like the normal one.
    if (!first) return nullptr;
    auto* second = host.AddComponent<Platform::Animation::Animator>();
    second->runtimeAnimatorController = first->runtimeAnimatorController;
    return second;
}

// A mob plays through a possessionable front: a controller of the mob's kind for each look.
template <class Controller>
PossessionableCharacterAnimationController* AddPossessionableFront(GameObject& root, const BodyTemplateAsset& asset) {
    // Both controllers, both animators and the front share one object. The body is given only the
    // front, so its code need not know which look is active.
    auto* animator = AnimatorOf(root, asset);
    auto* host = animator ? animator->gameObject() : &root;
    auto* normal = host->AddComponent<Controller>();
    CharacterAnimationControllerTemplates::Author(*normal);
    normal->animator = animator;
    auto* possessed = host->AddComponent<Controller>();
    // Authored separately from the normal one: the two are distinct components and share no setup.
    CharacterAnimationControllerTemplates::Author(*possessed);
    possessed->animator = SecondAnimator(*host, animator);
    auto* front = host->AddComponent<PossessionableCharacterAnimationController>();
    front->normal = normal;
    front->possession = possessed;
    return front;
}

// The look is added before the body, and the body learns of both looks only at the end. A mob
// without a usable skinned renderer still gets its controllers and body, but no meshes to switch
// between and no sounds.
void BuildWalkingMob(GameObject& root, const BodyTemplateAsset& asset) {
    auto* front = AddPossessionableFront<RunnerAnimationController>(root, asset);
    GameObject* normalLook = nullptr;
    auto* possessedLook = AddPossessedLook(root, asset, normalLook);
    auto* body = AddBody<MobRunnerCharacterBody>(root, asset);
    body->characterAnimationController = front;
    // Set before the check on the looks, so a mob without them still has its sound type.
    if (auto type = EnumFromName<Sound::CharacterSoundBodyType>(asset.parts.soundBody)) body->characterSoundBodyType = *type;
    if (!normalLook || !possessedLook) return;
    body->normalMesh = normalLook;
    body->possessedMesh = possessedLook;
    // Each look gets a full set. With every cue authored that is 3 walks, 3 runs, a landing, a
    // release and 7 voices, or 15 sources a look and 30 a mob.
    for (auto* look : {normalLook, possessedLook}) {
        Sound::FourFootedAnimalSoundSource* source = nullptr;
        AddFourFootedSounds(*look, SoundHolder(*look), source);
        auto* voice = look->AddComponent<FourFootedAnimalMovementVoiceController>();
        voice->fourFootedAnimalSoundSource = source;
        // Both looks' voices follow the same front, since it stands for whichever controller is in
        // use.
        voice->characterAnimationController = front;
    }
}

// Differs from the walking mob in its controller and body, in taking no sound type from the asset,
// and in having no movement voice controller.
void BuildFloatingMob(GameObject& root, const BodyTemplateAsset& asset) {
    auto* front = AddPossessionableFront<FloaterCharacterAnimationController>(root, asset);
    GameObject* normalLook = nullptr;
    auto* possessedLook = AddPossessedLook(root, asset, normalLook);
    auto* body = AddBody<MobFloaterCharacterBody>(root, asset);
    body->characterAnimationController = front;
    if (!normalLook || !possessedLook) return;
    body->normalMesh = normalLook;
    body->possessedMesh = possessedLook;
    for (auto* look : {normalLook, possessedLook}) {
        // AddFourFootedSounds needs somewhere to put the source it made; nothing here uses it
        // afterwards.
        Sound::FourFootedAnimalSoundSource* source = nullptr;
        AddFourFootedSounds(*look, SoundHolder(*look), source);
    }
}

}  // namespace

void BodyKindBuilders::Install() {
    Network::BodyTemplates::SetKindBuilder(BodyKind::Survivor, BuildSurvivor);
    Network::BodyTemplates::SetKindBuilder(BodyKind::Killer, BuildKiller);
    Network::BodyTemplates::SetKindBuilder(BodyKind::WalkingMob, BuildWalkingMob);
    Network::BodyTemplates::SetKindBuilder(BodyKind::FloatingMob, BuildFloatingMob);
    Network::BodyTemplates::SetKindBuilder(BodyKind::ImmortalKiller, BuildImmortalKiller);
}

// Puts an empty builder in place of each one Install set, so bodies built later are no longer
// completed by this code.
void BodyKindBuilders::Uninstall() {
    for (auto kind : kBodyKinds) Network::BodyTemplates::SetKindBuilder(kind, {});
}

}  // namespace Orvik::Battle
