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
// asked for (kept for the sizes in use).
class FontLibrary {
public:
    static constexpr int MinPixelSize = 1;
    static constexpr int MaxPixelSize = 512;

    // The process's library, found on first use.
    static FontLibrary& Default();

    // `path` empty: ORVIK_FONT when set, else the first installed candidate.
    explicit FontLibrary(const std::string& path = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool available() const { return !data_.empty(); }
    // The font file in use (empty when none was found), and why none is in use.
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }

    // The font at `pixelSize` (clamped to MinPixelSize..MaxPixelSize); null when no font is available.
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
    struct Sized {
        int pixelSize;
        std::shared_ptr<TTF_Font> font;
    };
    static constexpr std::size_t MaxOpenSizes = 32;

    std::string path_;
    std::string error_;
    std::vector<unsigned char> data_;
    std::list<Sized> open_;  // most recently used first
    bool ttfStarted_ = false;
};

}  // namespace Platform::Render
