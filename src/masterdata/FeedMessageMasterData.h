/*
 * Describes battle feed messages: an enum of the events, a table that pairs each event with its
 * name, and a record that links one event to the template of its view. The record is filled by
 * Read and offers only const access afterwards.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "src/data/Enum.h"
#include "src/masterdata/AssetReferenceJson.h"
#include "src/masterdata/IdentifiedMasterData.h"

namespace Orvik::MasterData {

// The battle event a feed message reports.
enum class FeedMessageType : std::int32_t {
    // The values are written out, so moving a line does not renumber the events.
    StartUnlock = 0,
    HalfUnlocked = 1,
    Unlocked = 2,
    KillerFound = 3,
    FightingWithKiller = 4,
    Dying = 5,
    GetWeapon = 6,
    GetMedicalKit = 7,
    Escaped = 8,
    Guard = 9,
    HelpUnlock = 10,
};

// The unnamed parameter only selects this overload by enum type. Each event has one row here, so a
// new event needs a row as well as an enumerator; the array size is deduced from the rows.
constexpr auto EnumEntries(FeedMessageType) {
    using enum FeedMessageType;
    return std::to_array<EnumEntry<FeedMessageType>>({{StartUnlock, "StartUnlock"},
                                                      {HalfUnlocked, "HalfUnlocked"},
                                                      {Unlocked, "Unlocked"},
                                                      {KillerFound, "KillerFound"},
                                                      {FightingWithKiller, "FightingWithKiller"},
                                                      {Dying, "Dying"},
                                                      {GetWeapon, "GetWeapon"},
                                                      {GetMedicalKit, "GetMedicalKit"},
                                                      {Escaped, "Escaped"},
                                                      {Guard, "Guard"},
                                                      {HelpUnlock, "HelpUnlock"}});
}

// One kind of battle feed message: the event and the view shown for it. Several may share a type.
class FeedMessageMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "FeedMessageMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    // The enum is written with its namespace because inside the class the plain name means this
    // method.
    MasterData::FeedMessageType FeedMessageType() const { return feedMessageType_; }
    const AssetReference& FeedMessageTemplateAsset() const { return feedMessageTemplateAsset_; }

private:
    // Holds the event with value 0 until Read sets it, so an unread record looks like a
    // StartUnlock message.
    MasterData::FeedMessageType feedMessageType_ = MasterData::FeedMessageType::StartUnlock;
    AssetReference feedMessageTemplateAsset_;
    std::string description_;  // a note for authors
};

}  // namespace Orvik::MasterData
