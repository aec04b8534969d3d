/*
 * Checks that a melee weapon plays the equip sound source it holds, and that a weapon with no live
 * source stays silent. SetUp adds a one-cue sheet and builds a weapon template whose source points
 * at that cue. The cases call PlayEquipSound on a weapon and then run frames, since the start is
 * waited for and not expected at once. Results are read from the recorded starts, by count and by
 * source name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/skill/MeleeWeapon.h"
#include "src/sound/SoundSource.h"
#include "tests/sound/MusicFixture.h"

namespace Orvik::Sound::Testing {
namespace {

using Platform::Core::GameObject;

// A weapon template whose equip sound sits on a child, as a weapon model carries it; each case
// takes its own copy of the template, as the composition does.
class WeaponEquipSoundTest : public MusicFixture {
protected:
    void SetUp() override {
        MusicFixture::SetUp();
        sheet = AddSheet("Weapon", {Cue{1, "EquipNata", "Sfx", 1, false}});
        weaponTemplate = GameObject::CreateTemplate("Nata");
        auto* weapon = weaponTemplate->AddComponent<Battle::MeleeWeapon>();
        auto* source = GameObject::Create("EquipSound", weaponTemplate->transform())->AddComponent<SoundSource>();
        source->layer = SoundLayer("World");
        source->soundMasterData = std::make_shared<SoundMasterData>("EquipNata", sheet, 1, "EquipNata");
        // The reference points inside the template's own hierarchy, so a copy is right only if
        // instantiating redirects it to the copied child.
        weapon->equipSound = source;
    }

    // Counts exact matches over the starts recorded so far, so the number is a running total.
    static long Started(const std::string& cue) {
        const auto starts = Starts();
        return std::count(starts.begin(), starts.end(), cue);
    }

    std::string sheet;
    std::shared_ptr<GameObject> weaponTemplate;
};

TEST_F(WeaponEquipSoundTest, EquippingACopyLoadsAndPlaysItsOwnEquipSoundOnce) {
    auto* weapon = Platform::Core::Instantiate(weaponTemplate->GetComponent<Battle::MeleeWeapon>());
    auto* own = weapon->transform()->GetChild(0)->gameObject()->GetComponent<SoundSource>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(weapon->equipSound.get(), own) << "the copy plays its own source, not the template's";
    RunFrames(2);
    EXPECT_EQ(Started("EquipNata"), 0) << "nothing sounds before the equip";

    weapon->PlayEquipSound();
    ASSERT_TRUE(RunUntil([&] { return Started("EquipNata") > 0; }));
    EXPECT_TRUE(own->Loaded());
    // RunUntil stops at the first start; the extra frames would expose a second one.
    RunFrames(30);
    EXPECT_EQ(Started("EquipNata"), 1);
    const auto& records = Platform::Audio::SoundRecorder::Records();
    auto start = std::find_if(records.begin(), records.end(), [](const auto& r) { return r.cueName == "EquipNata"; });
    ASSERT_NE(start, records.end());
    EXPECT_EQ(start->source, "EquipSound");
}

TEST_F(WeaponEquipSoundTest, AWeaponWithoutAnEquipSoundEquipsSilently) {
    auto* weapon = GameObject::Create("Bare")->AddComponent<Battle::MeleeWeapon>();
    weapon->PlayEquipSound();
    RunFrames(30);
    EXPECT_TRUE(Starts().empty());

    // A source destroyed before the equip is as good as none.
    auto* copy = Platform::Core::Instantiate(weaponTemplate->GetComponent<Battle::MeleeWeapon>());
    Platform::Core::Object::Destroy(copy->equipSound.get()->gameObject());
    // The frame lets the destruction take effect before the equip is tried.
    RunFrames(1);
    copy->PlayEquipSound();
    RunFrames(30);
    EXPECT_EQ(Started("EquipNata"), 0);
}

}  // namespace
}  // namespace Orvik::Sound::Testing
