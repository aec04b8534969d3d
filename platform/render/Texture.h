#pragma once
#include <memory>
#include <string>

namespace Platform::Render {

// A texture by name and size; headless, it holds no pixels. Materials and blocks refer to
// textures by shared pointer, so two names of one texture compare by identity.
class Texture {
public:
    explicit Texture(std::string name, int width = 0, int height = 0)
        : name_(std::move(name)), width_(width), height_(height) {}

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    std::string name_;
    int width_;
    int height_;
};

}  // namespace Platform::Render
