/*
 * Checks loading through typed handles: local files, remote bundles, sharing between loads, and
 * the way failures reach the caller. A test adds its entries, installs the catalog, requests an
 * asset and runs frames until the handle is done, then reads its status and result. Errors in a
 * load don't escape from the call that starts it; they are stored in the handle as an exception.
 * TestRecord and its loader stand in for data assets that resolve other assets while being loaded.
 */
#include <gtest/gtest.h>

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetExceptions.h"
#include "platform/assets/AssetTypeRegistry.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "tests/platform/assets/ContentFixture.h"

namespace Platform::Assets {
namespace {

using Testing::TestAsset;

// A data asset that refers to other records by key, as master data does.
class TestRecord : public Platform::Core::Object {
public:
    std::string text;
    std::vector<std::shared_ptr<Platform::Core::Object>> references;
};

class AddressablesLoadTest : public Testing::ContentFixture {
protected:
    // The catalog isn't installed here, so that a test can add entries of its own first. Each test
    // then has to call InstallCatalog, or configure the system itself, before it loads anything.
    void SetUp() override {
        ContentFixture::SetUp();
        AddLocalFile("Data/Hello.txt", "hello");
        AddAsset(Testing::TestAsset("Data/Hello.txt").Guid("0123456789abcdef0123456789abcdef").File("Data/Hello.txt"));
        AddBundle("remote", {{"Remote/Text", "from the bundle"}});
        AddAsset(Testing::TestAsset("Remote/Text").Labels({"Remote"}).Bundle("remote"));
        AssetTypeRegistry::Register("TestRecord", [](const AssetSource& source) {
            auto record = std::make_shared<TestRecord>();
            record->text = source.text;
            // Searching with rfind from position 0 tests for the prefix alone. The rest of the
            // text is used as a key: "ref:Data/Shared.rec" drops four characters and resolves
            // "Data/Shared.rec". Text without the prefix gives a record with no references.
            if (source.text.rfind("ref:", 0) == 0) record->references.push_back(source.resolve(source.text.substr(4)));
            return record;
        });
    }
    void TearDown() override {
        // The registry is static and would otherwise keep the loader beyond this test.
        AssetTypeRegistry::Unregister("TestRecord");
        ContentFixture::TearDown();
    }
};

TEST_F(AddressablesLoadTest, LoadsALocalAssetOnALaterFrame) {
    InstallCatalog();
    // Taken before the request, so the comparison below shows that completion needed at least one
    // more frame. Status None right after the call shows the same from the handle's side: even a
    // local file isn't delivered at once.
    int frame = Platform::Core::Time::frameCount();
    auto handle = Addressables::LoadAssetAsync<TextAsset>("Data/Hello.txt");
    EXPECT_TRUE(handle.IsValid());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::None);
    EXPECT_EQ(handle.DebugName(), "LoadAsset(Data/Hello.txt)");

    Await(handle);
    EXPECT_GT(Platform::Core::Time::frameCount(), frame);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_TRUE(handle.Result());
    EXPECT_EQ(handle.Result()->text(), "hello");
}

TEST_F(AddressablesLoadTest, TheSameAssetLoadedTwiceIsOneObjectWithTwoHandles) {
    InstallCatalog();
    auto first = Addressables::LoadAssetAsync<TextAsset>("Data/Hello.txt");
    // Asks for the same entry by GUID instead of address, so sharing must depend on the asset
    // found and not on the spelling of the key.
    auto second = Addressables::LoadAssetAsync<TextAsset>(AssetReference("0123456789abcdef0123456789abcdef"));
    Await(first);
    Await(second);
    // Handles are compared as separate claims on the asset, even though both results point to one
    // object.
    EXPECT_FALSE(first == second);
    EXPECT_EQ(first.Result().get(), second.Result().get());

    // Giving up one claim leaves the asset alive for the other. A released handle still answers
    // questions, with a fixed name and a null result, instead of throwing.
    Addressables::Release(first);
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.DebugName(), "InvalidHandle");
    EXPECT_EQ(first.Result(), nullptr);
    EXPECT_TRUE(second.IsValid());
    EXPECT_EQ(second.Result()->text(), "hello");
}

TEST_F(AddressablesLoadTest, ARemoteAssetIsDownloadedWhenLoaded) {
    InstallCatalog();
    auto handle = Addressables::LoadAssetAsync<TextAsset>("Remote/Text");
    Await(handle);
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(handle.Result()->text(), "from the bundle");
    EXPECT_EQ(Requests("/remote.bundle"), 1);

    // The first handle is still held. The request count staying at 1 shows that a further load
    // reuses the bundle rather than fetching it again.
    auto again = Addressables::LoadAssetAsync<TextAsset>("Remote/Text");
    Await(again);
    EXPECT_EQ(Requests("/remote.bundle"), 1);
}

TEST_F(AddressablesLoadTest, FailuresAreReportedByTheHandle) {
    // The two entries fail at different stages. "NoFile" has a known type but no file behind it;
    // "Unknown/Type" points to a file that exists, so its type is the sole obstacle.
    AddAsset(Testing::TestAsset("NoFile").File("Data/Missing.txt"));
    AddAsset(Testing::TestAsset("Unknown/Type").Type("NoSuchType").File("Data/Hello.txt"));
    InstallCatalog();
    struct Case {
        std::string key;
        std::string fragment;
    };
    const Case cases[] = {
        {"Nothing/Here", "No asset or label for key \"Nothing/Here\""},
        {"NoFile", "Cannot read Data/Missing.txt"},
        {"Unknown/Type", "No loader for assets of type NoSuchType"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto handle = Addressables::LoadAssetAsync<TextAsset>(c.key);
        Await(handle);
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(handle.Result(), nullptr);
        // Looks for a fragment, so text that wraps the message doesn't matter. The full message is
        // printed when the fragment is absent.
        EXPECT_NE(Platform::Core::Debug::MessageOf(handle.OperationException()).find(c.fragment), std::string::npos)
            << Platform::Core::Debug::MessageOf(handle.OperationException());
    }
    auto unknown = Addressables::LoadAssetAsync<TextAsset>("Nothing/Here");
    Await(unknown);
    // An exception_ptr can't be inspected directly; rethrowing it is how its type is checked. An
    // unknown key has a type of its own, so callers can tell it from other load failures.
    EXPECT_THROW(std::rethrow_exception(unknown.OperationException()), InvalidKeyException);
}

TEST_F(AddressablesLoadTest, AnAssetOfAnotherTypeFailsToLoad) {
    InstallCatalog();
    // The entry is found and its file is readable, but it produces a TextAsset. The mismatch with
    // the requested type becomes a failed handle whose message names the actual type, not a
    // wrongly cast pointer.
    auto handle = Addressables::LoadAssetAsync<TestRecord>("Data/Hello.txt");
    Await(handle);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(Platform::Core::Debug::MessageOf(handle.OperationException()).find("is a TextAsset"), std::string::npos);
}

TEST_F(AddressablesLoadTest, RecordsShareTheRecordsTheyReferTo) {
    AddLocalFile("Data/Shared.rec", "shared");
    AddLocalFile("Data/A.rec", "ref:Data/Shared.rec");
    AddLocalFile("Data/B.rec", "ref:Data/Shared.rec");
    AddLocalFile("Data/Loop.rec", "ref:Data/Loop.rec");
    for (const char* name : {"Shared", "A", "B", "Loop"}) {
        // Address and file path are the same string, for example "Data/A.rec", so the text after
        // "ref:" in a record works directly as a key.
        std::string path = std::string("Data/") + name + ".rec";
        AddAsset(Testing::TestAsset(path).Type("TestRecord").File(path));
    }
    InstallCatalog();

    auto a = Addressables::LoadAssetAsync<TestRecord>("Data/A.rec");
    auto b = Addressables::LoadAssetAsync<TestRecord>("Data/B.rec");
    // This record resolves its own key while it is still being loaded. Following that reference
    // would not end, so the loader has to notice the cycle and fail.
    auto loop = Addressables::LoadAssetAsync<TestRecord>("Data/Loop.rec");
    Await(a);
    Await(b);
    Await(loop);

    ASSERT_EQ(a.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_EQ(a.Result()->references.size(), 1u);
    // Compares pointers, not contents: two separately loaded records must receive the same shared
    // object.
    EXPECT_EQ(a.Result()->references[0], b.Result()->references[0]);
    // The cast is valid because the catalog gives Data/Shared.rec the type TestRecord, whose
    // loader creates exactly that class.
    EXPECT_EQ(static_cast<TestRecord&>(*a.Result()->references[0]).text, "shared");
    EXPECT_EQ(loop.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(Platform::Core::Debug::MessageOf(loop.OperationException()).find("refers back to itself"), std::string::npos);
}

TEST_F(AddressablesLoadTest, WithoutACatalogEveryOperationFails) {
    AddressablesSettings settings;
    settings.assetsRoot = root;  // no catalog written there
    Addressables::Configure(settings);
    // Capturing starts after Configure, so the logged error is expected from the first use of the
    // catalog and not from setting the options.
    Platform::Core::LogCapture log;
    auto handle = Addressables::LoadAssetAsync<TextAsset>("Data/Hello.txt");
    Await(handle);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "No content catalog at"));
    // Asking for the catalog directly has no handle to carry the failure, so it throws.
    EXPECT_THROW(Addressables::Catalog(), OperationException);
}

}  // namespace
}  // namespace Platform::Assets
