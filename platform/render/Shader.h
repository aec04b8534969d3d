#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"

namespace Platform::Render {

class Texture;
using Platform::Math::Color;
using Platform::Math::Vector4;

// A shader by name with the properties it declares and its default render queue. Headless it draws
// nothing; it answers which properties a material has. The static side holds the property ids and
// the global keywords and properties, which last until the engine shuts down.
class Shader {
public:
    static constexpr int kDefaultRenderQueue = 2000;  // opaque geometry

    Shader(std::string name, std::vector<std::string> properties = {}, int renderQueue = kDefaultRenderQueue);

    const std::string& name() const { return name_; }
    int renderQueue() const { return renderQueue_; }
    bool DeclaresProperty(int id) const;
    const std::vector<int>& propertyIds() const { return propertyIds_; }

    // The registered shader of that name, or none. Registering a name again replaces the shader
    // for later look-ups (materials keep the one they hold).
    static std::shared_ptr<const Shader> Find(const std::string& name);
    static std::shared_ptr<const Shader> Register(std::shared_ptr<const Shader> shader);

    // The same id for the same name for the life of the process; never 0.
    static int PropertyToID(std::string_view name);
    // The name an id was made from, or "" for an id never handed out.
    static const std::string& PropertyName(int id);

    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);
    static std::vector<std::string> globalKeywords();  // sorted

    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    static void SetGlobalInt(int id, int value);
    static void SetGlobalInt(std::string_view name, int value) { SetGlobalInt(PropertyToID(name), value); }
    static int GetGlobalInt(int id);
    static int GetGlobalInt(std::string_view name) { return GetGlobalInt(PropertyToID(name)); }
    static void SetGlobalColor(int id, const Color& value);
    static void SetGlobalColor(std::string_view name, const Color& value) { SetGlobalColor(PropertyToID(name), value); }
    static Color GetGlobalColor(int id);
    static Color GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }
    static void SetGlobalVector(int id, const Vector4& value);
    static void SetGlobalVector(std::string_view name, const Vector4& value) { SetGlobalVector(PropertyToID(name), value); }
    static Vector4 GetGlobalVector(int id);
    static Vector4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
    static void SetGlobalTexture(int id, std::shared_ptr<Texture> value);
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value) {
        SetGlobalTexture(PropertyToID(name), std::move(value));
    }
    static std::shared_ptr<Texture> GetGlobalTexture(int id);
    static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name) { return GetGlobalTexture(PropertyToID(name)); }

private:
    std::string name_;
    std::vector<int> propertyIds_;  // sorted
    int renderQueue_;
};

}  // namespace Platform::Render
