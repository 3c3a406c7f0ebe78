/*
 * Resolves the names in a script to values, fields and operations of the running game. `read`
 * tries the fixed words first, then names with a colon, and takes the rest as "Class.member",
 * which `Member` splits and looks up for `write` and `call` too. Unknown names throw `BadScript`.
 * A known member whose component is missing reads as nothing, but stops `write` and `call` with a
 * `Fault`.
 */
#include "driver/Probe.h"

#include <fmt/format.h>

#include "driver/BadScript.h"
#include "driver/Session.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Strings.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/input/Controls.h"
#include "platform/render/Texture.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/Scene.h"
#include "platform/settings/SettingsStore.h"
#include "platform/time/Frame.h"
#include "platform/ui/Picture.h"

namespace ridgerun::probe {
namespace {

constexpr std::string_view settingPrefix = "setting:";
constexpr std::string_view crowdingPrefix = "crowding:";

Ref<Object> objectNamed(std::string_view name) {
    if (Ref<Object> active = scene::find(name)) return active;
    return scene::top().find(name);
}

/// "Class.member", taken apart.
struct Member {
    const ClassInfo* info;
    std::string_view name;

    // Splits at the first dot: "RBike.holded" gives the class "RBike" and the member "holded".
    // Without a dot both parts are the whole text, since npos + 1 wraps around to 0, and it is
    // then usually refused for naming no class.
    explicit Member(std::string_view text)
        : info(ClassInfo::named(text.substr(0, text.find('.')))), name(text.substr(text.find('.') + 1)) {
        if (!info) throw BadScript{"\"{}\" names no class", text};
    }

    // Takes the pointer that a lookup gave, for fields and operations alike, and turns null into
    // an error that names both class and member.
    template <class Entry>
    const Entry& known(const Entry* entry) const {
        if (!entry) throw BadScript{"{} has no \"{}\"", info->name, name};
        return *entry;
    }

    // An active component goes before an inactive one, which is used only if there is no other.
    // Null if the scene has neither.
    Component* instance() const {
        Component* active = info->firstIn(scene::top(), Among::active);
        return active ? active : info->firstIn(scene::top(), Among::all);
    }

    // A `Fault` rather than a `BadScript`, because the class exists and only the scene lacks it at
    // the moment.
    Component* requiredInstance() const {
        if (!instance()) throw Fault{"there is no {} in the scene", info->name};
        return instance();
    }
};

std::optional<std::string> readField(const Member& member) {
    const Field& field = member.known(member.info->field(member.name));
    Component* instance = field.isStatic ? nullptr : member.instance();
    // A static field belongs to no component, so it can be read in any scene.
    if (!field.isStatic && !instance) return std::nullopt;
    return field.print(instance);
}

/// What spoils the screen's look, with the objects named in `names`, which are joined by commas.
std::string crowding(std::string_view names) {
    std::vector<std::string> alsoChecked;
    for (const std::string_view name : strings::split(names, ','))
        if (!name.empty()) alsoChecked.emplace_back(name);
    return fmt::format("{}", fmt::join(controls::crowding(alsoChecked), "; "));
}

/// The path of the picture that an object shows, with its parameters; empty if it shows none.
std::string pictureOf(const Object& object) {
    std::shared_ptr<Texture> shown;
    if (const auto texture = object.get<ScreenTexture>()) shown = texture->texture;
    // Looked at second, so a `Picture` wins over a `ScreenTexture` on the same object.
    if (const auto picture = object.get<Picture>()) shown = picture->texture;
    return shown ? shown->name() : "";
}

std::optional<std::string> readObject(std::string_view what, std::string_view name) {
    const Ref<Object> object = objectNamed(name);
    // These two also have an answer for a missing object, so they come before the test for one:
    // "shown:" gives false then, not nothing.
    if (what == "shown") return toText(object && object->isActiveInScene());
    if (what == "reachable") return toText(controls::locate(name).reachable());
    // An unknown word is refused before the object is tested, so a misspelt one is a bad script
    // even when the object is missing.
    if (what != "text" && what != "picture" && what != "playing" && what != "pos" && what != "x" &&
        what != "y")
        throw BadScript{"\"{}:\" is no value", what};
    if (!object) return std::nullopt;
    if (what == "text") return controls::textOf(*object);
    if (what == "picture") return pictureOf(*object);
    if (what == "playing") {
        const Ref<AudioSource> source = object->get<AudioSource>();
        return source && source->isPlaying() ? source->clip->path() : "";
    }
    const Vec3 position = object->position();
    return what == "pos" ? toText(position) : toText(what == "x" ? position.x : position.y);
}

}  // namespace

std::optional<std::string> read(const Session& session, std::string_view value) {
    if (value == "scene") return scene::name();
    if (value == "timeScale") return toText(frame::timeScale());
    if (value == "quit") return toText(application::hasQuit());
    if (value == "link") return session.openedLinks().empty() ? "" : session.openedLinks().back();
    if (value == "crowding") return crowding({});
    // Handled before the split at the colon, because a whole list of names follows here and not a
    // single one.
    if (value.starts_with(crowdingPrefix)) return crowding(value.substr(crowdingPrefix.size()));

    // Only the first colon counts: "text:a:b" asks for the text of "a:b".
    const auto colon = value.find(':');
    if (colon == value.npos) return readField(Member{value});
    const std::string_view name = value.substr(colon + 1);
    // A setting without a value reads as empty text rather than nothing, so "print" does not fail
    // on it.
    if (value.starts_with(settingPrefix)) return SettingsStore::asText(name).value_or("");
    if (value.starts_with("logged:")) return toText(session.hasLogged(name));
    return readObject(value.substr(0, colon), name);
}

void write(std::string_view value, std::string_view text, bool quoted) {
    if (value.starts_with(settingPrefix)) {
        const std::string_view key = value.substr(settingPrefix.size());
        const auto number = quoted ? std::nullopt : strings::toInt(text);
        return number ? SettingsStore::setInt(key, *number) : SettingsStore::setString(key, text);
    }
    const Member member{value};
    const Field& field = member.known(member.info->field(member.name));
    Component* instance = field.isStatic ? nullptr : member.requiredInstance();
    // Text that does not suit the field is the script's mistake, so the `Fault` becomes a
    // `BadScript`. The component is looked up outside the try, so that a missing one stays a
    // `Fault`.
    try {
        field.read(instance, {.text = text, .owner = instance ? &instance->object() : &scene::top()});
    } catch (const Fault& fault) {
        throw BadScript{"{}", fault.what()};
    }
}

std::string call(std::string_view operation, std::span<const std::string> arguments) {
    const Member member{operation};
    const Operation& found = member.known(member.info->operation(member.name));
    // Checked before the component is looked up, so a wrong number of arguments is a bad script in
    // any scene.
    if (found.arity != arguments.size()) throw BadScript{"{} takes {} arguments", operation, found.arity};
    return found(found.isStatic ? nullptr : member.requiredInstance(), arguments);
}

}  // namespace ridgerun::probe
