/*
 * Checks how a string-table key becomes displayed text, from a JSON key map through a reference
 * into a message table and the filling of its placeholders. The fixture writes a small key map and
 * one Japanese message table under a temporary root, and its tests compare what the lookups
 * return. A key missing from the map gives one marker, a reference that cannot be resolved or
 * filled gives another. The last test runs on the shipped assets instead. The resource root and
 * the locale are set through static calls, so they are put back after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/localization/LocalizationSettings.h"
#include "platform/localization/LocalizedString.h"
#include "platform/resources/Resources.h"
#include "src/data/Enum.h"
#include "src/data/Json.h"
#include "src/strings/LocalizedObjectExtensions.h"
#include "src/strings/StringTable.h"
#include "tests/testing/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Orvik::LocalizedObjectExtensions;
using Orvik::StringTable;
using Orvik::StringTableKey;
using Platform::Localization::LocalizationSettings;
using Platform::Localization::LocalizedString;
using Platform::Resources::Resources;

// Localisation tables of our own in a temporary assets root.
class StringTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(root.path());
        LocalizationSettings::Reset();
        // The map below names this table "Messages"; the "_ja" suffix is what ties the file to the
        // Japanese locale. "Gacha" has one placeholder to fill, and "Broken" opens a brace that it
        // never closes.
        Write(
            "Localization/Messages_ja",
            R"({"entries": {"Error": "エラー", "Gacha": "{Price}ジェムを使用しますか？", "Broken": "残り{Remained"}})");
        // SendTextFailed must stay out of this map: two tests use it as the key that has no entry.
        Write("Localization/StringTable", R"({"map": {
            "Error": {"table": "Messages", "entry": "Error"},
            "PurchaseConfirmAtGacha": {"table": "Messages", "entry": "Gacha"},
            "ChatBanned": {"table": "Messages", "entry": "Broken"},
            "NetworkError": {"table": "Messages", "entry": "NoSuchEntry"},
            "UnderMaintenance": {"table": "NoSuchTable", "entry": "Error"},
            "NowLoading": {}}})");
    }
    void TearDown() override {
        LocalizationSettings::Reset();
        Resources::SetRoot("");
    }

    void Write(const std::string& resource, const std::string& json) {
        // "Localization/StringTable" becomes <root>/Resources/Localization/StringTable.json, so
        // callers pass the same extensionless name that StringTable::Load takes.
        fs::path file = fs::path(root.path()) / "Resources" / (resource + ".json");
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test loads it.
        std::ofstream(file, std::ios::binary) << json;
    }

    Orvik::Testing::TempDir root;
};

TEST_F(StringTableTest, KeysWithoutEntryAreUndefinedAndBrokenReferencesShowTheErrorMarker) {
    auto table = StringTable::Load();
    struct Case {
        StringTableKey key;
        const char* text;
    };
    for (const Case& c : {Case{StringTableKey::Error, "エラー"}, Case{StringTableKey::SendTextFailed, "【UNDEFINED】"},
                          Case{StringTableKey::ChatBanned, "【ERROR】"},        // unclosed placeholder
                          Case{StringTableKey::NetworkError, "【ERROR】"},      // no such entry
                          Case{StringTableKey::UnderMaintenance, "【ERROR】"},  // no such table
                          Case{StringTableKey::NowLoading, "【ERROR】"}}) {     // empty reference
        EXPECT_EQ(table->GetLocalized(c.key), c.text) << Orvik::EnumName(c.key);
    }
}

TEST_F(StringTableTest, ArgumentsOfAnEarlierLookupDoNotCarryOver) {
    auto table = StringTable::Load();
    EXPECT_EQ(table->GetLocalized(StringTableKey::PurchaseConfirmAtGacha, {{"Price", "300"}}),
              "300ジェムを使用しますか？");
    // Without arguments the placeholder cannot be filled: the earlier "Price" is gone.
    EXPECT_EQ(table->GetLocalized(StringTableKey::PurchaseConfirmAtGacha), "【ERROR】");
    // Looks at the reference itself as well as the text, so leftover arguments would show even if
    // a lookup ignored them.
    EXPECT_TRUE(table->Get(StringTableKey::PurchaseConfirmAtGacha)->Arguments().empty());
}

TEST_F(StringTableTest, GetHasKeyAndAddKey) {
    auto table = StringTable::Load();
    EXPECT_EQ(table->Get(StringTableKey::SendTextFailed), nullptr);
    EXPECT_FALSE(table->HasKey(StringTableKey::SendTextFailed));
    // The added key holds an empty reference: it now counts as present, yet it has nothing to
    // show.
    table->AddKey(StringTableKey::SendTextFailed);
    EXPECT_TRUE(table->HasKey(StringTableKey::SendTextFailed));
    EXPECT_TRUE(table->Get(StringTableKey::SendTextFailed)->IsEmpty());

    table->AddKey(StringTableKey::Error);  // replaces the entry there
    EXPECT_EQ(table->GetLocalized(StringTableKey::Error), "【ERROR】");
}

TEST_F(StringTableTest, MissingOrMalformedAssetFailsToLoad) {
    EXPECT_THROW(StringTable::Load("Localization/Absent"), std::runtime_error);
    Write("Localization/Bad", R"({"map": {"Error": "Messages/Error"}})");
    // The value is a string where an object with table and entry is expected. The error type tells
    // a malformed asset from an absent one.
    EXPECT_THROW(StringTable::Load("Localization/Bad"), Orvik::Json::ReadError);
}

TEST_F(StringTableTest, SafeLookupOfAReference) {
    EXPECT_EQ(LocalizedObjectExtensions::GetSafeLocalizedString(LocalizedString("Messages", "Error")), "エラー");
    EXPECT_EQ(LocalizedObjectExtensions::GetSafeLocalizedString(LocalizedString("Messages", "Absent")), "【ERROR】");
}

// The shipped "ja" table: every key has a text, and each fills with the arguments its callers pass.
TEST(ShippedStringTable, EveryKeyHasAJapaneseTextThatFillsWithItsArguments) {
    // There is no fixture here, so the test selects the default root itself and resets the locale
    // again at its end.
    Resources::SetRoot("");
    LocalizationSettings::Reset();
    ASSERT_EQ(LocalizationSettings::SelectedLocale().Identifier, "ja");
    // A key without a row here is looked up with no arguments. A text that gains a placeholder
    // therefore needs a row, or its lookup gives the error marker and the test fails.
    const std::map<StringTableKey, Platform::Localization::NamedArguments> arguments{
        {StringTableKey::ChatBanned, {{"Remained", "01:00:00"}}},
        {StringTableKey::TeamInvitation, {{"PlayerName", "P"}}},
        {StringTableKey::ScenarioReleaseCondition, {{"Level", "5"}, {"CharacterName", "C"}}},
        {StringTableKey::ReceiptVerificationError, {{"Message", "m"}}},
        {StringTableKey::PurchaseFailedError, {{"Reason", "r"}}},
        {StringTableKey::AgeLimitationReached, {{"MaxCurrency", "5000"}}},
        {StringTableKey::AgeConfirmMessage, {{"Year", "2000"}, {"Month", "1"}}},
        {StringTableKey::LoginPackReasonTitle, {{"ItemName", "I"}}},
        {StringTableKey::LoginPackReasonMessage, {{"LoginPackName", "L"}, {"Day", "3"}}},
        {StringTableKey::PurchaseConfirmAtShop, {{"CurrencyType", "C"}, {"ItemName", "I"}, {"Price", "1"}}},
        {StringTableKey::PurchaseConfirmAtBattlePass, {{"CurrencyType", "C"}, {"Price", "1"}, {"Level", "2"}}},
        {StringTableKey::PurchaseConfirmAtGacha, {{"CurrencyType", "C"}, {"Price", "1"}}},
        {StringTableKey::ShortageAtGacha, {{"CurrencyType", "C"}}},
        {StringTableKey::PurchaseCompleteMessage, {{"ItemName", "I"}}},
        {StringTableKey::Age, {{"Age", "17"}}},
        {StringTableKey::RankingDialogTitle, {{"SeasonTitle", "S"}}},
        {StringTableKey::DownloadConfirmation, {{"MegaBytes", "12"}}},
    };
    auto table = StringTable::Load();
    // Walks the enum rather than the map, so a newly added key is checked without touching this
    // loop.
    for (const auto& entry : Orvik::EnumEntries(StringTableKey{})) {
        auto it = arguments.find(entry.value);
        std::string text =
            it == arguments.end() ? table->GetLocalized(entry.value) : table->GetLocalized(entry.value, it->second);
        EXPECT_FALSE(text.empty()) << entry.name;
        // Both markers begin with this bracket, so one search rules out an undefined key and a
        // failed lookup. It also means that no shipped text may contain the bracket.
        EXPECT_EQ(text.find("【"), std::string::npos) << entry.name << ": " << text;
        EXPECT_EQ(text.find('{'), std::string::npos) << entry.name << ": " << text;
    }
    LocalizationSettings::Reset();
}

}  // namespace
