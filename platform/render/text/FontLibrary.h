#pragma once
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Platform::Render {

// The one font texts are drawn and measured with: found once (the ORVIK_FONT environment variable,
// else the installed Japanese gothic fonts), read into memory once, and opened at each pixel size
// asked for (the most recently used sizes stay open).
class FontLibrary {
public:
    static constexpr int MinPixelSize = 1;
    static constexpr int MaxPixelSize = 512;
    // Larger files are not taken for a font.
    static constexpr std::size_t MaxFileBytes = 128u << 20;

    // The process's library, found on first use.
    static FontLibrary& Default();

    // `path` empty: ORVIK_FONT when set (a warning, then the installed fonts, when it cannot be
    // opened), else the first installed candidate that opens.
    explicit FontLibrary(const std::string& path = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool available() const { return shared_ != nullptr; }
    // The font file in use (empty when none opened), and why the last one tried did not open.
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }

    // The font at `pixelSize` (clamped to MinPixelSize..MaxPixelSize); null when no font is
    // available. A font handed out stays valid while it is held, even past the library.
    std::shared_ptr<TTF_Font> Font(int pixelSize);
    static int ClampPixelSize(int pixelSize);

    // Where an installed Japanese font is looked for, in order.
    static const std::vector<std::string>& CandidatePaths();

    // Makes `Text::textBounds()` measure with the default library's font from now on; false (and
    // the approximate measurement stays) when no font is available.
    static bool InstallTextMeasurer();
    // Restores the approximate measurement.
    static void UninstallTextMeasurer();

private:
    struct Shared;
    struct Sized {
        int pixelSize;
        std::shared_ptr<TTF_Font> font;
    };
    static constexpr std::size_t MaxOpenSizes = 32;

    bool Open(const std::string& path);

    std::string path_;
    std::string error_;
    std::shared_ptr<Shared> shared_;
    std::list<Sized> open_;  // most recently used first
};

}  // namespace Platform::Render
