/*
 * Reads the base index's fields, then the references to the default killer and the default
 * survivor.
 */
#include "src/masterdata/CharacterMasterDataRepositoryIndex.h"

namespace Orvik::MasterData {

void CharacterMasterDataRepositoryIndex::Read(MasterDataReader& in) {
    MasterDataRepositoryIndex::Read(in);
    in.Field("defaultKillerMasterData", defaultKillerMasterData_);
    in.Field("defaultSurvivorMasterData", defaultSurvivorMasterData_);
}

}  // namespace Orvik::MasterData
