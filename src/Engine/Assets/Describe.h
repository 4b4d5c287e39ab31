#pragma once

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Codec.h"

// Makes a type one that content may name. It stands once, in the type's source file:
//
//     DESCRIBE(Lamp, Component) {
//         FIELDS(glow, brightness);
//         OPERATIONS(SwitchOn, SwitchOff);
//     }
//
// The fields are what content sets and what a copy of a template inherits; the operations, of at most one argument, are
// what callback lists and animation events may call. The second name is the nearest base that is described itself.
#define DESCRIBE(Type, Base)                                                                                           \
    template <>                                                                                                        \
    void Description<Type>::Of(TypeBuilder<Type>&);                                                                    \
    template <>                                                                                                        \
    const bool Description<Type>::registered = TypeBuilder<Type>::Register<Base>(#Type, Of);                           \
    template <>                                                                                                        \
    void Description<Type>::Of([[maybe_unused]] TypeBuilder<Type>& type)

#define FIELDS(...) BOOST_DESCRIBE_PP_FOR_EACH(DESCRIBE_FIELD, _, __VA_ARGS__) static_assert(true)
#define OPERATIONS(...) BOOST_DESCRIBE_PP_FOR_EACH(DESCRIBE_OPERATION, _, __VA_ARGS__) static_assert(true)

#define DESCRIBE_FIELD(_, name) type.Field<&Self::name>(#name);
#define DESCRIBE_OPERATION(_, name) type.Operation<&Self::name>(#name);

namespace Detail {

template <class Value>
struct FieldAccess {
    static void Read(const Node& node, void* value, const Reader& reader) {
        Codec<Value>::Read(node, *static_cast<Value*>(value), reader);
    }
    static void Copy(const void* from, void* to, const Copies& copies) {
        Codec<Value>::Relink(*static_cast<Value*>(to) = *static_cast<const Value*>(from), copies);
    }
};

template <class Value>
inline constexpr void (*fillField)(void*) = nullptr;
template <std::derived_from<SharedAsset> T>
inline constexpr void (*fillField<Ref<T>>)(void*) = [](void* value) { *static_cast<Ref<T>*>(value) = Shared<T>(); };

// How an operation's parameter is kept in a callback list.
template <class Parameter>
struct ArgumentAccess {
    using Value = std::conditional_t<std::same_as<Parameter, std::string_view>, std::string, Parameter>;
    using Kept = std::conditional_t<std::is_enum_v<Value>, int, Value>;

    static Callbacks::Argument Read(const Node& node, const Reader& reader) {
        return static_cast<Kept>(ReadAs<Value>(node, reader));
    }
    static Value Take(const Callbacks::Argument& argument) { return static_cast<Value>(std::get<Kept>(argument)); }
};
template <class T>
struct ArgumentAccess<Ref<T>> {
    static Callbacks::Argument Read(const Node& node, const Reader& reader) {
        return Ref<Object>(ReadAs<Ref<T>>(node, reader));
    }
    static Ref<T> Take(const Callbacks::Argument& argument) { return std::get<Ref<Object>>(argument).As<T>(); }
};
template <std::derived_from<Object> T>
struct ArgumentAccess<T> : ArgumentAccess<Ref<T>> {
    static T& Take(const Callbacks::Argument& argument) { return *ArgumentAccess<Ref<T>>::Take(argument); }
};

template <class Result, class Class, class Parameter>
ArgumentAccess<std::remove_cvref_t<Parameter>> ArgumentOf(Result (Class::*)(Parameter));
template <class Result, class Class, class Parameter>
ArgumentAccess<std::remove_cvref_t<Parameter>> ArgumentOf(Result (Class::*)(Parameter) const);

} // namespace Detail

template <class T>
class TypeBuilder {
public:
    template <class Base>
    static bool Register(std::string_view name, void (*describe)(TypeBuilder&)) {
        static_assert(std::derived_from<T, Base>);
        TypeBuilder builder(TypeInfo::Register(name, typeid(T)));
        if constexpr (!std::same_as<Base, Object>)
            builder.info.base = &typeid(Base);
        if constexpr (std::is_default_constructible_v<T>)
            builder.info.create = []() -> std::unique_ptr<Object> { return std::unique_ptr<Object>(new T()); };
        builder.info.isShared = std::derived_from<T, SharedAsset>;
        builder.info.roles = RolesOf<T>();
        describe(builder);
        return true;
    }

    // Several members reach into a nested record.
    template <auto... Members>
    void Field(std::string_view name) {
        using Value = std::remove_reference_t<decltype((std::declval<T&>().*....*Members))>;
        info.fields.push_back(
            {name, &typeid(Value), [](Object& object) -> void* { return &(static_cast<T&>(object).*....*Members); },
             Detail::FieldAccess<Value>::Read, Detail::FieldAccess<Value>::Copy, Detail::fillField<Value>});
    }

    // A key in content that sets other fields: Apply(T&, const Node&) runs in its turn among them.
    template <auto Apply>
    void Shorthand(std::string_view name) {
        info.fields.push_back(
            {name, nullptr, [](Object& object) -> void* { return &static_cast<T&>(object); },
             [](const Node& node, void* self, const Reader&) { Apply(*static_cast<T*>(self), node); }});
    }

    template <auto Method>
    void Operation(std::string_view name) {
        if constexpr (std::invocable<decltype(Method), T&>) {
            info.operations.push_back(
                {name, [](Object& object, const Callbacks::Argument&) { (void)(static_cast<T&>(object).*Method)(); }});
        } else {
            using Access = decltype(Detail::ArgumentOf(Method));
            const auto invoke = [](Object& object, const Callbacks::Argument& argument) {
                (void)(static_cast<T&>(object).*Method)(Access::Take(argument));
            };
            info.operations.push_back({name, invoke, Access::Read});
        }
    }

    // For assets that the build makes: the function gives the one of that name, or null.
    void LoadWith(std::unique_ptr<Asset> (*load)(const std::string& name)) { info.load = load; }

private:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    TypeInfo& info;
};

// A type whose described members are private names this as its friend.
template <class T>
struct Description {
    using Self = T;
    static void Of(TypeBuilder<T>& type);
    static const bool registered;
};
