#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Orvik {

class CatalogItemModel;

// A backend drop table: what may drop and how likely.
class DropTableModel {
public:
    struct Node {
        std::shared_ptr<const ::Orvik::CatalogItemModel> CatalogItemModel;  // null when the item could not be built
        std::int32_t Weight = 0;
        float Probability = 0.0f;  // a percentage
    };

    explicit DropTableModel(std::string id) : id_(std::move(id)) {}

    const std::string& Id() const { return id_; }
    const std::vector<Node>& Nodes() const { return nodes_; }
    std::vector<Node>& Nodes() { return nodes_; }
    void AddNode(Node node) { nodes_.push_back(std::move(node)); }

private:
    std::string id_;
    std::vector<Node> nodes_;
};

}  // namespace Orvik
