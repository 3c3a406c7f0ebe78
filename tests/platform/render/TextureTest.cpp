/*
 * Loads textures from content and decodes them from raw bytes, then checks single pixels. Decoding
 * takes both bitmaps and SVG, and answers damaged or oversized input with an empty result, which
 * the last test goes through case by case.
 */
#include "platform/render/Texture.h"

#include "support/Launch.h"

namespace ridgerun {
namespace {

using namespace std::string_literals;

using Textures = Launch;

/// Two pixels side by side: red, then green.
const std::string png =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
    "\x08\x02\x00\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00\x0f\x49\x44\x41\x54\x78\xda\x63\xf8\xcf\xc0\xc0"
    "\xf0\x9f\x01\x00\x07\xff\x01\xff\xb8\x04\x35\xe0\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s;

/// A sound picture of 5000 by 1 pixels.
const std::string widePng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x13\x88\x00\x00\x00\x01"
    "\x01\x00\x00\x00\x00\x1a\x6a\x79\x25\x00\x00\x00\x0f\x49\x44\x41\x54\x78\xda\x63\x60\x18\x05\xa3"
    "\x80\x9e\x00\x00\x02\x72\x00\x01\x53\x9d\x9b\x84\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s;

TEST_F(Textures, SvgTakesParametersAndColoursWithAlpha) {
    const auto texture = Texture::load("test/Halves; left=#00ff0080");
    ASSERT_EQ(texture->size(), Vec2(8, 4));
    // The colour stays full green beside an alpha of half, so it is not multiplied by the alpha.
    EXPECT_EQ(texture->image().at(1, 1).rgb(), colors::green.rgb());
    EXPECT_NEAR(texture->image().at(1, 1).a, 0.5f, 0.01f);
    EXPECT_EQ(texture->image().at(6, 1).a, 0);
    EXPECT_EQ(Texture::load("test/Halves")->image().at(1, 1), colors::red);
}

TEST_F(Textures, AViewFitsTheModelAndHidesWhatIsBehind) {
    const Image& image = Texture::load("test/Tile")->image();
    EXPECT_EQ(image.at(10, 16), colors::green);
    EXPECT_EQ(image.at(22, 16), colors::red);
    EXPECT_EQ(image.at(6, 16), (Color{0, 0, 1}));
}

TEST_F(Textures, PixelsAreMadeOnceAndOnlyWhenAskedFor) {
    int paintings = 0;
    // The comma counts the call before the image is returned. The size is given separately, so it
    // is known without painting.
    const Texture texture{"lazy", 2, 2, [&] { return ++paintings, Image::clear(2, 2); }};
    EXPECT_EQ(paintings, 0);
    texture.image();
    texture.image();
    EXPECT_EQ(paintings, 1);
}

TEST_F(Textures, DownloadsAreDecoded) {
    // The picture's bytes contain zeros, which is why its literal ends in `s`: a plain one would
    // stop at the first zero.
    const auto bitmap = Texture::decode(png);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->image().at(0, 0), colors::red);
    EXPECT_EQ(bitmap->image().at(1, 0), colors::green);

    const auto drawing =
        Texture::decode(R"(<svg width="4" height="2"><rect width="4" height="2" fill="#f00"/></svg>)");
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->image().at(3, 1), colors::red);
}

TEST_F(Textures, DamagedOrHugeDownloadsAreRefused) {
    // Beside empty, foreign and cut-off input stand pictures that are valid but too large. Size is
    // not just width and height: the nested svg is larger than its parent, and the dashes of 0.001
    // along a line of 9999 come to about five million in a picture of 4 by 4.
    const std::string refused[] = {
        "",
        "<html>Not found</html>",
        png.substr(0, 45),
        widePng,
        "\xff\xd8\xff\xc0\x00\x11\x08\xff\xff\xff\xff"s,
        "\xff\xd8\xff\xe0\xff\xff"s,
        R"(<svg width="2000" height="2000"/>)",
        R"(<svg width="4" height="4"><svg width="9000" height="9000"/></svg>)",
        R"(<svg width="4" height="4" id='" width="9000'/>)",
        R"(<svg width="4" height="4"><path d="M0 0H9999" stroke="#000" stroke-dasharray="0.001"/></svg>)",
    };
    for (const std::string& bytes : refused)
        EXPECT_FALSE(Texture::decode(bytes)) << testing::PrintToString(bytes);
}

}  // namespace
}  // namespace ridgerun
