/*
 * Writes small JSON tables into a temporary resource root and checks lookups through
 * LocalizationSettings and its string and asset databases. The settings are static state shared by
 * all tests, so SetUp points Resources at a fresh folder and resets them before writing the files,
 * which are read later, on use. A lookup goes from table name and selected locale to a file such
 * as Messages_ja, then to the entry, and finally through placeholder formatting. Failures on the
 * way surface as LocalizationException, or as FormattingException for broken placeholders, which
 * callers can catch as the former.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/localization/LocalizationException.h"
#include "platform/localization/LocalizationSettings.h"
#include "platform/localization/LocalizedString.h"
#include "platform/resources/Resources.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::Localization;
using Platform::Core::LogCapture;
using Platform::Core::LogType;
using Platform::Resources::Resources;

namespace {

namespace fs = std::filesystem;

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(root.path());
        LocalizationSettings::Reset();
        // A locale is either an object or a bare identifier; in the bare form the identifier also
        // serves as the name, as for "en".
        Write("Localization/LocalizationSettings",
              R"({"locales": [{"identifier": "ja", "name": "日本語"}, "en"], "defaultLocale": "ja"})");
        Write("Localization/Messages_ja",
              R"({"entries": {"Error": "エラー", "Purchase": "{Price}ジェムで購入しますか？",
                              "Count": "{0} / {1}", "Broken": "残り{Remained"}})");
        // Has no Count entry, which the test for missing keys relies on.
        Write("Localization/Messages_en",
              R"({"entries": {"Error": "Error", "Purchase": "Buy for {Price} gems?"}})");
    }
    void TearDown() override {
        // Both calls undo static state. The temporary folder goes away with the fixture, so a root
        // or a loaded table left behind would leak into the next test.
        LocalizationSettings::Reset();
        Resources::SetRoot("");
    }

    // Puts the file under Resources in the root, creating folders as needed and replacing an
    // earlier file of that name. The stream is a temporary, so the file is closed by the end of
    // the statement and can be read at once.
    void Write(const std::string& resource, const std::string& json) {
        fs::path file = fs::path(root.path()) / "Resources" / (resource + ".json");
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << json;
    }

    // The message of the exception of type E that `lookup` throws, or a failure.
    template <class E, class F>
    std::string ErrorOf(F lookup) {
        // An exception of another type is not caught here and fails the test through the
        // framework. When nothing is thrown, the empty result makes the callers' searches for a
        // name fail too.
        try {
            lookup();
        } catch (const E& e) {
            return e.what();
        }
        ADD_FAILURE() << "expected an exception";
        return {};
    }

    Orvik::Testing::TempDir root;
    // Bound when the fixture is constructed, before SetUp calls Reset, and used afterwards. Reset
    // therefore has to clear the database in place; replacing the object would leave this
    // reference dangling.
    LocalizedStringDatabase& db = LocalizationSettings::StringDatabase();
};

TEST_F(LocalizationTest, LooksTextsUpInTheDefaultLocale) {
    EXPECT_TRUE(LocalizationSettings::InitializationOperation().IsCompleted());
    EXPECT_EQ(LocalizationSettings::SelectedLocale().Identifier, "ja");
    const auto& locales = LocalizationSettings::AvailableLocales();
    ASSERT_EQ(locales.Locales().size(), 2u);
    EXPECT_EQ(locales.GetLocale("ja")->LocaleName, "日本語");
    EXPECT_EQ(locales.GetLocale("en")->LocaleName, "en");
    EXPECT_EQ(locales.GetLocale("fr"), nullptr);

    EXPECT_EQ(db.GetLocalizedString("Messages", "Error"), "エラー");
    EXPECT_EQ(db.GetLocalizedString("Messages", "Purchase", NamedArguments{{"Price", "300"}}),
              "300ジェムで購入しますか？");
    EXPECT_EQ(db.GetLocalizedString("Messages", "Count", std::vector<std::string>{"3", "10"}), "3 / 10");
    EXPECT_EQ(db.GetTable("Messages")->LocaleIdentifier(), "ja");
}

TEST_F(LocalizationTest, SwitchingTheLocaleSwitchesTablesAndTellsListeners) {
    std::vector<std::string> heard;
    // The listener writes to a local by reference, so it must not be called once the test has
    // returned; the id is kept to remove it.
    int id = LocalizationSettings::AddSelectedLocaleChanged([&](const Locale& l) { heard.push_back(l.Identifier); });
    EXPECT_EQ(db.GetLocalizedString("Messages", "Error"), "エラー");

    LocalizationSettings::SetSelectedLocale("en");
    EXPECT_EQ(db.GetLocalizedString("Messages", "Error"), "Error");
    EXPECT_EQ(db.GetLocalizedString("Messages", "Purchase", NamedArguments{{"Price", "300"}}), "Buy for 300 gems?");
    LocalizationSettings::SetSelectedLocale(*LocalizationSettings::AvailableLocales().GetLocale("en"));  // no change
    // An unknown locale throws and leaves the earlier selection in force.
    EXPECT_THROW(LocalizationSettings::SetSelectedLocale("fr"), LocalizationException);
    EXPECT_EQ(LocalizationSettings::SelectedLocale().Identifier, "en");

    LocalizationSettings::RemoveSelectedLocaleChanged(id);
    LocalizationSettings::SetSelectedLocale("ja");
    EXPECT_EQ(db.GetLocalizedString("Messages", "Error"), "エラー");
    // One entry only: selecting "en" again and failing on "fr" notify nobody, and the switch back
    // to "ja" comes after the listener was removed.
    EXPECT_EQ(heard, std::vector<std::string>{"en"});
}

TEST_F(LocalizationTest, MissingTablesAndKeysThrowNamingThem) {
    std::string key = ErrorOf<LocalizationException>([&] { db.GetLocalizedString("Messages", "Nope"); });
    EXPECT_NE(key.find("'Nope'"), std::string::npos) << key;
    EXPECT_NE(key.find("'Messages'"), std::string::npos) << key;

    // For a missing table the message names the locale too, since table and locale together decide
    // which file is sought.
    std::string table = ErrorOf<LocalizationException>([&] { db.GetLocalizedString("Dialogs", "Error"); });
    EXPECT_NE(table.find("'Dialogs'"), std::string::npos) << table;
    EXPECT_NE(table.find("'ja'"), std::string::npos) << table;

    // A key present in one locale only is missing in the other.
    LocalizationSettings::SetSelectedLocale("en");
    // There is no fall-back to the default locale's text, even though "ja" has this key.
    EXPECT_THROW(db.GetLocalizedString("Messages", "Count"), LocalizationException);
}

TEST_F(LocalizationTest, BrokenReferencesThrowFormattingErrorsNamingTheEntry) {
    std::string unclosed = ErrorOf<FormattingException>([&] { db.GetLocalizedString("Messages", "Broken"); });
    EXPECT_NE(unclosed.find("'Broken'"), std::string::npos) << unclosed;
    EXPECT_NE(unclosed.find("'Messages'"), std::string::npos) << unclosed;

    // The caller supplies Cost where the text wants Price, and the message has to name the
    // placeholder that stayed empty.
    std::string unknown = ErrorOf<FormattingException>(
        [&] { db.GetLocalizedString("Messages", "Purchase", NamedArguments{{"Cost", "1"}}); });
    EXPECT_NE(unknown.find("'Price'"), std::string::npos) << unknown;
    // Safe lookups catch the one base type for every reference error.
    EXPECT_THROW(db.GetLocalizedString("Messages", "Purchase"), LocalizationException);
}

TEST_F(LocalizationTest, AReferenceUsesOnlyTheArgumentsItHoldsNow) {
    LocalizedString purchase("Messages", "Purchase");
    // Arguments() gives access to the stored list itself, so assigning and clearing change the
    // reference. The text is formatted again on each call, so clearing the list makes the next
    // call throw instead of returning the earlier result.
    purchase.Arguments() = {NamedArguments{{"Price", "300"}}};
    EXPECT_EQ(purchase.GetLocalizedString(), "300ジェムで購入しますか？");
    purchase.Arguments().clear();
    EXPECT_THROW(purchase.GetLocalizedString(), FormattingException);

    EXPECT_EQ(LocalizedString("Messages", "Error").GetLocalizedString(), "エラー");
    EXPECT_THROW(LocalizedString().GetLocalizedString(), LocalizationException);
}

TEST_F(LocalizationTest, WithoutSettingsTheOnlyLocaleIsJapanese) {
    fs::remove(fs::path(root.path()) / "Resources/Localization/LocalizationSettings.json");
    // Forgets any settings already loaded, so that the missing file matters. The tables are still
    // on disk, and the lookup below still reaches Messages_ja.
    LocalizationSettings::Reset();
    ASSERT_EQ(LocalizationSettings::AvailableLocales().Locales().size(), 1u);
    EXPECT_EQ(LocalizationSettings::SelectedLocale().Identifier, "ja");
    EXPECT_EQ(db.GetLocalizedString("Messages", "Error"), "エラー");
}

TEST_F(LocalizationTest, MalformedTablesThrowAndBadEntriesReadAsMissing) {
    // Flat lacks the "entries" object and is refused as a whole. Mixed has it, so only its
    // non-string entry is skipped and the rest stays usable.
    Write("Localization/Flat_ja", R"({"Error": "エラー"})");
    Write("Localization/Mixed_ja", R"({"entries": {"Error": "エラー", "Number": 5}})");
    EXPECT_THROW(db.GetTable("Flat"), LocalizationException);

    // Capturing has to start before the first lookup in Mixed: the warning about 'Number' is
    // logged when the table is loaded, not when that key is asked for.
    LogCapture log;
    EXPECT_EQ(db.GetLocalizedString("Mixed", "Error"), "エラー");
    EXPECT_TRUE(log.Contains(LogType::Warning, "'Number'"));
    EXPECT_THROW(db.GetLocalizedString("Mixed", "Number"), LocalizationException);
}

TEST_F(LocalizationTest, AssetTablesNameTheAssetOfAnEntryPerLocale) {
    Write("Localization/Logos_ja", R"({"assets": {"Season01": "Assets/Logos/Season01_ja.png", "Broken": 7}})");
    Write("Localization/Logos_en", R"({"assets": {"Season01": "Assets/Logos/Season01_en.png"}})");
    // A string table, which has no "assets" object and so cannot answer an asset lookup.
    Write("Localization/NotAssets_ja", R"({"entries": {"Season01": "x"}})");
    auto& assets = LocalizationSettings::AssetDatabase();
    LogCapture log;
    // The result is just the path from the table; no image file exists in this root, so nothing is
    // opened.
    EXPECT_EQ(assets.GetAssetKey("Logos", "Season01"), "Assets/Logos/Season01_ja.png");
    LocalizationSettings::SetSelectedLocale("en");
    EXPECT_EQ(assets.GetAssetKey("Logos", "Season01"), "Assets/Logos/Season01_en.png");
    LocalizationSettings::SetSelectedLocale("ja");

    // An entry whose value is not a string reads as missing, so it throws just like the absent
    // key, the absent table and the empty names below.
    EXPECT_THROW(assets.GetAssetKey("Logos", "Broken"), LocalizationException);
    EXPECT_TRUE(log.Contains(LogType::Warning, "'Broken'"));
    EXPECT_THROW(assets.GetAssetKey("Logos", "Season02"), LocalizationException);
    EXPECT_THROW(assets.GetAssetKey("Missing", "Season01"), LocalizationException);
    EXPECT_THROW(assets.GetAssetKey("NotAssets", "Season01"), LocalizationException);
    EXPECT_THROW(assets.GetAssetKey("", ""), LocalizationException);
}

}  // namespace
