#include "apps/orvik/BattleRegistrations.h"

#include "src/battle/assembly/BodyKindBuilders.h"
#include "src/battle/hud/BattleHud.h"
#include "src/battle/assembly/ItemTemplates.h"
#include "src/battle/assembly/SkillTemplates.h"
#include "src/battle/assembly/BattleEffectTemplates.h"
#include "src/battle/assembly/BrainTemplates.h"
#include "src/battle/world/ai/tasks/BehaviorTreeTasks.h"
#include "src/sound/VoiceTemplates.h"

namespace Orvik::Client {

void BattleRegistrations::Register() {
    Battle::BattleHud::Install();
    // Battle bodies loaded from templates get their kind's components.
    Battle::BodyKindBuilders::Install();
    // The skill parts and effect volumes the skill master data names.
    Battle::SkillTemplates::Register();
    // Every character's brain, with the tree it runs; the trees name the battle's tasks.
    Battle::BehaviorTreeTasks::Register();
    Battle::BrainTemplates::Register();
    // Weapons, kits, scopes and item models; the effects the settings name.
    Battle::ItemTemplates::Register();
    Battle::BattleEffectTemplates::Register();
    // Every character's and mob's voice set.
    Sound::VoiceTemplates::Register();
}

void BattleRegistrations::Unregister() {
    Sound::VoiceTemplates::Unregister();
    Battle::BattleEffectTemplates::Unregister();
    Battle::ItemTemplates::Unregister();
    Battle::BrainTemplates::Unregister();
    Battle::SkillTemplates::Unregister();
    Battle::BodyKindBuilders::Uninstall();
    Battle::BattleHud::Uninstall();
}

std::vector<std::string> BattleRegistrations::TemplateAddresses() {
    std::vector<std::string> addresses = Battle::SkillTemplates::Addresses();
    for (const auto& brain : Battle::BrainTemplates::Entries()) addresses.push_back(brain.address);
    for (const auto& address : Battle::ItemTemplates::Addresses()) addresses.push_back(address);
    for (const auto& address : Battle::BattleEffectTemplates::Addresses()) addresses.push_back(address);
    for (const auto& voice : Sound::VoiceTemplates::Entries()) addresses.push_back(voice.address);
    return addresses;
}

}  // namespace Orvik::Client
