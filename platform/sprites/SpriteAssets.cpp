/*
 * Builds sprites and atlases from asset sources and registers the loaders with the asset system. A
 * sprite source is told apart as PNG or JSON by its content, while an atlas is JSON that may
 * borrow its pixels from another asset through source.resolve. The small helpers check each JSON
 * value and throw on a bad one, so a loader hands out an object only when all of it was read.
 * Registration also adds a hook that finds one sprite of a loaded atlas by name.
 */
#include "platform/sprites/SpriteAssets.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/assets/AssetTypeRegistry.h"
#include "platform/sprites/ImageConversion.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Sprite.h"

namespace Platform::Sprites {
namespace {

using Platform::Assets::AssetSource;
using Platform::Math::Rect;
using Platform::Math::Vector2;
using Platform::UI::Sprite;

// Both limits are themselves allowed. `what` is used only to name the value in the error text.
float Number(const nlohmann::json& value, const std::string& what, float low, float high) {
    if (!value.is_number()) throw std::runtime_error(what + " is not a number");
    const double number = value.get<double>();
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused as well.
    if (!(number >= low && number <= high)) throw std::runtime_error(what + " lies outside " + std::to_string(low) + ".." + std::to_string(high));
    return static_cast<float>(number);
}

Vector2 Pair(const nlohmann::json& object, const char* member, Vector2 fallback, float low, float high) {
    auto it = object.find(member);
    // Only a missing member gives the fallback; one that is present but malformed throws, so a
    // mistake in the file is not hidden by a default.
    if (it == object.end()) return fallback;
    if (!it->is_array() || it->size() != 2) throw std::runtime_error(std::string(member) + " is not a pair of numbers");
    return {Number((*it)[0], member, low, high), Number((*it)[1], member, low, high)};
}

nlohmann::json ParseObject(const AssetSource& source) {
    // With exceptions off, broken JSON gives a discarded value. That is not an object, so syntax
    // errors and a wrong top-level type share one message that names the asset.
    nlohmann::json json = nlohmann::json::parse(source.text, nullptr, false);
    if (!json.is_object()) throw std::runtime_error(source.address + " is neither a PNG nor a JSON object");
    return json;
}

const float kMaxSide = static_cast<float>(ImageConversion::MaxSide);

std::shared_ptr<Platform::Core::Object> LoadSprite(const AssetSource& source) {
    std::shared_ptr<Sprite> sprite;
    // The content decides and not the address, so a PNG is recognised whatever its key is called.
    if (ImageConversion::IsPNG(source.text)) {
        // The 1 x 1 size is a placeholder: LoadImage gives the texture the picture's size, which
        // the rect below then reads. A 128 x 64 picture gives Rect(0, 0, 128, 64).
        auto texture = std::make_shared<Platform::UI::Texture2D>(1, 1, Platform::UI::TextureFormat::RGBA32, false);
        if (!ImageConversion::LoadImage(*texture, source.text)) throw std::runtime_error(source.address + " is not a readable PNG");
        sprite = Sprite::Create(texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                                {0.5f, 0.5f});
    } else {
        const auto json = ParseObject(source);
        // This check must come first, because operator[] on a const json needs the member to
        // exist.
        if (!json.contains("width") || !json.contains("height")) throw std::runtime_error(source.address + " gives no width and height");
        const Vector2 size{Number(json["width"], "width", 1, kMaxSide), Number(json["height"], "height", 1, kMaxSide)};
        sprite = Sprite::CreateWithoutTexture(size, Pair(json, "pivot", {0.5f, 0.5f}, 0, 1));
    }
    sprite->SetName(source.address);
    return sprite;
}

std::shared_ptr<Platform::Core::Object> LoadAtlas(const AssetSource& source) {
    const auto json = ParseObject(source);
    std::shared_ptr<Platform::UI::Texture2D> texture;
    // The presence of this member decides how all the entries below are read: with a texture each
    // needs a rect, without one its size is used.
    if (auto it = json.find("texture"); it != json.end()) {
        if (!it->is_string()) throw std::runtime_error("the texture of " + source.address + " is not a key");
        // The cast turns away an asset that is not a sprite, such as another atlas, and the next
        // check a sprite that has no texture.
        auto picture = std::dynamic_pointer_cast<Sprite>(source.resolve(it->get<std::string>()));
        if (!picture || !picture->texture()) throw std::runtime_error("the texture of " + source.address + " is not a PNG sprite");
        texture = picture->texture();
    }
    auto sprites = json.find("sprites");
    if (sprites == json.end() || !sprites->is_array()) throw std::runtime_error(source.address + " has no \"sprites\" list");
    // Bounds the work before a single sprite is created; a list of exactly 4096 still loads.
    if (sprites->size() > 4096) throw std::runtime_error(source.address + " lists more than 4096 sprites");
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->SetName(source.address);
    for (const auto& entry : *sprites) {
        // The order of the tests matters: each one makes the next valid, and entry["name"] is read
        // only once the member is known to exist.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
            throw std::runtime_error("a sprite of " + source.address + " has no name");
        const Vector2 pivot = Pair(entry, "pivot", {0.5f, 0.5f}, 0, 1);
        std::shared_ptr<Sprite> sprite;
        if (texture) {
            auto rect = entry.find("rect");
            if (rect == entry.end() || !rect->is_array() || rect->size() != 4)
                throw std::runtime_error("a sprite of " + source.address + " has no rect");
            // The four numbers are x, y, width and height. A position may be 0 but a side must be
            // at least 1, so [0, 64, 32, 32] passes these checks and [0, 64, 0, 32] throws.
            sprite = Sprite::Create(texture,
                                    Rect(Number((*rect)[0], "x", 0, kMaxSide), Number((*rect)[1], "y", 0, kMaxSide),
                                         Number((*rect)[2], "width", 1, kMaxSide), Number((*rect)[3], "height", 1, kMaxSide)),
                                    pivot);
        } else {
            sprite = Sprite::CreateWithoutTexture(Pair(entry, "size", {0, 0}, 1, kMaxSide), pivot);
        }
        // The name must be set before Add, which files the sprite under the name it has at that
        // moment. Add throws on a repeated name, so two entries with the same name fail the whole
        // atlas.
        sprite->SetName(entry["name"].get<std::string>());
        atlas->Add(std::move(sprite));
    }
    return atlas;
}

}  // namespace

void SpriteAssets::EnsureRegistered() {
    // A function-local static is initialised once, even when first calls overlap, so later calls
    // register nothing again. If a registration throws, the static stays uninitialised and the
    // next call retries.
    static const bool registered = [] {
        Platform::Assets::AssetTypeRegistry::Register("Sprite", LoadSprite);
        Platform::Assets::AssetTypeRegistry::Register("SpriteAtlas", LoadAtlas);
        Platform::Assets::AssetTypeRegistry::RegisterSubObjects(
            "SpriteAtlas", [](const std::shared_ptr<Platform::Core::Object>& asset, const std::string& name) {
                auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(asset);
                // Gives null both for an asset that is not an atlas and for a name the atlas
                // lacks.
                return atlas ? std::static_pointer_cast<Platform::Core::Object>(atlas->GetSprite(name)) : nullptr;
            });
        return true;
    }();
    (void)registered;
}

}  // namespace Platform::Sprites
