#pragma once
#include <string>
#include <vector>

namespace Platform::Render {

// A drawable mesh, headless: no vertices, only what callers ask of it — its name and the names of
// its blend shapes. Renderers share one mesh by pointer; each keeps its own blend shape weights.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name, std::vector<std::string> blendShapeNames = {})
        : name_(std::move(name)), shapeNames_(std::move(blendShapeNames)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    void SetBlendShapeNames(std::vector<std::string> names) { shapeNames_ = std::move(names); }
    int blendShapeCount() const { return static_cast<int>(shapeNames_.size()); }
    // "" for an index out of range.
    const std::string& GetBlendShapeName(int index) const;
    // -1 when the mesh has no shape of that name.
    int GetBlendShapeIndex(const std::string& name) const;

private:
    std::string name_;
    std::vector<std::string> shapeNames_;
};

}  // namespace Platform::Render
