/*
 * Checks the identifier types: GUID-based ids for characters and skins, a free-text item id, and
 * the pair of character and skin. Character and skin ids accept several spellings of a GUID and
 * reduce them to one canonical form, on which printing, equality and hashing then agree. The item
 * id keeps its text exactly as given. Mixing the two GUID kinds is ruled out at compile time, so
 * part of this file is tested by building it.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "src/data/CharacterId.h"
#include "src/data/CharacterSkinId.h"
#include "src/data/CharacterWithSkin.h"
#include "src/data/Exceptions.h"
#include "src/data/PortableItemId.h"

namespace Orvik {
namespace {

// True when a == b compiles, implicit conversions included. A converting constructor or operator
// added to an id type can therefore flip the static_asserts below.
template <class A, class B>
concept Comparable = requires(const A& a, const B& b) { a == b; };

constexpr const char* kCanonical = "0f8fad5b-d9cb-469f-a165-70867728950e";

class GuidTextForms : public ::testing::TestWithParam<const char*> {};

TEST_P(GuidTextForms, ParseToTheSameCanonicalId) {
    const CharacterId id(GetParam());
    EXPECT_EQ(id.ToString(), kCanonical);
    EXPECT_EQ(id, CharacterId(kCanonical));
    EXPECT_EQ(CharacterSkinId(GetParam()).ToString(), kCanonical);
}

// Accepted are either letter case, 32 digits without dashes, matching braces or parentheses around
// the dashed form, and white space at the ends.
INSTANTIATE_TEST_SUITE_P(Accepted, GuidTextForms,
                         ::testing::Values("0f8fad5b-d9cb-469f-a165-70867728950e", "0F8FAD5B-D9CB-469F-A165-70867728950E",
                                           "0f8fad5bd9cb469fa16570867728950e", "{0f8fad5b-d9cb-469f-a165-70867728950e}",
                                           "(0F8FAD5B-d9cb-469f-a165-70867728950e)",
                                           "  0f8fad5b-d9cb-469f-a165-70867728950e\t"));

class NotGuidText : public ::testing::TestWithParam<const char*> {};

TEST_P(NotGuidText, FailsWithAFormatError) {
    // The braces matter: written with parentheses, this statement would be parsed as the
    // declaration of a function named GetParam, and nothing would be constructed.
    EXPECT_THROW(CharacterId{GetParam()}, FormatException);
    EXPECT_THROW(CharacterSkinId{GetParam()}, FormatException);
    // Comparing with such text raises rather than answering unequal.
    EXPECT_THROW((void)(CharacterId::Empty == std::string_view(GetParam())), FormatException);
}

// These miss by little: one digit too few or too many, only some of the dashes, brackets that do
// not pair up, and a letter outside the hexadecimal range.
INSTANTIATE_TEST_SUITE_P(Rejected, NotGuidText,
                         ::testing::Values("", "not-a-guid", "0f8fad5b-d9cb-469f-a165-70867728950",
                                           "0f8fad5b-d9cb-469f-a165-70867728950e0", "0f8fad5bd9cb-469f-a165-70867728950e",
                                           "{0f8fad5b-d9cb-469f-a165-70867728950e)", "0g8fad5b-d9cb-469f-a165-70867728950e",
                                           "0f8fad5b-d9cb-469f-a165-70867728950e}"));

TEST(CharacterId, DefaultIsEmpty) {
    const CharacterId id;
    EXPECT_EQ(id, CharacterId::Empty);
    EXPECT_TRUE(id.IsEmpty());
    EXPECT_EQ(std::string(id), "00000000-0000-0000-0000-000000000000");
    EXPECT_FALSE(CharacterId(kCanonical).IsEmpty());
}

// The text is parsed before comparing, so spelling does not matter and either side may be the
// text. It must be a valid GUID, or the comparison throws.
TEST(CharacterId, ComparesWithTextInAnyGuidForm) {
    const CharacterId id(kCanonical);
    EXPECT_TRUE(id == "0F8FAD5BD9CB469FA16570867728950E");
    EXPECT_TRUE("{0f8fad5b-d9cb-469f-a165-70867728950e}" == id);
    EXPECT_TRUE(id != "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(id.Equals(std::string("0f8fad5b-d9cb-469f-a165-70867728950e")));
}

TEST(CharacterId, KindsOfIdsDoNotCompare) {
    // A character id and a skin id holding the same GUID are different things; a skin id has no
    // comparison with text.
    static_assert(!Comparable<CharacterId, CharacterSkinId>);
    static_assert(!Comparable<CharacterSkinId, std::string_view>);
    static_assert(!Comparable<CharacterSkinId, const char*>);
    static_assert(Comparable<CharacterId, std::string_view>);
}

// Keys written in different forms must land on the same entry, which needs equality and hash both
// to work on the parsed value.
TEST(CharacterId, EqualIdsHashAlike) {
    std::unordered_map<CharacterId, int> levels;
    levels[CharacterId("0F8FAD5BD9CB469FA16570867728950E")] = 3;
    EXPECT_EQ(levels.at(CharacterId(kCanonical)), 3);
    std::unordered_map<CharacterSkinId, int> skins;
    skins[CharacterSkinId(kCanonical)] = 1;
    EXPECT_EQ(skins.count(CharacterSkinId("{0f8fad5b-d9cb-469f-a165-70867728950e}")), 1u);
}

// Unlike the GUID ids, this type does no parsing or case folding: "item-a" and "ITEM-A" are
// different items, and text that is no GUID is accepted.
TEST(PortableItemId, TextIsKeptAndComparedByOrdinal) {
    const PortableItemId lower("item-a");
    EXPECT_NE(lower, PortableItemId("ITEM-A"));
    EXPECT_EQ(lower, PortableItemId(lower));
    EXPECT_EQ(PortableItemId("not a guid").Guid(), "not a guid");
    EXPECT_EQ(PortableItemId(), PortableItemId(""));
    EXPECT_EQ(std::hash<PortableItemId>{}(lower), std::hash<PortableItemId>{}(PortableItemId("item-a")));
}

TEST(PortableItemId, PrintsAndDeconstructs) {
    // The exact spacing is part of the expected text, including the two spaces left when the id is
    // empty.
    EXPECT_EQ(PortableItemId("item-a").ToString(), "PortableItemId { Guid = item-a }");
    EXPECT_EQ(PortableItemId().ToString(), "PortableItemId { Guid =  }");
    const auto [guid] = PortableItemId("item-b");
    EXPECT_EQ(guid, "item-b");
}

// A skin without a character still counts as empty, while a character without a skin does not.
// IsEmpty therefore does not mean equal to Empty().
TEST(CharacterWithSkin, EmptinessLooksOnlyAtTheCharacter) {
    const CharacterSkinId skin(kCanonical);
    EXPECT_TRUE(CharacterWithSkin(CharacterId::Empty, skin).IsEmpty());
    EXPECT_FALSE(CharacterWithSkin(CharacterId(kCanonical), CharacterSkinId::Empty).IsEmpty());
    EXPECT_TRUE(CharacterWithSkin::Empty().IsEmpty());
    EXPECT_EQ(CharacterWithSkin::Empty(), CharacterWithSkin::Empty());
}

// Both ids use the same GUID on purpose, and each is then replaced in turn, so a comparison that
// skipped either half would be caught. Equal pairs must also hash alike to work as map keys.
TEST(CharacterWithSkin, EqualityNeedsBothIds) {
    const CharacterId character(kCanonical);
    const CharacterSkinId skin(kCanonical);
    EXPECT_EQ(CharacterWithSkin(character, skin), CharacterWithSkin(CharacterId("0F8FAD5BD9CB469FA16570867728950E"), skin));
    EXPECT_NE(CharacterWithSkin(character, skin), CharacterWithSkin(character, CharacterSkinId::Empty));
    EXPECT_NE(CharacterWithSkin(character, skin), CharacterWithSkin(CharacterId::Empty, skin));
    EXPECT_EQ(std::hash<CharacterWithSkin>{}(CharacterWithSkin(character, skin)),
              std::hash<CharacterWithSkin>{}(CharacterWithSkin(CharacterId(kCanonical), skin)));
}

TEST(CharacterWithSkin, PrintsAndDeconstructs) {
    const CharacterWithSkin pair(CharacterId(kCanonical), CharacterSkinId::Empty);
    // The printed form includes the computed IsEmpty, with a capital letter in True and False,
    // although unpacking yields just the two ids.
    EXPECT_EQ(pair.ToString(),
              "CharacterWithSkin { CharacterId = 0f8fad5b-d9cb-469f-a165-70867728950e, "
              "SkinId = 00000000-0000-0000-0000-000000000000, IsEmpty = False }");
    EXPECT_NE(CharacterWithSkin::Empty().ToString().find("IsEmpty = True }"), std::string::npos);
    const auto [character, skin] = pair;
    EXPECT_EQ(character, CharacterId(kCanonical));
    EXPECT_TRUE(skin.IsEmpty());
}

}  // namespace
}  // namespace Orvik
