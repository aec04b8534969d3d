#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/di/ResolveException.h"
#include "tests/platform/di/TestTypes.h"

using namespace Platform::DI;
using namespace DiTest;

namespace Orvik {
struct Foo {};
}  // namespace Orvik

namespace {

class BindingTest : public ::testing::Test {
protected:
    void SetUp() override { container.Bind<Log>().FromInstance(log); }

    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log->entries.begin(), log->entries.end(), entry));
    }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    DiContainer container;
};

template <class C, class... I>
void ApplyScope(Binder<C, I...>&& binder, Scope scope) {
    switch (scope) {
        case Scope::Single: binder.AsSingle(); break;
        case Scope::Cached: binder.AsCached(); break;
        case Scope::Transient: binder.AsTransient(); break;
    }
}

// Two bind statements to the same concrete type, one per interface.
TEST_F(BindingTest, LifetimesAcrossResolvesAndBindings) {
    struct Case {
        Scope scope;
        bool sameWithinBinding;
        bool sameAcrossBindings;
    };
    const Case cases[] = {
        {Scope::Single, true, true},
        {Scope::Cached, true, false},
        {Scope::Transient, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scope));
        DiContainer di;
        di.Bind<Log>().FromInstance(log);
        ApplyScope(di.Bind<IGreeter>().To<Service>(), c.scope);
        ApplyScope(di.Bind<IPinger>().To<Service>(), c.scope);

        auto g1 = di.Resolve<IGreeter>();
        auto g2 = di.Resolve<IGreeter>();
        auto p = di.Resolve<IPinger>();
        EXPECT_EQ(g1->Greet(), "hello");
        EXPECT_EQ(p->Ping(), 42);
        EXPECT_EQ(g1 == g2, c.sameWithinBinding);
        EXPECT_EQ(dynamic_cast<Service*>(g1.get()) == dynamic_cast<Service*>(p.get()), c.sameAcrossBindings);
    }
}

TEST_F(BindingTest, InterfacesAndSelfShareOneObjectPerStatement) {
    for (Scope scope : {Scope::Single, Scope::Cached}) {
        DiContainer di;
        di.Bind<Log>().FromInstance(log);
        ApplyScope(di.BindInterfacesAndSelfTo<Service, IGreeter, IPinger>(), scope);

        auto self = di.Resolve<Service>();
        EXPECT_EQ(di.Resolve<IGreeter>().get(), static_cast<IGreeter*>(self.get()));
        EXPECT_EQ(di.Resolve<IPinger>().get(), static_cast<IPinger*>(self.get()));
        EXPECT_EQ(di.Resolve<IPinger>()->Ping(), 42);
    }
    EXPECT_EQ(Count("Service"), 2);
}

TEST_F(BindingTest, BindAloneAndAsSelfBindTheTypeToItself) {
    container.Bind<Service>().AsSingle();
    container.Bind<OtherGreeter>().AsSelf();
    EXPECT_EQ(container.Resolve<Service>(), container.Resolve<Service>());
    EXPECT_EQ(container.Resolve<OtherGreeter>()->Greet(), "other");
}

struct Constructed {
    explicit Constructed(DiContainer& c) : log(c.Resolve<Log>()) {}
    std::shared_ptr<Log> log;
};
struct Injected {
    void Inject(DiContainer& c) { log = c.Resolve<Log>(); }
    std::shared_ptr<Log> log;
};
struct Plain {
    int value = 7;
};

TEST_F(BindingTest, BuildsThroughConstructorInjectOrDefault) {
    container.Bind<Constructed>();
    container.Bind<Injected>();
    container.Bind<Plain>();
    EXPECT_EQ(container.Resolve<Constructed>()->log, log);
    EXPECT_EQ(container.Resolve<Injected>()->log, log);
    EXPECT_EQ(container.Resolve<Plain>()->value, 7);
}

TEST_F(BindingTest, IdsSelectBindingsAndKeepSinglesApart) {
    container.Bind<Plain>().AsSingle();
    container.Bind<Plain>().WithId("A").AsSingle();
    container.Bind<Plain>().WithId("B").AsSingle();

    auto none = container.Resolve<Plain>();
    auto a = container.Resolve<Plain>("A");
    auto b = container.Resolve<Plain>("B");
    EXPECT_NE(none, a);
    EXPECT_NE(a, b);
    EXPECT_NE(none, b);
    EXPECT_EQ(container.Resolve<Plain>("A"), a);
    EXPECT_TRUE(container.HasBinding<Plain>("B"));
    EXPECT_FALSE(container.HasBinding<Plain>("C"));
    EXPECT_EQ(container.TryResolve<Plain>("C"), nullptr);
}

TEST_F(BindingTest, FromInstanceReturnsThatObject) {
    auto greeter = std::make_shared<OtherGreeter>("mine");
    container.Bind<IGreeter>().FromInstance(greeter);
    EXPECT_EQ(container.Resolve<IGreeter>(), greeter);
    EXPECT_THROW(container.Bind<IGreeter>().FromInstance(nullptr), std::invalid_argument);
}

TEST_F(BindingTest, FromFactoryRunsPerLifetime) {
    int calls = 0;
    auto factory = [&](DiContainer& c) {
        ++calls;
        c.Resolve<Log>()->Add("factory");
        return std::make_shared<OtherGreeter>("made");
    };
    container.Bind<IGreeter>().To<OtherGreeter>().FromFactory(factory);
    container.Bind<OtherGreeter>().WithId("single").FromFactory(factory).AsSingle();

    EXPECT_EQ(container.Resolve<IGreeter>()->Greet(), "made");
    container.Resolve<IGreeter>();
    EXPECT_EQ(calls, 2);
    container.Resolve<OtherGreeter>("single");
    container.Resolve<OtherGreeter>("single");
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Count("factory"), 3);
}

TEST_F(BindingTest, FactoryReturningNullIsAnError) {
    container.Bind<Plain>().FromFactory([](DiContainer&) { return std::shared_ptr<Plain>(); });
    EXPECT_THROW(container.Resolve<Plain>(), ResolveException);
}

class RootsInstaller : public Installer {
public:
    void InstallBindings(DiContainer& c) override {
        c.Bind<Service>().AsSingle().NonLazy();
        c.Bind<IGreeter>().To<OtherGreeter>().AsSingle();  // lazy: never built here
    }
};

TEST_F(BindingTest, NonLazyIsBuiltOnceWhenRootsResolve) {
    RootsInstaller installer;
    container.Install(installer);
    EXPECT_EQ(Count("Service"), 0);
    container.ResolveRoots();
    EXPECT_EQ(Count("Service"), 1);
    container.ResolveRoots();
    container.Resolve<Service>();
    EXPECT_EQ(Count("Service"), 1);
}

// --- errors ---

struct NeedsFoo {
    explicit NeedsFoo(DiContainer& c) { c.Resolve<Orvik::Foo>("Bar"); }
};

TEST_F(BindingTest, MissingBindingNamesTypeAndId) {
    container.Bind<NeedsFoo>();
    struct Case {
        std::function<void()> resolve;
        std::string message;
    };
    const Case cases[] = {
        {[&] { container.Resolve<Orvik::Foo>("Bar"); }, "Unable to resolve 'Orvik::Foo' with id 'Bar'"},
        {[&] { container.Resolve<Orvik::Foo>(); }, "Unable to resolve 'Orvik::Foo'"},
        {[&] { container.Resolve<NeedsFoo>(); },
         "Unable to resolve 'Orvik::Foo' with id 'Bar' while building '(anonymous namespace)::NeedsFoo'"},
    };
    for (const auto& c : cases) {
        try {
            c.resolve();
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const ResolveException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(BindingTest, TryResolveIsNullOnlyWhenUnbound) {
    EXPECT_EQ(container.TryResolve<Orvik::Foo>(), nullptr);
    EXPECT_FALSE(container.HasBinding<Orvik::Foo>());
    container.Bind<NeedsFoo>();
    EXPECT_TRUE(container.HasBinding<NeedsFoo>());
    EXPECT_THROW(container.TryResolve<NeedsFoo>(), ResolveException);
}

TEST_F(BindingTest, AmbiguousOrUnbuildableBindingsThrow) {
    container.Bind<IGreeter>().To<OtherGreeter>();
    container.Bind<IGreeter>().To<OtherGreeter>();
    container.Bind<IPinger>();  // an interface with nothing to build it from
    EXPECT_THROW(container.Resolve<IGreeter>(), ResolveException);
    try {
        container.Resolve<IPinger>();
        ADD_FAILURE();
    } catch (const ResolveException& e) {
        EXPECT_NE(std::string(e.what()).find("Unable to build 'DiTest::IPinger'"), std::string::npos) << e.what();
    }
}

struct CycleB;
struct CycleA {
    explicit CycleA(DiContainer& c) : b(c.Resolve<CycleB>()) {}
    std::shared_ptr<CycleB> b;
};
struct CycleB {
    explicit CycleB(DiContainer& c) : a(c.Resolve<CycleA>()) {}
    std::shared_ptr<CycleA> a;
};
struct SelfNeeding {
    explicit SelfNeeding(DiContainer& c) { c.Resolve<SelfNeeding>(); }
};

TEST_F(BindingTest, CircularDependencyIsReportedWithItsChain) {
    container.Bind<CycleA>().AsSingle();
    container.Bind<CycleB>().AsSingle();
    container.Bind<SelfNeeding>();
    try {
        container.Resolve<CycleA>();
        ADD_FAILURE();
    } catch (const CircularDependencyException& e) {
        EXPECT_NE(std::string(e.what()).find("'(anonymous namespace)::CycleA' -> '(anonymous namespace)::CycleB' -> "
                                             "'(anonymous namespace)::CycleA'"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_THROW(container.Resolve<SelfNeeding>(), CircularDependencyException);
    // The failed builds left nothing half-made behind.
    EXPECT_THROW(container.Resolve<CycleB>(), CircularDependencyException);
}

TEST_F(BindingTest, FailedBuildCanBeRetried) {
    bool fail = true;
    container.Bind<Plain>().AsSingle().FromFactory([&](DiContainer&) {
        if (fail) throw std::runtime_error("not yet");
        return std::make_shared<Plain>();
    });
    EXPECT_THROW(container.Resolve<Plain>(), std::runtime_error);
    fail = false;
    auto made = container.Resolve<Plain>();
    EXPECT_EQ(container.Resolve<Plain>(), made);
}

}  // namespace
