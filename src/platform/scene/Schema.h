#pragma once

#include <tuple>

#include "platform/base/PerLaunch.h"
#include "platform/scene/Codec.h"
#include "platform/time/Routine.h"

namespace ridgerun {

/// Where a class lists the fields and operations that content, messages and the playtest tool may name:
///
///     void Lift::describe(Schema<Lift>& schema) {
///         schema.field("height", &Lift::height).operation("Startnow", &Lift::Startnow);
///     }
///     const Registration<Lift> registration{"Lift"};
///
/// Include this in source files only; `Component.h` declares the name.
template <class T>
class Schema {
public:
    explicit Schema(ClassInfo& table) : info(table) {}

    template <class V, class Owner>
    Schema& field(std::string_view name, V Owner::*member) {
        const auto access = [member](void* instance, Field::Use, const Field::Visitor& visit) {
            visit(&(self(instance).*member));
        };
        info.fields.push_back({name, &kindOf<V>, access});
        return *this;
    }

    /// A static field.
    template <class V>
    Schema& field(std::string_view name, V* variable) {
        const auto access = [variable](void*, Field::Use, const Field::Visitor& visit) { visit(variable); };
        info.fields.push_back({name, &kindOf<V>, access, true});
        return *this;
    }
    template <class V>
    Schema& field(std::string_view name, PerLaunch<V>* variable) {
        // Not looked into yet: classes register while other files' statics are still unmade.
        const auto access = [variable](void*, Field::Use, const Field::Visitor& visit) {
            visit(&**variable);
        };
        info.fields.push_back({name, &kindOf<V>, access, true});
        return *this;
    }

    /// A field behind a getter and a setter, each a member function or a lambda that takes the instance.
    /// Content may set it before `onCreate`.
    template <class Get, class Set>
    Schema& property(std::string_view name, Get get, Set set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;
        const auto access = [get, set](void* instance, Field::Use use, const Field::Visitor& visit) {
            V value = std::invoke(get, self(instance));
            visit(&value);
            if (use == Field::Use::write) std::invoke(set, self(instance), std::move(value));
        };
        info.fields.push_back({name, &kindOf<V>, access});
        return *this;
    }

    /// Its arguments must be values that `parse` can read.
    template <class Result, class Owner, class... Args>
    Schema& operation(std::string_view name, Result (Owner::*method)(Args...)) {
        return add<Args...>(name, false,
                            [method](void* it, Args... args) { return (self(it).*method)(args...); });
    }
    template <class Result, class Owner, class... Args>
    Schema& operation(std::string_view name, Result (Owner::*method)(Args...) const) {
        return add<Args...>(name, false,
                            [method](void* it, Args... args) { return (self(it).*method)(args...); });
    }
    template <class Result, class... Args>
    Schema& operation(std::string_view name, Result (*function)(Args...)) {
        return add<Args...>(name, true, [function](void*, Args... args) { return function(args...); });
    }

    /// Takes over everything that a base class describes.
    template <class Base>
    Schema& inherit() {
        Schema<Base> base{info};
        const std::size_t own = info.objectAttributes.size();
        Base::describe(base);
        // Such an attribute gives an `<object>` the base itself, not whichever class extends it.
        info.objectAttributes.resize(own);
        return *this;
    }

    /// Lets the field of that name be written on the `<object>` itself, which then gets this component.
    Schema& objectAttribute(std::string_view name) {
        info.objectAttributes.push_back(name);
        return *this;
    }

    /// For a component with a vocabulary of its own. `reader` gets the component's whole element once
    /// the plain fields are set and before references are; it may build more objects.
    template <class Owner>
    Schema& content(void (Owner::*reader)(const Element&, Builder&)) {
        info.readContent = [reader](void* instance, const Element& element, Builder& builder) {
            (self(instance).*reader)(element, builder);
        };
        return *this;
    }

private:
    static T& self(void* instance) {
        if constexpr (std::derived_from<T, Component>) {
            return static_cast<T&>(*static_cast<Component*>(instance));
        } else {
            return *static_cast<T*>(instance);
        }
    }

    template <class V>
    static auto argument(const std::string& text) {
        if constexpr (std::same_as<V, std::string_view>) {
            return V{text};
        } else {
            return parsed<V>(text);
        }
    }

    template <class... Args, class Call>
    Schema& add(std::string_view name, bool isStatic, Call call) {
        const auto invoke = [call](void* instance, Operation::Arguments texts) -> std::string {
            [[maybe_unused]] auto next = texts.begin();
            // Braces, so that the arguments are read from left to right.
            std::tuple values{instance, argument<std::remove_cvref_t<Args>>(*next++)...};
            using Result = decltype(std::apply(call, values));
            if constexpr (std::is_void_v<Result>) {
                std::apply(call, values);
            } else if constexpr (std::same_as<Result, Routine>) {
                self(instance).run(std::apply(call, values));
            } else {
                return Codec<Result>::print(std::apply(call, values));
            }
            return {};
        };
        info.operations.push_back({name, sizeof...(Args), invoke, isStatic});
        return *this;
    }

    ClassInfo& info;
};

template <class T>
const ClassInfo& recordInfo() {
    static const ClassInfo info = [] {
        ClassInfo table;
        Schema<T> schema{table};
        T::describe(schema);
        return table;
    }();
    return info;
}

/// Makes a class known by name. One constant of this type goes in the class's source file. The class
/// may have no `describe`, or only that of its base; one that is no component can still offer its statics.
template <class T>
class Registration {
public:
    explicit Registration(std::string_view name) {
        ClassInfo& info = ClassInfo::enrol(name, typeid(T));
        if constexpr (std::derived_from<T, Component>) {
            info.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        if constexpr (requires { &T::describe; }) fill(info, &T::describe);
    }

private:
    template <class Described>
    static void fill(ClassInfo& info, void (*describe)(Schema<Described>&)) {
        Schema<Described> schema{info};
        describe(schema);
    }
};

}  // namespace ridgerun
