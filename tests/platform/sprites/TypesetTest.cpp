/*
 * Checks how text is broken into lines, shrunk, aligned and kerned by reading the letters, size
 * and bounds of a finished Typeset. The UTF-8 cases at the end need no launched program.
 */
#include "platform/sprites/Typeset.h"

#include <set>

#include "platform/sprites/Utf8.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

using Typesetting = Launch;

std::size_t linesOf(const Typeset& set) {
    std::set<float> baselines;
    for (const auto& letter : set.letters) baselines.insert(letter.pen.y);
    return baselines.size();
}

TEST_F(Typesetting, WrapsAtBlanksAndShrinksOnlyAsFarAsItMust) {
    const std::string words = "one two three four\nfive";
    EXPECT_EQ(linesOf({words, {}, {0, 0, 100, 0}}), 2u);
    EXPECT_EQ(linesOf({words, {.wrap = true}, {0, 0, 130, 0}}), 3u);
    EXPECT_EQ(Typeset(words, {.shrink = true}, {0, 0, 900, 900}).size, 24);

    // The first two checks keep the text inside the box with a little room for rounding; the third
    // fails if it shrank further than it had to.
    for (const bool wrap : {false, true}) {
        const Typeset set{words, {.wrap = wrap, .shrink = true}, {0, 0, 90, 50}};
        EXPECT_LE(set.bounds.width, 90.01f);
        EXPECT_LE(set.bounds.height, 50.01f);
        EXPECT_TRUE(set.bounds.width > 80 || set.bounds.height > 44);
    }
}

TEST_F(Typesetting, AlignsAboutAPointAndKerns) {
    const Rect set = Typeset{"AV", {.align = spot::topRight}, {50, 20, 0, 0}}.bounds;
    EXPECT_THAT(set.corner() + set.size(), IsNear(Vec2{50, 20}, 1e-3f));
    EXPECT_LT(set.width, Typeset("A", {}, {}).bounds.width + Typeset("V", {}, {}).bounds.width - 0.3f);
}

TEST(Utf8, SurvivesMalformedTextAndEditsByCharacter) {
    EXPECT_EQ(utf8::decode("aé€😀"), U"aé€😀");
    // A stray byte, a sequence cut short and a value past the Unicode range become one replacement
    // character each.
    EXPECT_EQ(utf8::decode("\x80"
                           "a\xE2\x82"
                           "b\xF7\xBF\xBF\xBF"),
              U"\uFFFDa\uFFFDb\uFFFD");
    // The backspace takes the €, then ü and 1 fill the three places and 2 is dropped.
    EXPECT_EQ(utf8::edit("é€", "\bü12", 3), "éü1");
    EXPECT_EQ(utf8::edit("", "\b\b", 3), "");
}

}  // namespace
}  // namespace ridgerun
