/*
 * Creates, drives and tears down graphs of playables. Play registers one engine action that
 * evaluates the graph each frame, and Evaluate runs the same steps by hand. An evaluation advances
 * node times, lets behaviours prepare the frame from the outputs down, then gathers weighted clips
 * for each animator. Handles share one state object, so its `destroyed` flag invalidates them all
 * at once. Behaviours may change or destroy the graph while it is being walked, which shapes much
 * of the copying here.
 */
#include "platform/animation/PlayableGraph.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/Time.h"

namespace Platform::Animation {

using Detail::GraphState;
using Detail::PlayableNode;

namespace {

// Graphs not destroyed by their owners go when the engine shuts down, as the engine's own do;
// that also frees behaviours that hold handles of their own graph.
std::vector<std::weak_ptr<GraphState>>& LiveGraphs() {
    static Platform::Core::EngineLocal<std::vector<std::weak_ptr<GraphState>>> graphsPerEngine;
    auto& graphs = graphsPerEngine.Get();
    // A static initialiser runs once, so the listener is registered once however many graphs are
    // created.
    static bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] {
            // The list is taken out before the walk, because Destroy calls behaviours and a graph
            // created there would append to the list being iterated.
            auto all = std::move(graphsPerEngine.Get());
            graphsPerEngine.Get().clear();
            for (auto& weak : all)
                if (auto state = weak.lock()) PlayableGraph(state).Destroy();
        });
        return true;
    }();
    (void)listening;
    return graphs;
}

}  // namespace

PlayableGraph PlayableGraph::Create(std::string name) {
    auto state = std::make_shared<GraphState>();
    state->name = std::move(name);
    auto& live = LiveGraphs();
    // Swept when the list doubles, so that many short-lived graphs cost linear time.
    static std::size_t sweepAt = 64;
    if (live.size() >= sweepAt) {
        std::erase_if(live, [](const auto& weak) { return weak.expired(); });
        // If 100 graphs survive the sweep, the next one comes at 200; if 10 survive, at 64.
        sweepAt = std::max<std::size_t>(64, live.size() * 2);
    }
    // Held weakly, so the list does not keep a graph alive.
    live.push_back(state);
    return PlayableGraph(std::move(state));
}

const std::string& PlayableGraph::GetEditorName() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

void PlayableGraph::SetTimeUpdateMode(DirectorUpdateMode mode) {
    if (IsValid()) state_->updateMode = mode;
}

DirectorUpdateMode PlayableGraph::GetTimeUpdateMode() const {
    return state_ ? state_->updateMode : DirectorUpdateMode::GameTime;
}

void PlayableGraph::Play() {
    if (!IsValid()) throw std::logic_error("Play on a graph that is not valid");
    if (state_->playing) return;
    state_->playing = true;
    // Stop leaves the action registered, so a nonzero `action` means that a later Play only needs
    // the flag set above. In Manual mode none is added.
    if (state_->action != 0 || state_->updateMode == DirectorUpdateMode::Manual) return;
    // A shared pointer in the callback would keep the state alive for as long as the engine holds
    // the action.
    std::weak_ptr<GraphState> weak = state_;
    state_->action = Platform::Core::Engine::Require().AddAction(Platform::Core::PlayerLoopTiming::PreLateUpdate, [weak] {
        auto state = weak.lock();
        if (!state || state->destroyed) return false;
        // A stopped graph keeps its action and skips the evaluation.
        if (!state->playing) return true;
        double delta = state->updateMode == DirectorUpdateMode::UnscaledGameTime ? Platform::Core::Time::unscaledDeltaTime()
                                                                                  : Platform::Core::Time::deltaTime();
        EvaluateState(state, delta);
        return true;
    });
}

void PlayableGraph::Stop() {
    if (IsValid()) state_->playing = false;
}

void PlayableGraph::Evaluate(float deltaTime) {
    if (!IsValid()) throw std::logic_error("Evaluate on a graph that is not valid");
    EvaluateState(state_, deltaTime);
}

void PlayableGraph::Destroy() {
    if (!IsValid()) return;
    // Keeps the state alive even if a behaviour drops the last other handle during its callback.
    auto state = state_;
    for (std::size_t i = 0; i < state->nodes.size(); ++i) {
        // Copied, and the loop goes by index, because a callback that adds nodes may reallocate
        // the vector. The graph still counts as valid here, so behaviours can use their handles.
        auto behaviour = state->nodes[i].behaviour;
        if (behaviour) behaviour->OnPlayableDestroy(Playable(state, static_cast<int>(i)));
    }
    for (auto& output : state->outputs)
        if (auto* animator = output.target.get()) animator->SetDrivenByGraph(false);
    state->destroyed = true;
    state->playing = false;
    state->nodes.clear();
    state->outputs.clear();
    if (state->action != 0)
        if (auto* engine = Platform::Core::Engine::Current()) engine->RemoveAction(state->action);
    state->action = 0;
}

int PlayableGraph::GetPlayableCount() const { return IsValid() ? static_cast<int>(state_->nodes.size()) : 0; }
int PlayableGraph::GetOutputCount() const { return IsValid() ? static_cast<int>(state_->outputs.size()) : 0; }

void PlayableGraph::EvaluateState(const std::shared_ptr<GraphState>& shared, double deltaTime) {
    auto& state = *shared;
    // A delta of 0.02 at speed 2 adds 0.04. The time is neither wrapped nor limited to the
    // duration.
    for (auto& node : state.nodes)
        if (!node.destroyed && node.playState == PlayState::Playing) node.time += deltaTime * node.speed;

    // Behaviours reachable from the outputs prepare the frame, each once, in output order.
    std::set<int> prepared;
    const FrameData frame{deltaTime, Platform::Core::Time::frameCount()};
    std::function<void(int)> prepare = [&](int index) {
        // The insert both limits each node to one call and ends the walk on a loop.
        if (index < 0 || state.destroyed || !prepared.insert(index).second) return;
        auto behaviour = state.nodes[static_cast<std::size_t>(index)].behaviour;
        if (behaviour) behaviour->PrepareFrame(Playable(shared, index), frame);
        if (state.destroyed) return;
        // Read after PrepareFrame, so connections it changed are followed in this same frame. The
        // copy survives changes made deeper in the walk.
        const auto inputs = state.nodes[static_cast<std::size_t>(index)].inputs;
        for (const auto& input : inputs) prepare(input.source);
    };
    // A copy, since PrepareFrame may add outputs or destroy the graph during the loop.
    const auto outputs = state.outputs;
    for (const auto& output : outputs) prepare(output.source);
    if (state.destroyed) return;

    for (const auto& output : state.outputs) {
        auto* animator = output.target.get();
        if (!animator || output.source < 0) continue;
        std::vector<AnimationSampler::Layer> layers;
        std::set<int> path;  // a node fed back into itself is not walked round again
        // Weights multiply on the way down: a clip at 0.4 in a mixer that is itself at 0.5 gets
        // 0.2. Script nodes pass their inputs through as mixers do. Branches of zero or negative
        // weight are dropped.
        std::function<void(int, float)> collect = [&](int index, float weight) {
            if (index < 0 || weight <= 0 || !path.insert(index).second) return;
            const auto& node = state.nodes[static_cast<std::size_t>(index)];
            if (node.kind == PlayableNode::Kind::Clip) {
                if (node.clip) layers.push_back({node.clip.get(), node.time, weight});
            } else {
                for (const auto& input : node.inputs) collect(input.source, weight * input.weight);
            }
            // Only the current path is remembered, so a clip reached by two routes is added once
            // for each.
            path.erase(index);
        };
        collect(output.source, 1.0f);
        AnimationSampler::Apply(animator->gameObject(), layers);
    }
}

}  // namespace Platform::Animation
