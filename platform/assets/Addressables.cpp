/*
 * Turns static calls into operations on the current engine's AddressablesRuntime. Most go through
 * Start, which fetches the runtime, runs the request and converts an exception thrown on the way
 * into a failed operation, so the caller still gets a handle. Immediate loads, the bundle unload
 * and the catalog getter skip Start and let exceptions out. The settings and the id transform live
 * in process-wide slots here, outside any runtime: a runtime is built from the settings, and reads
 * the transform each time it needs it.
 */
#include "platform/assets/Addressables.h"

#include "platform/assets/AddressablesRuntime.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace Platform::Assets {
namespace {

// A function-local static is built on first use, so code running during static initialisation can
// configure the system without depending on the order of source files.
AddressablesSettings& SettingsSlot() {
    static AddressablesSettings settings;
    return settings;
}

Addressables::TransformFunc& TransformSlot() {
    static Addressables::TransformFunc transform;
    return transform;
}

// Calls that cannot reach a runtime (no engine) hand back a failed operation, like any other failure.
template <class F>
std::shared_ptr<AsyncOperation> Start(const std::string& name, F&& start) {
    // `start` runs before this returns, which is why the callers' lambdas may capture their
    // arguments by reference. Fetching the runtime is inside the try as well, since it requires an
    // engine and may have to build the runtime.
    try {
        return start(*AddressablesRuntime::Current());
    } catch (...) {
        auto op = std::make_shared<AsyncOperation>(name);
        op->Fail(std::current_exception());
        return op;
    }
}

}  // namespace

void Addressables::Configure(AddressablesSettings settings) {
    // The slot is filled before the reset, so whichever call next builds a runtime reads the new
    // settings.
    SettingsSlot() = std::move(settings);
    AddressablesRuntime::Reset();
}

const AddressablesSettings& Addressables::Settings() { return SettingsSlot(); }

void Addressables::SetInternalIdTransformFunc(TransformFunc transform) { TransformSlot() = std::move(transform); }

const Addressables::TransformFunc& Addressables::InternalIdTransformFunc() { return TransformSlot(); }

AsyncOperationHandle<> Addressables::LoadAssetUntyped(const RuntimeKey& key,
                                                      std::function<bool(const Platform::Core::Object&)> accepts,
                                                      std::string typeName) {
    return AsyncOperationHandle<>(Start("LoadAsset(" + key.Text() + ")", [&](AddressablesRuntime& runtime) {
        return runtime.LoadAsset(key, std::move(accepts), std::move(typeName));
    }));
}

std::shared_ptr<Platform::Core::Object> Addressables::LoadAssetImmediateUntyped(
    const RuntimeKey& key, std::function<bool(const Platform::Core::Object&)> accepts, std::string typeName) {
    // No handle exists to carry a failure here, so a missing engine or a failed load reaches the
    // caller as an exception.
    return AddressablesRuntime::Current()->LoadAssetImmediate(key, accepts, typeName);
}

AsyncOperationHandle<Platform::Core::GameObject> Addressables::InstantiateAsync(const RuntimeKey& key,
                                                                               Platform::Core::Transform* parent,
                                                                               bool instantiateInWorldSpace, bool trackHandle) {
    InstantiationParameters parameters;
    parameters.parent = parent;
    // Kept apart from the pointer so that, once loading has finished, a parent destroyed meanwhile
    // can be told from no parent having been asked for.
    parameters.hasParent = parent != nullptr;
    parameters.instantiateInWorldSpace = instantiateInWorldSpace;
    parameters.trackHandle = trackHandle;
    return AsyncOperationHandle<Platform::Core::GameObject>(Start(
        "Instantiate(" + key.Text() + ")", [&](AddressablesRuntime& runtime) { return runtime.Instantiate(key, parameters); }));
}

AsyncOperationHandle<Platform::Core::GameObject> Addressables::InstantiateAsync(const RuntimeKey& key,
                                                                               const Platform::Math::Vector3& position,
                                                                               const Platform::Math::Quaternion& rotation,
                                                                               Platform::Core::Transform* parent,
                                                                               bool trackHandle) {
    InstantiationParameters parameters;
    parameters.parent = parent;
    parameters.hasParent = parent != nullptr;
    // Setting these selects the placing path in RunInstantiate, even for a zero position;
    // instantiateInWorldSpace is not read on that path and keeps its default.
    parameters.position = position;
    parameters.rotation = rotation;
    parameters.trackHandle = trackHandle;
    return AsyncOperationHandle<Platform::Core::GameObject>(Start(
        "Instantiate(" + key.Text() + ")", [&](AddressablesRuntime& runtime) { return runtime.Instantiate(key, parameters); }));
}

bool Addressables::ReleaseInstance(Platform::Core::GameObject* instance) {
    auto* engine = Platform::Core::Engine::Current();
    // Asked first because Current() requires an engine and would build a fresh runtime, which
    // could not know the instance.
    if (!engine || engine->IsShutDown()) return false;
    return AddressablesRuntime::Current()->ReleaseInstance(instance);
}

void Addressables::Release(const AsyncOperationHandle<>& handle) {
    // An invalid handle is only logged, so releasing one does not disturb the caller.
    if (!handle.IsValid()) {
        Platform::Core::Debug::LogWarning("[Addressables] Release of an invalid handle");
        return;
    }
    handle.Operation()->Release();
}

AsyncOperationHandle<std::int64_t> Addressables::GetDownloadSizeAsync(const RuntimeKey& key) {
    return AsyncOperationHandle<std::int64_t>(Start("GetDownloadSize(" + key.Text() + ")",
                                                    [&](AddressablesRuntime& runtime) { return runtime.GetDownloadSize(key); }));
}

AsyncOperationHandle<> Addressables::DownloadDependenciesAsync(const RuntimeKey& key, bool autoReleaseHandle) {
    return AsyncOperationHandle<>(Start("DownloadDependencies(" + key.Text() + ")", [&](AddressablesRuntime& runtime) {
        return runtime.DownloadDependencies(key, autoReleaseHandle);
    }));
}

AsyncOperationHandle<bool> Addressables::ClearDependencyCacheAsync(const RuntimeKey& key, bool autoReleaseHandle) {
    return AsyncOperationHandle<bool>(Start("ClearDependencyCache(" + key.Text() + ")", [&](AddressablesRuntime& runtime) {
        return runtime.ClearDependencyCache(key, autoReleaseHandle);
    }));
}

// Goes straight to the runtime: there is no handle, so without an engine this throws.
void Addressables::UnloadAllAssetBundles(bool unloadAllObjects) { AddressablesRuntime::Current()->UnloadAllAssetBundles(unloadAllObjects); }

AsyncOperationHandle<std::vector<std::string>> Addressables::CheckForCatalogUpdates(bool autoReleaseHandle) {
    return AsyncOperationHandle<std::vector<std::string>>(Start(
        "CheckForCatalogUpdates", [&](AddressablesRuntime& runtime) { return runtime.CheckForCatalogUpdates(autoReleaseHandle); }));
}

AsyncOperationHandle<> Addressables::UpdateCatalogs(std::vector<std::string> catalogs, bool autoReleaseHandle) {
    return AsyncOperationHandle<>(Start("UpdateCatalogs", [&](AddressablesRuntime& runtime) {
        // The list is moved out of the parameter by reference capture, which works because Start
        // calls the lambda at most once.
        return runtime.UpdateCatalogs(std::move(catalogs), autoReleaseHandle);
    }));
}

std::shared_ptr<const ContentCatalog> Addressables::Catalog() { return AddressablesRuntime::Current()->Catalog(); }

}  // namespace Platform::Assets
