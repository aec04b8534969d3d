/*
 * Gives job tests a way to create matchmaking jobs per client and to see what they publish.
 * BeforeBoot registers the job factory, templates and scenes; NewJob then creates a job,
 * subscribes to its streams and stores it under the client's index, and Start builds on that to
 * launch a search. Callbacks write into records, while jobs lets the helpers reach the job and its
 * network later. TearDown cuts the subscriptions before the clients go down.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Unit.h"
#include "platform/di/DiContainer.h"
#include "src/app/App.h"
#include "src/battle/hud/result/BattleResultScene.h"
#include "src/matchmaking/BattleMatchMakingRoomScene.h"
#include "src/matchmaking/job/MatchMakerJob.h"
#include "src/matchmaking/job/MatchMakerJobInstaller.h"
#include "src/network/NetworkScenes.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikNetworkFactory.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/match/MatchScenes.h"
#include "src/settings/AppSetting.h"
#include "src/settings/MatchMakingQueue.h"
#include "tests/testing/ClientsFixture.h"

namespace Orvik::Testing {

// What one client's job has published so far.
struct JobRecord {
    // Kept in the order of publication, so back() is the latest status and a comparison of the
    // whole vector also checks that nothing else was published.
    std::vector<std::string> statuses;
    int matched = 0;
    int joinedRoom = 0;
    // The room's stage when the job said it joined (the host has set it by then).
    std::string stageAtJoin;
    int canceled = 0;
    // Counted apart from canceled, because a job that the player cancels must leave this at zero.
    int aborted = 0;
};

// Clients whose application contexts bind the job factory, with the battle session's templates and
// scenes in the catalog.
class MatchMakerJobTestFixture : public ClientsFixture {
protected:
    // Registers the templates and scenes and also adds their addresses to the catalog. A new scene
    // or template that the job loads needs both steps here, and its unregistration in TearDown.
    void BeforeBoot() override {
        MatchMaking::MatchMakerJobInstaller::Register();
        Network::NetworkScenes::Register();
        Network::MatchScenes::Register();
        AddCatalogAsset(Network::OrvikNetworkFactory::Path, "GameObject");
        AddCatalogAsset(Network::NetworkScenes::ServerTemplate, "GameObject");
        AddCatalogAsset(Network::OrvikNetworkSceneLoader::MatchMakingRoomScenePath, "Scene");
        AddCatalogAsset(Network::OrvikNetworkSceneLoader::InGameScenePath, "Scene");
        AddCatalogAsset(Battle::BattleResultScene::ScenePath, "Scene");
    }

    // The subscriptions go first because their callbacks hold raw pointers into records. The
    // registrations are undone last, in the reverse order of BeforeBoot, once the base class has
    // finished its own teardown.
    void TearDown() override {
        for (auto& subscriptions : subscriptions_) subscriptions->Dispose();
        ClientsFixture::TearDown();
        Network::MatchScenes::Unregister();
        Network::NetworkScenes::Unregister();
        MatchMaking::MatchMakerJobInstaller::Unregister();
    }

    // A new job of the client's factory, its streams recorded into records[client].
    MatchMaking::MatchMakerJob* NewJob(int client) {
        auto& factory = *Container(client).Resolve<MatchMaking::MatchMakerJob::Factory>();
        // The streams are subscribed before the job is handed out, so a search begun through Start
        // is recorded from its beginning.
        return In(client, [&] {
            auto* job = factory.Create();
            auto subscriptions = std::make_shared<Platform::Reactive::CompositeDisposable>();
            // The first use creates an empty record. A second job of the same client writes to the
            // same one, so the counts add up over both.
            auto* record = &records[client];
            subscriptions->Add(job->OnStatusChanged().Subscribe([record](const std::string& s) { record->statuses.push_back(s); }));
            subscriptions->Add(job->OnMatched().Subscribe([record](const auto&) { ++record->matched; }));
            // The callback captures a Ref instead of the raw pointer, so it can tell whether the
            // job still exists before asking for its network.
            Platform::Core::Ref<MatchMaking::MatchMakerJob> jobRef(job);
            subscriptions->Add(job->OnJoinedRoom().Subscribe([record, jobRef](const auto&) {
                ++record->joinedRoom;
                auto* network = jobRef ? jobRef->OrvikNetwork() : nullptr;
                if (network && network->Session()) record->stageAtJoin = network->Session()->StageId.Get().ToString();
            }));
            subscriptions->Add(job->OnCanceled().Subscribe([record](Platform::Reactive::Unit) { ++record->canceled; }));
            subscriptions->Add(job->OnNetworkAborted().Subscribe([record](Platform::Reactive::Unit) { ++record->aborted; }));
            subscriptions_.push_back(subscriptions);
            // Grows the list to reach the client's index and never shrinks it. With an empty list
            // and client 1 the size becomes 2, and slot 0 stays an empty Ref. A later job of the
            // same client replaces the earlier one in its slot.
            jobs.resize(std::max(jobs.size(), static_cast<std::size_t>(client) + 1));
            jobs[static_cast<std::size_t>(client)] = job;
            return job;
        });
    }

    MatchMaking::MatchMakerJob::QueuePtr Queue(int client, const std::string& name) {
        return In(client, [&] { return AppSetting::GetMatchMakingQueueFromName(name); });
    }

    // The client's live job (none once it finished).
    MatchMaking::MatchMakerJob* Live(int client) {
        // Asks for the current job in the client's context instead of reading jobs, which holds
        // the job created last; the two differ when a second job gives way to the first.
        return In(client, [] { return MatchMaking::MatchMakerJob::Current(); });
    }
    // Null when the job is gone or has no network. The client must have had a job before, as at()
    // throws for an index beyond the list.
    Network::OrvikNetwork* NetworkOf(int client) {
        auto& job = jobs.at(static_cast<std::size_t>(client));
        return job ? job->OrvikNetwork() : nullptr;
    }
    std::vector<std::string> Notices(int client) {
        auto* app = AppOf(client);
        return app ? app->OpenErrorNotices() : std::vector<std::string>{};
    }
    bool HasNotice(int client, const std::string& notice) {
        for (const auto& open : Notices(client))
            if (open == notice) return true;
        return false;
    }

    // Starts a search of its own; the returned task is the job's start.
    Platform::Async::Task<MatchMaking::MatchMakerJob::Ticket> Start(int client, const std::string& queue, bool isKiller,
                                                                         std::string stageId = "", int variation = 0,
                                                                         CharacterWithSkin character = CharacterWithSkin()) {
        // Creating the job first means it is already stored and recorded when the search begins.
        // With the default arguments no particular stage is asked for.
        auto* job = NewJob(client);
        auto queueRecord = Queue(client, queue);
        return In(client, [&] {
            return job->StartMatchMaking(queueRecord, isKiller, std::nullopt, character, stageId, variation, {});
        });
    }

    // The client's job tells the host it has shown the line-up.
    void Notice(int client) {
        // The client needs a live job from NewJob, since the stored Ref is dereferenced directly.
        In(client, [&] { jobs[static_cast<std::size_t>(client)]->NotifyJoinedRoom(); });
    }
    bool InMatchRoom(int client) {
        return In(client, [] {
            auto* app = App::Instance();
            return app && app->CurrentSceneName() == "BattleMatchMakingRoom";
        });
    }

    // By client; a map keeps each record where the subscriptions write.
    std::map<int, JobRecord> records;
    // Indexed by client. A Ref reads as empty once its job is destroyed, which the tests use to
    // see that a job has gone.
    std::vector<Platform::Core::Ref<MatchMaking::MatchMakerJob>> jobs;

private:
    // One entry for each NewJob call, kept until TearDown, so an earlier job's streams stay
    // recorded after a later job takes its slot.
    std::vector<std::shared_ptr<Platform::Reactive::CompositeDisposable>> subscriptions_;
};

}  // namespace Orvik::Testing
