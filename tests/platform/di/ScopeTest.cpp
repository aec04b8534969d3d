#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IDisposable.h"
#include "tests/platform/di/TestTypes.h"

using namespace Platform::DI;
using namespace DiTest;

namespace {

// Writes its name to the log when disposed.
class Disposed {
public:
    Disposed(DiContainer& c, std::string name) : log_(c.Resolve<Log>()), name_(std::move(name)) {}
    void Dispose() { log_->Add("dispose " + name_); }

private:
    std::shared_ptr<Log> log_;
    std::string name_;
};

struct Leaf : Disposed {
    explicit Leaf(DiContainer& c) : Disposed(c, "Leaf") {}
};
// Built after the leaf it needs, so disposed before it.
struct Root : Disposed {
    explicit Root(DiContainer& c) : Disposed(c, "Root"), leaf(c.Resolve<Leaf>()) {}
    std::shared_ptr<Leaf> leaf;
};
struct InChild : Disposed {
    explicit InChild(DiContainer& c) : Disposed(c, "InChild") {}
};

struct IThing {
    virtual ~IThing() = default;
};
// Disposable only through the interface the container does not see statically.
class HiddenDisposable : public IThing, public IDisposable {
public:
    explicit HiddenDisposable(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void Dispose() override { log_->Add("dispose Hidden"); }

private:
    std::shared_ptr<Log> log_;
};

struct Throwing {
    void Dispose() { throw std::runtime_error("dispose failed"); }
};

class ScopeTest : public ::testing::Test {
protected:
    void SetUp() override { parent->Bind<Log>().FromInstance(log); }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::unique_ptr<DiContainer> parent = std::make_unique<DiContainer>();
};

TEST_F(ScopeTest, ChildResolvesUpwardsAndKeepsItsOwnSingles) {
    parent->Bind<Service>().AsSingle();
    parent->Bind<IGreeter>().To<OtherGreeter>().AsSingle();
    auto child = parent->CreateSubContainer();
    child->Bind<Service>().AsSingle();

    EXPECT_EQ(child->parent(), parent.get());
    EXPECT_EQ(child->Resolve<IGreeter>(), parent->Resolve<IGreeter>());
    EXPECT_NE(child->Resolve<Service>(), parent->Resolve<Service>());
    EXPECT_EQ(child->Resolve<Service>(), child->Resolve<Service>());
    EXPECT_TRUE(child->HasBinding<Log>());
    EXPECT_FALSE(parent->HasBinding<InChild>());
}

struct GreeterUser {
    explicit GreeterUser(DiContainer& c) : greeter(c.Resolve<IGreeter>()) {}
    std::shared_ptr<IGreeter> greeter;
};

// A parent's object must not capture what a child binds: it would outlive the child.
TEST_F(ScopeTest, ParentBindingsBuildFromTheParent) {
    parent->Bind<IGreeter>().FromInstance(std::make_shared<OtherGreeter>("parent"));
    parent->Bind<GreeterUser>().AsSingle();
    auto child = parent->CreateSubContainer();
    child->Bind<IGreeter>().FromInstance(std::make_shared<OtherGreeter>("child"));

    EXPECT_EQ(child->Resolve<IGreeter>()->Greet(), "child");
    EXPECT_EQ(child->Resolve<GreeterUser>()->greeter->Greet(), "parent");
}

TEST_F(ScopeTest, ResolveAllListsOwnBindingsThenParents) {
    parent->Bind<IGreeter>().FromInstance(std::make_shared<OtherGreeter>("p1"));
    parent->Bind<IGreeter>().FromInstance(std::make_shared<OtherGreeter>("p2"));
    parent->Bind<IGreeter>().WithId("other").FromInstance(std::make_shared<OtherGreeter>("p3"));
    auto child = parent->CreateSubContainer();
    child->Bind<IGreeter>().To<OtherGreeter>().FromFactory([](DiContainer&) {
        return std::make_shared<OtherGreeter>("c1");
    });
    child->Bind<IGreeter>().FromInstance(std::make_shared<OtherGreeter>("c2"));

    std::vector<std::string> words;
    for (auto& g : child->ResolveAll<IGreeter>()) words.push_back(g->Greet());
    EXPECT_EQ(words, (std::vector<std::string>{"c1", "c2", "p1", "p2"}));
    EXPECT_EQ(child->ResolveAll<IGreeter>("other").size(), 1u);
    EXPECT_TRUE(child->ResolveAll<IPinger>().empty());
}

TEST_F(ScopeTest, DisposesChildrenThenOwnObjectsInReverseCreationOrder) {
    parent->Bind<Leaf>().AsSingle();
    parent->Bind<Root>().AsSingle().NonLazy();
    parent->Bind<IThing>().FromFactory([this](DiContainer&) { return std::make_shared<HiddenDisposable>(log); });
    auto given = std::make_shared<Leaf>(*parent);
    parent->Bind<Leaf>().WithId("given").FromInstance(given);
    parent->ResolveRoots();
    auto thing = parent->Resolve<IThing>();
    auto child = parent->CreateSubContainer();
    child->Bind<InChild>().AsSingle();
    child->Resolve<InChild>();

    parent->Dispose();
    // The instance given to the container stays its owner's to dispose.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"dispose InChild", "dispose Hidden", "dispose Root", "dispose Leaf"}));
    EXPECT_TRUE(child->IsDisposed());
    EXPECT_THROW(parent->Resolve<Leaf>(), std::logic_error);
    EXPECT_THROW(child->Resolve<Leaf>(), std::logic_error);

    parent->Dispose();
    EXPECT_EQ(log->entries.size(), 4u);
}

TEST_F(ScopeTest, ScopeEndsWithTheContainer) {
    auto child = parent->CreateSubContainer();
    child->Bind<InChild>().AsCached();
    child->Resolve<InChild>();
    child.reset();
    EXPECT_EQ(log->entries, (std::vector<std::string>{"dispose InChild"}));

    // A child that outlives its parent is disposed with it and detached, not left dangling.
    child = parent->CreateSubContainer();
    child->Bind<InChild>().AsCached();
    child->Resolve<InChild>();
    parent.reset();
    EXPECT_EQ(log->entries.size(), 2u);
    EXPECT_EQ(child->parent(), nullptr);
    child.reset();
}

TEST_F(ScopeTest, TransientsAreDisposedWhileSomeoneHoldsThem) {
    parent->Bind<InChild>();
    auto held = parent->Resolve<InChild>();
    parent->Resolve<InChild>();  // dropped at once: nothing left to dispose
    parent->Dispose();
    EXPECT_EQ(log->entries, (std::vector<std::string>{"dispose InChild"}));
}

TEST_F(ScopeTest, OneFailingDisposeDoesNotStopTheOthers) {
    std::vector<std::string> errors;
    int sink = Platform::Core::Debug::AddSink([&](const Platform::Core::LogEntry& entry) {
        if (entry.type == Platform::Core::LogType::Exception) errors.push_back(entry.message);
    });
    parent->Bind<Leaf>().AsSingle();
    parent->Bind<Throwing>().AsSingle();
    parent->Bind<InChild>().AsSingle();
    parent->Resolve<Leaf>();
    parent->Resolve<Throwing>();
    parent->Resolve<InChild>();
    parent->Dispose();
    Platform::Core::Debug::RemoveSink(sink);
    EXPECT_EQ(log->entries, (std::vector<std::string>{"dispose InChild", "dispose Leaf"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("dispose failed"), std::string::npos);
}

TEST_F(ScopeTest, AnObjectAFactoryHandsOutAgainIsDisposedOnce) {
    parent->Bind<Leaf>().AsSingle();
    parent->Bind<Leaf>().WithId("alias").FromFactory([](DiContainer& c) { return c.Resolve<Leaf>(); });
    for (int i = 0; i < 3; ++i) parent->Resolve<Leaf>("alias");
    parent->Dispose();
    EXPECT_EQ(log->entries, (std::vector<std::string>{"dispose Leaf"}));
}

// Writes to the log when it goes.
template <int N>
struct Ordered {
    explicit Ordered(DiContainer& c) : log(c.Resolve<Log>()) {}
    ~Ordered() { log->Add("free " + std::to_string(N)); }
    std::shared_ptr<Log> log;
};

TEST_F(ScopeTest, SinglesAndCachedObjectsGoInReverseCreationOrder) {
    parent->Bind<Ordered<1>>().AsSingle();
    parent->Bind<Ordered<2>>().AsCached();
    parent->Bind<Ordered<3>>().AsSingle();
    parent->Bind<Ordered<4>>().AsSingle();
    parent->Bind<Ordered<5>>().AsCached();
    parent->Resolve<Ordered<3>>();
    parent->Resolve<Ordered<1>>();
    parent->Resolve<Ordered<5>>();
    parent->Resolve<Ordered<4>>();
    parent->Resolve<Ordered<2>>();
    parent->Dispose();
    EXPECT_EQ(log->entries, (std::vector<std::string>{"free 2", "free 4", "free 5", "free 1", "free 3"}));
}

TEST_F(ScopeTest, ResolvingOnAnotherThreadIsRefused) {
    parent->Bind<Leaf>().AsSingle();
    bool refused = false;
    std::thread other([&] {
        try {
            parent->Resolve<Leaf>();
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    other.join();
    EXPECT_TRUE(refused);
    EXPECT_NE(parent->Resolve<Leaf>(), nullptr);
}

}  // namespace
