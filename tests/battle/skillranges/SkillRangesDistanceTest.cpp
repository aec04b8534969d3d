/*
 * Checks whom distance-based ranges report, in what order, and when they let them go. The fixture
 * sets up one scene; a test makes a range that is wired to the recorder, sets its limits and then
 * attaches it to the owner. The limits come first because Attach already picks the members.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/battle/skill/CompositeSkillRange.h"
#include "src/battle/skill/DistanceSkillRange.h"
#include "src/battle/skill/OneShotDistanceSkillRange.h"
#include "src/battle/skill/SelfSkillRange.h"
#include "tests/battle/skillranges/SkillRangesRecorder.h"
#include "tests/battle/skills/SkillsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::DistanceSkillRange;
using Names = std::vector<std::string>;

// An owner at the origin; A and B both 3 away (A registered first), C 10 away, and a killer 2 away.
class SkillRangesDistanceTest : public SkillsFixture {
protected:
    // The order of creation matters: A and B are equally far away, and A wins the tie in the tests
    // because it comes first.
    void SetUp() override {
        SkillsFixture::SetUp();
        owner = Character("Owner");
        a = Character("A", Role::Survivor, {3, 0, 0});
        b = Character("B", Role::Survivor, {0, 0, 3});
        c = Character("C", Role::Survivor, {10, 0, 0});
        killer = Character("Killer", Role::Killer, {2, 0, 0});
    }
    template <class Range>
    Range* Make(const std::string& name = "Range") {
        auto* range = GameObject::Create(name)->AddComponent<Range>();
        recorder.Listen(*range);
        return range;
    }

    CharacterBehaviour* owner = nullptr;
    CharacterBehaviour* a = nullptr;
    CharacterBehaviour* b = nullptr;
    CharacterBehaviour* c = nullptr;
    CharacterBehaviour* killer = nullptr;
    SkillRangesRecorder recorder;
};

// A limit of 0 means no limit. With a maximum of 1 and the owner ignored, A and B tie at 3 and A
// is taken; the killer at 2 is nearer but no ally. When the owner is not ignored, it stands at
// distance 0 and takes the only place.
TEST_F(SkillRangesDistanceTest, MembersAreLimitedByDistanceAndCountWithTiesInTheEnvironmentsOrder) {
    struct Case {
        const char* name;
        float maxDistance;
        int maxCharacterNum;
        bool ignoreSelf;
        DistanceSkillRange::SkillTarget target;
        Names entered;
    } cases[] = {
        {"no limits", 0, 0, false, DistanceSkillRange::SkillTarget::Ally, {"+Owner", "+A", "+B", "+C"}},
        {"within 5", 5, 0, true, DistanceSkillRange::SkillTarget::Ally, {"+A", "+B"}},
        {"the nearest one of a tie", 0, 1, true, DistanceSkillRange::SkillTarget::Ally, {"+A"}},
        {"two nearest", 0, 2, true, DistanceSkillRange::SkillTarget::Ally, {"+A", "+B"}},
        {"the owner is its own nearest ally", 0, 1, false, DistanceSkillRange::SkillTarget::Ally, {"+Owner"}},
        {"enemies", 0, 0, false, DistanceSkillRange::SkillTarget::Enemy, {"+Killer"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto* range = Make<DistanceSkillRange>();
        range->maxDistance = tc.maxDistance;
        range->maxCharacterNum = tc.maxCharacterNum;
        range->ignoreSelf = tc.ignoreSelf;
        range->skillTarget = tc.target;
        range->Attach(owner);
        EXPECT_EQ(recorder.Take(), tc.entered);
        RunFrames(2);
        EXPECT_TRUE(recorder.Take().empty()) << "an unchanged membership is not reported again";
        range->Dispose();
        range->Dispose();
        Names left;
        // Makes the expected exit from each entry, "+A" becoming "-A". Both lists are sorted
        // before the comparison, so the order of leaving is not checked here.
        for (auto name : tc.entered) left.push_back("-" + name.substr(1));
        auto reported = recorder.Take();
        std::sort(reported.begin(), reported.end());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(reported, left) << "everybody leaves once at the end";
        GameObject::Destroy(range->gameObject());
    }
}

// With a limit of 5, A goes from 3 to 20 and C from 10 to 4 before the next frame, so a single
// update meets both changes.
TEST_F(SkillRangesDistanceTest, AnEntryIsReportedBeforeAnExitOfTheSameFrame) {
    auto* range = Make<DistanceSkillRange>();
    range->maxDistance = 5;
    range->ignoreSelf = true;
    range->Attach(owner);
    recorder.Take();
    a->transform()->SetPosition({20, 0, 0});
    c->transform()->SetPosition({4, 0, 0});
    RunFrames(1);
    EXPECT_EQ(recorder.Take(), (Names{"+C", "-A"}));
}

TEST_F(SkillRangesDistanceTest, ADestroyedMemberIsDroppedWithoutAWord) {
    auto* range = Make<DistanceSkillRange>();
    range->maxDistance = 5;
    range->ignoreSelf = true;
    range->Attach(owner);
    recorder.Take();
    GameObject::Destroy(a->gameObject());
    RunFrames(2);
    range->Dispose();
    EXPECT_EQ(recorder.Take(), (Names{"-B"}));
}

// Moving A to 50 makes B the nearest, yet the pick made at Attach stands. A leaves at Dispose, and
// once only, although Dispose is called twice.
TEST_F(SkillRangesDistanceTest, OneShotPicksOnceAndNeverFollows) {
    auto* range = Make<Battle::OneShotDistanceSkillRange>();
    range->maxCharacterNum = 1;
    range->ignoreSelf = true;
    range->Attach(owner);
    EXPECT_EQ(recorder.Take(), (Names{"+A"}));
    a->transform()->SetPosition({50, 0, 0});
    RunFrames(2);
    EXPECT_TRUE(recorder.Take().empty());
    range->Dispose();
    range->Dispose();
    EXPECT_EQ(recorder.Take(), (Names{"-A"}));
}

// Both parts reach the owner, the self range directly and the distance range at distance 0. The
// composite reports him when the first part enters him and keeps him until no part holds him.
TEST_F(SkillRangesDistanceTest, ACompositeOfSelfAndDistanceEntersTheOwnerOnceAndLetsHimGoLast) {
    auto composite = GameObject::CreateTemplate("Composite");
    auto* union_ = composite->AddComponent<Battle::CompositeSkillRange>();
    auto* self = GameObject::Create("Self", composite->transform())->AddComponent<Battle::SelfSkillRange>();
    auto* near = GameObject::Create("Near", composite->transform())->AddComponent<DistanceSkillRange>();
    near->maxDistance = 5;
    union_->skillRanges = {self, near};
    auto* copy = Platform::Core::Instantiate(composite.get())->GetComponent<Battle::CompositeSkillRange>();
    // Instantiate has to point the copied list at the copied children. Otherwise disposing an
    // entry of the copy's list would act on the template's own range.
    ASSERT_NE(copy->skillRanges.at(1), near) << "the copy points at its own parts";
    recorder.Listen(*copy);
    copy->Attach(owner);
    EXPECT_EQ(recorder.Take(), (Names{"+Owner", "+A", "+B"}));
    copy->skillRanges.at(0)->Dispose();
    EXPECT_TRUE(recorder.Take().empty()) << "the distance range still holds the owner";
    copy->Dispose();
    auto left = recorder.Take();
    EXPECT_EQ(std::count(left.begin(), left.end(), "-Owner"), 1);
    // The three are the owner, A and B.
    EXPECT_EQ(left.size(), 3u);
}

}  // namespace
}  // namespace Orvik::Testing
