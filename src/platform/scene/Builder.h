#pragma once

#include <vector>

#include "platform/scene/ClassInfo.h"

namespace ridgerun {

/// Turns expanded markup into objects. Nothing wakes until `finish`, so a file may refer to anything in it.
/// A mistake is reported with its file and line, and the rest is still built.
class Builder {
public:
    /// Builds an `<object>` and all in it. The element need not outlive the call.
    Object& build(const Element& element, Object& parent);
    /// Copies a live tree.
    Object& copy(const Object& original, Object& parent);

    /// Sets the fields that refer to objects, then wakes everything in file order.
    void finish();

private:
    struct Reference {
        Component* component;
        const Field* field;
        Place place;
        std::string text;
        std::vector<Element> elements;
    };

    void setAttribute(Object& object, const Attribute& attribute, std::vector<Component*>& implied);
    void addComponent(Object& object, const Element& element, std::vector<Component*>& implied);
    void setField(Component& component, const Attribute& attribute, std::vector<Element> elements = {});
    void setChildFields(Component& component, const Element& element);
    static void read(const Reference& reference);
    Object& copyTree(const Object& original, Object& parent);

    std::vector<Ref<Object>> tops;
    std::vector<Reference> references;
    Twins twins;
    std::vector<std::pair<Component*, Component*>> copiedComponents;
    int depth = 0;
};

}  // namespace ridgerun
