/*
 * Turns the text of a binding into calls whose targets are looked up once, at construction, and
 * then runs them in the order written. `resolve` settles the object, operation and component of a
 * call, and `operator()` chooses by which of these are set. `repoint` exchanges the targets by way
 * of `Twins`.
 */
#include "platform/scene/Binding.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/Scene.h"

namespace ridgerun {
namespace {

// Asks at `from` and then at each parent in turn, so the closest scope with a match wins. The top
// of the scene is the last resort.
Component* nearestOf(const ClassInfo& info, Object& from) {
    for (Ref<Object> scope = from; scope; scope = scope->parent()) {
        if (Component* found = info.firstIn(*scope, Among::all)) return found;
    }
    return info.firstIn(scene::top(), Among::all);
}

}  // namespace

Binding::Binding(std::string_view text, Object& owner) {
    for (const auto call : strings::items(text, ';')) {
        if (!call.empty()) calls.push_back(resolve(call, owner));
    }
}

Binding::Call Binding::resolve(std::string_view text, Object& owner) {
    Call call{.object = owner};
    if (const auto open = text.rfind('('); text.ends_with(')') && open != text.npos) {
        // In "Pick(3)" the bracket is at 4 and the size is 7, so one character is taken from 5:
        // "3".
        parse(text.substr(open + 1, text.size() - open - 2), call.arguments);
        text = text.substr(0, open);
    }
    const auto slash = text.rfind('/');
    if (slash != text.npos) call.object = ridgerun::resolve(text.substr(0, slash), owner);
    // Without a slash, `npos` + 1 wraps to 0 and the whole text is the member.
    const std::string_view member = text.substr(slash + 1);
    if (member == "Object.setActive" && call.arguments.size() == 1) return call;

    const auto names = strings::split(member, '.');
    const ClassInfo* info = ClassInfo::named(names.front());
    call.operation = info && names.size() == 2 ? info->operation(names.back()) : nullptr;
    if (!call.operation) throw Fault{"there is no operation \"{}\"", member};
    call.operation->expect(call.arguments.size());
    if (call.operation->isStatic) return call;

    call.component = slash == text.npos ? nearestOf(*info, owner) : info->firstIn(*call.object, Among::all);
    if (!call.component) throw Fault{"there is no {} for \"{}\"", info->name, text};
    return call;
}

void Binding::operator()() const {
    for (const Call& call : calls) {
        if (!call.operation) {
            call.object->setActive(parsed<bool>(call.arguments.front()));
        } else if (call.operation->isStatic) {
            (*call.operation)(nullptr, call.arguments);
        } else if (call.component) {
            call.component->guarded([&] { (*call.operation)(call.component.get(), call.arguments); });
        }
    }
}

void Binding::repoint(const Twins& twins) {
    for (Call& call : calls) {
        call.object = twins.of(call.object);
        call.component = twins.of(call.component);
    }
}

}  // namespace ridgerun
