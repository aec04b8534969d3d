/*
 * Fills a set of scene references from JSON and binds each one in the container under its own id.
 * Both steps walk the same table of rows, so reading and binding cannot drift apart. Load fetches
 * the text and passes it to FromJson, which reaches ReadJson through the settings reader;
 * InstallBindings then publishes whatever the members hold.
 */
#include "src/app/SceneCollectionInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/settings/SettingsAssetReader.h"

namespace Orvik {
namespace {

using Platform::Scenes::SceneReference;

// The rows of the collection: serialized name, id and member, in binding order.
template <class Installer, class Visit>
void ForEachRow(Installer& installer, Visit visit) {
    using I = SceneCollectionInstaller;
    // A new scene needs a member, an id and a row here; without the row it is neither read nor
    // bound. A name that does not match the asset's key counts as absent and raises no error here.
    visit("HomeSceneAssetReference", I::HomeSceneAssetReferenceId, installer.HomeSceneAssetReference);
    visit("characterTopSceneAssetReference", I::CharacterTopSceneAssetReferenceId, installer.characterTopSceneAssetReference);
    visit("gachaSceneAssetReference", I::GachaSceneAssetReferenceId, installer.gachaSceneAssetReference);
    visit("gachaStageSceneAssetReference", I::GachaStageSceneAssetReferenceId, installer.gachaStageSceneAssetReference);
    visit("shopSceneAssetReference", I::ShopSceneAssetReferenceId, installer.shopSceneAssetReference);
    visit("characterSkillSceneAssetReference", I::CharacterSkillSceneAssetReferenceId, installer.characterSkillSceneAssetReference);
    visit("repairMemorieSceneAssetReference", I::RepairMemoriesSceneAssetReferenceId, installer.repairMemorieSceneAssetReference);
    visit("battleTopSceneAssetReference", I::BattleTopSceneAssetReferenceId, installer.battleTopSceneAssetReference);
    visit("battleMatchMakingSceneAssetReference", I::BattleMatchMakingSceneAssetReferenceId,
          installer.battleMatchMakingSceneAssetReference);
    visit("skinSceneAssetReference", I::SkinSceneAssetReferenceId, installer.skinSceneAssetReference);
    visit("battleTutorialSceneAssetReference", I::BattleTutorialSceneAssetReferenceId, installer.battleTutorialSceneAssetReference);
}

}  // namespace

// Read by the settings reader, found by the installer's namespace.
void ReadJson(const Json::Reader& in, SceneCollectionInstaller& value) {
    in.RequireObject();
    ForEachRow(value, [&](const char* name, const char*, SceneReference& reference) {
        // An absent or null member leaves the reference as it was, which is empty for an installer
        // fresh from FromJson.
        if (auto member = in.Member(name); member && !member->IsNull()) {
            std::string address;
            ReadJson(*member, address);
            // An empty address gives a default reference. With {"shopSceneAssetReference":
            // "A/Shop.scene"} only the shop row is set, and the other rows stay empty.
            reference = address.empty() ? SceneReference() : SceneReference(address);
        }
    });
}

std::shared_ptr<SceneCollectionInstaller> SceneCollectionInstaller::Load(const std::string& resourcePath) {
    // The path is passed on with the text, so both entry points share one parsing route.
    return FromJson(SettingsAssetReader::LoadText(resourcePath), resourcePath);
}

std::shared_ptr<SceneCollectionInstaller> SceneCollectionInstaller::FromJson(std::string_view json, const std::string& resourcePath) {
    auto installer = std::make_shared<SceneCollectionInstaller>();
    SettingsAssetReader::Read(resourcePath, json, *installer);
    return installer;
}

void SceneCollectionInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    ForEachRow(*this, [&](const char*, const char* id, const SceneReference& reference) {
        // Rows with an empty reference are bound too, so asking by id finds a binding but may
        // yield an empty reference. The container gets a copy: changing a member after this call
        // does not reach it.
        container.Bind<SceneReference>().WithId(id).FromInstance(std::make_shared<SceneReference>(reference)).AsCached();
    });
}

}  // namespace Orvik
