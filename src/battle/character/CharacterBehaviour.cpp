#include "src/battle/character/CharacterBehaviour.h"

#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/character/CharacterBehaviourHealingTarget.h"
#include "src/battle/character/CharacterBehaviourLocalController.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterBehaviourStealth.h"
#include "src/battle/character/PossessionTimer.h"

namespace Orvik::Battle {

CharacterBehaviour::CharacterBehaviour() = default;

CharacterBehaviour::CharacterBehaviour(const CharacterBehaviour& other)
    : Behaviour(other),
      IDamageReceiver(other),
      IContextualActionTarget(other),
      ICameraTarget(other),
      IUnlocker(other),
      characterController(other.characterController),
      navMeshAgent(other.navMeshAgent),
      characterEye(other.characterEye),
      composition(other.composition),
      voiceController(other.voiceController),
      footprintVisibleTime(other.footprintVisibleTime),
      isInitialized(other.isInitialized),
      CharacterRole(other.CharacterRole) {}

CharacterBehaviour::~CharacterBehaviour() = default;

void CharacterBehaviour::RemapReferences(const Platform::Core::CloneMap& map) {
    characterController = map.Map(characterController);
    navMeshAgent = map.Map(navMeshAgent);
    voiceController = map.Map(voiceController);
}

AbstractCharacterBody* CharacterBehaviour::Body() const { return GetComponentInChildren<AbstractCharacterBody>(true); }

CharacterInGameVoiceController* CharacterBehaviour::VoiceController() const {
    return voiceController ? voiceController : GetComponentInChildren<CharacterInGameVoiceController>(true);
}

void CharacterBehaviour::Awake() {}
void CharacterBehaviour::FixedUpdate() {}
void CharacterBehaviour::OnDestroy() {}
void CharacterBehaviour::OnTriggerEnter(Platform::Physics::Collider*) {}
void CharacterBehaviour::OnControllerColliderHit(const Platform::Physics::ControllerColliderHit&) {}

}  // namespace Orvik::Battle
