/*
 * Lets tests run the chat overlay with the channels, login, name reads and profile screens all
 * under their control. ChatFixture::Open instantiates the template, hands the fakes to the view
 * and the presenter and runs a frame. A test then pushes messages or connection changes into a
 * channel and reads back what was shown, sent or reported. Name reads and profile screens finish
 * at once by default, or stay pending until the test completes them, so late and out-of-order
 * answers can be played through.
 */
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/TaskCompletionSource.h"
#include "platform/core/GameObject.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "src/app/IApp.h"
#include "src/matchmaking/ChatPresenter.h"
#include "src/matchmaking/ChatTemplates.h"
#include "src/matchmaking/ChatView.h"
#include "src/pubsub/IChatController.h"
#include "src/pubsub/IPubSubLogin.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// A channel the test drives: what it receives, whether it is up, what it was asked to send.
class FakeChatController : public MatchMaking::IChatController {
public:
    using Message = std::shared_ptr<const SharedModels::IChatMessageData>;

    std::vector<SharedModels::ChatMessagePlayerComment> CommentLog() const override { return {log.begin(), log.end()}; }
    Platform::Reactive::Observable<Message> OnChatMessage() const override { return messages; }
    Platform::Reactive::Observable<bool> OnConnectStateChanged() const override {
        // A subscriber gets false first and then the latest state, if one was set. After
        // SetConnected(true) a new subscriber therefore sees false, true; before any call it sees
        // just false.
        auto latest = state;
        return Platform::Reactive::Observable<bool>([latest](const Platform::Reactive::ObserverPtr<bool>& down) {
            down->OnNext(false);
            return latest.Subscribe(down);
        });
    }
    Platform::Async::Task<> Send(std::string text) override {
        // Recorded whether or not the channel is connected, and not echoed: a test that wants the
        // text to come back calls Receive itself.
        sent.push_back(std::move(text));
        return Platform::Async::CompletedTask();
    }
    bool Connected() const override { return connected; }

    // Kept in the log (the last 100), then passed on.
    void Receive(const std::string& playerId, const std::string& text) {
        auto comment = std::make_shared<SharedModels::ChatMessagePlayerComment>();
        comment->PlayerId = playerId;
        comment->IconId = "icon-" + playerId;
        comment->FrameId = "frame-" + playerId;
        comment->Message = text;
        // Stored before it is published, so a subscriber that reads CommentLog while handling the
        // message finds it there. The 101st message pushes out the first.
        log.push_back(*comment);
        if (log.size() > 100) log.pop_front();
        messages.OnNext(comment);
    }
    void SetConnected(bool value) {
        // Set before the event goes out, so a handler that asks Connected() gets the new value.
        connected = value;
        state.OnNext(value);
    }

    std::deque<SharedModels::ChatMessagePlayerComment> log;
    Platform::Reactive::Subject<Message> messages;
    Platform::Reactive::ReplaySubject<bool> state{1};
    bool connected = false;
    std::vector<std::string> sent;
};

// Logged in as "me".
class FakeLogin : public AzureWebPubSub::IPubSubLogin {
public:
    FakeLogin() {
        Platform::Backend::LoginResult result;
        result.PlayFabId = "me";
        session = std::make_shared<Authentication::BackendSession>(result);
    }
    Platform::Reactive::Observable<AzureWebPubSub::SessionPtr> OnLoggedIn() const override {
        // Completes without a value: the login counts as done already, and the session has to be
        // taken from CurrentSession.
        return Platform::Reactive::Observable<AzureWebPubSub::SessionPtr>::Empty();
    }
    bool LoggedIn() const override { return true; }
    AzureWebPubSub::SessionPtr CurrentSession() const override { return session; }
    AzureWebPubSub::SessionPtr session;
};

class RecordingApp : public IApp {
public:
    Platform::Async::Task<> NotifyInformation(std::string, std::string) override { return Platform::Async::CompletedTask(); }
    Platform::Async::Task<> NotifyError(std::string title, std::string message) override {
        // A title "T" with message "M" is kept as "T/M". The overload taking an exception and
        // NotifyInformation leave no trace here.
        errors.push_back(title + "/" + message);
        return Platform::Async::CompletedTask();
    }
    Platform::Async::Task<> NotifyError(std::exception_ptr) override { return Platform::Async::CompletedTask(); }
    std::vector<std::string> errors;
};

// The shipped chat overlay on a screen canvas, with fake channels, names read as "Name-<id>" at
// once unless the test holds the reads back.
class ChatFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* events = Platform::Core::GameObject::Create("EventSystem");
        events->AddComponent<Platform::UI::EventSystem>();
    }

    // The overlay made from the shipped template, before any frame ran; `edit` changes the template.
    void Open(ChatUIArg arg, const std::function<void(Platform::Core::GameObject&)>& edit = {}) {
        auto original = ChatTemplates::ChatUITemplate();
        // The edit must come before Instantiate, since the overlay is a copy of the template and
        // would not pick up a later change.
        if (edit) edit(*original);
        auto* go = Platform::Core::Instantiate(original.get(), nullptr);
        view = go->GetComponent<ChatView>();
        presenter = go->GetComponent<ChatPresenter>();
        // View and presenter both get their dependencies before the first frame runs, so no frame
        // sees them half set up.
        view->Inject(login);
        ChatPresenter::Dependencies deps;
        deps.chatPubSubController = lobby;
        deps.battleTeamSessionController = team;
        deps.readPlayerName = [this](std::string playerId) { return ReadName(std::move(playerId)); };
        deps.createOtherPlayerProfile = [this](std::string playerId) {
            // Noted before the hold is looked at, so a held request is listed as soon as it is
            // made.
            openedProfiles.push_back(playerId);
            if (!holdProfiles) return Platform::Async::FromResult<UI::UIRoot*>(nullptr);
            return heldProfiles.emplace_back().GetTask();
        };
        // Just counts and does not touch the screen, which is why the null root given above will
        // do.
        deps.doModal = [this](UI::UIRoot*) { ++modals; };
        deps.app = app;
        presenter->Inject(std::move(deps), arg);
        RunFrames(1);
    }

    Platform::Async::Task<std::string> ReadName(std::string playerId) {
        if (!holdReads) return Platform::Async::FromResult("Name-" + playerId);
        Platform::Async::TaskCompletionSource<std::string> read;
        // The test completes this stored copy while the caller waits on the task of the local one,
        // so the two must share one state.
        heldReads.push_back({playerId, read});
        return read.GetTask();
    }
    // Answers the held read at `index`.
    void Answer(std::size_t index) { heldReads.at(index).second.TrySetResult("Name-" + heldReads.at(index).first); }

    std::vector<std::string> ShownMessages() const {
        std::vector<std::string> texts;
        for (const auto& c : view->Comments()) texts.push_back(c.Message);
        return texts;
    }

    std::shared_ptr<FakeChatController> lobby = std::make_shared<FakeChatController>();
    std::shared_ptr<FakeChatController> team = std::make_shared<FakeChatController>();
    std::shared_ptr<FakeLogin> login = std::make_shared<FakeLogin>();
    std::shared_ptr<RecordingApp> app = std::make_shared<RecordingApp>();
    bool holdReads = false;
    std::vector<std::pair<std::string, Platform::Async::TaskCompletionSource<std::string>>> heldReads;
    std::vector<std::string> openedProfiles;
    // While set, each profile screen is made only when the test answers its source.
    bool holdProfiles = false;
    std::vector<Platform::Async::TaskCompletionSource<UI::UIRoot*>> heldProfiles;
    int modals = 0;
    // Null until Open has run, so ShownMessages needs Open first. The scene object owns the
    // component, not the fixture.
    ChatView* view = nullptr;
    ChatPresenter* presenter = nullptr;
};

}  // namespace Orvik::Testing
