/*
 * Plays a scenario page by page on the screen objects it is given. BootFromExportData stores the
 * data and asks for files, and has to come before StartGame. GoTo sets the position, and Play then
 * runs commands from it until something holds it: files still loading, a timed wait, a page
 * waiting for input or the end. Update and Tap release those holds and call Play again. All of
 * them share the position in label_, page_ and command_.
 */
#include "platform/scenario/ScenarioEngine.h"

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/scenario/AssetFileManager.h"
#include "platform/scenario/BacklogManager.h"
#include "platform/scenario/ScenarioUiManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Platform::Scenario {

namespace {

using Kind = ScenarioCommand::Kind;

// Kinds that name no file fall to Object; RequestFiles skips a command with an empty file name
// before asking.
AssetFileType TypeOf(Kind kind) {
    switch (kind) {
        case Kind::Background:
        case Kind::Character: return AssetFileType::Texture;
        case Kind::Bgm:
        case Kind::Se: return AssetFileType::Sound;
        default: return AssetFileType::Object;
    }
}

const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Text: return "Text";
        case Kind::Background: return "Background";
        case Kind::Character: return "Character";
        case Kind::Bgm: return "Bgm";
        case Kind::Se: return "Se";
        case Kind::Wait: return "Wait";
        case Kind::Jump: return "Jump";
        case Kind::End: return "End";
    }
    return "";
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "é" is the bytes C3 A9, of
// which only C3 counts, so it gives 1.
std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

// Takes over only the authored fields. The copy starts Idle with no data, so it needs its own
// boot, and its tapListener_ of 0 keeps it from removing the listener of the original.
ScenarioEngine::ScenarioEngine(const ScenarioEngine& other)
    : Behaviour(other),
      startScenarioLabel(other.startScenarioLabel),
      config(other.config),
      fileManager(other.fileManager),
      uiManager(other.uiManager),
      backlogManager(other.backlogManager),
      speakerText(other.speakerText),
      messageText(other.messageText),
      backgroundImage(other.backgroundImage),
      characterImage(other.characterImage),
      tapArea(other.tapArea) {}

// The copy constructor leaves these references on the original's objects; each one is passed
// through the clone map here.
void ScenarioEngine::RemapReferences(const Platform::Core::CloneMap& map) {
    fileManager = map.Map(fileManager.get());
    uiManager = map.Map(uiManager.get());
    backlogManager = map.Map(backlogManager.get());
    speakerText = map.Map(speakerText.get());
    messageText = map.Map(messageText.get());
    backgroundImage = map.Map(backgroundImage.get());
    characterImage = map.Map(characterImage.get());
    tapArea = map.Map(tapArea.get());
}

void ScenarioEngine::Start() {
    if (auto* button = tapArea.get()) {
        // The listener holds a reference it checks at each tap, not a bare this, because the
        // button may outlast the engine.
        Platform::Core::Ref<ScenarioEngine> self(this);
        tapListener_ = button->onClick.AddListener([self] {
            if (auto* engine = self.get()) engine->Tap();
        });
    }
    // StartGame may already have run by now, so the window follows the state instead of simply
    // being hidden.
    if (auto* ui = uiManager.get()) ui->SetMessageWindowWanted(state_ == State::Playing);
}

void ScenarioEngine::OnDestroy() {
    if (auto* button = tapArea.get(); button && tapListener_) button->onClick.RemoveListener(tapListener_);
    tapListener_ = 0;
}

std::string ScenarioEngine::StartLabel() const {
    if (!startScenarioLabel.empty()) return startScenarioLabel;
    return data_ ? data_->startLabel : std::string();
}

// Leaves the position of an earlier run alone; GoTo resets it when StartGame is called.
void ScenarioEngine::BootFromExportData(std::shared_ptr<const ScenarioData> data, std::string resourceDir) {
    if (!data) throw std::invalid_argument("The scenario engine boots from data");
    data_ = std::move(data);
    resourceDir_ = std::move(resourceDir);
    dataManager_.Set(data_.get(), fileManager.get());
    state_ = State::Loading;
    const auto start = StartLabel();
    // A missing start label is only logged here. The scenario ends when GoTo fails to find it.
    if (!data_->FindLabel(start)) Platform::Core::Debug::LogError("The scenario data has no label \"" + start + "\"");
    RequestFiles(start, static_cast<int>(AssetFileLoadPriority::Preload));
    // These files come at the lower DownloadOnly request; GoTo asks again at Normal once the label
    // is really played.
    for (const auto& label : data_->labels)
        if (label.name != start) RequestFiles(label.name, static_cast<int>(AssetFileLoadPriority::DownloadOnly));
}

void ScenarioEngine::RequestFiles(const std::string& label, int priority) {
    auto* files = fileManager.get();
    const auto* found = data_ ? data_->FindLabel(label) : nullptr;
    if (!files || !found) return;
    for (const auto& page : found->pages) {
        for (const auto& command : page.commands) {
            if (command.file.empty()) continue;
            // The joined path is also the key ShowPicture and PlaySound search by. No separator is
            // added: "story" and "bg.png" give "storybg.png".
            AssetFileInfo info{resourceDir_ + command.file, TypeOf(command.kind), static_cast<AssetFileLoadPriority>(priority)};
            files->Load(info, AssetFileSettingData{label, NameOf(command.kind)});
        }
    }
}

// Needs the data but not the Ready state: called while Loading, it goes straight to Playing.
void ScenarioEngine::StartGame() {
    if (!data_) throw std::logic_error("The scenario engine starts after its boot");
    if (auto* backlog = backlogManager.get()) backlog->Clear();
    // Set before GoTo, which may call EndScenario, and that acts only while Playing.
    state_ = State::Playing;
    GoTo(StartLabel());
    if (auto* ui = uiManager.get()) ui->SetMessageWindowWanted(true);
    Play();
}

void ScenarioEngine::EndScenario() {
    // Before the start there is nothing to end.
    if (state_ != State::Playing) return;
    state_ = State::Ended;
    waitingInput_ = false;
    if (auto* ui = uiManager.get()) ui->SetMessageWindowWanted(false);
}

void ScenarioEngine::Tap() {
    // A tap does not cut a timed wait short, since waitingInput_ is set only once all commands of
    // the page have run.
    if (state_ != State::Playing || !waitingInput_) return;
    if (auto* ui = uiManager.get(); ui && ui->Status() != ScenarioUiStatus::Default) return;
    NextPage();
    Play();
}

// Expects data_ to be set. The position is reset even when the label turns out to be missing or
// without pages.
void ScenarioEngine::GoTo(const std::string& label) {
    label_ = label;
    page_ = 0;
    command_ = 0;
    waitingInput_ = false;
    waitLeft_ = 0;
    const auto* found = data_->FindLabel(label);
    if (!found || found->pages.empty()) {
        Platform::Core::Debug::LogError("The scenario data has no label \"" + label + "\" to play");
        EndScenario();
        return;
    }
    RequestFiles(label, static_cast<int>(AssetFileLoadPriority::Normal));
    // The jump itself does not block; Play checks the label again on each call until its files
    // have ended loading.
    waitingLabel_ = !dataManager_.IsLoadEndScenarioLabel(label);
}

// On the last of 3 pages page_ goes from 2 to 3, which is no longer below the size, so the
// scenario ends.
void ScenarioEngine::NextPage() {
    ++page_;
    command_ = 0;
    waitingInput_ = false;
    const auto* label = data_->FindLabel(label_);
    // A label that runs out without End ends the scenario.
    if (!label || page_ >= static_cast<int>(label->pages.size())) EndScenario();
}

void ScenarioEngine::Update() {
    // Loading lasts until the first update after the boot, whatever the files do. Waiting for
    // files is left to Play, label by label.
    if (state_ == State::Loading) {
        state_ = State::Ready;
        return;
    }
    if (state_ != State::Playing) return;
    const float delta = Platform::Core::Time::deltaTime();
    if (waitLeft_ > 0) {
        // Time beyond the wait is dropped: 0.01 s left and a frame of 0.016 s give 0, not a head
        // start on the next wait.
        waitLeft_ -= delta;
        if (waitLeft_ > 0) return;
        waitLeft_ = 0;
    }
    if (waitingInput_) {
        auto* ui = uiManager.get();
        if (!config.isAutoBrPage || (ui && ui->Status() != ScenarioUiStatus::Default)) return;
        // Counts only while the window status is Default, so opening the backlog pauses the
        // countdown without resetting it.
        autoElapsed_ += delta;
        if (autoElapsed_ < DisplayTime()) return;
        NextPage();
    }
    Play();
}

void ScenarioEngine::Play() {
    // Each pass runs one command or turns one page, so empty pages use up the budget too. When it
    // runs out, the next update goes on from the same position.
    for (int budget = kMaxCommandsPerFrame; budget > 0 && state_ == State::Playing; --budget) {
        if (waitingInput_ || waitLeft_ > 0) return;
        if (waitingLabel_) {
            if (!dataManager_.IsLoadEndScenarioLabel(label_)) return;
            waitingLabel_ = false;
        }
        const auto* label = data_->FindLabel(label_);
        // Both lookups hold while Playing, because GoTo and NextPage end the scenario when the
        // label or page does not exist.
        const auto& page = label->pages[static_cast<std::size_t>(page_)];
        // Without this a page that has no text would keep the text of the page before and wait for
        // a tap.
        if (command_ == 0) shownText_.clear();
        if (command_ < page.commands.size()) {
            // Moves on before running: a Wait then resumes at the command after it, and the 0 that
            // a Jump puts in command_ is kept.
            const auto& command = page.commands[command_++];
            Run(command);
            continue;
        }
        // Only a page that showed text waits for input; one with just a Background and a Bgm turns
        // by itself.
        if (!shownText_.empty()) {
            waitingInput_ = true;
            autoElapsed_ = 0;
            return;
        }
        NextPage();
    }
}

// Holds reach Play through waitLeft_, waitingLabel_ and state_, which its loop tests before the
// next command. A Wait of 0 seconds therefore holds nothing.
bool ScenarioEngine::Run(const ScenarioCommand& command) {
    switch (command.kind) {
        case Kind::Text: ShowText(command); return true;
        case Kind::Background: ShowPicture(command, backgroundImage.get()); return true;
        case Kind::Character: ShowPicture(command, characterImage.get()); return true;
        case Kind::Bgm: return PlaySound(command, bgm_);
        case Kind::Se: return PlaySound(command, se_);
        case Kind::Wait: waitLeft_ = static_cast<float>(command.seconds); return false;
        case Kind::Jump: GoTo(command.label); return false;
        case Kind::End: EndScenario(); return false;
    }
    return true;
}

// Two Text commands without a Wait between them can run in one call: the second replaces the first
// on screen, but both enter the backlog.
void ScenarioEngine::ShowText(const ScenarioCommand& command) {
    shownText_ = command.text;
    if (auto* speaker = speakerText.get()) speaker->SetText(command.speaker);
    if (auto* message = messageText.get()) message->SetText(command.text);
    if (auto* backlog = backlogManager.get()) backlog->Add({command.speaker, command.text});
}

void ScenarioEngine::ShowPicture(const ScenarioCommand& command, Platform::UI::Image* image) {
    auto* files = fileManager.get();
    auto* file = files ? files->Find(resourceDir_ + command.file) : nullptr;
    // A load can end without giving a texture. The image then keeps the sprite it had.
    if (!file || !file->IsLoadEnd() || !file->Texture()) {
        Platform::Core::Debug::LogWarning("The scenario page shows without \"" + command.file + "\"");
        return;
    }
    if (image) image->SetSprite(file->Texture());
}

bool ScenarioEngine::PlaySound(const ScenarioCommand& command, std::string& slot) {
    auto* files = fileManager.get();
    auto* file = files ? files->Find(resourceDir_ + command.file) : nullptr;
    if (!file || !file->IsLoadEnd() || !file->Sound()) {
        Platform::Core::Debug::LogWarning("The scenario page plays without \"" + command.file + "\"");
        return true;
    }
    // Keeps the name as the data writes it, without resourceDir_. A file that is not there leaves
    // the earlier name in place.
    slot = command.file;
    return true;
}

// With the default config, 20 characters stay for 1.5 + 20 * 0.06 = 2.7 seconds.
float ScenarioEngine::DisplayTime() const {
    return config.autoPageWaitTime + config.autoPageWaitTimePerChar * static_cast<float>(CodePoints(shownText_));
}

}  // namespace Platform::Scenario
