/*
 * Builds item templates in code: bladed weapons from a data table, and the talisman gun, scope,
 * medical kit and laid models from functions of their own. Register files a builder for each
 * address, and a builder makes a new object tree whenever it is called. Hit volumes and bullets
 * hang under an inactive child of the weapon that uses them, while the visible mesh sits on
 * another child. Addresses spells out the same set as Register and drives Unregister, so a new
 * kind of item has to be added to both.
 */
#include "src/battle/assembly/ItemTemplates.h"

#include <memory>

#include "platform/animation/AnimationCurve.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/AimScope.h"
#include "src/battle/skill/GunWeapon.h"
#include "src/battle/skill/HandGunBullet.h"
#include "src/battle/skill/MedicalKit.h"
#include "src/battle/skill/MeleeWeapon.h"
#include "src/battle/skill/MeleeWeaponHit.h"
#include "src/battle/skill/WeaponMaterial.h"

namespace Orvik::Battle {
namespace {

using Platform::Animation::AnimationCurve;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector3;

// One swing of a melee chain, as docs/battle-content.md gives it.
struct Swing {
    float interval;     // s until the next swing may start
    float chainPeriod;  // s in which a press continues the chain
    float lunge;        // m the holder moves along the swing
    float period;       // s the lunge takes
    float hitStart;     // s after the start the blade cuts
    float hitEnd;
};

// A melee weapon: its reach, the blade's hit volume (a box ahead of the holder) and its chain.
struct Blade {
    // Also forms the weapon's address and the hit object's name, and is matched against model
    // names to find the colour, so a rename reaches all of these.
    const char* name;
    float reach;
    Vector3 hitSize;
    float hitAhead;  // m from the holder to the box's centre
    SurvivorMotionType motion;
    std::vector<Swing> chain;
    Color colour;
};

// The model of a held or laid item: a renderer on a child, so hiding the weapon hides it.
void ItemTemplatesMesh(GameObject& root, const Color& colour) {
    auto* mesh = GameObject::Create(ItemTemplates::MeshChild, root.transform());
    // Each call makes its own material, so tinting one item leaves the others unchanged.
    auto material = std::make_shared<Platform::Render::Material>("Orvik/Character");
    material->SetName(root.name());
    material->SetColor("_Color", colour);
    mesh->AddComponent<Platform::Render::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

GameObject* ItemTemplatesParts(GameObject& root) {
    auto* parts = GameObject::Create(ItemTemplates::PartsChild, root.transform());
    // Kept inactive so that a hit volume or bullet stored here takes no part in the scene along
    // with its weapon.
    parts->SetActive(false);
    return parts;
}

std::shared_ptr<GameObject> ItemTemplatesBlade(const Blade& blade) {
    auto root = GameObject::CreateTemplate(blade.name);
    auto* hit = GameObject::Create(std::string(blade.name) + "Hit", ItemTemplatesParts(*root)->transform());
    // Kinematic with a trigger box: physics forces do not move the volume, and it reports overlaps
    // instead of pushing bodies away.
    hit->AddComponent<Platform::Physics::Rigidbody>()->SetIsKinematic(true);
    auto* box = hit->AddComponent<Platform::Physics::BoxCollider>();
    box->SetSize(blade.hitSize);
    box->SetIsTrigger(true);
    hit->AddComponent<MeleeWeaponHit>();
    auto* weapon = root->AddComponent<MeleeWeapon>();
    weapon->reach = blade.reach;
    // A plain pointer into the same tree; it stays valid while the root lives, since the hit
    // volume is a descendant of it.
    weapon->hitTemplate = hit;
    weapon->survivorMotionType = blade.motion;
    weapon->attackAnimationType = WeaponAnimationType::Melee;
    for (const auto& swing : blade.chain) {
        AttackMotion motion;
        motion.hitGenerationPointType = HitGenerationPointType::Weapon;
        motion.interval = swing.interval;
        motion.chainPeriod = swing.chainPeriod;
        // The linear curve spreads the lunge evenly over its period, while the constant zero below
        // keeps the swing from moving the holder up or down.
        motion.motionCurve = AnimationCurve::Linear(0, 0, 1, 1);
        motion.verticalMotionCurve = AnimationCurve::Constant(0, 1, 0);
        motion.motionDist = swing.lunge;
        motion.motionPeriod = swing.period;
        motion.hitStartTime = swing.hitStart;
        motion.hitEndTime = swing.hitEnd;
        // The box is centred 1 m up and hitAhead in front. In every blade of the table hitAhead is
        // half the box's depth, so the box starts at the holder: for Nata, 1.0 m ahead with a
        // depth of 2.0 m covers 0 to 2 m, which matches its reach.
        motion.offset = {0, 1.0f, blade.hitAhead};
        motion.stickSensitivity = 30.0f;
        weapon->motions.push_back(std::move(motion));
    }
    ItemTemplatesMesh(*root, blade.colour);
    root->AddComponent<WeaponMaterial>();
    return root;
}

const std::vector<Blade>& ItemTemplatesBlades() {
    // Rows follow the field order of Blade and Swing. Nata's first swing reads: the next may start
    // after 0.6 s, a press within 0.9 s continues the chain, the holder moves 1 m in 0.35 s, and
    // the blade cuts from 0.1 to 0.3 s.
    static const std::vector<Blade> blades = {
        // The killer's machete: two quick chops.
        {"Nata", 2.0f, {1.2f, 1.6f, 2.0f}, 1.0f, SurvivorMotionType::Katana,
         {{0.6f, 0.9f, 1.0f, 0.35f, 0.1f, 0.3f}, {0.6f, 0.9f, 1.0f, 0.35f, 0.1f, 0.3f}}, Color(0.55f, 0.45f, 0.35f, 1)},
        // The killer's cursed sword: a longer reach and a chain of three cuts.
        {"Youtou", 2.5f, {1.6f, 1.6f, 2.6f}, 1.3f, SurvivorMotionType::Katana,
         {{0.5f, 0.8f, 1.5f, 0.3f, 0.08f, 0.28f}, {0.5f, 0.8f, 1.5f, 0.3f, 0.08f, 0.28f}, {0.8f, 0.8f, 2.0f, 0.4f, 0.12f, 0.36f}},
         Color(0.6f, 0.1f, 0.5f, 1)},
        // The immortal killer's claws: slow, wide sweeps.
        {"GoukaClaw", 2.5f, {2.4f, 1.8f, 2.4f}, 1.2f, SurvivorMotionType::None,
         {{0.9f, 1.2f, 2.0f, 0.45f, 0.15f, 0.4f}, {0.9f, 1.2f, 2.0f, 0.45f, 0.15f, 0.4f}}, Color(1.0f, 0.35f, 0.05f, 1)},
        // The mimic's hidden blade: one short stab.
        {"MimicBlade", 1.5f, {1.0f, 1.6f, 1.6f}, 0.8f, SurvivorMotionType::Katana,
         {{0.7f, 0.7f, 0.5f, 0.25f, 0.05f, 0.25f}}, Color(0.75f, 0.75f, 0.8f, 1)},
    };
    return blades;
}

// The survivors' talisman gun: one slow talisman a second, 30 m of flight, a small kick.
std::shared_ptr<GameObject> ItemTemplatesTalismanGun() {
    auto root = GameObject::CreateTemplate("TalismanGun");
    auto* bullet = GameObject::Create("Talisman", ItemTemplatesParts(*root)->transform());
    auto* flight = bullet->AddComponent<HandGunBullet>();
    flight->speed = 72.0f;  // km/h: 20 m/s
    // 20 m/s for 1.5 s gives the 30 m of flight, the same figure as the gun's reach below; change
    // speed, lifetime and reach together.
    flight->lifeTime = 1.5f;
    // The muzzle hangs from the root and not from the parts, which keeps it outside the inactive
    // subtree.
    auto* muzzle = GameObject::Create("Muzzle", root->transform());
    muzzle->transform()->SetLocalPosition({0, 0.1f, 0.35f});
    auto* gun = root->AddComponent<GunWeapon>();
    gun->interval = 1.0f;
    gun->bulletTemplate = bullet;
    gun->muzzle = muzzle->transform();
    gun->noiseLevel = 1.0f;
    gun->reach = 30.0f;
    gun->survivorMotionType = SurvivorMotionType::HandGun;
    gun->attackAnimationType = WeaponAnimationType::Shot;
    RecoilParameter recoil;
    recoil.upRecoilMovement = 2.0f;
    recoil.horizontalRecoilMovement = 1.0f;
    // The kick peaks a fifth of the way through and returns to zero at the end; over a 0.25 s
    // period that puts the peak at 0.05 s.
    recoil.recoilCurve = AnimationCurve({{0, 0}, {0.2f, 1.0f}, {1, 0}});
    recoil.recoilPeriod = 0.25f;
    gun->recoilParameter = recoil;
    ItemTemplatesMesh(*root, Color(0.85f, 0.8f, 0.6f, 1));
    root->AddComponent<WeaponMaterial>();
    return root;
}

std::shared_ptr<GameObject> ItemTemplatesScope() {
    auto root = GameObject::CreateTemplate("TalismanGunScope");
    root->AddComponent<AimScope>();
    return root;
}

std::shared_ptr<GameObject> ItemTemplatesKit() {
    auto root = GameObject::CreateTemplate("FirstAidKit");
    auto* kit = root->AddComponent<MedicalKit>();
    kit->survivorMotionType = SurvivorMotionType::MedicalKit;
    ItemTemplatesMesh(*root, Color(0.9f, 0.9f, 0.9f, 1));
    root->AddComponent<WeaponMaterial>();
    return root;
}

// The kit's and the gun's colours repeat the ones in their own builders and must be changed in
// both places to keep held and laid items alike. Blades share the table's colour, and a name found
// nowhere comes out white.
Color ItemTemplatesModelColour(const std::string& item) {
    if (item == "Elixir") return Color(0.3f, 0.8f, 0.5f, 1);
    if (item == "FirstAidKit") return Color(0.9f, 0.9f, 0.9f, 1);
    if (item == "Treasure") return Color(1.0f, 0.85f, 0.2f, 1);
    if (item == "TalismanGun") return Color(0.85f, 0.8f, 0.6f, 1);
    for (const auto& blade : ItemTemplatesBlades())
        if (item == blade.name) return blade.colour;
    return Color::white();
}

// A laid item: its look and nothing else (the pickable around it does the picking).
std::shared_ptr<GameObject> ItemTemplatesModel(const std::string& item) {
    auto root = GameObject::CreateTemplate(item + "Model");
    ItemTemplatesMesh(*root, ItemTemplatesModelColour(item));
    return root;
}

}  // namespace

const std::vector<std::string>& ItemTemplates::ModelItems() {
    static const std::vector<std::string> items = {"Elixir", "FirstAidKit", "GoukaClaw", "MimicBlade",
                                                   "Nata",   "TalismanGun", "Treasure",  "Youtou"};
    return items;
}

std::string ItemTemplates::ModelAddress(const std::string& item) { return "Assets/Orvik/Items/" + item + "/Model"; }

void ItemTemplates::Register() {
    using Platform::Assets::TemplateRegistry;
    // The builders capture a blade by reference, which holds because the table is a function-local
    // static that is not changed after its construction.
    for (const auto& blade : ItemTemplatesBlades())
        TemplateRegistry::Register("Assets/Orvik/Items/" + std::string(blade.name) + "/Weapon", [&blade] { return ItemTemplatesBlade(blade); });
    TemplateRegistry::Register(TalismanGunWeapon, ItemTemplatesTalismanGun);
    TemplateRegistry::Register(TalismanGunScope, ItemTemplatesScope);
    TemplateRegistry::Register(FirstAidKit, ItemTemplatesKit);
    for (const auto& item : ModelItems()) TemplateRegistry::Register(ModelAddress(item), [item] { return ItemTemplatesModel(item); });
}

void ItemTemplates::Unregister() {
    for (const auto& address : Addresses()) Platform::Assets::TemplateRegistry::Unregister(address);
}

// Gives 15 addresses: four blade weapons, three single templates and eight models.
std::vector<std::string> ItemTemplates::Addresses() {
    std::vector<std::string> addresses;
    for (const auto& blade : ItemTemplatesBlades()) addresses.push_back("Assets/Orvik/Items/" + std::string(blade.name) + "/Weapon");
    addresses.insert(addresses.end(), {TalismanGunWeapon, TalismanGunScope, FirstAidKit});
    for (const auto& item : ModelItems()) addresses.push_back(ModelAddress(item));
    return addresses;
}

}  // namespace Orvik::Battle
