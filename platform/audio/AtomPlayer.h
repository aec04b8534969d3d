#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Audio {

class AtomSource;
class CueSheet;

// A source's player: the sounds it plays, their selector labels and parameter controls. Labels set
// on the player reach sounds already playing only with UpdateAll; parameter controls reach them at
// once.
class AtomPlayer {
public:
    enum class Status { Stop, Prep, Playing, PlayEnd, Error };

    struct Playback {
        std::shared_ptr<CueSheet> sheet;
        std::int32_t cueId = 0;
        std::string cueName;
        double startedAt = 0;  // unscaled seconds
        double length = 0;
        bool loop = false;
        std::map<std::string, std::string> labels;
        std::map<std::string, float> controls;
    };

    explicit AtomPlayer(AtomSource& owner) : owner_(&owner) {}

    Status GetStatus() const;
    bool IsPaused() const { return paused_; }
    void Pause(bool paused) { paused_ = paused; }

    void SetSelectorLabel(const std::string& selector, const std::string& label);
    void SetParameterControl(const std::string& name, float value);
    void UpdateAll();

    const std::map<std::string, std::string>& SelectorLabels() const { return labels_; }
    const std::map<std::string, float>& ParameterControls() const { return controls_; }
    // Sounds still playing, oldest first.
    std::vector<Playback> Playing() const;

private:
    friend class AtomSource;
    AtomSource* owner_;
    bool paused_ = false;
    bool started_ = false;
    std::map<std::string, std::string> labels_;
    std::map<std::string, float> controls_;
    std::vector<Playback> playbacks_;
};

}  // namespace Platform::Audio
