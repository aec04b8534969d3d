/*
 * Checks the catalog parser without an engine or a server: the lookups it offers, the bundles it
 * gathers through dependencies, and the malformed input it refuses. Small helpers paste JSON
 * fragments together, so a case can break one rule while the rest of its catalog stays well
 * formed. Parsing either returns a complete catalog or throws a runtime_error that names the
 * source.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/ContentCatalog.h"
#include "platform/assets/ContentHash.h"

namespace Platform::Assets {
namespace {

// Has the form of a SHA-256 in hexadecimal, 64 lowercase digits. Parsing looks at the form alone,
// since no bundle bytes are at hand to compare.
const std::string kHash(64, 'a');
const std::string kGuidA = "0123456789abcdef0123456789abcdef";
const std::string kGuidB = "fedcba9876543210fedcba9876543210";

// Both arguments are raw JSON pasted between array brackets, so callers supply the commas between
// entries. Nothing is escaped or checked, which lets a test write entries the parser must refuse.
std::string Catalog(const std::string& bundles, const std::string& assets) {
    return R"({"catalogId":"main","bundles":[)" + bundles + R"(],"assets":[)" + assets + "]}";
}

std::string Bundle(const std::string& name, int size = 10, const std::string& hash = kHash) {
    return R"({"name":")" + name + R"(","location":"http://localhost/)" + name + R"(","size":)" + std::to_string(size) +
           R"(,"hash":")" + hash + R"("})";
}

TEST(ContentCatalogTest, FindsAssetsByAddressGuidSubObjectAndLabel) {
    // A and B depend on each other to form a cycle, C shares the "Preload" label with A, and D is
    // a local file without a bundle.
    const std::string text =
        Catalog(Bundle("b1") + "," + Bundle("b2", 20) + "," + Bundle("b3", 30),
                R"({"address":"A","guid":")" + kGuidA + R"(","type":"TextAsset","bundle":"b1","labels":["Preload"],"dependencies":["B"]},
                   {"address":"B","guid":")" + kGuidB + R"(","type":"TextAsset","bundle":"b2","dependencies":["A"]},
                   {"address":"C","type":"TextAsset","bundle":"b3","labels":["Preload","Remote"]},
                   {"address":"Local/D.asset","type":"TextAsset","file":"Local/D.asset"})");
    auto catalog = ContentCatalog::Parse(text, "test");

    EXPECT_EQ(catalog->CatalogId(), "main");
    EXPECT_EQ(catalog->Find("A").size(), 1u);
    EXPECT_EQ(catalog->Find(kGuidA).front()->address, "A");
    // The part in brackets names an object inside the asset, so finding the entry uses the key
    // before it.
    EXPECT_EQ(catalog->Find(kGuidA + "[Sprite]").front()->address, "A");
    EXPECT_EQ(catalog->Find("Preload").size(), 2u);
    EXPECT_TRUE(catalog->Find("nothing").empty());
    EXPECT_EQ(catalog->FindAsset("Preload"), nullptr);  // labels name no single asset
    EXPECT_FALSE(catalog->FindAsset("Local/D.asset")->IsRemote());

    // Dependencies pull in their bundles, each once, even through a cycle.
    auto bundles = catalog->BundlesFor(catalog->Find("Preload"));
    // "Preload" finds A and C. A brings b1 and, through its dependency B, b2; B leads back to A,
    // which adds nothing new; C brings b3. The assertions also fix this order.
    ASSERT_EQ(bundles.size(), 3u);
    EXPECT_EQ(bundles[0]->name, "b1");
    EXPECT_EQ(bundles[1]->name, "b2");
    EXPECT_EQ(bundles[2]->name, "b3");
    EXPECT_TRUE(catalog->BundlesFor(catalog->Find("Local/D.asset")).empty());
    // The hash covers the text exactly as given. Even a change of whitespace would make it a
    // different catalog.
    EXPECT_EQ(catalog->Hash(), ContentHash(text));
}

TEST(ContentCatalogTest, RefusesCatalogsThatAreUnsafeOrInconsistent) {
    struct Case {
        std::string name;
        std::string text;
        std::string problem;
    };
    // Each row pairs a faulty catalog with a fragment of the expected message, so a text refused
    // for some other reason still fails the test. In the last row remoteHash is given without
    // remoteCatalog, which is refused because an update needs both.
    const Case cases[] = {
        {"not JSON", "{", "not valid JSON"},
        {"not an object", "[]", "not a JSON object"},
        {"no id", R"({"bundles":[]})", "catalog.catalogId is missing"},
        {"bundle name climbing out", Catalog(Bundle("../evil"), ""), "not a safe file name"},
        {"hidden bundle name", Catalog(Bundle(".hidden"), ""), "not a safe file name"},
        {"bundle hash", Catalog(Bundle("b", 10, "ABC"), ""), "not a SHA-256"},
        {"bundle size", Catalog(Bundle("b", -1), ""), "not a byte count"},
        {"bundle twice", Catalog(Bundle("b") + "," + Bundle("b"), ""), "appears twice"},
        {"unknown bundle", Catalog("", R"({"address":"A","type":"TextAsset","bundle":"x"})"), "names no bundle"},
        {"file climbing out", Catalog("", R"({"address":"A","type":"TextAsset","file":"../secret"})"), "relative path"},
        {"absolute file", Catalog("", R"({"address":"A","type":"TextAsset","file":"/etc/passwd"})"), "relative path"},
        {"bad guid", Catalog("", R"({"address":"A","guid":"xyz","type":"TextAsset"})"), "32 hexadecimal"},
        {"unknown dependency", Catalog("", R"({"address":"A","type":"TextAsset","dependencies":["B"]})"), "names no asset"},
        {"remote half given", R"({"catalogId":"m","remoteHash":"http://localhost/h"})", "go together"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT_THROW would discard the message, which is what matters here. An accepted catalog
        // is recorded by ADD_FAILURE, and the loop goes on to the remaining cases.
        try {
            ContentCatalog::Parse(c.text, "source.json");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            // The message must start with the source name passed to Parse, so that a reader of the
            // log knows which catalog is at fault.
            EXPECT_EQ(what.rfind("source.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.problem), std::string::npos) << what;
        }
    }
}

TEST(ContentCatalogTest, SafeNamesAndPaths) {
    EXPECT_TRUE(IsSafeBundleName("preload_2026-01.bundle"));
    EXPECT_FALSE(IsSafeBundleName("a/b"));
    EXPECT_FALSE(IsSafeBundleName(""));
    // Dots inside a name are fine, as in "X.asset"; it is a whole segment of "." or ".." that is
    // refused, wherever it stands, as "a/." and "a/../b" show.
    EXPECT_TRUE(IsSafeRelativePath("MasterData/Repository/X.asset"));
    for (const char* path : {"", "/x", "a/../b", "./a", "a//b", "a\\b", "a/."}) EXPECT_FALSE(IsSafeRelativePath(path)) << path;
}

}  // namespace
}  // namespace Platform::Assets
