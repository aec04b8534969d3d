/*
 * Creates the clip and mixer nodes of a playable graph and the outputs that tie the graph to an
 * animator. Nodes and outputs live in the shared graph state; the handles hold that state and an
 * index, so copies of a handle refer to the same entry. Handles are checked for validity before
 * the state is indexed.
 */
#include "platform/animation/AnimationPlayables.h"

#include <stdexcept>

#include "platform/animation/Animator.h"

namespace Platform::Animation {

using Detail::PlayableNode;

namespace {

// Accessors go through here, so a stale or empty handle throws before its index is used. The
// reference points into the node vector and should not be kept while nodes are added.
PlayableNode& NodeOf(const Playable& playable, const std::shared_ptr<Detail::GraphState>& graph, int index) {
    if (!playable.IsValid()) throw std::logic_error("The playable is not valid");
    return graph->nodes[static_cast<std::size_t>(index)];
}

}  // namespace

AnimationMixerPlayable AnimationMixerPlayable::Create(const PlayableGraph& graph, int inputCount) {
    PlayableNode node;
    node.kind = PlayableNode::Kind::Mixer;
    // A negative count is taken as no inputs; cast directly to size_t it would ask for a huge
    // vector.
    node.inputs.resize(static_cast<std::size_t>(inputCount < 0 ? 0 : inputCount));
    return AnimationMixerPlayable(Detail::AddNode(graph.State(), std::move(node)));
}

AnimationClipPlayable AnimationClipPlayable::Create(const PlayableGraph& graph, std::shared_ptr<const AnimationClip> clip) {
    PlayableNode node;
    node.kind = PlayableNode::Kind::Clip;
    node.clip = std::move(clip);
    return AnimationClipPlayable(Detail::AddNode(graph.State(), std::move(node)));
}

const std::shared_ptr<const AnimationClip>& AnimationClipPlayable::GetAnimationClip() const { return NodeOf(*this, graph_, index_).clip; }
void AnimationClipPlayable::SetApplyFootIK(bool value) { NodeOf(*this, graph_, index_).applyFootIK = value; }
bool AnimationClipPlayable::GetApplyFootIK() const { return NodeOf(*this, graph_, index_).applyFootIK; }
void AnimationClipPlayable::SetApplyPlayableIK(bool value) { NodeOf(*this, graph_, index_).applyPlayableIK = value; }
bool AnimationClipPlayable::GetApplyPlayableIK() const { return NodeOf(*this, graph_, index_).applyPlayableIK; }

AnimationPlayableOutput AnimationPlayableOutput::Create(const PlayableGraph& graph, std::string name, Animator* target) {
    const auto& state = graph.State();
    if (!graph.IsValid()) throw std::logic_error("The playable graph is not valid");
    // The -1 means that no source is set yet. The new output's index is its place at the end of
    // the list.
    state->outputs.push_back({std::move(name), Platform::Core::Ref<Animator>(target), -1});
    if (target) target->SetDrivenByGraph(true);
    return AnimationPlayableOutput(state, static_cast<int>(state->outputs.size()) - 1);
}

bool AnimationPlayableOutput::IsValid() const {
    return graph_ && !graph_->destroyed && index_ >= 0 && index_ < static_cast<int>(graph_->outputs.size());
}

const std::string& AnimationPlayableOutput::GetName() const {
    // The result is a reference, so an invalid output needs a string that outlives the call.
    static const std::string none;
    return IsValid() ? graph_->outputs[static_cast<std::size_t>(index_)].name : none;
}

void AnimationPlayableOutput::SetSourcePlayable(const Playable& source, int) {
    if (!IsValid()) throw std::logic_error("The playable output is not valid");
    // A source is stored as a bare index, which has meaning only within its own graph, hence the
    // comparison of states. The port argument is ignored.
    if (!source.IsValid() || source.GetGraph().State() != graph_) throw std::invalid_argument("SetSourcePlayable: not of this graph");
    graph_->outputs[static_cast<std::size_t>(index_)].source = source.index_;
}

Playable AnimationPlayableOutput::GetSourcePlayable() const {
    if (!IsValid()) return Playable::Null();
    int source = graph_->outputs[static_cast<std::size_t>(index_)].source;
    return source < 0 ? Playable::Null() : Playable(graph_, source);
}

// Each call appends another output; those made earlier for the same animator stay in the graph.
void AnimationPlayableUtilities::Play(Animator* animator, const Playable& playable, PlayableGraph graph) {
    auto output = AnimationPlayableOutput::Create(graph, "AnimationClip", animator);
    output.SetSourcePlayable(playable);
    graph.Play();
}

}  // namespace Platform::Animation
