/*
 * Expands XML files with parameters, variables, loops and templates into plain element trees.
 * `source` parses a file once and keeps it as written; an `Expander` walks it in document order,
 * since a variable must be defined before it is used, and `substitute` fills in the braces. An
 * element with a `use` attribute sends `instantiate` to `loadAt`, which runs another `Expander`
 * one level deeper; the user's attributes and children are then laid over a copy of the result.
 * Parsed files and finished expansions are shared by the whole launch, so neither may be changed
 * in place.
 */
#include "platform/resources/Markup.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/base/PerLaunch.h"
#include "platform/resources/Cache.h"
#include "platform/resources/Content.h"
#include "platform/resources/Expression.h"

namespace ridgerun::markup {
namespace {

// Stops files that use or include one another in a circle. Uses and includes count together.
constexpr int deepestUse = 40;
// Bounds the passes of a `repeat`, and the distance between the ends of a range, which may thus
// have one entry more.
constexpr int mostRepeats = 10000;

using Elements = std::vector<Element>;

PerLaunch<std::map<std::string, Element, std::less<>>> sources;
// The key holds the parameters too, as the same file expands differently with others.
PerLaunch<Cache<std::pair<std::string, Parameters>, const Element>> expansions;

// The reference stays valid while other files are added, because a map doesn't move its entries. A
// file that fails to parse is not stored.
const Element& source(std::string_view file) {
    if (const auto known = sources->find(file); known != sources->end()) return known->second;
    const auto xml = content::read(file);
    if (!xml) throw Fault{"there is no file \"{}\"", file};
    return sources->emplace(file, Element::fromXml(*xml, file)).first->second;
}

bool declares(const Element& root, std::string_view parameter) {
    return std::ranges::any_of(root.children, [&](const Element& child) {
        return child.name == "param" && child.get("name") == parameter;
    });
}

/// Objects come from templates/, anything else from the folder of its own kind of file.
std::string fileFor(const Element& user, std::string_view path) {
    // For a `use="Button"` in "scenes/Start.xml", an element other than an object tries
    // "scenes/Button.xml", then "templates/Button.xml"; an object skips the first. Last comes
    // "Button.xml" itself, for paths that name their folder.
    const std::string_view home = user.place.file.substr(0, user.place.file.find('/'));
    for (const std::string_view folder :
         {user.name == "object" ? "templates" : home, std::string_view{"templates"}}) {
        std::string file = fmt::format("{}/{}.xml", folder, path);
        if (sources->contains(file) || content::exists(file)) return file;
    }
    if (std::string file = fmt::format("{}.xml", path); content::exists(file)) return file;
    user.fail("there is no template \"{}\"", path);
}

/// A template whose root uses another takes that one's parameters too.
bool accepts(const Element& root, std::string_view parameter, int depth = 0) {
    if (declares(root, parameter)) return true;
    const auto base = root.get<std::string>("use", "");
    // A `use` with a brace in it has no known template before it is expanded, so it contributes no
    // parameters. The depth ends a circle of templates here as well.
    if (base.empty() || strings::contains(base, "{") || depth > deepestUse) return false;
    return accepts(source(fileFor(root, Request::from(base).path)), parameter, depth + 1);
}

/// "a{1..3}b" is "a1b, a2b, a3b". A first number with a leading zero sets the width.
std::string spellOutRanges(std::string_view text, const Parameters& variables) {
    // The search starts at the first brace, so the dots of a plain path such as "../a" are not
    // taken for a range.
    const auto dots = text.find("..", text.find('{'));
    if (dots == text.npos) return std::string{text};
    const auto open = text.rfind('{', dots);
    const auto close = text.find('}', open);
    if (close == text.npos) return std::string{text};
    // The dots stand behind a closed brace, as in "{a}../b{1..3}". The text before them is kept,
    // and the search goes on from the next brace.
    if (close < dots) return std::string{text.substr(0, dots)} + spellOutRanges(text.substr(dots), variables);

    const std::string_view firstText = text.substr(open + 1, dots - open - 1);
    const int first = parsed<int>(evaluate(firstText, variables));
    const int last = parsed<int>(evaluate(text.substr(dots + 2, close - dots - 2), variables));
    if (last - first > mostRepeats) throw Fault{"the range is too long"};
    // What is repeated is the whole piece between two commas: "x, a{1..2}b, y" has the piece "
    // a{1..2}b" and becomes "x, a1b, a2b, y". Without a comma before it, `npos + 1` wraps to 0,
    // the start of the text.
    const auto begin = text.rfind(',', open) + 1;
    const auto end = std::min(text.find(',', close), text.size());

    std::string list{text.substr(0, begin)};
    // With {08..10} the width is 2, which gives 08, 09 and 10. A range whose last number is below
    // its first adds nothing.
    for (int n = first; n <= last; ++n) {
        list += fmt::format("{}{}{:0{}}{}", n == first ? "" : ",", text.substr(begin, open - begin), n,
                            firstText.starts_with('0') ? firstText.size() : 1,
                            text.substr(close + 1, end - close - 1));
    }
    return list + spellOutRanges(text.substr(end), variables);
}

// Looks at the direct children first, then through the subtree of each child in turn. Other
// elements are searched through, but only an object can be the result.
Element* findNamed(Element& parent, std::string_view name) {
    const auto isIt = [&](const Element& child) {
        return child.name == "object" && child.get<std::string>("name", "") == name;
    };
    if (const auto found = std::ranges::find_if(parent.children, isIt); found != parent.children.end())
        return &*found;
    for (Element& child : parent.children) {
        if (Element* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

void overrideWith(Element& base, Element changes);

/// `<object name="Panel/Body">` reaches into the template at any depth.
void overrideDescendant(Element& base, Element changes) {
    const std::string path = changes.get("name");
    Element* target = &base;
    for (const auto step : strings::split(path, '/')) {
        if (!step.empty() && step != ".") target = findNamed(*target, step);
        if (!target) changes.fail("the template has no object \"{}\"", path);
    }
    // The change still carries the path as its name. It must get the target's own name first, or
    // `overrideWith` would rename the target to "Panel/Body".
    changes.set(*target->attribute("name"));
    overrideWith(*target, std::move(changes));
}

bool isComponent(const Element& element) { return std::isupper(static_cast<unsigned char>(element.name[0])); }

// A component is matched by its element name alone; anything else needs the same `name` attribute
// too, so an unnamed change is added instead of merged.
bool overrides(const Element& change, const Element& original) {
    if (change.name != original.name) return false;
    if (isComponent(change)) return true;
    return change.has("name") && change.get("name") == original.get<std::string>("name", "");
}

// Attributes are merged one by one, and text is replaced unless the change has none. The children
// of a component are replaced as a whole; those of other elements are matched with the existing
// ones, and what matches nothing is appended.
void overrideWith(Element& base, Element changes) {
    for (Attribute& attribute : changes.attributes) base.set(std::move(attribute));
    if (!changes.text.empty()) base.text = std::move(changes.text);
    if (isComponent(base)) {
        if (!changes.children.empty()) base.children = std::move(changes.children);
        return;
    }
    // An original child can be matched once, so two changes for components of the same name go to
    // the first and the second of them. The size is fixed here, so children appended below are not
    // matched by later changes.
    std::vector<bool> taken(base.children.size());
    for (Element& change : changes.children) {
        std::size_t match = 0;
        while (match < taken.size() && (taken[match] || !overrides(change, base.children[match]))) ++match;
        if (match < taken.size()) {
            taken[match] = true;
            overrideWith(base.children[match], std::move(change));
        } else if (change.name == "object" && strings::contains(change.get<std::string>("name", ""), "/")) {
            overrideDescendant(base, std::move(change));
        } else {
            base.children.push_back(std::move(change));
        }
    }
}

/// Expands elements with the variables that are in scope. Each element's children get a copy of the scope.
class Expander {
public:
    // Keeps a pointer to `given`, which must outlive the expander.
    Expander(const Parameters& given, int nesting) : arguments(&given), depth(nesting) {}

    Element root(const Element& written) {
        // The root's own attributes may use the parameters and variables that are declared inside it.
        Elements children = expandAll(written.children);
        Element element = withValues(written);
        // An argument that this root doesn't declare belongs to the template it uses. As an
        // attribute it is passed on by `instantiate`, which matches how `accepts` looks through
        // `use`.
        for (const auto& [name, value] : *arguments) {
            if (element.has("use") && !declares(written, name)) element.set({name, value, written.place});
        }
        return complete(std::move(element), std::move(children));
    }

private:
    Elements expandAll(const Elements& written) {
        Elements out;
        expandInto(out, written);
        return out;
    }

    void expandInto(Elements& out, const Elements& written) {
        // Starts as true, so an `else` with no `if` before it makes nothing.
        bool lastTestHeld = true;
        for (const Element& element : written) {
            if (element.name == "param") {
                declare(element);
            } else if (element.name == "let") {
                define(element);
            } else if (element.name == "table") {
                chooseRow(element);
            } else if (element.name == "repeat") {
                repeat(out, element);
            } else if (element.name == "include") {
                include(out, element);
            } else if (element.name == "if") {
                lastTestHeld = isTrue(withValues(element).get("test"));
                // Expanded in this same scope, so a `let` inside an `if` is still known after it.
                if (lastTestHeld) expandInto(out, element.children);
            } else if (element.name == "else") {
                if (!lastTestHeld) expandInto(out, element.children);
            } else if (element.name != "row" || !insideRepeat) {
                // The children work on a copy of the scope, so what they define doesn't reach the
                // next sibling.
                Elements children =
                    element.children.empty() ? Elements{} : inner().expandAll(element.children);
                out.push_back(complete(withValues(element), std::move(children)));
            }
        }
    }

    Expander inner() const {
        Expander copy = *this;
        copy.insideRepeat = false;
        return copy;
    }

    std::string valueOf(const Attribute& attribute) const {
        return attribute.place.blame(attribute.name, [&] { return substitute(attribute.value, variables); });
    }

    /// The element without its children.
    Element withValues(const Element& written) const {
        Element element{.name = written.name, .place = written.place};
        for (const Attribute& attribute : written.attributes) {
            element.attributes.push_back({attribute.name, valueOf(attribute), attribute.place});
        }
        // The text is dressed up as an attribute, so that a fault in it is blamed on the element's
        // name and place.
        element.text = valueOf({written.name, written.text, written.place});
        return element;
    }

    Element complete(Element element, Elements children) const {
        element.children = std::move(children);
        return element.has("use") ? instantiate(std::move(element)) : element;
    }

    // Sorts the user's attributes in two: those the template accepts become parameters, and the
    // rest are laid over its root. With `use="Button;label=Go"` and `x="3"`, where the template
    // declares just `label`, the request gets label=Go and `x` is set on the result.
    Element instantiate(Element user) const {
        if (depth > deepestUse) user.fail("\"{}\" uses itself", user.get("use"));
        Request request = Request::from(user.get("use"));
        const std::string file = fileFor(user, request.path);
        std::erase_if(user.attributes, [&](const Attribute& attribute) {
            const bool isParameter = accepts(source(file), attribute.name);
            // Assigned, not inserted, so an attribute wins over a parameter of the same name
            // inside `use`.
            if (isParameter) request.parameters[attribute.name] = attribute.value;
            return isParameter || attribute.name == "use";
        });
        // Copies the element, because the expansion is shared with other users of the template and
        // `overrideWith` is about to change it.
        Element result = *user.place.blame(file, [&] { return loadAt(depth + 1, file, request.parameters); });
        // Must come before `overrideWith`, which judges by the name of the base whether it is a
        // component.
        result.name = user.name;
        overrideWith(result, std::move(user));
        return result;
    }

    void declare(const Element& parameter) {
        parameter.allowOnly("name default");
        const std::string name = parameter.get("name");
        if (const auto given = arguments->find(name); given != arguments->end()) {
            variables[name] = given->second;
        } else if (const Attribute* fallback = parameter.attribute("default")) {
            // A default may use parameters and variables that were declared above it.
            variables[name] = valueOf(*fallback);
        } else {
            // Thrown without a place, so that `blame` in `instantiate` or `include` adds the line
            // that asked for the template.
            throw Fault{"it needs a value for \"{}\"", name};
        }
    }

    // Assigned one after the other, so `a="1" b="{a + 1}"` sets `b` to 2.
    void define(const Element& values) {
        for (const Attribute& attribute : values.attributes) variables[attribute.name] = valueOf(attribute);
    }

    // Rows count from 1. The attributes of the chosen row become variables for the elements that
    // follow the table.
    void chooseRow(const Element& table) {
        const int row = withValues(table).get<int>("row");
        if (row < 1 || row > std::ssize(table.children)) table.fail("the table has no row {}", row);
        define(table.children[static_cast<std::size_t>(row - 1)]);
    }

    // Each pass works on its own copy of the scope, so nothing defined in one pass is seen by the
    // next or after the loop. If there are rows, each one makes a pass and `from`, `to` and `step`
    // are not used; the counter is set first, so a row's values may use it.
    void repeat(Elements& out, const Element& loop) const {
        const Element header = withValues(loop);
        header.allowOnly("var from to step");
        const auto pass = [&](std::string counter, const Element* row) {
            Expander scope = *this;
            scope.insideRepeat = true;
            scope.variables[header.get<std::string>("var", "i")] = std::move(counter);
            if (row) scope.define(*row);
            scope.expandInto(out, loop.children);
        };

        int rows = 0;
        for (const Element& child : loop.children) {
            if (child.name == "row") pass(toText(++rows), &child);
        }
        if (rows > 0) return;

        const float from = header.get("from", 1.0f);
        const float step = header.get("step", 1.0f);
        // From 1 to 3 by 1 is floor(2 + 1.001) = 3 passes, both ends included. The extra 0.001
        // keeps the last pass when the division comes out slightly too small. A negative step
        // counts down.
        const float passes = std::floor((header.get<float>("to") - from) / step + 1.001f);
        // Negated so that NaN fails as well, which a step of 0 gives when `from` equals `to`.
        if (!(passes <= mostRepeats)) loop.fail("repeat never ends");
        // Multiplied afresh instead of added up, so rounding errors don't accumulate.
        for (float n = 0; n < passes; ++n) pass(toText(from + n * step), nullptr);
    }

    // Puts the children of the file's root in place of the include. Unlike a template, the file
    // sees the variables around it, and those it defines stay known to the elements that follow.
    void include(Elements& out, const Element& written) {
        const Element header = withValues(written);
        if (depth > deepestUse) header.fail("\"{}\" includes itself", header.get("file"));
        const std::string file = fileFor(header, header.get("file"));
        Parameters given;
        for (const Attribute& attribute : header.attributes) {
            if (attribute.name != "file") given[attribute.name] = attribute.value;
        }
        Expander scope{given, depth + 1};
        scope.variables = variables;
        header.place.blame(file, [&] { scope.expandInto(out, checked(file, given).children); });
        variables = std::move(scope.variables);
    }

    static const Element& checked(std::string_view file, const Parameters& given) {
        const Element& root = source(file);
        for (const auto& [name, value] : given) {
            if (!accepts(root, name)) throw Fault{"it has no parameter \"{}\"", name};
        }
        return root;
    }

public:
    static std::shared_ptr<const Element> loadAt(int nesting, std::string_view file,
                                                 const Parameters& given) {
        // `nesting` is not part of the key, so an expansion made at one depth serves at the others
        // too.
        return expansions->get({std::string{file}, given}, [&] {
            return std::make_shared<const Element>(Expander{given, nesting}.root(checked(file, given)));
        });
    }

private:
    const Parameters* arguments;
    Parameters variables;
    int depth;
    bool insideRepeat = false;  ///< Rows belong to the repeat, not to what it makes.
};

}  // namespace

Request Request::from(std::string_view text) {
    const auto pieces = strings::split(text, ';');
    Request request{std::string{strings::trim(pieces[0])}};
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const auto equals = pieces[i].find('=');
        if (equals == text.npos) throw Fault{"\"{}\" is not name=value", pieces[i]};
        // The first "=" separates, so "a=b=c" sets `a` to "b=c". Of two parameters with the same
        // name, the first is kept.
        request.parameters.emplace(strings::trim(pieces[i].substr(0, equals)),
                                   strings::trim(pieces[i].substr(equals + 1)));
    }
    return request;
}

std::shared_ptr<const Element> load(std::string_view file, const Parameters& parameters) {
    return Expander::loadAt(0, file, parameters);
}

// The parsed files in `sources` stay.
void releaseExpansions() { expansions->dropUnheld(); }

// Unlike `load`, this neither checks the parameters against those declared nor keeps the result.
Element expand(const Element& source, const Parameters& parameters) {
    return Expander{parameters, 0}.root(source);
}

// Asks about the file's own parameters, not those of a template that its root uses.
bool accepts(std::string_view file, std::string_view parameter) { return declares(source(file), parameter); }

// If so, `load` without parameters throws.
bool needsParameters(std::string_view file) {
    return std::ranges::any_of(source(file).children, [](const Element& child) {
        return child.name == "param" && !child.has("default");
    });
}

// Ranges go first, since `evaluate` cannot read "1..2". With n = 4, "a{1..2}, {n * 2}" becomes
// "a1,a2, {n * 2}" and then "a1,a2, 8". Computed values are not searched for braces again.
std::string substitute(std::string_view text, const Parameters& variables) {
    const std::string listed = spellOutRanges(text, variables);
    std::string result;
    std::string_view rest = listed;
    for (auto open = rest.find('{'); open != rest.npos; open = rest.find('{')) {
        // The first closing brace ends the expression, even inside quotes, so an expression cannot
        // contain one.
        const auto close = rest.find('}', open);
        if (close == rest.npos) throw Fault{"a brace is not closed"};
        result += rest.substr(0, open);
        result += evaluate(rest.substr(open + 1, close - open - 1), variables);
        rest.remove_prefix(close + 1);
    }
    return result += rest;
}

}  // namespace ridgerun::markup
