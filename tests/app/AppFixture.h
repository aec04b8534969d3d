#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/di/Installer.h"
#include "src/app/AbstractSceneRoot.h"
#include "src/app/App.h"
#include "src/app/HeaderFooterMode.h"
#include "src/ui/IBack.h"
#include "services/backend/BackendService.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/backend/RecordingTransport.h"

namespace Orvik::Testing {

// How a test scene's root behaves.
struct TestSceneSpec {
    int preloadFrames = 0;
    bool historyBackEnabled = true;
    std::optional<HeaderMode> headerMode;
    std::optional<FooterMode> footerMode;
    bool handlesBack = false;     // its main UI has an IBack
    bool staysOnBack = false;     // that IBack keeps the scene
    bool withRoot = true;
    bool preloadFails = false;      // its Preload throws after the preload frames
    bool destroyedInPreload = false;  // its root's object goes after the preload frames
    // While positive, each preload counts it down and asks for a reboot.
    std::shared_ptr<int> rebootsFromPreload;
};

// The root of a test scene: ready after its spec's preload frames.
class TestSceneRoot : public AbstractSceneRoot {
public:
    TestSceneSpec spec;
    Orvik::UI::UIRoot* mainUIRoot = nullptr;
    bool HistoryBackEnabled() const override { return spec.historyBackEnabled; }
    using AbstractSceneRoot::Token;

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override {}
};

// The main UI's back handler of a test scene.
class TestBack : public Platform::Core::Behaviour, public Orvik::UI::IBack {
public:
    bool stay = false;
    int presses = 0;
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;
};

// An engine with the shell's scenes and templates registered, test scenes "Test/<Name>.scene", and
// the backend service in process behind a recording transport.
class AppFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers a test scene at "Test/<name>.scene" (or `address`), in the catalog when added
    // before the start; its address is returned.
    std::string AddScene(const std::string& name, TestSceneSpec spec = {}, std::string address = "");
    // Lists an asset of the given type ("GameObject", "Scene") in the catalog; before the start.
    void AddCatalogAsset(const std::string& address, const std::string& type);
    // The same for an asset with content: `shippedFile` (under the shipped assets) is copied in.
    void AddCatalogAsset(const std::string& address, const std::string& type, const std::string& shippedFile);
    // An asset of the remote bundle that SetRemoteBytes lists, so loading it needs a download first
    // (on the device without remote bytes).
    void AddRemoteCatalogAsset(const std::string& address, const std::string& type);
    // The command line the boot scene reads (the program name is added).
    void SetCommandLine(std::vector<std::string> args);
    // Writes the catalog again with a "Preload" and "Remote" bundle of `bytes` (0: none) at an
    // address that refuses connections, and the storage the downloads may take (none: no limit).
    void SetRemoteBytes(std::int64_t bytes, std::optional<std::int64_t> storage = std::nullopt);
    // While one lives, what is added goes into the catalog in one write when the last one ends:
    // written after each add, a fixture listing a few hundred assets rewrote and re-read the
    // whole catalog a few hundred times.
    class CatalogBatch {
    public:
        explicit CatalogBatch(AppFixture& fixture) : fixture_(fixture) { ++fixture_.catalogBatches_; }
        ~CatalogBatch() {
            if (--fixture_.catalogBatches_ == 0 && fixture_.catalogStale_) fixture_.WriteCatalog();
        }
        CatalogBatch(const CatalogBatch&) = delete;
        CatalogBatch& operator=(const CatalogBatch&) = delete;

    private:
        AppFixture& fixture_;
    };

    // Boots from build index 0 until the first scene is ready and its switch has ended.
    bool Boot(int maxFrames = 600);
    App& app() { return App::Require(); }
    bool RunUntilDone(const Platform::Async::Task<>& task, int maxFrames = 900) {
        return RunUntil([&] { return task.IsCompleted(); }, maxFrames);
    }
    template <class T>
    bool RunUntilDone(const Platform::Async::Task<T>& task, int maxFrames = 900) {
        return RunUntil([&] { return task.IsCompleted(); }, maxFrames);
    }
    // Runs until no scene job, dialog fade or transition is in flight.
    void Settle(int frames = 120) { RunFrames(frames); }

    // Live components of a type across the loaded scenes.
    template <class T>
    static std::vector<T*> Live() {
        std::vector<T*> out;
        for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
            for (auto* c : go->GetComponents<T>()) out.push_back(c);
        return out;
    }
    TestSceneRoot* CurrentRoot() const;

    std::unique_ptr<Platform::Core::LogCapture> log;
    std::unique_ptr<Orvik::Services::Backend::BackendService> backend;
    std::shared_ptr<RecordingTransport> transport;

private:
    void WriteCatalog();
    TempDir serviceDir_;
    std::unique_ptr<TempDir> assetsDir_;
    std::vector<std::string> scenes_;
    struct ExtraAsset {
        std::string address, type, file;
        bool remote = false;
    };
    std::vector<ExtraAsset> extraAssets_;
    std::int64_t remoteBytes_ = 0;
    std::optional<std::int64_t> storage_;
    int catalogBatches_ = 0;
    bool catalogStale_ = false;
};

}  // namespace Orvik::Testing
