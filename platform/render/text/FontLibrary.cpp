/*
 * Picks one usable font file, keeps its bytes in memory and opens it at the pixel sizes asked for.
 * The constructor settles the file through Open, and Font then serves sizes from a short list,
 * most recently used first. Each font handed out also holds the bytes and the library start, so it
 * can outlive its list entry and the FontLibrary itself. InstallTextMeasurer connects the default
 * instance to UI text.
 */
#include "platform/render/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

#include "platform/core/Debug.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/text/TextLayoutCache.h"
#include "platform/ui/Text.h"

namespace Platform::Render {

// What every open font needs alive: the library's start and the file's bytes.
struct FontLibrary::Shared {
    // Open fonts read these bytes in place, so the vector must not change or be freed while one is
    // open.
    std::vector<unsigned char> data;
    bool started = false;
    // Runs when the last holder, library or font, lets go.
    ~Shared() {
        if (started) TTF_Quit();
    }
};

namespace {

// Reads a whole file, refusing an empty one or one above MaxFileBytes before any memory is set
// aside; on failure error gets the reason.
bool ReadBounded(const std::string& path, std::vector<unsigned char>& out, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(file) : -1;
    // A failed ftell gives -1, which must be rejected before the unsigned cast turns it into a
    // huge number.
    ok = ok && size > 0 && static_cast<unsigned long>(size) <= FontLibrary::MaxFileBytes && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        out.resize(static_cast<std::size_t>(size));
        ok = std::fread(out.data(), 1, out.size(), file) == out.size();
    }
    std::fclose(file);
    if (!ok) {
        out.clear();
        error = size > 0 && static_cast<unsigned long>(size) > FontLibrary::MaxFileBytes ? path + " is too large for a font"
                                                                                          : "cannot read " + path;
    }
    return ok;
}

TTF_Font* OpenAt(const std::vector<unsigned char>& data, int pixelSize) {
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    // The 1 hands the stream to SDL_ttf, which closes it with the font; the bytes stay with the
    // caller.
    return rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
}

}  // namespace

FontLibrary& FontLibrary::Default() {
    static FontLibrary library;
    return library;
}

const std::vector<std::string>& FontLibrary::CandidatePaths() {
    static const std::vector<std::string> paths{
        "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
        "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
        "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf",
        "/usr/share/fonts/truetype/takao-gothic/TakaoGothic.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    };
    return paths;
}

FontLibrary::FontLibrary(const std::string& path) {
    if (!path.empty()) {
        // An explicit path has no fallback: if it fails, shared_ stays empty and error_ says why.
        Open(path);
        return;
    }
    const char* configured = std::getenv("ORVIK_FONT");
    if (configured && *configured) {
        if (Open(configured)) return;
        Platform::Core::Debug::LogWarning("ORVIK_FONT: " + error_ + "; trying the installed fonts");
    }
    // The first candidate that opens wins. If none does, error_ describes the last one tried.
    for (const auto& candidate : CandidatePaths())
        if (Open(candidate)) return;
    if (error_.empty()) error_ = "no font found";
}

FontLibrary::~FontLibrary() = default;

// Sets path_ and shared_ only after every step has succeeded; a failure changes error_ alone.
bool FontLibrary::Open(const std::string& path) {
    auto shared = std::make_shared<Shared>();
    if (!ReadBounded(path, shared->data, error_)) return false;
    // Counted by the library itself: each successful start is matched by one quit.
    shared->started = TTF_Init() == 0;
    if (!shared->started) {
        error_ = std::string("font library did not start: ") + TTF_GetError();
        return false;
    }
    // A trial open rejects a file that can be read but is not a font, so the search can go on to
    // the next.
    TTF_Font* probe = OpenAt(shared->data, 16);
    if (!probe) {
        error_ = path + " is not a font: " + TTF_GetError();
        return false;
    }
    TTF_CloseFont(probe);
    path_ = path;
    error_.clear();
    shared_ = std::move(shared);
    return true;
}

int FontLibrary::ClampPixelSize(int pixelSize) {
    return pixelSize < MinPixelSize ? MinPixelSize : pixelSize > MaxPixelSize ? MaxPixelSize : pixelSize;
}

std::shared_ptr<TTF_Font> FontLibrary::Font(int pixelSize) {
    if (!shared_) return nullptr;
    // Clamping comes before the search, so sizes out of range share the entry of the nearest
    // limit.
    pixelSize = ClampPixelSize(pixelSize);
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it->pixelSize != pixelSize) continue;
        // Splicing relinks the entry at the front without copying it, which keeps the list in
        // order of use.
        if (it != open_.begin()) open_.splice(open_.begin(), open_, it);
        return open_.front().font;
    }
    TTF_Font* raw = OpenAt(shared_->data, pixelSize);
    if (!raw) return nullptr;
    // The deleter's captured pointer is released only after TTF_CloseFont has run, so the bytes
    // and the library outlast the font.
    std::shared_ptr<TTF_Font> font(raw, [keep = shared_](TTF_Font* f) { TTF_CloseFont(f); });
    open_.push_front({pixelSize, font});
    // Drops the size unused for longest; a caller still holding that font keeps it open.
    if (open_.size() > MaxOpenSizes) open_.pop_back();
    return font;
}

bool FontLibrary::InstallTextMeasurer() {
    auto& fonts = Default();
    if (!fonts.available()) return false;
    auto cache = std::make_shared<TextLayoutCache>();
    // The default library is static, so a reference is enough. The cache is shared by copies of
    // the callback and lives as long as they do.
    Platform::UI::Text::SetMeasurer([&fonts, cache](const Platform::UI::Text& text) {
        TextLayout::Request request;
        // Only these settings reach the layout, so any other that should affect the measured size
        // must be copied here too.
        request.text = text.text();
        request.fontSize = text.fontSize;
        request.richText = text.supportRichText;
        request.lineSpacing = text.lineSpacing;
        return cache->Get(fonts, request)->size();
    });
    return true;
}

void FontLibrary::UninstallTextMeasurer() { Platform::UI::Text::SetMeasurer({}); }

}  // namespace Platform::Render
