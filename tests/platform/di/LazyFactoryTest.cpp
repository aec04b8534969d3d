#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/di/DiContainer.h"
#include "platform/di/Factory.h"
#include "platform/di/Lazy.h"
#include "tests/platform/di/TestTypes.h"

using namespace Platform::DI;
using namespace DiTest;

namespace {

class LazyFactoryTest : public ::testing::Test {
protected:
    void SetUp() override { container.Bind<Log>().FromInstance(log); }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    DiContainer container;
};

TEST_F(LazyFactoryTest, LazyResolvesOnFirstValueOnly) {
    container.Bind<IGreeter>().To<Service>();  // transient: a second resolve would log again
    Lazy<IGreeter> lazy(container);
    EXPECT_FALSE(lazy.HasValue());
    EXPECT_TRUE(log->entries.empty());
    auto first = lazy.Value();
    EXPECT_EQ(lazy.Value(), first);
    EXPECT_EQ(log->entries.size(), 1u);

    Lazy<IGreeter> missing(container, "nobody");
    EXPECT_THROW(missing.Value(), ResolveException);
}

// Two singles that need each other, one of them lazily.
struct Ping;
struct Pong {
    explicit Pong(DiContainer& c) : ping(c) {}
    Lazy<Ping> ping;
};
struct Ping {
    explicit Ping(DiContainer& c) : pong(c.Resolve<Pong>()) {}
    std::shared_ptr<Pong> pong;
};

TEST_F(LazyFactoryTest, LazyBreaksAConstructionCycle) {
    container.Bind<Ping>().AsSingle();
    container.Bind<Pong>().AsSingle();
    auto ping = container.Resolve<Ping>();
    EXPECT_EQ(ping->pong->ping.Value(), ping);
    ping->pong.reset();  // the cycle of shared pointers is ours to break
}

struct Enemy {
    Enemy(DiContainer& c, int level) : log(c.Resolve<Log>()), level(level) {}
    void Dispose() { log->Add("dispose " + std::to_string(level)); }
    std::shared_ptr<Log> log;
    int level;
};
struct Pickup {
    void Inject(DiContainer& c, std::string kind) {
        log = c.Resolve<Log>();
        this->kind = std::move(kind);
    }
    std::shared_ptr<Log> log;
    std::string kind;
};

TEST_F(LazyFactoryTest, FactoryBuildsWithContainerAndArgument) {
    container.BindFactory<int, Enemy>();
    container.BindFactory<std::string, Pickup>().WithId("pickups");

    auto enemies = container.Resolve<Factory<int, Enemy>>();
    EXPECT_EQ((container.Resolve<Factory<int, Enemy>>()), enemies);
    auto weak = enemies->Create(1);
    auto strong = enemies->Create(2);
    EXPECT_EQ(strong->level, 2);
    EXPECT_EQ(strong->log, log);

    auto pickup = container.Resolve<Factory<std::string, Pickup>>("pickups")->Create("coin");
    EXPECT_EQ(pickup->kind, "coin");
    EXPECT_EQ(pickup->log, log);

    weak.reset();
    container.Dispose();
    EXPECT_EQ(log->entries, (std::vector<std::string>{"dispose 2"}));
}

// A factory bound in a child builds from the child, so its products see the child's bindings.
TEST_F(LazyFactoryTest, FactoryInChildBuildsFromTheChild) {
    auto child = container.CreateSubContainer();
    auto childLog = std::make_shared<Log>();
    child->Bind<Log>().FromInstance(childLog);
    child->BindFactory<int, Enemy>();
    auto enemy = child->Resolve<Factory<int, Enemy>>()->Create(3);
    EXPECT_EQ(enemy->log, childLog);
    child.reset();
    EXPECT_EQ(childLog->entries, (std::vector<std::string>{"dispose 3"}));
    EXPECT_TRUE(log->entries.empty());
}

}  // namespace
