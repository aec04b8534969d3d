#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scenario/ScenarioData.h"
#include "platform/scenario/ScenarioDataManager.h"

namespace Platform::UI {
class Button;
class Image;
class Text;
}  // namespace Platform::UI

namespace Platform::Scenario {

class AssetFileManager;
class BacklogManager;
class ScenarioUiManager;

// The scenario engine: boots from compiled scenario data, asks its file manager for a label's
// files before it plays them, and plays pages on its screen: a tap turns the page, or the auto
// page does after the text's display time. A file that failed leaves its page without it.
class ScenarioEngine : public Platform::Core::Behaviour {
public:
    struct Config {
        bool isAutoBrPage = false;
        float autoPageWaitTime = 1.5f;         // seconds a page stays in auto mode, plus
        float autoPageWaitTimePerChar = 0.06f;  // this per character of its text
    };
    // Commands run in one frame at most, so that data jumping in a circle cannot hold the frame.
    static constexpr int kMaxCommandsPerFrame = 256;

    // Authored.
    std::string startScenarioLabel;  // empty: the data's own
    Config config;
    Platform::Core::Ref<AssetFileManager> fileManager;
    Platform::Core::Ref<ScenarioUiManager> uiManager;
    Platform::Core::Ref<BacklogManager> backlogManager;
    Platform::Core::Ref<Platform::UI::Text> speakerText;
    Platform::Core::Ref<Platform::UI::Text> messageText;
    Platform::Core::Ref<Platform::UI::Image> backgroundImage;
    Platform::Core::Ref<Platform::UI::Image> characterImage;
    Platform::Core::Ref<Platform::UI::Button> tapArea;

    ScenarioEngine() = default;
    ScenarioEngine(const ScenarioEngine& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Asks for the start label's files and fetches the other labels' ahead; file names are put
    // after `resourceDir`. Loading until the next frame.
    void BootFromExportData(std::shared_ptr<const ScenarioData> data, std::string resourceDir);
    bool IsLoading() const { return state_ == State::Loading; }
    const ScenarioDataManager& DataManager() const { return dataManager_; }
    // The label StartGame plays: startScenarioLabel, else the data's.
    std::string StartLabel() const;

    // Plays the start label from its first page.
    void StartGame();
    // Ends a playing scenario at once; before the start it changes nothing.
    void EndScenario();
    bool IsEndScenario() const { return state_ == State::Ended; }
    bool IsPlaying() const { return state_ == State::Playing; }
    // Turns the page when one waits in the message window.
    void Tap();

    const std::string& CurrentLabel() const { return label_; }
    int CurrentPage() const { return page_; }
    bool IsWaitingInput() const { return waitingInput_; }
    // The last Bgm and Se files played, "" before.
    const std::string& CurrentBgm() const { return bgm_; }
    const std::string& LastSe() const { return se_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class State { Idle, Loading, Ready, Playing, Ended };

    void RequestFiles(const std::string& label, int priority);
    void GoTo(const std::string& label);
    void NextPage();
    void Play();
    // False when the command holds the page (a wait or the end).
    bool Run(const ScenarioCommand& command);
    void ShowText(const ScenarioCommand& command);
    void ShowPicture(const ScenarioCommand& command, Platform::UI::Image* image);
    bool PlaySound(const ScenarioCommand& command, std::string& slot);
    float DisplayTime() const;

    std::shared_ptr<const ScenarioData> data_;
    std::string resourceDir_;
    ScenarioDataManager dataManager_;
    State state_ = State::Idle;
    std::string label_;
    int page_ = 0;
    std::size_t command_ = 0;
    bool waitingLabel_ = false;
    bool waitingInput_ = false;
    float waitLeft_ = 0;
    float autoElapsed_ = 0;
    std::string shownText_;
    std::string bgm_;
    std::string se_;
    int tapListener_ = 0;
};

}  // namespace Platform::Scenario
