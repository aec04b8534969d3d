/*
 * Checks which characters a cone range and a one-time sphere range report as entering and leaving.
 * Characters are placed around the owner, the range is attached, and the recorder's entries are
 * compared with the expected names. The recorder has to listen before Attach, because the first
 * entries are reported during that call; later changes need frames to pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "src/battle/skill/ConeSkillRange.h"
#include "src/battle/skill/OnshotSphereSkillRange.h"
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
    // The test character is moved into keep, which holds it for the whole test. The returned
    // pointer is to the behaviour and not to the vector's element, so it stays valid when keep
    // grows.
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

// A 90 degree cone reaches 45 to each side, with the limit itself left out: At44 enters and At45
// does not. Far stands 12 away against a reach of 10. Walled is within both limits, so it is the
// wall that keeps it out.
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

// A 60 degree cone covers 30 to each side, so Ahead and Side, 90 degrees apart, are not in it
// together. One turn swaps them, with the entry reported first. The second Dispose must not add
// another "-Side".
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

// The row with a vector of length 2 still gives 180, so length matters only close to zero; 1e-6
// already counts as too short.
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

// The recorder reads a character's name when it is reported, so a destroyed member has to leave
// the range without an exit. At Dispose only Other is still a member.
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

TEST_F(SkillRangesConeTest, AOneShotSpherePicksTheCharactersOverlappingItOnceAndLogsThem) {
    Placed("Near", {2, 0.1f, 0});
    auto* later = Placed("Later", {8, 0.1f, 0});
    std::vector<std::string> lines;
    const int sink = Platform::Core::Debug::AddSink([&](const Platform::Core::LogEntry& entry) {
        if (entry.message.rfind("Enter ", 0) == 0) lines.push_back(entry.message);
    });
    RunFrames(2);
    auto* object = GameObject::Create("Sphere");
    auto* range = object->AddComponent<Battle::OnshotSphereSkillRange>();
    range->radius = 3.0f;
    recorder.Listen(*range);
    range->Attach(owner);
    const auto reached = recorder.Take();
    EXPECT_NE(std::find(reached.begin(), reached.end(), "+Near"), reached.end());
    EXPECT_EQ(std::find(reached.begin(), reached.end(), "+Later"), reached.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Enter Near"), lines.end());
    // This is about 1.4 from the owner, well inside the radius of 3, so a range that kept looking
    // would report Later.
    later->transform()->SetPosition({1, 0.1f, 1});
    RunFrames(3);
    EXPECT_TRUE(recorder.Take().empty()) << "nobody is reached after the attach";
    GameObject::Destroy(object);
    RunFrames(1);
    const auto left = recorder.Take();
    EXPECT_EQ(left.size(), reached.size()) << "everybody reached leaves once, at the end";
    // The sink writes to the local lines, so it is removed before the test returns. An ASSERT
    // further up could leave the test early and skip this.
    Platform::Core::Debug::RemoveSink(sink);
}

}  // namespace
}  // namespace Orvik::Testing
