/*
 * Implements handles that pair a shared graph state with a node index. Reads and writes of a node
 * go through Node(), which throws when the handle is no longer valid, so copies of a handle see
 * the same node. Connections are stored in the receiving node as the index of the source, which is
 * why both ends must belong to one graph.
 */
#include "platform/animation/Playable.h"

#include <algorithm>
#include <string>

#include "platform/animation/PlayableGraph.h"

namespace Platform::Animation {

namespace Detail {

// Nodes are appended, so existing indices keep their meaning. The vector may reallocate, so a
// reference taken from Node() must not be used after this call.
Playable AddNode(const std::shared_ptr<GraphState>& graph, PlayableNode node) {
    if (!graph || graph->destroyed) throw std::logic_error("The playable graph is not valid");
    graph->nodes.push_back(std::move(node));
    return Playable(graph, static_cast<int>(graph->nodes.size()) - 1);
}

const std::shared_ptr<GraphState>& StateOf(const PlayableGraph& graph) { return graph.State(); }

}  // namespace Detail

bool Playable::IsValid() const {
    // The order matters: the graph pointer is tested before it is read, and the index before it is
    // used on the vector.
    return graph_ && !graph_->destroyed && index_ >= 0 && index_ < static_cast<int>(graph_->nodes.size()) &&
           !graph_->nodes[static_cast<std::size_t>(index_)].destroyed;
}

Detail::PlayableNode& Playable::Node() const {
    if (!IsValid()) throw std::logic_error("The playable is not valid");
    return graph_->nodes[static_cast<std::size_t>(index_)];
}

PlayableGraph Playable::GetGraph() const { return PlayableGraph(graph_); }

int Playable::GetInputCount() const { return static_cast<int>(Node().inputs.size()); }

// A negative count becomes 0.
void Playable::SetInputCount(int count) { Node().inputs.resize(static_cast<std::size_t>(std::max(count, 0))); }

// The output index is ignored. Connecting overwrites both the source and the weight held by that
// input. Loops are accepted here; evaluation guards against walking round them.
void Playable::ConnectInput(int inputIndex, const Playable& source, int, float weight) {
    auto& node = Node();
    if (!source.IsValid() || source.graph_ != graph_) throw std::invalid_argument("ConnectInput: the source is not of this graph");
    if (inputIndex < 0 || inputIndex >= static_cast<int>(node.inputs.size()))
        throw std::out_of_range("ConnectInput: no input " + std::to_string(inputIndex));
    node.inputs[static_cast<std::size_t>(inputIndex)] = {source.index_, weight};
}

int Playable::AddInput(const Playable& source, int sourceOutputIndex, float weight) {
    auto& node = Node();
    node.inputs.emplace_back();
    int index = static_cast<int>(node.inputs.size()) - 1;
    // The slot is added first because ConnectInput accepts only existing indices.
    ConnectInput(index, source, sourceOutputIndex, weight);
    return index;
}

Playable Playable::GetInput(int inputIndex) const {
    const auto& node = Node();
    // Reading an input that does not exist gives a null handle, while connecting or weighting one
    // throws.
    if (inputIndex < 0 || inputIndex >= static_cast<int>(node.inputs.size())) return Null();
    int source = node.inputs[static_cast<std::size_t>(inputIndex)].source;
    return source < 0 ? Null() : Playable(graph_, source);
}

void Playable::SetInputWeight(int inputIndex, float weight) {
    auto& node = Node();
    if (inputIndex < 0 || inputIndex >= static_cast<int>(node.inputs.size()))
        throw std::out_of_range("SetInputWeight: no input " + std::to_string(inputIndex));
    node.inputs[static_cast<std::size_t>(inputIndex)].weight = weight;
}

float Playable::GetInputWeight(int inputIndex) const {
    const auto& node = Node();
    if (inputIndex < 0 || inputIndex >= static_cast<int>(node.inputs.size())) return 0;
    return node.inputs[static_cast<std::size_t>(inputIndex)].weight;
}

void Playable::Play() { Node().playState = PlayState::Playing; }
void Playable::Pause() { Node().playState = PlayState::Paused; }
PlayState Playable::GetPlayState() const { return Node().playState; }
void Playable::SetTime(double time) { Node().time = time; }
double Playable::GetTime() const { return Node().time; }
void Playable::SetDuration(double duration) { Node().duration = duration; }
double Playable::GetDuration() const { return Node().duration; }
// Reaching the duration does not stop the node: its time keeps growing while it plays. With the
// default infinite duration this stays false for any finite time.
bool Playable::IsDone() const {
    const auto& node = Node();
    return node.time >= node.duration;
}
void Playable::SetSpeed(double speed) { Node().speed = speed; }
double Playable::GetSpeed() const { return Node().speed; }

}  // namespace Platform::Animation
