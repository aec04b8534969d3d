/*
 * Makes four short particle effects from constant Burst records and registers a builder for each
 * under its address. Nothing is built at registration: the registry keeps a lambda, and the
 * template object is made when that lambda runs. Unregister walks the list from Addresses, so an
 * effect added to Register has to be added there too or it stays registered.
 */
#include "src/battle/assembly/BattleEffectTemplates.h"

#include <memory>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/math/Color.h"
#include "src/battle/hud/effecthelpers/ChainParticle.h"

namespace Orvik::Battle {
namespace {

using Platform::Core::GameObject;
using Platform::Effects::ParticleSystem;
using Platform::Effects::ParticleSystemStopAction;
using Platform::Math::Color;

struct Burst {
    const char* name;
    float duration;  // s of emission
    float lifetime;  // s each particle lives
    float speed;
    float size;
    float rate;  // particles a second
    Color colour;
};

// The cap of 200 is above what any burst here emits in all: the largest, the chain, makes 60 a
// second for 3 s, or 180 particles, so none are held back.
ParticleSystem* BattleEffectTemplatesParticles(GameObject& root, const Burst& burst) {
    auto* particles = root.AddComponent<ParticleSystem>();
    particles->main.duration = burst.duration;
    // A looping system would not end by itself, and the stop action below would then not destroy
    // the object.
    particles->main.loop = false;
    particles->main.startLifetime = burst.lifetime;
    particles->main.startSpeed = burst.speed;
    particles->main.startSize = burst.size;
    particles->main.startColor = burst.colour;
    particles->main.maxParticles = 200;
    particles->main.stopAction = ParticleSystemStopAction::Destroy;
    particles->emission.rateOverTime = burst.rate;
    return particles;
}

std::shared_ptr<GameObject> BattleEffectTemplatesBuild(const Burst& burst, bool chain) {
    auto root = GameObject::CreateTemplate(burst.name);
    BattleEffectTemplatesParticles(*root, burst);
    if (chain) root->AddComponent<ChainParticle>();
    return root;
}

// The catch lasts the catch period (1.5 s), the chain the possession period (3 s); the killer's
// body also removes both when the possession ends early.
const Burst kCatch{"PossessionCatch", 1.5f, 0.6f, 1.0f, 0.3f, 40.0f, Color(0.55f, 0.2f, 0.9f, 1)};
// Emission ends at 3 s and the last particles live 1 s more, so left alone the object goes after
// about 4 s.
const Burst kBullet{"PossessionBullet", 3.0f, 1.0f, 6.0f, 0.2f, 60.0f, Color(0.55f, 0.2f, 0.9f, 1)};
const Burst kComplete{"PossessionComplete", 0.5f, 0.8f, 3.0f, 0.4f, 80.0f, Color(0.7f, 0.3f, 1.0f, 1)};
const Burst kRecovery{"Recovery", 0.6f, 0.8f, 1.5f, 0.25f, 50.0f, Color(0.3f, 1.0f, 0.5f, 1)};

}  // namespace

void BattleEffectTemplates::Register() {
    using Platform::Assets::TemplateRegistry;
    // Nothing is captured: the Burst constants have static storage, so they outlive this call.
    TemplateRegistry::Register(PossessionCatch, [] { return BattleEffectTemplatesBuild(kCatch, false); });
    TemplateRegistry::Register(PossessionBullet, [] { return BattleEffectTemplatesBuild(kBullet, true); });
    TemplateRegistry::Register(PossessionComplete, [] { return BattleEffectTemplatesBuild(kComplete, false); });
    TemplateRegistry::Register(Recovery, [] {
        // Placed at its own offset on the healed character: about the chest.
        auto root = BattleEffectTemplatesBuild(kRecovery, false);
        root->transform()->SetLocalPosition({0, 1.0f, 0});
        return root;
    });
}

void BattleEffectTemplates::Unregister() {
    for (const auto& address : Addresses()) Platform::Assets::TemplateRegistry::Unregister(address);
}

std::vector<std::string> BattleEffectTemplates::Addresses() { return {PossessionCatch, PossessionBullet, PossessionComplete, Recovery}; }

}  // namespace Orvik::Battle
