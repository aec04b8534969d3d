#include "src/sound/SoundResourcePreloader.h"

#include "platform/async/ComponentCancellation.h"
#include "platform/audio/CueSheet.h"
#include "src/addressable/AssetLoader.h"
#include "src/sound/SoundRoot.h"

namespace Orvik::Sound {

using Platform::Async::Task;
using Platform::Audio::CueSheet;

namespace {

// Gives the sheets back once a registration cut short by the preloader's end has run.
Task<> ReleaseAfter(Task<> registration, std::vector<std::shared_ptr<CueSheet>> acbs) {
    try {
        co_await registration;
    } catch (...) {
    }
    auto* root = SoundRoot::Instance();
    if (!root) co_return;
    for (const auto& acb : acbs) root->ReleaseResource(acb);
}

}  // namespace

SoundResourcePreloader::SoundResourcePreloader() : assetLoader_(std::make_unique<AssetLoader>()) {}

SoundResourcePreloader::SoundResourcePreloader(const SoundResourcePreloader& other)
    : Behaviour(other),
      soundMasters(other.soundMasters),
      acbAssetReferences(other.acbAssetReferences),
      assetLoader_(std::make_unique<AssetLoader>()) {}

SoundResourcePreloader::~SoundResourcePreloader() = default;

void SoundResourcePreloader::Start() {
    CueSheet::EnsureRegistered();
    Preload().Forget();
}

Task<> SoundResourcePreloader::Preload() {
    // References count as the same only when they are the same stored object.
    std::vector<std::pair<const void*, Platform::Assets::RuntimeKey>> references;
    auto add = [&references](const void* identity, Platform::Assets::RuntimeKey key) {
        for (const auto& [seen, unused] : references)
            if (seen == identity) return;
        references.emplace_back(identity, std::move(key));
    };
    for (const auto& master : soundMasters)
        if (master) add(&master->AcbAssetReference(), master->AcbAssetReference());
    for (const auto& reference : acbAssetReferences) add(&reference, reference.GetRuntimeKey());

    // Ends with the preloader, so nothing is registered for a scene that has gone.
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    for (const auto& [identity, key] : references) {
        std::shared_ptr<CueSheet> acb;
        try {
            auto load = assetLoader_->LoadAsync<CueSheet>(key);
            acb = co_await load;
        } catch (const std::exception&) {
            // An empty entry: its registration fails in the root's queue.
        }
        if (token.IsCancellationRequested()) co_return;
        acbs_.push_back(std::move(acb));
    }
    auto* root = SoundRoot::Instance();
    if (!root) co_return;
    registering_ = true;
    registration_ = root->RegisterResource(*this);
    co_await registration_;
    if (token.IsCancellationRequested()) co_return;
    registering_ = false;
}

void SoundResourcePreloader::OnDestroy() {
    if (auto* root = SoundRoot::Instance()) {
        if (registering_ && !registration_.IsCompleted()) {
            // Queued registrations are not yet counted at the root; release them once they are.
            ReleaseAfter(registration_, acbs_).Forget();
        } else {
            root->ReleaseResource(*this);
        }
    }
    assetLoader_->Release();
}

}  // namespace Orvik::Sound
