/*
 * Expands markup and compares the outcome as text, as objects in the scene or as the message of a
 * fault. Expressions are tried through substitute(), elements such as repeat, table, if and let
 * through expanded(), and templates through build() and instantiate(). The last test asks content
 * about paths instead.
 */
#include "platform/resources/Markup.h"

#include "platform/resources/Content.h"
#include "support/Launch.h"
#include "support/Recorder.h"

namespace ridgerun {
namespace {

using Markup = Launch;

/// The names of the elements that `body` expands to, with the value of each one's "v".
std::string expanded(const std::string& body) {
    // Lists the top level alone, with a space after each name, so expected texts end in a space.
    // Elements that steer the expansion leave no entry.
    std::string summary;
    for (const Element& child :
         markup::expand(Element::fromXml("<root>" + body + "</root>", "test")).children) {
        summary += child.name + child.get<std::string>("v", "") + ' ';
    }
    return summary;
}

TEST_F(Markup, EvaluatesExpressions) {
    // With n = 3 the first sum is 1 + 3 * 2 = 7. The remainder of -1 by 4 is 3, not -1; sin takes
    // degrees; pick counts from 1. A range repeats its whole list item and keeps the leading zero:
    // 09, 10, 11.
    const std::pair<std::string, std::string> cases[] = {
        {"{1 + n * -(2 - 4)} {7 % 4} {-1 % 4}", "7 3 3"},
        {"{0.1 * 30} {sin(30)} {max(n, 1.5)}", "3 0.5 3"},
        {"Tile{n:02}", "Tile03"},
        {"{n > 2 and not side == 'right' ? side : 'none'}", "left"},
        {"{pick(n, 'a', 'b', 'c')}", "c"},
        {"first, l/{09..11}.x, ../{n}", "first, l/09.x, l/10.x, l/11.x, ../3"},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(markup::substitute(text, {{"n", "3"}, {"side", "left"}}), value);
}

TEST_F(Markup, RepeatsChoosesAndScopes) {
    // Both ends are included, and a negative step counts down.
    EXPECT_EQ(expanded("<repeat from='1' to='0' step='-0.5'><a v='{i}'/></repeat>"), "a1 a0.5 a0 ");
    // Without bounds, repeat runs once per row, with `i` from 1 and the row's attributes as
    // variables.
    EXPECT_EQ(expanded("<repeat><row x='p'/><row x='q'/><a v='{i}{x}'/></repeat>"), "a1p a2q ");
    EXPECT_EQ(expanded("<table row='2'><row x='p'/><row x='q'/></table><a v='{x}'/>"), "aq ");
    EXPECT_EQ(expanded("<if test='{1 > 2}'><a/></if><else><b/></else>"), "b ");
    // The inner x ends with its element, so b sees the outer one.
    EXPECT_EQ(expanded("<let x='1'/><a><let x='2'/></a><b v='{x}'/>"), "a b1 ");
}

TEST_F(Markup, AUseOverridesItsTemplate) {
    // `height` becomes the template's parameter, and the name with slashes reaches an object
    // inside the template.
    const Object& sign = build(R"(<object use="test/Sign" name="Tall" height="5">
                                    <Recorder target="Extra"/>
                                    <object name="Post/Board" tag="Painted"><object name="Extra"/></object>
                                  </object>)");
    EXPECT_THAT(sign.position(), IsNear({0, 5, 0}));
    // The Recorder given here was merged with the template's, not added: it has the new target and
    // still the number from the template, 5 times 10.
    ASSERT_EQ(sign.components().size(), 1u);
    EXPECT_EQ(sign.get<Recorder>()->number, 50);
    EXPECT_EQ(sign.get<Recorder>()->target->path(), "Tall/Post/Board/Extra");
    EXPECT_EQ(object("Board").tag, "Painted");

    const Object& made = scene::instantiate("test/Sign; height=3");
    EXPECT_EQ(made.name, "Sign(Clone)");
    EXPECT_EQ(made.get<Recorder>()->number, 30);
}

TEST_F(Markup, ReleasingKeepsWhatIsHeldAndExpandsTheRestAgain) {
    // Holding the pointer is what keeps this expansion through the release.
    const auto held = markup::load("templates/test/Sign.xml", {{"height", "4"}});
    EXPECT_EQ(scene::instantiate("test/Sign; height=3").get<Recorder>()->number, 30);
    markup::releaseExpansions();
    EXPECT_EQ(markup::load("templates/test/Sign.xml", {{"height", "4"}}), held);
    EXPECT_EQ(scene::instantiate("test/Sign; height=3").get<Recorder>()->number, 30);
}

TEST_F(Markup, AMistakeNamesItsLine) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"<a v='{x}'/>", "test:2: v: there is no variable \"x\""},
        {"<a v='{1 +}'/>", "test:2: v: a value is missing"},
        {"<object use='No'/>", "test:2: there is no template \"No\""},
        {"<object use='test/Sign; wide=1'/>",
         "test:2: templates/test/Sign.xml: it has no parameter \"wide\""},
        {"<repeat to='2' step='0'/>", "test:2: repeat never ends"},
        {"<a></b>", "test:2: "},
    };
    for (const auto& [xml, message] : mistakes) {
        const auto expand = [body = '\n' + xml] { expanded(body); };
        EXPECT_THAT(expand, testing::ThrowsMessage<ContentFault>(testing::StartsWith(message)));
    }
}

TEST_F(Markup, NoPathLeadsOutOfTheContent) {
    EXPECT_TRUE(content::exists("product.xml"));
    // This leads back to a file that exists, yet is refused for leaving the content. So is the
    // absolute path below.
    EXPECT_FALSE(content::exists("../content/product.xml"));
    EXPECT_FALSE(content::exists(projectFile("CMakeLists.txt").string()));
}

}  // namespace
}  // namespace ridgerun
