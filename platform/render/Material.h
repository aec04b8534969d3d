#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"
#include "platform/render/ShaderPropertyValues.h"

namespace Platform::Render {

class Shader;
class Texture;
using Platform::Math::Color;
using Platform::Math::Vector4;

// The values and keywords a shader draws with. Renderers share a material by pointer; a renderer's
// own instance is a copy (the copy constructor copies shader, values, keywords and queue), so
// changing it leaves the shared one and every other renderer as they were.
class Material : public ShaderPropertyValues {
public:
    explicit Material(std::shared_ptr<const Shader> shader);
    // The registered shader of that name; a name not registered gets a shader of that name that
    // declares no properties.
    explicit Material(const std::string& shaderName);
    Material(const Material& other) = default;
    Material& operator=(const Material&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<const Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<const Shader> shader);

    // The shader's queue unless set (-1 goes back to the shader's).
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // Declared by the shader, or given a value on this material.
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const;

    // The main colour: "_Color" when the material has it, else "_BaseColor" when it has that.
    Color color() const;
    void SetMainColor(const Color& value);

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }
    std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

private:
    int MainColorId() const;

    std::string name_;
    std::shared_ptr<const Shader> shader_;
    std::set<std::string> keywords_;
    int renderQueue_ = -1;
};

}  // namespace Platform::Render
