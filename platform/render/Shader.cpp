/*
 * Turns property names into ids, registers shaders by name and holds the global keywords and
 * property values. The name table is one static that is never cleared, so ids stored in shaders or
 * static variables stay valid across an engine shutdown. Everything else goes through State(),
 * which registers the clearing of that data on first use.
 */
#include "platform/render/Shader.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/render/ShaderPropertySet.h"
#include "platform/render/Texture.h"

namespace Platform::Render {

namespace {

// The two members are inverses: for each id above 0, ids[names[id]] == id. They must grow
// together.
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names{""};  // index = id; 0 is never handed out
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

// What the frame's materials see besides their own values; cleared with each engine so that one
// test's or session's globals do not reach the next.
struct Globals {
    std::set<std::string> keywords;
    ShaderPropertySet properties;
    std::map<std::string, std::shared_ptr<const Shader>> shaders;
};

// The shutdown listener empties the shader registry too, so Find returns null for earlier names
// until they are registered again. Materials that already hold a shader keep it through their own
// pointer.
Globals& State() {
    static Platform::Core::EngineLocal<Globals> globalsPerEngine;
    auto& globals = globalsPerEngine.Get();
    static bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] {
            globalsPerEngine.Get().keywords.clear();
            globalsPerEngine.Get().properties.Clear();
            globalsPerEngine.Get().shaders.clear();
        });
        return true;
    }();
    (void)listening;
    return globals;
}

}  // namespace

Shader::Shader(std::string name, std::vector<std::string> properties, int renderQueue)
    : name_(std::move(name)), renderQueue_(renderQueue) {
    for (const auto& p : properties) propertyIds_.push_back(PropertyToID(p));
    // DeclaresProperty does a binary search, which needs sorted ids, and std::unique removes only
    // neighbouring duplicates. Ids 5, 2, 5 become 2, 5, 5 and then 2, 5.
    std::sort(propertyIds_.begin(), propertyIds_.end());
    propertyIds_.erase(std::unique(propertyIds_.begin(), propertyIds_.end()), propertyIds_.end());
}

bool Shader::DeclaresProperty(int id) const { return std::binary_search(propertyIds_.begin(), propertyIds_.end(), id); }

std::shared_ptr<const Shader> Shader::Find(const std::string& name) {
    auto& shaders = State().shaders;
    auto it = shaders.find(name);
    return it == shaders.end() ? nullptr : it->second;
}

std::shared_ptr<const Shader> Shader::Register(std::shared_ptr<const Shader> shader) {
    if (!shader) throw std::invalid_argument("Register needs a shader");
    // A second shader of the same name replaces the first for later Find calls; materials made
    // with the first keep it.
    State().shaders[shader->name()] = shader;
    return shader;
}

int Shader::PropertyToID(std::string_view name) {
    auto& names = Names();
    // The next id is the current length of names, so the first name gets 1 and the second 2. For a
    // known name try_emplace changes nothing and the old id comes back.
    auto [it, added] = names.ids.try_emplace(std::string(name), static_cast<int>(names.names.size()));
    // Without this append the length would not grow and the next new name would get the same id.
    if (added) names.names.emplace_back(name);
    return it->second;
}

const std::string& Shader::PropertyName(int id) {
    auto& names = Names();
    // Unknown ids give the empty string in slot 0. The reference points into a vector that a new
    // name can reallocate, so copy the result before calling PropertyToID again.
    if (id <= 0 || id >= static_cast<int>(names.names.size())) return names.names[0];
    return names.names[static_cast<std::size_t>(id)];
}

void Shader::EnableKeyword(const std::string& keyword) { State().keywords.insert(keyword); }
void Shader::DisableKeyword(const std::string& keyword) { State().keywords.erase(keyword); }
bool Shader::IsKeywordEnabled(const std::string& keyword) { return State().keywords.count(keyword) > 0; }
// Keywords come out in the set's sorted order, not in the order they were enabled.
std::vector<std::string> Shader::globalKeywords() { return {State().keywords.begin(), State().keywords.end()}; }

void Shader::SetGlobalFloat(int id, float value) { State().properties.Set(id, value); }
// A missing value reads as 0, which the caller cannot tell from a stored 0; the int, colour and
// vector getters fall back to defaults in the same way.
float Shader::GetGlobalFloat(int id) { return State().properties.Float(id).value_or(0.0f); }
void Shader::SetGlobalInt(int id, int value) { State().properties.Set(id, value); }
int Shader::GetGlobalInt(int id) { return State().properties.Int(id).value_or(0); }
void Shader::SetGlobalColor(int id, const Color& value) { State().properties.Set(id, value); }
Color Shader::GetGlobalColor(int id) { return State().properties.ColorValue(id).value_or(Color()); }
void Shader::SetGlobalVector(int id, const Vector4& value) { State().properties.Set(id, value); }
Vector4 Shader::GetGlobalVector(int id) { return State().properties.VectorValue(id).value_or(Vector4()); }
void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture> value) { State().properties.Set(id, std::move(value)); }
std::shared_ptr<Texture> Shader::GetGlobalTexture(int id) { return State().properties.TextureValue(id); }

}  // namespace Platform::Render
