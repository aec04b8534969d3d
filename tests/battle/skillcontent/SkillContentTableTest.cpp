#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <ostream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/SoundRecorder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/body/AbstractRunnerCharacterBody.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/battle/body/Footprinter.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterInitializationParameter.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/skill/InGameSkill.h"
#include "src/battle/skill/InGameSkillInvoker.h"
#include "src/battle/skill/SkillEffectInstance.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/masterdata/PortableSupportItemMasterData.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/models/SkillModel.h"
#include "src/sound/KillerSoundPlayer.h"
#include "src/sound/SoundSource.h"
#include "tests/battle/skillcontent/SkillContentFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterBehaviour;
using Battle::CharacterStateType;
using Battle::InGameSkill;
using Platform::Math::Vector3;
using Role = MasterData::InGameCharacterRole;

// Where the skill sits on its character.
enum class Slot { Unique, Learned, Equipped, Dying, Item, Enhance };
// What sets it off: the skill button, the button while down, the battle's start, going down, a
// survivor coming near.
enum class Fire { Button, DyingButton, Start, Down, Chase };
// What it changes on the characters it reaches.
enum class Change { Move, Crawl, Attack, HealTime, Sensing, Stealth, Reveal, Detect, Stun, Teleport, Footsteps };
// What a level adds on top of its main change, from a record or a part of its own: the owner's
// movement sound silenced for a while, its footprints fainter after every use.
enum class Extra { None, Silence, FadingFootprints };
// The cast: the owner, and four of the other side 5 m ahead, 9 m ahead, 13 m ahead, 5 m behind.
enum Reach : unsigned { Owner = 1, Near = 2, Mid = 4, Far = 8, Behind = 16 };

// The body a footstep or footprint skill's owner wears: the first survivor's, or the killer's
// whose own skill silences it.
constexpr const char* kShippedSurvivorBody = "Assets/Orvik/Characters/Aoi/Body";
constexpr const char* kShippedKillerBody = "Assets/Orvik/Characters/Kagekiri/Body";

// Lasts as long as the battle: nothing of its own ends it.
constexpr float kBattleLong = 0.0f;

struct Case {
    const char* skill;        // file under MasterData/Skill, or the support item's name
    int level;
    const char* description;  // the level's text in the string table
    Role role;
    Slot slot;
    Fire fire;
    Change change;
    float value;              // the correction's scale, or the seconds a detection shows
    unsigned reaches;
    float seconds;            // how long an activation lasts
    float coolTime;
    int uses;                 // 0: no limit
    const char* cue;
    const char* ownerVfx;
    bool characterVfx;
    Extra extra = Extra::None;
    int enhancedLevel = 1;    // an enhancement's: the level of the dance it enhances
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.skill << " Lv" << c.level; }

std::string Name(const ::testing::TestParamInfo<Case>& info) {
    std::string name = std::string(info.param.skill) + "_Lv" + std::to_string(info.param.level);
    if (info.param.slot == Slot::Enhance) name += "_OnLv" + std::to_string(info.param.enhancedLevel);
    return name;
}

// Every shipped skill at each of its levels, and the support items that carry skill effects.
const std::vector<Case> kCases = {
    {"OnibiDance", 1, "5秒間、移動速度が上がる。", Role::Killer, Slot::Unique, Fire::Button, Change::Move, 1.25f, Owner, 5, 30, 0, "SE_OnibiDance", "OnibiFlame", false},
    {"OnibiDance", 2, "5秒間、移動速度が大きく上がる。", Role::Killer, Slot::Unique, Fire::Button, Change::Move, 1.5f, Owner, 5, 30, 0, "SE_OnibiDance", "OnibiFlame", false},
    {"OnibiDance", 3, "8秒間、移動速度が大きく上がる。", Role::Killer, Slot::Unique, Fire::Button, Change::Move, 1.5f, Owner, 8, 25, 0, "SE_OnibiDance", "OnibiFlame", false},
    // Enhancing the first and the last level of the dance: shorter at each, and longer than the
    // longest dance (8 s) at the second.
    {"BlazeBoost", 1, "鬼火の舞の再使用までの時間が短くなる。", Role::Killer, Slot::Enhance, Fire::Button, Change::Move, 1.25f, Owner, 5, 24, 0, "SE_OnibiDance", "OnibiFlame", false},
    {"BlazeBoost", 1, "鬼火の舞の再使用までの時間が短くなる。", Role::Killer, Slot::Enhance, Fire::Button, Change::Move, 1.5f, Owner, 8, 24, 0, "SE_OnibiDance", "OnibiFlame", false, Extra::None, 3},
    {"BlazeBoost", 2, "鬼火の舞の効果が長くなり、再使用までの時間がさらに短くなる。", Role::Killer, Slot::Enhance, Fire::Button, Change::Move, 1.25f, Owner, 10, 18, 0, "SE_OnibiDance", "OnibiFlame", false},
    {"BlazeBoost", 2, "鬼火の舞の効果が長くなり、再使用までの時間がさらに短くなる。", Role::Killer, Slot::Enhance, Fire::Button, Change::Move, 1.5f, Owner, 10, 18, 0, "SE_OnibiDance", "OnibiFlame", false, Extra::None, 3},
    {"ShadowStep", 1, "前方の影へ瞬時に移動する。", Role::Killer, Slot::Unique, Fire::Button, Change::Teleport, 0, Near | Mid, 0.1f, 40, 0, nullptr, nullptr, false},
    // A second record on the same button silences the killer's movement for 5 s.
    {"ShadowStep", 2, "前方の影へ瞬時に移動し、足音を消す。", Role::Killer, Slot::Unique, Fire::Button, Change::Teleport, 0, Near | Mid, 0.1f, 40, 0, nullptr, nullptr, false, Extra::Silence},
    {"FirstAid", 1, "仲間の治療が少し速くなる。", Role::Survivor, Slot::Unique, Fire::Start, Change::HealTime, 1.2f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    {"FirstAid", 2, "仲間の治療が速くなる。", Role::Survivor, Slot::Unique, Fire::Start, Change::HealTime, 1.4f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    {"QuickFeet", 1, "3秒間、全力で駆け抜ける。3回まで使える。", Role::Survivor, Slot::Unique, Fire::Button, Change::Move, 1.5f, Owner, 3, 20, 3, nullptr, nullptr, false},
    // No limit of uses any more; every dash leaves the footprints fainter.
    {"QuickFeet", 2, "3秒間、全力で駆け抜ける。使うたびに足跡が薄くなる。", Role::Survivor, Slot::Unique, Fire::Button, Change::Move, 1.5f, Owner, 3, 20, 0, nullptr, nullptr, false, Extra::FadingFootprints},
    {"LastStand", 1, "瀕死の間、一度だけ素早く這って逃げられる。", Role::Survivor, Slot::Dying, Fire::DyingButton, Change::Crawl, 1.8f, Owner, 5, 0, 1, nullptr, nullptr, false},
    // The owner's footsteps, on its shipped body; they come back when it goes down.
    {"SilentSteps", 1, "足音が少し小さくなる。", Role::Survivor, Slot::Equipped, Fire::Start, Change::Footsteps, 0.7f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    {"SilentSteps", 2, "足音が小さくなる。", Role::Survivor, Slot::Equipped, Fire::Start, Change::Footsteps, 0.5f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    {"SilentSteps", 3, "足音がほとんど聞こえなくなる。", Role::Survivor, Slot::Equipped, Fire::Start, Change::Footsteps, 0.1f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    {"KeenSense", 1, "気配を感じ取れる距離が少し伸びる。", Role::Killer, Slot::Equipped, Fire::Start, Change::Sensing, 1.15f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    {"KeenSense", 2, "気配を感じ取れる距離が伸びる。", Role::Killer, Slot::Equipped, Fire::Start, Change::Sensing, 1.3f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    {"KeenSense", 3, "気配を感じ取れる距離が大きく伸びる。", Role::Killer, Slot::Equipped, Fire::Start, Change::Sensing, 1.5f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    {"FightingSpirit", 1, "攻撃力が少し上がる。", Role::Killer, Slot::Learned, Fire::Start, Change::Attack, 1.1f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    {"HellfireRoar", 1, "周囲の生存者を3秒間すくませる。", Role::ImmortalKiller, Slot::Unique, Fire::Button, Change::Stun, 0.5f, Near | Behind, 3, 35, 0, nullptr, nullptr, true},
    {"FoxFire", 1, "周囲に狐火を灯し、隠れた者を照らし出す。", Role::Mob, Slot::Unique, Fire::Button, Change::Reveal, 0, Near | Mid | Behind, 5, 15, 0, nullptr, nullptr, false},
    {"Bloodlust", 1, "攻撃力が少し上がる。", Role::Killer, Slot::Learned, Fire::Start, Change::Attack, 1.1f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    {"Bloodlust", 2, "攻撃力が上がる。", Role::Killer, Slot::Learned, Fire::Start, Change::Attack, 1.2f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    {"Bloodlust", 3, "攻撃力が大きく上がる。", Role::Killer, Slot::Learned, Fire::Start, Change::Attack, 1.35f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    // Lasts while a survivor is within reach.
    {"Pursuit", 1, "生存者を追う間、移動速度が少し上がる。", Role::Killer, Slot::Learned, Fire::Chase, Change::Move, 1.1f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    {"Pursuit", 2, "生存者を追う間、移動速度が上がる。", Role::Killer, Slot::Learned, Fire::Chase, Change::Move, 1.25f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    {"Foresight", 1, "試合開始時、生存者の居場所が一瞬わかる。", Role::Killer, Slot::Equipped, Fire::Start, Change::Detect, 1.0f, Near | Mid | Far | Behind, 3, 0, 0, nullptr, nullptr, false},
    {"Foresight", 2, "試合開始時、生存者の居場所がしばらくわかる。", Role::Killer, Slot::Equipped, Fire::Start, Change::Detect, 5.0f, Near | Mid | Far | Behind, 5, 0, 0, nullptr, nullptr, false},
    {"Caretaker", 1, "仲間の治療が少し速くなる。", Role::Survivor, Slot::Learned, Fire::Start, Change::HealTime, 1.2f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    {"Caretaker", 2, "仲間の治療が速くなる。", Role::Survivor, Slot::Learned, Fire::Start, Change::HealTime, 1.4f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    {"Caretaker", 3, "仲間の治療が大きく速くなる。", Role::Survivor, Slot::Learned, Fire::Start, Change::HealTime, 1.6f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    // Lasts while down.
    {"Tenacity", 1, "瀕死の間、這う速度が少し上がる。", Role::Survivor, Slot::Learned, Fire::Down, Change::Crawl, 1.2f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    {"Tenacity", 2, "瀕死の間、這う速度が上がる。", Role::Survivor, Slot::Learned, Fire::Down, Change::Crawl, 1.4f, Owner, kBattleLong, 0, 0, nullptr, nullptr, false},
    {"Hideaway", 1, "試合開始時、しばらく姿を隠せる。", Role::Survivor, Slot::Equipped, Fire::Start, Change::Stealth, 0, Owner, 5, 0, 0, nullptr, nullptr, false},
    {"Hideaway", 2, "試合開始時、長く姿を隠せる。", Role::Survivor, Slot::Equipped, Fire::Start, Change::Stealth, 0, Owner, 10, 0, 0, nullptr, nullptr, false},
    {"LuckyBell", 1, "戦闘開始から5秒間、全ての生存者の居場所がわかる。", Role::Killer, Slot::Item, Fire::Start, Change::Detect, 5.0f, Near | Mid | Far | Behind, 5, 0, 0, nullptr, nullptr, false},
    {"SmokeCharm", 1, "戦闘開始から10秒間、煙に紛れて姿を隠す。", Role::Survivor, Slot::Item, Fire::Start, Change::Stealth, 0, Owner, 10, 0, 0, nullptr, nullptr, false},
};

nlohmann::json ShippedRecord(const std::string& address) {
    std::ifstream file(std::string(ORVIK_SOURCE_DIR) + "/assets/" + address);
    return nlohmann::json::parse(file);
}

std::string SkillId(const std::string& name) { return ShippedRecord("MasterData/Skill/" + name + ".asset")["id"]; }

const char* ItemId(const std::string& name) { return name == "LuckyBell" ? Shipped::kLuckyBell : Shipped::kSmokeCharm; }

class SkillContentTableTest : public SkillContentFixture, public ::testing::WithParamInterface<Case> {
protected:
    std::shared_ptr<const MasterData::SkillMasterData> Skill(const std::string& name) {
        MasterData::SkillMasterDataRepository repository;
        return Await(repository.Get(SkillId(name)));
    }

    // The owner at the centre facing ahead (+z), the other side around it.
    void Cast(const Case& c) {
        const char* body = c.change == Change::Footsteps || c.extra == Extra::FadingFootprints ? kShippedSurvivorBody
                           : c.extra == Extra::Silence                                          ? kShippedKillerBody
                                                                                                : "";
        owner = Character("Owner", c.role, {0, 0, 0}, body);
        if (c.change == Change::Footsteps) ASSERT_FLOAT_EQ(FootstepVolume(owner), 1.0f) << "full before the battle";
        const Role other = c.role == Role::Survivor ? Role::Killer : Role::Survivor;
        if (other == Role::Killer) {
            // A survivor's skills reach only itself: one killer near and a fellow beside it.
            cast[Near] = Character("Killer", other, {0, 0, 5});
            fellow = Character("Fellow", Role::Survivor, {2, 0, 0});
            return;
        }
        cast[Near] = Character("Near", other, {0, 0, 5});
        cast[Mid] = Character("Mid", other, {0, 0, 9});
        cast[Far] = Character("Far", other, {0, 0, 13});
        cast[Behind] = Character("Behind", other, {0, 0, -5});
    }

    std::vector<std::pair<unsigned, CharacterBehaviour*>> Everyone() const {
        std::vector<std::pair<unsigned, CharacterBehaviour*>> everyone{{Owner, owner}};
        for (const auto& [bit, character] : cast) everyone.emplace_back(bit, character);
        if (fellow) everyone.emplace_back(0u, fellow);
        return everyone;
    }

    // The host's announcements reach the skill as the network's skill flow would, after the call.
    void Deliver() {
        auto ids = std::move(pending);
        pending.clear();
        for (const auto& id : ids) {
            std::shared_ptr<InGameSkill> skill;
            if (owner->Skill()->TryGet(id, skill)) skill->InvokeSkill();
        }
    }

    // Whether the case's change shows on `character` now.
    bool Changed(const Case& c, CharacterBehaviour* character) {
        auto near = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
        switch (c.change) {
        case Change::Move: return near(character->MovementSpeedParameterCorrection().Scale(), c.value);
        case Change::Crawl: {
            auto* body = dynamic_cast<Battle::AbstractRunnerCharacterBody*>(character->Body());
            return body && near(body->runAbility.GetMovementSpeed(Battle::CharacterMovement::Dying), 10.0f * c.value);
        }
        case Change::Attack: return near(character->AttackDamageParameterCorrection().Scale(), c.value);
        case Change::HealTime: return near(character->HealTimeParameterCorrection().Scale(), 1.0f / c.value);
        case Change::Sensing: {
            auto* body = dynamic_cast<Battle::KillerCharacterBody*>(character->Body());
            return body && near(body->SensingSkill().SensingRange(), body->SensingSkill().sensingRange * c.value);
        }
        case Change::Stealth: return character->IsInStealthArea();
        case Change::Reveal: return Shows(character, owner);
        case Change::Detect: return revealed.contains(character) && near(revealed[character], c.value);
        case Change::Stun:
            return near(character->MovementSpeedParameterCorrection().Scale(), c.value) && character->IsAttackRestricted();
        case Change::Teleport:
            // The owner stands a metre short of the first character reached.
            return character == owner && near(owner->transform()->position().z, 4.0f);
        case Change::Footsteps: return near(FootstepVolume(character), c.value);
        }
        return false;
    }

    // The owner's movement sound scale, -1 without one.
    float MoveVolumeScale() const {
        auto* body = dynamic_cast<Battle::KillerCharacterBody*>(owner->Body());
        auto* player = body ? body->killerSoundPlayer.get() : nullptr;
        auto* source = player ? player->killerSoundSource.get() : nullptr;
        return source ? source->MoveVolumeScale() : -1.0f;
    }
    // The strength of the owner's footprints, -1 without a footprinter.
    float FootprintStrength() const {
        auto* printer = owner->Body() ? owner->Body()->footprinter.get() : nullptr;
        return printer ? printer->Strength() : -1.0f;
    }

    CharacterBehaviour* owner = nullptr;
    CharacterBehaviour* fellow = nullptr;
    std::map<unsigned, CharacterBehaviour*> cast;
    std::vector<std::string> pending;
    std::vector<std::string> announced;
    std::map<CharacterBehaviour*, float> revealed;
};

TEST_P(SkillContentTableTest, ActivatesReachesChangesAndEndsAsItsDescriptionSays) {
    const Case& c = GetParam();
    Cast(c);
    auto* killer = environment->Killer();
    Platform::Reactive::DisposablePtr reveals;
    if (killer)
        reveals = killer->OnRevealTarget().Subscribe([&](const auto& request) { revealed[request.first] = request.second; });

    // The character's skills as a battle builds them from its records.
    Battle::CharacterInitializationParameter arg;
    if (c.slot == Slot::Item) {
        MasterData::PortableItemMasterDataRepository items;
        auto item = std::dynamic_pointer_cast<const MasterData::PortableSupportItemMasterData>(Await(items.Get(ItemId(c.skill))));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Description(), c.description);
        arg.SupportItems = std::vector<std::shared_ptr<const MasterData::PortableSupportItemMasterData>>{item};
    } else {
        auto master = Skill(c.skill);
        ASSERT_TRUE(master);
        ASSERT_LE(c.level, static_cast<int>(master->SkillLevels().size()));
        EXPECT_EQ(master->SkillLevels()[c.level - 1].Description(), c.description);
        SkillModel model(master, c.level);
        switch (c.slot) {
        case Slot::Unique: arg.UniqueSkills = std::vector<SkillModel>{model}; break;
        case Slot::Learned: arg.LearnedSkills = std::vector<SkillModel>{model}; break;
        case Slot::Equipped: arg.EquippedSkills = std::vector<SkillModel>{model}; break;
        case Slot::Dying: arg.DyingSkill = model; break;
        case Slot::Enhance:
            arg.LearnedSkills = std::vector<SkillModel>{model};
            arg.UniqueSkills = std::vector<SkillModel>{SkillModel(Skill("OnibiDance"), c.enhancedLevel)};
            break;
        case Slot::Item: break;
        }
    }
    auto& holder = *owner->Skill();
    Await(holder.Initialize(owner, arg));
    ASSERT_EQ(holder.CharacterBehaviour(), owner);
    // The level's main record first; a second one only for the silence.
    ASSERT_EQ(holder.Skills().size(), c.extra == Extra::Silence ? 2u : 1u);
    auto skill = holder.Skills().front();
    auto companion = holder.Skills().back();
    std::vector<std::string> ids;
    for (const auto& each : holder.Skills()) ids.push_back(each->MasterId());
    if (c.extra == Extra::Silence) {
        EXPECT_FLOAT_EQ(companion->CoolTime, c.coolTime) << "in step with the step";
        EXPECT_FLOAT_EQ(MoveVolumeScale(), 1.0f);
    }
    if (c.extra == Extra::FadingFootprints) EXPECT_FLOAT_EQ(FootprintStrength(), 1.0f);
    EXPECT_FLOAT_EQ(skill->CoolTime, c.coolTime);
    EXPECT_EQ(skill->UsageCountLimited(), c.uses > 0);
    if (c.uses > 0) EXPECT_EQ(skill->DefaultUsageCount, c.uses);
    auto listening = holder.OnInvokeSkill().Subscribe([&](const std::string& id) {
        announced.push_back(id);
        pending.push_back(id);
    });

    // Its sound is ready, as it is long before anybody presses in a battle.
    auto* source = skill->SoundEffectSource();
    ASSERT_TRUE(source);
    if (c.cue) EXPECT_TRUE(RunUntil([&] { return source->Loaded() || source->Failed(); }, 600));

    // Activates through its trigger, on the host.
    holder.StartSkill();
    Deliver();
    switch (c.fire) {
    case Fire::Button: holder.TriggerActiveSkill(); break;
    case Fire::DyingButton:
        EXPECT_TRUE(announced.empty());
        owner->SetState(CharacterStateType::Dying);
        holder.TriggerDyingSkill();
        break;
    case Fire::Start: break;
    case Fire::Down:
        EXPECT_TRUE(announced.empty()) << "standing, nothing fires";
        owner->SetState(CharacterStateType::Dying);
        break;
    case Fire::Chase: RunFrames(2); break;
    }
    Deliver();
    EXPECT_EQ(announced, ids);
    int elapsed = 3;
    RunFrames(elapsed);
    ASSERT_TRUE(skill->Invoker()->HasActiveInstance());

    // Reaches the right characters and changes what the description says, there only.
    if (c.extra == Extra::Silence) {
        EXPECT_TRUE(companion->Invoker()->HasActiveInstance());
        EXPECT_FLOAT_EQ(MoveVolumeScale(), 0.0f) << "its movement is not heard";
    }
    if (c.extra == Extra::FadingFootprints) EXPECT_FLOAT_EQ(FootprintStrength(), 0.7f);
    if (c.change == Change::Teleport) {
        EXPECT_TRUE(Changed(c, owner)) << "the owner stepped into the shadow ahead";
        for (const auto& [bit, character] : cast) EXPECT_NE(character->transform()->position().z, 4.0f);
    } else {
        for (const auto& [bit, character] : Everyone())
            EXPECT_EQ(Changed(c, character), (c.reaches & bit) != 0) << character->gameObject()->name();
    }

    // The cue and the effects on characters.
    auto starts = [&] {
        std::vector<std::string> names;
        for (const auto& record : Platform::Audio::SoundRecorder::Records())
            if (record.kind == Platform::Audio::SoundRecord::Kind::Start) names.push_back(record.cueName);
        return names;
    };
    if (c.cue) {
        for (; elapsed < 120 && starts().empty(); ++elapsed) RunFrames(1);
        EXPECT_EQ(starts(), (std::vector<std::string>{c.cue}));
    } else {
        EXPECT_TRUE(starts().empty());
    }
    auto* ownerEffect = skill->Invoker()->OwnerEffect();
    EXPECT_EQ(ownerEffect != nullptr, c.ownerVfx != nullptr);
    if (ownerEffect && c.ownerVfx) EXPECT_NE(ownerEffect->name().find(c.ownerVfx), std::string::npos);
    for (const auto& [bit, character] : Everyone())
        EXPECT_EQ(skill->Invoker()->CharacterEffect(character) != nullptr, c.characterVfx && (c.reaches & bit) != 0)
            << character->gameObject()->name();

    // Ends after its life cycle.
    switch (c.fire) {
    case Fire::Down:
        RunSeconds(10);
        EXPECT_TRUE(skill->Invoker()->HasActiveInstance()) << "down, it lasts";
        owner->SetState(CharacterStateType::Default);
        break;
    case Fire::Chase:
        RunSeconds(10);
        EXPECT_TRUE(skill->Invoker()->HasActiveInstance()) << "chasing, it lasts";
        for (const auto& [bit, character] : cast) character->Teleport({50, 0, 50});
        break;
    default:
        if (c.seconds == kBattleLong) {
            RunSeconds(60);
            EXPECT_TRUE(skill->Invoker()->HasActiveInstance()) << "it lasts the battle";
            EXPECT_TRUE(Changed(c, owner));
            if (c.change == Change::Footsteps) {
                // Alive only: down, the owner is heard again.
                owner->SetState(CharacterStateType::Dying);
                RunFrames(2);
                EXPECT_FALSE(skill->Invoker()->HasActiveInstance());
                EXPECT_FLOAT_EQ(FootstepVolume(owner), 1.0f);
            }
            return;
        }
        if (c.seconds > 0.5f) {
            RunSeconds(c.seconds - 0.25f - static_cast<float>(elapsed) / 60.0f);
            EXPECT_TRUE(skill->Invoker()->HasActiveInstance()) << "not yet over";
        }
        break;
    }
    RunSeconds(c.fire == Fire::Down || c.fire == Fire::Chase ? 0.1f : 0.5f);
    EXPECT_FALSE(skill->Invoker()->HasActiveInstance());
    EXPECT_EQ(skill->Invoker()->OwnerEffect(), nullptr);
    // What was shown fades out meanwhile.
    RunSeconds(2);
    for (const auto& [bit, character] : Everyone()) {
        EXPECT_EQ(skill->Invoker()->CharacterEffect(character), nullptr);
        // A detection shown, or a step taken, is not taken back.
        if (c.change != Change::Detect && c.change != Change::Teleport)
            EXPECT_FALSE(Changed(c, character)) << character->gameObject()->name() << " after the end";
    }

    // What the level adds.
    if (c.extra == Extra::Silence) {
        // Still silent well after the step, heard again after its 5 s.
        EXPECT_TRUE(companion->Invoker()->HasActiveInstance());
        EXPECT_FLOAT_EQ(MoveVolumeScale(), 0.0f);
        RunSeconds(2.6f);
        EXPECT_FALSE(companion->Invoker()->HasActiveInstance());
        EXPECT_FLOAT_EQ(MoveVolumeScale(), 1.0f);
    }
    if (c.extra == Extra::FadingFootprints) {
        // The dash is over, the footprints stay faint; every further dash fades them more, to a floor.
        EXPECT_FLOAT_EQ(FootprintStrength(), 0.7f);
        const std::vector<float> after = {0.49f, 0.343f, 0.2401f, 0.2f, 0.2f};
        for (float expected : after) {
            RunSeconds(c.coolTime);
            announced.clear();
            holder.TriggerActiveSkill();
            Deliver();
            ASSERT_EQ(announced, ids) << "no limit of uses";
            RunFrames(3);
            EXPECT_NEAR(FootprintStrength(), expected, 1e-4f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, SkillContentTableTest, ::testing::ValuesIn(kCases), Name);

class SkillContentCoverageTest : public SkillContentFixture {};

TEST_F(SkillContentCoverageTest, TheTableHoldsEveryShippedSkillAtEachOfItsLevels) {
    std::set<std::pair<std::string, int>> shipped;
    MasterData::SkillMasterDataRepository repository;
    for (const auto& skill : Await(repository.GetAll()))
        for (int level = 1; level <= static_cast<int>(skill->SkillLevels().size()); ++level) shipped.emplace(skill->Id(), level);
    std::set<std::pair<std::string, int>> table;
    for (const auto& c : kCases)
        if (c.slot != Slot::Item) table.emplace(SkillId(c.skill), c.level);
    EXPECT_EQ(table, shipped);
}

}  // namespace
}  // namespace Orvik::Testing
