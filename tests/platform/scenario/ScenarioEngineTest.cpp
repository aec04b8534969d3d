/*
 * Drives a scenario engine through booting, page turns, waits, jumps and its backlog, with
 * scripted files standing in for real pictures and sounds. The fixture builds a small object tree,
 * wires the engine to its managers and widgets, and registers a hook that records a file request
 * and answers it with a ScriptedFile. A typical test sets the start label, delay or failing names,
 * calls Boot, which parses the JSON and steps frames until the start label has loaded, and then
 * calls StartGame. From there time moves only by RunFrames, RunUntil and Tap, and the results are
 * read from the widgets.
 */
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/scenario/AssetFileManager.h"
#include "platform/scenario/BacklogManager.h"
#include "platform/scenario/ScenarioDataReader.h"
#include "platform/scenario/ScenarioEngine.h"
#include "platform/scenario/ScenarioUiManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Platform::Scenario;
using Platform::Core::GameObject;

// A file that answers after `frames` steps: loaded with a picture or a sound, or failed; it then
// also completes, as a loader that reports a failure and still ends may.
class ScriptedFile final : public AssetFileBase {
public:
    ScriptedFile(AssetFileManager& manager, const AssetFileInfo& info, const AssetFileSettingData& setting, int frames, bool fails)
        : AssetFileBase(manager, info, setting), frames_(frames), fails_(fails) {}
    bool CheckCacheOrLocal() override { return false; }
    // Nothing happens until the returned routine is stepped. Each call makes a new one with its
    // own countdown, so a file loaded again after Unload takes the full number of steps again. The
    // routine keeps a reference to the file, which therefore has to outlive it.
    std::unique_ptr<Routine> LoadAsync(OnComplete onComplete, OnFailed onFailed) override {
        class Steps final : public Routine {
        public:
            Steps(ScriptedFile& file, OnComplete complete, OnFailed failed)
                : file_(file), left_(file.frames_), complete_(complete), failed_(failed) {}
            bool MoveNext() override {
                // Tests before it counts down: with frames 2 the first two calls return true and
                // the third one finishes. With frames 0 the first call already finishes.
                if (left_-- > 0) return true;
                if (file_.fails_) {
                    // Reported ahead of complete_ below, so a failing file gives both answers in
                    // this order and the manager has to keep the first.
                    failed_();
                } else if (file_.FileType() == AssetFileType::Texture) {
                    // The tests only compare the sprite with nullptr, so one without a texture is
                    // enough and no image needs decoding.
                    file_.texture_ = Platform::UI::Sprite::CreateWithoutTexture({4, 4}, {0.5f, 0.5f});
                } else {
                    file_.sound_ = std::make_shared<Platform::Core::Object>();
                }
                // Set before complete_ runs, so that the callback finds the file already ended,
                // with its picture or sound in place.
                file_.SetLoadEnd(true);
                complete_();
                return false;
            }

        private:
            ScriptedFile& file_;
            int left_;
            OnComplete complete_;
            OnFailed failed_;
        };
        return std::make_unique<Steps>(*this, onComplete, onFailed);
    }
    // Drops the content and clears the end mark, which puts the file back to where LoadAsync can
    // start over. The delay and the failing flag stay as they were.
    void Unload() override {
        texture_.reset();
        sound_.reset();
        SetLoadEnd(false);
    }

private:
    int frames_;
    bool fails_;
};

class ScenarioEngineTest : public Orvik::Testing::EngineFixture {
protected:
    // The base set-up runs first because creating game objects needs its engine. The speaker's
    // text sits on the window itself and the message on a child of it, so deactivating the window
    // takes both away.
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = GameObject::Create("Engine");
        files = go->AddComponent<AssetFileManager>();
        ui = go->AddComponent<ScenarioUiManager>();
        window = GameObject::Create("Window", go->transform());
        speaker = window->AddComponent<Platform::UI::Text>();
        auto* messageObject = GameObject::Create("Message", window->transform());
        message = messageObject->AddComponent<Platform::UI::Text>();
        auto* backlogObject = GameObject::Create("Backlog", go->transform());
        backlog = backlogObject->AddComponent<BacklogManager>();
        backlog->content = GameObject::Create("Content", backlogObject->transform());
        // The backlog and the UI manager point at each other: a status change on the manager opens
        // the backlog, and Close on the backlog sets the manager's status back.
        backlog->uiManager = ui;
        ui->messageWindow = window;
        ui->backlogManager = backlog;
        background = GameObject::Create("Background", go->transform())->AddComponent<Platform::UI::Image>();
        tapArea = GameObject::Create("Tap", go->transform())->AddComponent<Platform::UI::Button>();
        engine = go->AddComponent<ScenarioEngine>();
        engine->fileManager = files;
        engine->uiManager = ui;
        engine->backlogManager = backlog;
        engine->speakerText = speaker;
        engine->messageText = message;
        engine->backgroundImage = background;
        engine->tapArea = tapArea;
        // Runs when the manager needs an object for a file. It reads delay and failing at that
        // moment, so a test has to set both before Boot. The two vectors grow together:
        // settings[i] belongs to asked[i].
        files->AddFindAsset([this](AssetFileManager& manager, const AssetFileInfo& info, const AssetFileSettingData& setting,
                                   std::shared_ptr<AssetFileBase>& file) {
            asked.push_back(info);
            settings.push_back(setting);
            file = std::make_shared<ScriptedFile>(manager, info, setting, delay, failing.contains(info.fileName));
        });
    }

    // Both conditions are needed: the engine must have finished its own loading, and the files of
    // the start label must be in. A label set through startScenarioLabel has to be there before
    // this call. A failed assertion here leaves only Boot, not the test that called it.
    void Boot(const std::string& text) {
        engine->BootFromExportData(ScenarioDataReader::Parse(text), "");
        ASSERT_TRUE(RunUntil([this] { return !engine->IsLoading() && engine->DataManager().IsLoadEndScenarioLabel(engine->StartLabel()); }));
    }
    // Reads the text whether or not the window is active, so it still gives the last page after
    // the window was hidden or the scenario ended.
    std::string Shown() const { return message->text(); }
    // The click is followed by one frame in which the engine can act on it, so a check right after
    // Tap sees the new page if its files are loaded.
    void Tap() {
        tapArea->onClick.Invoke();
        RunFrames(1);
    }

    AssetFileManager* files = nullptr;
    ScenarioUiManager* ui = nullptr;
    BacklogManager* backlog = nullptr;
    GameObject* window = nullptr;
    Platform::UI::Text* speaker = nullptr;
    Platform::UI::Text* message = nullptr;
    Platform::UI::Image* background = nullptr;
    Platform::UI::Button* tapArea = nullptr;
    ScenarioEngine* engine = nullptr;
    std::vector<AssetFileInfo> asked;
    std::vector<AssetFileSettingData> settings;
    // Names of files that shall fail, compared with the requested fileName exactly.
    std::set<std::string> failing;
    // Steps a file takes before it answers; it applies to files created after it is set.
    int delay = 2;
};

// Label A has one text page and B has three. End stands on a page of its own in both, so one more
// tap after the last text is needed to reach it. No startLabel is given.
const char* kTwoLabels = R"({"labels": [
  {"name": "A", "pages": [{"commands": [{"command": "Text", "text": "a1"}]}, {"commands": [{"command": "End"}]}]},
  {"name": "B", "pages": [
    {"commands": [{"command": "Background", "file": "bg.png"}, {"command": "Text", "speaker": "S", "text": "b1"}]},
    {"commands": [{"command": "Text", "text": "b2"}]},
    {"commands": [{"command": "Bgm", "file": "music"}, {"command": "Text", "text": "b3"}]},
    {"commands": [{"command": "End"}]}]}]})";

TEST_F(ScenarioEngineTest, TheStartLabelPlaysAndTapsTurnItsPages) {
    engine->startScenarioLabel = "B";
    Boot(kTwoLabels);
    EXPECT_FALSE(window->activeSelf());  // no page yet
    engine->StartGame();
    RunFrames(1);
    EXPECT_EQ(engine->CurrentLabel(), "B");
    // The background and the text come from the same page and are both there after one frame,
    // because Boot already loaded the label's files.
    EXPECT_EQ(Shown(), "b1");
    EXPECT_EQ(speaker->text(), "S");
    EXPECT_NE(background->loadedSprite(), nullptr);
    EXPECT_TRUE(window->activeSelf());
    RunFrames(300);  // no auto page: it waits
    EXPECT_EQ(Shown(), "b1");
    Tap();
    EXPECT_EQ(Shown(), "b2");
    Tap();
    EXPECT_EQ(Shown(), "b3");
    EXPECT_EQ(engine->CurrentBgm(), "music");
    EXPECT_FALSE(engine->IsEndScenario());
    // Turns to the page that holds only End, which finishes the scenario and hides the window.
    Tap();
    EXPECT_TRUE(engine->IsEndScenario());
    EXPECT_FALSE(window->activeSelf());
}

// The data names B although A comes first in the list. B has no End command, so the tap that finds
// no further page is what ends it.
TEST_F(ScenarioEngineTest, WithoutAStartLabelTheDataChoosesAndALabelRunningOutEnds) {
    Boot(R"({"startLabel": "B", "labels": [{"name": "A", "pages": [{"commands": [{"command": "Text", "text": "a"}]}]},
                                            {"name": "B", "pages": [{"commands": [{"command": "Text", "text": "b"}]}]}]})");
    engine->StartGame();
    RunFrames(1);
    EXPECT_EQ(Shown(), "b");
    Tap();
    EXPECT_TRUE(engine->IsEndScenario());
}

TEST_F(ScenarioEngineTest, AutoPageTurnsAfterTheTextsDisplayTime) {
    engine->startScenarioLabel = "B";
    Boot(kTwoLabels);
    engine->config.isAutoBrPage = true;
    engine->StartGame();
    RunFrames(1);
    EXPECT_EQ(Shown(), "b1");
    // 1.5 s and 0.06 s for each of its two characters: 1.62 s, 97.2 frames.
    RunFrames(95);
    EXPECT_EQ(Shown(), "b1");
    // Up to here at most 1 + 95 = 96 frames have passed, short of 97.2. These four bring the count
    // to 99 or 100, depending on whether the first frame counts, so the turn falls within them
    // either way.
    RunFrames(4);
    EXPECT_EQ(Shown(), "b2");
    // The two remaining texts take about 97 frames each, some 195 together, so 400 leaves ample
    // room for them and the End page.
    ASSERT_TRUE(RunUntil([this] { return engine->IsEndScenario(); }, 400));
}

TEST_F(ScenarioEngineTest, TheBacklogListsThePagesShownAndClosesBackToTheWindow) {
    engine->startScenarioLabel = "B";
    Boot(kTwoLabels);
    engine->StartGame();
    RunFrames(1);
    Tap();
    ui->SetStatus(ScenarioUiStatus::Backlog);
    EXPECT_TRUE(backlog->gameObject()->activeSelf());
    EXPECT_FALSE(window->activeSelf());
    // Only pages that were shown are listed: b1 and b2 are in, b3 is still to come.
    ASSERT_EQ(backlog->Entries().size(), 2u);
    EXPECT_EQ(backlog->Entries()[0].speaker, "S");
    EXPECT_EQ(backlog->Entries()[0].text, "b1");
    EXPECT_EQ(backlog->Entries()[1].text, "b2");
    // One child object is made under content for each entry.
    EXPECT_EQ(backlog->content->transform()->childCount(), 2);
    Tap();  // the backlog holds the page
    EXPECT_EQ(Shown(), "b2");
    backlog->Close();
    EXPECT_EQ(ui->Status(), ScenarioUiStatus::Default);
    EXPECT_FALSE(backlog->gameObject()->activeSelf());
    EXPECT_TRUE(window->activeSelf());
    Tap();
    EXPECT_EQ(Shown(), "b3");
}

TEST_F(ScenarioEngineTest, HideWindowHidesItAndHoldsThePage) {
    engine->startScenarioLabel = "B";
    Boot(kTwoLabels);
    engine->config.isAutoBrPage = true;
    engine->StartGame();
    RunFrames(1);
    ui->SetStatus(ScenarioUiStatus::HideMessageWindow);
    EXPECT_FALSE(window->activeSelf());
    Tap();
    // Twice the 97.2 frames after which the page would turn by itself, so this shows that hiding
    // the window holds the automatic turn as well as the tap before it.
    RunFrames(200);
    EXPECT_EQ(Shown(), "b1");
    ui->SetStatus(ScenarioUiStatus::Default);
    EXPECT_TRUE(window->activeSelf());
    Tap();
    EXPECT_EQ(Shown(), "b2");
}

// No start label is set here or in the data, so A, the first label, plays. The end is checked
// without running a frame in between, and the later tap leaves the last text as it was.
TEST_F(ScenarioEngineTest, AnEndRequestEndsAtOnce) {
    Boot(kTwoLabels);
    engine->StartGame();
    RunFrames(1);
    engine->EndScenario();
    EXPECT_TRUE(engine->IsEndScenario());
    Tap();
    EXPECT_EQ(Shown(), "a1");
}

TEST_F(ScenarioEngineTest, TheHookSeesEveryFileWithTypeAndPriorityAndAJumpWaitsForItsLabel) {
    // Longer than the default, so that the wait after the jump spans several frames and can be
    // observed: Tap runs a single frame, while the file needs ten steps before it answers.
    delay = 10;
    Boot(R"({"labels": [
      {"name": "A", "pages": [{"commands": [{"command": "Character", "file": "c.png"}, {"command": "Se", "file": "se"},
                                             {"command": "Text", "text": "a"}]},
                              {"commands": [{"command": "Jump", "label": "B"}]}]},
      {"name": "B", "pages": [{"commands": [{"command": "Background", "file": "b.png"}, {"command": "Text", "text": "b"}]}]}]})");
    // Files of every label are requested during Boot, in script order, including the one for B,
    // which has not been reached. The start label's files come with priority Preload, those of the
    // other label with DownloadOnly.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].fileName, "c.png");
    EXPECT_EQ(asked[0].fileType, AssetFileType::Texture);
    EXPECT_EQ(asked[0].priority, AssetFileLoadPriority::Preload);
    EXPECT_EQ(settings[0].label, "A");
    EXPECT_EQ(settings[0].command, "Character");
    EXPECT_EQ(asked[1].fileName, "se");
    EXPECT_EQ(asked[1].fileType, AssetFileType::Sound);
    EXPECT_EQ(asked[2].fileName, "b.png");
    EXPECT_EQ(asked[2].priority, AssetFileLoadPriority::DownloadOnly);
    EXPECT_TRUE(files->IsDownloadEnd());
    EXPECT_EQ(files->State("b.png"), AssetFileManager::FileState::Downloaded);
    // Downloaded is not loaded: b.png has been fetched, but label B does not count as ready until
    // its picture has been loaded too.
    EXPECT_FALSE(engine->DataManager().IsLoadEndScenarioLabel("B"));
    engine->StartGame();
    RunFrames(1);
    EXPECT_EQ(engine->LastSe(), "se");
    Tap();
    // B's picture was only fetched ahead: the jump loads it and waits.
    EXPECT_EQ(files->Find("b.png")->Priority(), AssetFileLoadPriority::Normal);
    EXPECT_EQ(Shown(), "a");
    ASSERT_TRUE(RunUntil([this] { return Shown() == "b"; }, 30));
    EXPECT_EQ(asked.size(), 3u);  // the same file object
    EXPECT_NE(background->loadedSprite(), nullptr);
}

TEST_F(ScenarioEngineTest, AFailedFileStaysFailedAndItsPageShowsWithoutIt) {
    // Set before Boot because the hook looks the name up when it creates the file. Boot still
    // succeeds: a failed file does not keep its label from counting as loaded.
    failing = {"bg.png"};
    engine->startScenarioLabel = "B";
    Boot(kTwoLabels);
    EXPECT_EQ(files->State("bg.png"), AssetFileManager::FileState::Failed);  // its later completion changes nothing
    engine->StartGame();
    RunFrames(1);
    EXPECT_EQ(Shown(), "b1");
    EXPECT_EQ(background->loadedSprite(), nullptr);
}

TEST_F(ScenarioEngineTest, WaitHoldsThePageForItsSeconds) {
    Boot(R"({"labels": [{"name": "A", "pages": [{"commands": [{"command": "Text", "text": "x"}]},
      {"commands": [{"command": "Wait", "seconds": 1}, {"command": "Text", "text": "y"}]}]}]})");
    engine->StartGame();
    RunFrames(1);
    Tap();
    // One second is 60 frames. With the frame inside Tap, 51 have passed here and the old text
    // still stands; the next 15 make 66, past the end of the wait.
    RunFrames(50);
    EXPECT_EQ(Shown(), "x");
    RunFrames(15);
    EXPECT_EQ(Shown(), "y");
}

TEST_F(ScenarioEngineTest, FilesWithoutAHookAnswerFailAndUnloadingForgetsThem) {
    // This manager gets no AddFindAsset hook, so nothing supplies a file for the name and the
    // request ends as Failed. UnloadAll then removes the entry itself, which is why Find returns
    // null rather than a failed file.
    auto* other = GameObject::Create("Other")->AddComponent<AssetFileManager>();
    other->Load({"x.png", AssetFileType::Texture, AssetFileLoadPriority::Normal}, {});
    RunFrames(2);
    EXPECT_EQ(other->State("x.png"), AssetFileManager::FileState::Failed);
    other->UnloadAll();
    EXPECT_EQ(other->Find("x.png"), nullptr);
}

}  // namespace
