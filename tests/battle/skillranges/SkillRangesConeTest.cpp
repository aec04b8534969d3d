#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "src/battle/skill/ConeSkillRange.h"
#include "src/battle/world/GameEnvironment.h"
#include "tests/battle/body/BodyTestStage.h"
#include "tests/battle/skillranges/SkillRangesRecorder.h"

namespace Orvik::Testing {
namespace {

using Battle::ConeSkillRange;
using Names = std::vector<std::string>;

// An owner at the origin facing +z on a floor, and survivors with eyes placed around it.
class SkillRangesConeTest : public BodyStageFixture {
protected:
    void SetUp() override {
        BodyStageFixture::SetUp();
        environment = GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        owner = Placed("Owner", {0, 0.1f, 0});
    }
    Battle::CharacterBehaviour* Placed(const std::string& name, const Vector3& position) {
        BodyTestCharacter c = MakeSurvivor(position);
        c.object->SetName(name);
        auto* eye = GameObject::Create("Eye", c.body->transform());
        eye->transform()->SetLocalPosition({0, 1.6f, 0});
        c.body->eye = eye->transform();
        c.driver->moving = false;
        c.character->SetInitialized(true);
        environment->Register(c.character);
        keep.push_back(std::move(c));
        return keep.back().character;
    }
    // A point `distance` away from the origin, `degrees` off +z towards +x.
    static Vector3 Off(float degrees, float distance) {
        const double radians = degrees * std::numbers::pi / 180.0;
        return {static_cast<float>(std::sin(radians) * distance), 0.1f, static_cast<float>(std::cos(radians) * distance)};
    }
    ConeSkillRange* Cone(float angle, float distance) {
        auto* range = GameObject::Create("Cone")->AddComponent<ConeSkillRange>();
        range->angle = angle;
        range->distance = distance;
        recorder.Listen(*range);
        return range;
    }

    Battle::GameEnvironment* environment = nullptr;
    Battle::CharacterBehaviour* owner = nullptr;
    std::vector<BodyTestCharacter> keep;
    SkillRangesRecorder recorder;
};

TEST_F(SkillRangesConeTest, TheHalfAngleIsStrictAndWallsAndReachHideCharacters) {
    Placed("At44", Off(44, 5));
    Placed("At45", Off(45, 5));
    Placed("Behind", Off(180, 3));
    Placed("Far", Off(0, 12));
    Placed("Walled", Off(-20, 6));
    BodyStageBox("Wall", Off(-20, 3) + Vector3{0, 1.5f, 0}, {3, 4, 0.2f});
    auto* range = Cone(90, 10);
    range->Attach(owner);
    EXPECT_EQ(recorder.Take(), (Names{"+At44"}));
}

TEST_F(SkillRangesConeTest, MembersFollowTheOwnersTurnEachStepAndLeaveAtTheEnd) {
    auto* ahead = Placed("Ahead", Off(0, 4));
    auto* side = Placed("Side", Off(90, 4));
    auto* range = Cone(60, 10);
    range->Attach(owner);
    EXPECT_EQ(recorder.Take(), (Names{"+Ahead"}));
    owner->transform()->LookAt(side->transform()->position());
    RunFrames(3);
    EXPECT_EQ(recorder.Take(), (Names{"+Side", "-Ahead"}));
    range->Dispose();
    range->Dispose();
    EXPECT_EQ(recorder.Take(), (Names{"-Side"}));
    (void)ahead;
}

TEST_F(SkillRangesConeTest, AnAngleIsZeroWhenADirectionIsTooShortToMeasure) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float expected;
    } cases[] = {
        {{0, 0, 1}, {1, 0, 0}, 90.0f},
        {{0, 0, 1}, {0, 0, -2}, 180.0f},
        {{0, 0, 1}, {0, 0, 0}, 0.0f},
        {{0, 0, 1}, {-1e-6f, 0, 0}, 0.0f},
        {{0, 0, 0}, {1, 0, 0}, 0.0f},
    };
    for (const auto& tc : cases) EXPECT_NEAR(ConeSkillRange::AngleBetween(tc.from, tc.to), tc.expected, 1e-3f);
}

TEST_F(SkillRangesConeTest, ADestroyedMemberIsDroppedWithoutAWord) {
    auto* ahead = Placed("Ahead", Off(0, 4));
    Placed("Other", Off(10, 4));
    auto* range = Cone(90, 10);
    range->Attach(owner);
    recorder.Take();
    GameObject::Destroy(ahead->gameObject());
    RunFrames(3);
    range->Dispose();
    EXPECT_EQ(recorder.Take(), (Names{"-Other"}));
}

}  // namespace
}  // namespace Orvik::Testing
