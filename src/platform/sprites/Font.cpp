/*
 * Opens the typefaces listed in fonts.xml, measures them in ems and turns single characters into
 * coverage rasters. `load` makes one font for each name and keeps it in a static map. A font holds
 * two faces on the same file: one stays at the measuring size, the other is resized for each
 * raster, so drawing never disturbs a measure. Const methods still write to the advance cache and
 * resize the drawing face, so a const Font is not read-only.
 */
#include "platform/sprites/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <unordered_map>

#include "platform/resources/Markup.h"

namespace ridgerun {
namespace {

/// Large enough that measures rounded to whole pixels are as good as exact.
constexpr int measuringSize = 1024;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Face open(const std::filesystem::path& file) {
    // Runs the library's start-up once, at the first font. If it failed, the result is remembered
    // and each later call throws as well.
    static const bool started = TTF_Init() == 0;
    Face face{started ? TTF_OpenFont(file.c_str(), measuringSize) : nullptr, TTF_CloseFont};
    if (!face) throw Fault{"cannot read the font {}: {}", file.string(), TTF_GetError()};
    // Hinting would fit the outlines to the pixels of one size. Without it, measures taken at 1024
    // pixels scale evenly to other sizes.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

// The folders are tried in order, so a file under /usr/share wins over one of the same name under
// /usr/local/share.
std::filesystem::path installed(const Element& entry, std::string_view attribute) {
    const auto relative = entry.get(attribute);
    for (const std::filesystem::path folder : {"/usr/share", "/usr/local/share"}) {
        if (std::filesystem::exists(folder / relative)) return folder / relative;
    }
    entry.fail("{} is not installed; scripts/setup installs it", relative);
}

std::optional<Element> entryFor(std::string_view name) {
    const auto list = markup::load("fonts.xml");
    for (const Element& entry : list->children) {
        if (entry.get("name") == name) return entry;
    }
    return std::nullopt;
}

/// The icon package lists its characters in lines such as `"play_arrow": e037,`.
std::map<std::string, char32_t, std::less<>> readIconNames() {
    std::map<std::string, char32_t, std::less<>> names;
    std::ifstream file{installed(entryFor("icons").value(), "names")};
    for (std::string line; std::getline(file, line);) {
        // For `"play_arrow": e037,` the pieces are nothing, `play_arrow` and `: e037,`. The number
        // is read from just after the colon: strtoul skips the space and stops at the comma, which
        // gives 0xe037. Lines of another form are passed over.
        const auto pieces = strings::split(line, '"');
        if (pieces.size() != 3 || !pieces[2].starts_with(':')) continue;
        // When a name is listed twice, the first character stays.
        names.emplace(pieces[1], std::strtoul(pieces[2].data() + 1, nullptr, 16));
    }
    return names;
}

// In pixels at the face's current size, from the pen's place on the baseline. `left` is negative
// for ink that starts behind the pen.
struct Extent {
    int left = 0;
    int top = 0;
    int advance = 0;
};

Extent extentOf(TTF_Font* face, char32_t character) {
    Extent extent;
    TTF_GlyphMetrics32(face, character, &extent.left, nullptr, nullptr, &extent.top, &extent.advance);
    return extent;
}

/// The library applies a font's kerning only to whole texts, so the pair is measured between two bars.
int kerning(TTF_Font* face, char32_t first, char32_t second) {
    // Only printable ASCII is measured, which also makes the casts to char below lossless. A
    // `next` of 0 falls under the test against a space, so it gives no kerning.
    if (first > '~' || second > '~' || first <= ' ' || second <= ' ' || first == 'f') return 0;  // f ligates.
    const auto widthOf = [face](const std::string& text) {
        int width = 0;
        TTF_SizeUTF8(face, ("|" + text + "|").c_str(), &width, nullptr);
        return width;
    };
    const std::string left(1, static_cast<char>(first));
    const std::string right(1, static_cast<char>(second));
    // The bars and the letters' own widths cancel, and the pair's adjustment is left. With a bar
    // of 200, letters of 700 and 680 and a kerning of -80: 1700 - 1100 - 1080 + 400 = -80.
    return widthOf(left + right) - widthOf(left) - widthOf(right) + widthOf("");
}

/// The smallest raster that holds the ink of a surface whose pen position is `pen`, from its top left.
Font::Raster crop(const SDL_Surface& surface, Vec2 pen) {
    const auto alphaAt = [&](int x, int y) {
        // The pitch counts bytes and may exceed the width of the pixels, so the row is found in
        // bytes before it is read as 32-bit pixels.
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    // The limits start inside out, so the first inked pixel sets both. If `high` is still negative
    // after the search, there was no ink.
    glm::ivec2 low{surface.w, surface.h};
    glm::ivec2 high{-1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    if (high.x < 0) return {};

    // Both limits are inclusive, hence the 1. Surface rows run downwards and the result upwards:
    // ink from (12, 30) with the pen at (10, 80) starts at (2, 50).
    Font::Raster raster{high.x - low.x + 1, high.y - low.y + 1, (Vec2{low} - pen) * Vec2{1, -1}};
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) raster.coverage.push_back(alphaAt(x, y));
    }
    return raster;
}

}  // namespace

struct Font::Faces {
    Face measuring;
    Face drawing;  ///< Changes size as needed.
    std::unordered_map<std::uint64_t, float> advances{};
};

// A name that is not listed is not remembered, so asking again reads the list again.
std::shared_ptr<Font> Font::load(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    const auto entry = entryFor(name);
    if (!entry) return nullptr;
    auto font = std::make_shared<Font>(std::string{name}, installed(*entry, "file"));
    return loaded[font->name] = font;
}

const Font& Font::standard() { return *parsed<std::shared_ptr<Font>>("body"); }
const Font& Font::icons() { return *parsed<std::shared_ptr<Font>>("icons"); }

char32_t Font::iconNamed(std::string_view name) {
    static const auto names = readIconNames();
    const auto found = names.find(name);
    if (found == names.end()) throw Fault{"there is no icon \"{}\"", name};
    return found->second;
}

Font::Font(std::string fontName, const std::filesystem::path& file)
    : name(std::move(fontName)), faces(new Faces{open(file), open(file)}) {}

// Defined here because the header only declares `Faces`, and unique_ptr needs the whole type to
// delete it.
Font::~Font() = default;

float Font::capitalHeight() const {
    return static_cast<float>(extentOf(faces->measuring.get(), 'H').top) / measuringSize;
}

float Font::advance(char32_t character, char32_t next) const {
    // The key holds `character` in the upper 32 bits and `next` in the lower, so each ordered pair
    // has its own entry. One lookup both finds the entry and makes room for it.
    const auto [entry, isNew] = faces->advances.try_emplace(std::uint64_t{character} << 32 | next);
    if (isNew) {
        TTF_Font* face = faces->measuring.get();
        const int pixels = extentOf(face, character).advance + kerning(face, character, next);
        entry->second = static_cast<float>(pixels) / measuringSize;
    }
    return entry->second;
}

Font::Raster Font::rasterise(char32_t character, int pixelsPerEm, int outline) const {
    TTF_Font* face = faces->drawing.get();
    // The last call may have left an outline on this face. It is taken off first so that the
    // extent is that of the bare character.
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, pixelsPerEm);
    const Extent extent = extentOf(face, character);
    // Where the pen lies in the surface, from its top left. With a left of -3, an ascent of 40, a
    // top of 44 and an outline of 2, it is at (5, 46).
    const Vec2 pen{std::max(0, -extent.left) + outline, std::max(TTF_FontAscent(face), extent.top) + outline};

    TTF_SetFontOutline(face, outline);
    // White ink leaves the coverage in the alpha channel, which is all that `crop` reads. No
    // surface gives an empty raster.
    const Surface surface{TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface};
    return surface ? crop(*surface, pen) : Raster{};
}

}  // namespace ridgerun
