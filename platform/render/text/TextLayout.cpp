/*
 * Turns a request into glyph positions in four steps. The text is parsed into characters, each
 * kept character becomes an item with its advance and font metrics, a greedy pass cuts the items
 * into lines, and the alignment then places the lines in the rectangle. Lines refer to items and
 * items to characters by index, so neither list may be reordered in between.
 */
#include "platform/render/text/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/RichText.h"

namespace Platform::Render {

namespace {

using Platform::UI::TextAnchor;

// A tab is as wide as this many spaces wherever it stands; there are no tab stops.
constexpr int TabSpaces = 4;

// Stays at zero ascent and line height when the font could not be had at this size.
struct SizeMetrics {
    int pixelSize = 0;
    std::shared_ptr<TTF_Font> font;
    float ascent = 0;
    float lineSkip = 0;
};

enum class Kind { Ink, Space, Newline, Skip };

// What the line breaker works on. The metrics pointer leads into a list local to Build, so items
// must not outlive that call.
struct Item {
    std::size_t source = 0;  // index into the parsed characters
    Kind kind = Kind::Ink;
    float advance = 0;
    const SizeMetrics* metrics = nullptr;
};

// U+3000, the ideographic space, counts as a space. Other control characters are skipped, carriage
// return among them, so "\r\n" breaks a line once.
Kind KindOf(char32_t code) {
    if (code == '\n') return Kind::Newline;
    if (code == ' ' || code == '\t' || code == 0x3000) return Kind::Space;
    if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0)) return Kind::Skip;
    return Kind::Ink;
}

// The part of the free width that goes to the left of a line.
float HorizontalShare(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

float VerticalShare(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
        case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

// A half-open range of items. Height includes the line spacing, ascent does not.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float height = 0;
    float ascent = 0;
};

}  // namespace

// The ranges take in kana, CJK punctuation and full-width forms too, so a line may also start with
// a mark such as U+3002.
bool TextLayout::IsCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

TextLayout TextLayout::Build(FontLibrary& fonts, const Request& request) {
    TextLayout layout;
    if (!fonts.available() || request.text.empty()) return layout;
    // Zero, negative and non-finite values fall back to 1.
    const float scale = std::isfinite(request.pixelsPerUnit) && request.pixelsPerUnit > 0 ? request.pixelsPerUnit : 1.0f;
    const float spacing = std::isfinite(request.lineSpacing) && request.lineSpacing > 0 ? request.lineSpacing : 1.0f;

    // A handful of sizes at most in one text; a list keeps the pointers items hold stable.
    std::vector<std::unique_ptr<SizeMetrics>> sizes;
    auto metricsFor = [&](int unitSize) -> const SizeMetrics* {
        // Capped before rounding so that a huge product stays within int range. Size 14 at scale
        // 1.5 gives 21 pixels, and sizes that clamp to the same value share one entry.
        const int pixelSize = FontLibrary::ClampPixelSize(static_cast<int>(std::lround(std::min(
            static_cast<float>(unitSize) * scale, static_cast<float>(FontLibrary::MaxPixelSize)))));
        for (const auto& m : sizes)
            if (m->pixelSize == pixelSize) return m.get();
        auto m = std::make_unique<SizeMetrics>();
        m->pixelSize = pixelSize;
        m->font = fonts.Font(pixelSize);
        if (m->font) {
            m->ascent = static_cast<float>(TTF_FontAscent(m->font.get()));
            m->lineSkip = static_cast<float>(TTF_FontLineSkip(m->font.get()));
        }
        sizes.push_back(std::move(m));
        return sizes.back().get();
    };
    auto advanceOf = [](const SizeMetrics& m, char32_t code) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (!m.font || TTF_GlyphMetrics32(m.font.get(), static_cast<Uint32>(code), &minx, &maxx, &miny, &maxy, &advance) != 0)
            return 0.0f;
        return static_cast<float>(advance);
    };

    const auto chars = RichText::Parse(request.text, request.richText);
    const SizeMetrics* base = metricsFor(request.fontSize);
    std::vector<Item> items;
    items.reserve(chars.size());
    for (std::size_t k = 0; k < chars.size(); ++k) {
        Item item;
        item.source = k;
        item.kind = KindOf(chars[k].code);
        // Skipped characters get no item, which is why each item keeps its index into chars.
        if (item.kind == Kind::Skip) continue;
        item.metrics = chars[k].size > 0 ? metricsFor(chars[k].size) : base;
        if (chars[k].code == '\t') item.advance = TabSpaces * advanceOf(*item.metrics, ' ');
        else if (item.kind != Kind::Newline) item.advance = advanceOf(*item.metrics, chars[k].code);
        items.push_back(item);
    }

    const float boxWidth = std::isfinite(request.width) ? request.width : 0.0f;
    const float boxHeight = std::isfinite(request.height) ? request.height : 0.0f;
    const bool wrap = request.wrap && boxWidth > 0;
    // Needs i of at least 1. In "ab cd" the break falls before 'c', not before the space, so
    // spaces stay at the end of the earlier line.
    auto breaksBefore = [&](std::size_t i) {
        const auto& prev = items[i - 1];
        const char32_t prevCode = chars[prev.source].code;
        const char32_t code = chars[items[i].source].code;
        return (prev.kind == Kind::Space && items[i].kind != Kind::Space) || IsCjk(prevCode) || IsCjk(code);
    };
    std::vector<Line> lines;
    auto finish = [&](std::size_t begin, std::size_t end) {
        Line line{begin, end, 0, 0, 0};
        // Trailing spaces do not count towards the width, so they do not shift centred or
        // right-aligned lines, but their size still counts for the height.
        std::size_t inkEnd = end;
        while (inkEnd > begin && items[inkEnd - 1].kind == Kind::Space) --inkEnd;
        for (std::size_t k = begin; k < end; ++k) {
            if (k < inkEnd) line.width += items[k].advance;
            line.height = std::max(line.height, items[k].metrics->lineSkip);
            line.ascent = std::max(line.ascent, items[k].metrics->ascent);
        }
        // An empty line has no items to take a height from and gets that of the text's base size.
        if (line.height == 0) {
            line.height = base->lineSkip;
            line.ascent = base->ascent;
        }
        // Only the height is scaled, so spacing moves the following lines and leaves this line's
        // baseline where it is.
        line.height *= spacing;
        lines.push_back(line);
    };

    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;  // 0: no break in the line yet (a line never breaks before its first item)
    float x = 0;
    for (std::size_t i = 0; i < items.size();) {
        const auto& item = items[i];
        if (item.kind == Kind::Newline) {
            finish(lineStart, i);
            lineStart = ++i;
            lastBreak = 0;
            x = 0;
            continue;
        }
        if (i > lineStart && breaksBefore(i)) lastBreak = i;
        // Spaces may hang over the edge. With a box of 50 and advances of 10, "abc defg" overflows
        // at 'e'; the line ends before 'd' with width 30, and 'd' starts the next. As i is past
        // lineStart, each wrapped line keeps at least one item and the loop moves on even if a
        // single glyph is wider than the box.
        if (wrap && i > lineStart && item.kind != Kind::Space && x + item.advance > boxWidth) {
            const std::size_t end = lastBreak > lineStart ? lastBreak : i;
            finish(lineStart, end);
            // A break beside a CJK character can fall right before spaces; they are dropped
            // instead of indenting the new line.
            lineStart = end;
            while (lineStart < items.size() && items[lineStart].kind == Kind::Space) ++lineStart;
            // Goes back to the new line's start, because the items after the break were measured
            // as part of the old one.
            i = lineStart;
            lastBreak = 0;
            x = 0;
            continue;
        }
        x += item.advance;
        ++i;
    }
    // Runs even when nothing is left, so "a\n" has two lines.
    finish(lineStart, items.size());

    float total = 0;
    float widest = 0;
    for (const auto& line : lines) {
        total += line.height;
        widest = std::max(widest, line.width);
    }
    const float hShare = HorizontalShare(request.alignment);
    // May be negative: a total of 60 in a box of 40 starts at -10 when centred and at -20 when
    // aligned to the bottom.
    float top = (boxHeight - total) * VerticalShare(request.alignment);
    layout.glyphs_.reserve(items.size());
    for (const auto& line : lines) {
        float pen = (boxWidth - line.width) * hShare;
        const float baseline = top + line.ascent;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const auto& item = items[k];
            if (item.kind == Kind::Ink) {
                const auto& source = chars[item.source];
                // Subtracting the glyph's own ascent puts mixed sizes on one baseline: with
                // ascents 20 and 10 on a line at 0, the tops are 0 and 10.
                layout.glyphs_.push_back(
                    {source.code, item.metrics->pixelSize, pen, baseline - item.metrics->ascent, source.color, source.colored});
            }
            pen += item.advance;
        }
        top += line.height;
    }
    layout.size_ = {widest, total};
    layout.lineCount_ = static_cast<int>(lines.size());
    return layout;
}

}  // namespace Platform::Render
