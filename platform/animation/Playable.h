#pragma once
#include <memory>
#include <stdexcept>

#include "platform/animation/PlayableGraphState.h"

namespace Platform::Animation {

class PlayableGraph;

// What a frame's evaluation tells the behaviours: the time it advanced by.
struct FrameData {
    double deltaTime = 0;
    int frameId = 0;
};

// A node of a playable graph, by handle: a mixer of its inputs by weight, a clip, or a node whose
// behaviour is code (ScriptPlayable). A handle of a destroyed graph is invalid and its calls throw
// std::logic_error. A playable plays from creation; only playing ones advance their time.
class Playable {
public:
    Playable() = default;
    Playable(std::shared_ptr<Detail::GraphState> graph, int index) : graph_(std::move(graph)), index_(index) {}
    static Playable Null() { return {}; }

    bool IsValid() const;
    PlayableGraph GetGraph() const;

    int GetInputCount() const;
    // Grows with unconnected inputs of weight 0, or drops the last ones.
    void SetInputCount(int count);
    // Connects `source` (its only output) to input `inputIndex`.
    void ConnectInput(int inputIndex, const Playable& source, int sourceOutputIndex = 0, float weight = 0);
    // Appends an input connected to `source`; its index.
    int AddInput(const Playable& source, int sourceOutputIndex = 0, float weight = 0);
    Playable GetInput(int inputIndex) const;
    void SetInputWeight(int inputIndex, float weight);
    float GetInputWeight(int inputIndex) const;

    void Play();
    void Pause();
    PlayState GetPlayState() const;
    void SetTime(double time);
    double GetTime() const;
    // Infinite until set.
    void SetDuration(double duration);
    double GetDuration() const;
    // Its time has reached its duration.
    bool IsDone() const;
    void SetSpeed(double speed);
    double GetSpeed() const;

    bool operator==(const Playable& other) const { return graph_ == other.graph_ && index_ == other.index_; }

protected:
    friend class AnimationPlayableOutput;
    Detail::PlayableNode& Node() const;
    std::shared_ptr<Detail::GraphState> graph_;
    int index_ = -1;
};

// The code of a ScriptPlayable.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnPlayableCreate(Playable) {}
    virtual void OnPlayableDestroy(Playable) {}
    // Each evaluation of the graph, after time has advanced and before the outputs are written.
    virtual void PrepareFrame(Playable, const FrameData&) {}
};

namespace Detail {
Playable AddNode(const std::shared_ptr<GraphState>& graph, PlayableNode node);
const std::shared_ptr<GraphState>& StateOf(const PlayableGraph& graph);
}  // namespace Detail

// A playable run by a behaviour of type T, made with it.
template <class T>
class ScriptPlayable : public Playable {
public:
    ScriptPlayable() = default;
    explicit ScriptPlayable(const Playable& playable) : Playable(playable) {}

    static ScriptPlayable Create(const PlayableGraph& graph, int inputCount = 0) {
        Detail::PlayableNode node;
        node.kind = Detail::PlayableNode::Kind::Script;
        node.inputs.resize(static_cast<std::size_t>(inputCount));
        auto behaviour = std::make_shared<T>();
        node.behaviour = behaviour;
        ScriptPlayable playable(Detail::AddNode(Detail::StateOf(graph), std::move(node)));
        behaviour->OnPlayableCreate(playable);
        return playable;
    }
    T* GetBehaviour() const { return IsValid() ? static_cast<T*>(Node().behaviour.get()) : nullptr; }
};

}  // namespace Platform::Animation
