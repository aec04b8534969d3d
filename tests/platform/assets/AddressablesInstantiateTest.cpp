/*
 * Checks that instantiating an addressable prefab yields a separate scene object copied from a
 * template, and that the object's lifetime follows its handle. The fixture lists three prefabs in
 * the catalog but registers template builders for two of them, so the third reaches the failing
 * path. A request starts as a pending handle, completes while frames run, and ends with an
 * instance or an exception. Several tests act between the request and its completion, so what they
 * do before awaiting is the point of the test.
 */
#include <gtest/gtest.h>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "tests/platform/assets/ContentFixture.h"

namespace Platform::Assets {
namespace {

using Platform::Core::GameObject;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

class Marker : public Platform::Core::Behaviour {
public:
    int value = 0;
};

class AddressablesInstantiateTest : public Testing::ContentFixture {
protected:
    // The base runs first because AddBundle needs the running server's port for its URL.
    // InstallCatalog comes last because it writes out the assets added so far; an entry added
    // later would be unknown to the system.
    void SetUp() override {
        ContentFixture::SetUp();
        // The builder counts its calls in builds_, which lets a test tell a copied template from a
        // rebuilt one. The value 7 differs from Marker's default of 0, so finding it on an
        // instance proves the component's data was copied.
        TemplateRegistry::Register("UI/Toast.prefab", [this] {
            ++builds_;
            auto root = GameObject::CreateTemplate("Toast");
            root->AddComponent<Marker>()->value = 7;
            return root;
        });
        AddAsset(Testing::TestAsset("UI/Toast.prefab").Guid("00000000000000000000000000000001").Type("GameObject"));
        AddBundle("ui", {});
        AddAsset(Testing::TestAsset("UI/Remote.prefab").Type("GameObject").Bundle("ui"));
        TemplateRegistry::Register("UI/Remote.prefab", [] { return GameObject::CreateTemplate("Remote"); });
        // Listed in the catalog without a template, so the key is found and the failure comes from
        // the later template lookup.
        AddAsset(Testing::TestAsset("UI/Unbuilt.prefab").Type("GameObject"));
        InstallCatalog();
    }
    void TearDown() override {
        // The Toast builder captures this fixture, so it has to leave the static registry before
        // the fixture is destroyed.
        TemplateRegistry::Unregister("UI/Toast.prefab");
        TemplateRegistry::Unregister("UI/Remote.prefab");
        ContentFixture::TearDown();
    }

    int builds_ = 0;
};

TEST_F(AddressablesInstantiateTest, CreatesACopyOfTheTemplate) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    auto handle = Addressables::InstantiateAsync("UI/Toast.prefab", Vector3{1, 2, 3}, Quaternion::identity(), parent->transform());
    Await(handle);

    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    auto instance = handle.Result();
    ASSERT_TRUE(instance);
    EXPECT_FALSE(instance->IsTemplate());
    EXPECT_EQ(instance->transform()->parent(), parent->transform());
    // The parent stands at x = 10, and the requested position must not be shifted by it: x reads
    // back as 1, not 11.
    EXPECT_EQ(instance->transform()->position(), (Vector3{1, 2, 3}));
    ASSERT_TRUE(instance->GetComponent<Marker>());
    EXPECT_EQ(instance->GetComponent<Marker>()->value, 7);

    // The template is built once while an instance holds it.
    auto second = Addressables::InstantiateAsync(AssetReference("00000000000000000000000000000001"));
    Await(second);
    EXPECT_EQ(builds_, 1);
    // The GUID names the same prefab as the address, yet a second request gives another object.
    EXPECT_NE(second.Result().get(), instance.get());
}

TEST_F(AddressablesInstantiateTest, ReleasingDestroysTheInstance) {
    auto tracked = Addressables::InstantiateAsync("UI/Toast.prefab");
    auto plain = Addressables::InstantiateAsync("UI/Toast.prefab");
    Await(tracked);
    Await(plain);
    // These refs turn false once their object is destroyed, so they can still be asked after the
    // handles have been released.
    Platform::Core::Ref<GameObject> first(tracked.Result().get());
    Platform::Core::Ref<GameObject> second(plain.Result().get());

    // An instance can be released through the object itself, which also invalidates the handle
    // that made it. A repeated call finds nothing to release and answers false, as it does for an
    // object that was not made here.
    EXPECT_TRUE(Addressables::ReleaseInstance(first.get()));
    EXPECT_FALSE(tracked.IsValid());
    EXPECT_FALSE(Addressables::ReleaseInstance(first.get()));
    Addressables::Release(plain);
    // The refs are examined after a frame has run, so the test doesn't demand destruction within
    // the release call.
    RunFrames(1);

    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    auto* stranger = GameObject::Create("Stranger");
    EXPECT_FALSE(Addressables::ReleaseInstance(stranger));
}

TEST_F(AddressablesInstantiateTest, ARemoteTemplateNeedsItsBundleAndFailsCleanly) {
    auto remote = Addressables::InstantiateAsync("UI/Remote.prefab");
    Await(remote);
    EXPECT_EQ(remote.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(Requests("/ui.bundle"), 1);

    auto unbuilt = Addressables::InstantiateAsync("UI/Unbuilt.prefab");
    Await(unbuilt);
    EXPECT_EQ(unbuilt.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(Platform::Core::Debug::MessageOf(unbuilt.OperationException()).find("No template is registered"), std::string::npos);
}

TEST_F(AddressablesInstantiateTest, AParentDestroyedMeanwhileMakesNoOrphan) {
    auto* parent = GameObject::Create("Parent");
    auto handle = Addressables::InstantiateAsync("UI/Toast.prefab", parent->transform());
    // The parent goes while the instantiation is still pending. The operation must then fail
    // rather than place the copy at the scene root.
    Platform::Core::Object::DestroyImmediate(parent);
    Await(handle);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(engine->AllGameObjects().empty());
}

TEST_F(AddressablesInstantiateTest, AnOperationReleasedBeforeItCompletesMakesNothing) {
    auto handle = Addressables::InstantiateAsync("UI/Toast.prefab");
    // The operation is kept separately because the handle gives up its own on release, and Await
    // would look for it there.
    auto op = handle.Operation();
    Addressables::Release(handle);
    ASSERT_TRUE(RunUntil([&] { return op->IsDone(); }, 100));
    EXPECT_EQ(op->Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(engine->AllGameObjects().empty());
}

}  // namespace
}  // namespace Platform::Assets
