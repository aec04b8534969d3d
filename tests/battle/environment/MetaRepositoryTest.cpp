/*
 * Checks how a repository collects the marker components of a scene and how GameEnvironment
 * answers from it. Lookups see what the last fetch found, so the tests first create markers, then
 * call Fetch, or Build on the environment, and then ask. Markers belong to the scene and not to a
 * repository, which is why a second repository can find the same ones.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/HeightLimit.h"
#include "src/battle/world/MetaRepository.h"
#include "src/battle/world/PositionTarget.h"
#include "src/battle/world/SpawnPoint.h"
#include "src/battle/world/SpawnPointGroup.h"
#include "src/battle/world/StageIntroCinematics.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Platform::Core::GameObject;

// A marker kind of its own that happens to derive from another.
class MetaRepositoryBossSpawnPoint : public SpawnPoint {
public:
    MetaRepositoryBossSpawnPoint() = default;
    MetaRepositoryBossSpawnPoint(const MetaRepositoryBossSpawnPoint& other) = default;
};

class MetaRepositoryTest : public Orvik::Testing::EngineFixture {
protected:
    // The component is added while its object is active and the object is switched off afterwards,
    // so a hidden marker is a complete one that differs in its active state alone.
    template <class T>
    T* Marker(const std::string& name, bool active = true) {
        auto* go = GameObject::Create(name);
        auto* marker = go->AddComponent<T>();
        go->SetActive(active);
        return marker;
    }
    PositionTarget* Target(const std::string& id) {
        auto* target = Marker<PositionTarget>("Target " + id);
        // Set after the component is added, so a target needs its id before a lookup by id, not
        // before its creation.
        target->id = id;
        return target;
    }
    void SetUp() override {
        EngineFixture::SetUp();
        repositoryObject = GameObject::Create("Repository")->AddComponent<MetaRepository>();
    }
    MetaRepository* repositoryObject = nullptr;
    MetaRepository& repository() { return *repositoryObject; }
};

TEST_F(MetaRepositoryTest, MarkersAreGroupedByTheirExactTypeAndInactiveOnesAreLeftOut) {
    auto* plain = Marker<SpawnPoint>("plain");
    Marker<SpawnPoint>("hidden", false);
    auto* boss = Marker<MetaRepositoryBossSpawnPoint>("boss");
    // A child of another marker's object, to show that the fetch also goes below the top level of
    // the scene.
    auto* nested = GameObject::Create("child", plain->transform())->AddComponent<SpawnPoint>();
    EXPECT_TRUE(repository().Get<SpawnPoint>().empty()) << "nothing before the fetch";

    repository().Fetch();
    // The comparison covers the order too. The boss point is missing although it derives from
    // SpawnPoint, and so is the hidden one.
    EXPECT_EQ(repository().Get<SpawnPoint>(), (std::vector<SpawnPoint*>{plain, nested}));
    EXPECT_EQ(repository().Get<MetaRepositoryBossSpawnPoint>(), (std::vector<MetaRepositoryBossSpawnPoint*>{boss}));
    EXPECT_TRUE(repository().Get<Meta>().empty()) << "a base type finds nothing";
    EXPECT_EQ(repository().First<HeightLimit>(), nullptr);
    EXPECT_EQ(plain->TargetRole(), InGameCharacterRole::Killer) << "a point left unset is the killer's";
}

TEST_F(MetaRepositoryTest, APredicateLookupIsNoneWithoutMarkersAndAnErrorWhenNoneMatches) {
    // The id is captured by value, so the predicate does not depend on the argument's lifetime.
    // Wrapping it in std::function gives First the exact parameter type.
    auto byId = [](std::string id) {
        return std::function<bool(const PositionTarget&)>([id](const PositionTarget& t) { return t.Id() == id; });
    };
    repository().Fetch();
    // With no marker of the type the answer is null and the predicate has nothing to test; with
    // markers present but none matching, as for "tower" below, the lookup throws.
    EXPECT_EQ(repository().First<PositionTarget>(byId("gate")), nullptr);

    Target("well");
    auto* gate = Target("gate");
    // A second marker with the same id: the earlier one is expected to win.
    Target("gate");
    // The first fetch ran before these targets existed, so they stay unknown until another one.
    repository().Fetch();
    EXPECT_EQ(repository().First<PositionTarget>(byId("gate")), gate);
    EXPECT_THROW(repository().First<PositionTarget>(byId("tower")), std::runtime_error);
}

TEST_F(MetaRepositoryTest, AGroupHandsOutItsPointsRoundRobinAndItselfWithoutPoints) {
    auto* group = Marker<SpawnPointGroup>("group");
    std::vector<Platform::Core::Transform*> points;
    for (int i = 0; i < 3; ++i) {
        points.push_back(GameObject::Create("p" + std::to_string(i), group->transform())->transform());
        group->spawnPoints.emplace_back(points.back());
    }
    // The index wraps by the number of points: with 3 points, 3 gives 3 % 3 = 0 and 7 gives 7 % 3
    // = 1.
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {7, 1}};
    for (auto [index, expected] : cases) EXPECT_EQ(group->GetSpawnPoint(index), points[expected]) << "index " << index;

    // With no points there is nothing to wrap by, so the group has to answer before any modulo by
    // zero.
    auto* empty = Marker<SpawnPointGroup>("empty");
    EXPECT_EQ(empty->GetSpawnPoint(4), empty->transform());
}

TEST_F(MetaRepositoryTest, TheEnvironmentReadsTheHeightLimitAndTheIntroFromItsRepository) {
    auto* environment = GameObject::Create("Environment")->AddComponent<GameEnvironment>();
    // The results are read without running a frame, so the test relies on the build having done
    // its fetch when this line returns.
    environment->Build().Forget();
    // No marker means no limit: every finite height lies below infinity, so comparisons against it
    // need no special case.
    EXPECT_TRUE(std::isinf(environment->HeightLimit()));
    EXPECT_EQ(environment->StageIntroCinematics(), nullptr);
    EXPECT_TRUE(environment->PositionTargets().empty());

    Marker<HeightLimit>("limit");
    auto* intro = Marker<StageIntroCinematics>("intro");
    auto* target = Target("gate");
    // A new build replaces what the first one found, which was nothing.
    environment->Build().Forget();
    EXPECT_EQ(environment->HeightLimit(), 100.0f) << "a marker left at its default";
    EXPECT_EQ(environment->StageIntroCinematics(), intro);
    EXPECT_EQ(environment->PositionTargets(), (std::vector<PositionTarget*>{target}));

    // An injected repository is the one the environment asks.
    auto* injected = GameObject::Create("Repository")->AddComponent<MetaRepository>();
    // Injecting does not fetch. The target known to the former repository is gone from the answers
    // until the next build fills this one.
    environment->Inject(injected, nullptr);
    EXPECT_TRUE(environment->PositionTargets().empty()) << "not fetched yet";
    environment->Build().Forget();
    EXPECT_EQ(environment->PositionTargets(), (std::vector<PositionTarget*>{target}));
}

}  // namespace
