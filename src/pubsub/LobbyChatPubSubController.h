#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/data/DateTime.h"
#include "src/pubsub/IChatController.h"
#include "src/pubsub/LobbyChatPubSubConnection.h"
#include "src/pubsub/PendingConnectionCreation.h"
#include "src/pubsub/PubSubAutoConnection.h"
#include "src/repositories/ChatBanInfoRepository.h"
#include "src/repositories/PlayerPublicProfileRepository.h"
#include "src/repositories/TitleDataRepository.h"
#include "src/pubsub/IPubSubLogin.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendPubSubAPI.h"
#include "src/utils/ParameterCorrection.h"

namespace Orvik {
class IApp;
class StringTable;
}  // namespace Orvik

namespace Orvik::AzureWebPubSub {

// The lobby chat: after each login it picks a channel from 0 to the title data
// "LobbyChatChannelMax", keeps it connected through an auto-reconnecting connection (and again when
// the application regains focus), keeps the last 100 player comments and sends the player's lines
// through the backend, explaining a refused line to the player.
class LobbyChatPubSubController : public Platform::Core::MonoBehaviour,
                                  public Platform::DI::IInjectable,
                                  public MatchMaking::IChatController {
public:
    static constexpr std::size_t kCommentLogSize = 100;

    struct Dependencies {
        std::shared_ptr<RemoteAPI::BackendPubSubAPI> pubSubApi;
        std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController;
        std::shared_ptr<Repository::PlayerPublicProfileRepository> playerPublicProfileRepository;
        std::shared_ptr<Repository::TitleDataRepository> titleDataRepository;
        std::shared_ptr<Repository::ChatBanInfoRepository> chatBanInfoRepository;
        std::shared_ptr<StringTable> stringTable;
        std::shared_ptr<IPubSubLogin> login;
        std::shared_ptr<IApp> app;  // shows the refusals
    };

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(Dependencies dependencies);

    std::vector<SharedModels::ChatMessagePlayerComment> CommentLog() const override;
    Platform::Reactive::Observable<LobbyChatPubSubConnection::ChatMessagePtr> OnChatMessage() const override {
        return onChatMessage_;
    }
    Platform::Reactive::Observable<bool> OnConnectStateChanged() const override;
    Platform::Async::Task<> Send(std::string text) override;
    bool Connected() const override;

    Platform::Async::Task<> StartInternal(SessionPtr session);
    Platform::Async::Task<int> SelectChannel();
    Platform::Async::Task<> Connect(int channel);
    Platform::Async::Task<> CreateConnection(int channel);
    // Drops a pending creation and the connection.
    void Disconnect();

    const std::shared_ptr<PubSubAutoConnection>& AutoConnection() const { return autoConnection_; }
    int LobbyChatChannelMax() const { return lobbyChatChannelMax_; }

    // The ban time left as hours, minutes and seconds, the hours in full (26:03:04 for a day and two
    // hours and more); a ban already over shows 00:00:00.
    static std::string RemainingBanTime(DateTime banUntil, DateTime now);

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    std::shared_ptr<LobbyChatPubSubController> Self();
    void ShowError(const std::string& message) const;

    Dependencies deps_;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected_;
    Platform::Reactive::Subject<LobbyChatPubSubConnection::ChatMessagePtr> onChatMessage_;
    Platform::Reactive::ReplaySubject<bool> onConnectStateChanged_{1};
    std::shared_ptr<Utils::ReferencedBool> connecting_ = std::make_shared<Utils::ReferencedBool>();
    std::deque<SharedModels::ChatMessagePlayerComment> commentLog_;
    SessionPtr session_;
    PendingConnectionCreation pendingCreation_;
    std::shared_ptr<PubSubAutoConnection> autoConnection_;
    std::shared_ptr<LobbyChatPubSubConnection> connection_;  // the auto connection's, as the lobby's
    int lobbyChatChannelMax_ = 0;
    bool destroyed_ = false;
};

}  // namespace Orvik::AzureWebPubSub
