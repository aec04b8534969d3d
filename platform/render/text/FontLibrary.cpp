#include "platform/render/text/FontLibrary.h"

namespace Platform::Render {

FontLibrary& FontLibrary::Default() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary(const std::string&) {}
FontLibrary::~FontLibrary() = default;

std::shared_ptr<TTF_Font> FontLibrary::Font(int) { return nullptr; }

int FontLibrary::ClampPixelSize(int pixelSize) {
    return pixelSize < MinPixelSize ? MinPixelSize : pixelSize > MaxPixelSize ? MaxPixelSize : pixelSize;
}

const std::vector<std::string>& FontLibrary::CandidatePaths() {
    static const std::vector<std::string> paths;
    return paths;
}

bool FontLibrary::InstallTextMeasurer() { return false; }
void FontLibrary::UninstallTextMeasurer() {}

}  // namespace Platform::Render
