/*
 * Builds assets, templates and scenes from their definitions on first request and keeps them, so
 * that later requests give the same object. Make and FindTree enter an object into its map before
 * they read its fields, and both read inside Loading. Loading counts how deeply loads are nested
 * and holds back Validate and OnLoaded until the outermost one has filled everything. If anything
 * in such a batch is broken, the whole batch is dropped.
 */
#include "Engine/Assets/AssetLibrary.h"

#include <set>

#include <fmt/format.h>

#include "Engine/Assets/Reader.h"
#include "Engine/Scene/GameObject.h"

using Kind = ContentFiles::Kind;

namespace {

using Loaded = std::vector<std::pair<Ref<Object>, Node>>;

// Types start with a capital, and an object's own settings do not.
bool IsComponent(const Node& member) {
    // The cast is needed because isupper is undefined for negative values, which a plain char can
    // have.
    return std::isupper(static_cast<unsigned char>(member.Key()[0])) != 0;
}

void RefuseUnknownFields(const TypeInfo& type, const Node& map, bool (*isReserved)(const Node&)) {
    for (const Node& member : map.Members())
        if (!isReserved(member) && !type.FindField(member.Key()))
            member.Fail(fmt::format("{} has no such field", type.name));
}

template <class T>
std::unique_ptr<T> Create(const TypeInfo* type, const Node& place, std::string_view what) {
    std::unique_ptr<Object> object = type && type->create ? type->create() : nullptr;
    // A null object fails this cast as well, so one test covers an unknown type, one that cannot
    // be created and one of the wrong kind.
    if (!dynamic_cast<T*>(object.get()))
        place.Fail(fmt::format("not a known {} type", what));
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

// Builds a dormant tree in two passes, so that every field can refer to every object.
struct TreeBuilder {
    Reader::Definitions definitions;
    Loaded& loaded;

    // The first pass creates objects and components without reading any fields, and notes which
    // node each object came from. Entries set to none are passed over.
    void Shape(GameObject& object, const Node& definition) {
        definitions[&object] = definition;
        for (const Node& member : definition.Members())
            if (IsComponent(member) && !member.IsNone())
                object.Attach(Create<Component>(TypeInfo::Find(member.Key()), member, "component"));
        const Node children = definition["children"];
        for (const Node& child : children.Members())
            if (!child.IsNone())
                Shape(*object.AddChild(child.Key()), child);
    }

    // The second pass needs the complete tree from Shape. It reads an object, then its components,
    // then its children, and lists each component for the later validation.
    void Fill(GameObject& object) {
        const Node& definition = definitions.at(&object);
        RefuseUnknownFields(TypeInfo::Of(object), definition, [](const Node& member) {
            return IsComponent(member) || member.Key() == "children" || member.Key() == "extends";
        });
        TypeInfo::Of(object).Read(object, definition, {&object, &object, &definitions});
        for (const auto& component : object.Components()) {
            const TypeInfo& type = TypeInfo::Of(*component);
            const Node fields = definition[type.name];
            RefuseUnknownFields(type, fields, [](const Node&) { return false; });
            type.Read(*component, fields, {component.get(), &object, &definitions});
            loaded.emplace_back(component.get(), fields);
        }
        for (const auto& child : object.Children())
            Fill(*child);
    }
};

} // namespace

AssetLibrary::AssetLibrary() = default;
AssetLibrary::~AssetLibrary() = default;

Ref<Asset> AssetLibrary::Find(std::string_view name, const std::type_info& type) {
    if (const auto load = TypeInfo::Of(type).load) {
        // Types with a loader of their own are kept by type and name. A load that gives nothing
        // leaves the slot empty, so the next request tries again.
        auto& asset = built[{type, std::string(name)}];
        if (asset)
            return asset.get();
        asset = load(std::string(name));
        if (asset)
            asset->name = name;
        return asset.get();
    }
    // Assets written in place are stored under the empty name, and a lookup must not come upon one
    // of them.
    if (name.empty())
        return nullptr;
    if (const auto found = assets.find(name); found != assets.end())
        return found->second.get();

    const Node definition = Service<ContentFiles>().Definition(Kind::Asset, name);
    // A shared asset goes by the name of its type, so it can be created even if content does not
    // define it.
    const TypeInfo* namesake = TypeInfo::Find(name);
    const bool isShared = namesake && namesake->isShared && namesake->create;
    if (!definition && !isShared)
        return nullptr;
    return Make(std::string(name), definition, isShared ? namesake : nullptr);
}

Ref<Asset> AssetLibrary::Define(const Node& definition, const std::type_info& type) {
    return Make("", definition, &TypeInfo::Of(type));
}

Ref<Asset> AssetLibrary::Make(std::string name, const Node& definition, const TypeInfo* type) {
    const Node typeName = definition["type"];
    // A "type" in the definition overrules the one passed in.
    if (typeName)
        type = TypeInfo::Find(typeName.Text());
    // Entered before its fields are read, so a reference that leads back to this name finds the
    // entry instead of loading it again without end.
    const auto entry = assets.emplace(name, Create<Asset>(type, typeName ? typeName : definition, "asset"));
    Asset& asset = *entry->second;
    asset.name = std::move(name);
    Loading(
        [&] {
            RefuseUnknownFields(*type, definition,
                                [](const Node& member) { return member.Key() == "type" || member.Key() == "extends"; });
            type->Read(asset, definition, {&asset});
            justLoaded.emplace_back(&asset, definition);
        },
        [&] { assets.erase(entry); });
    return &asset;
}

Ref<GameObject> AssetLibrary::FindTemplate(std::string_view name) {
    return FindTree(Kind::Template, templates, name);
}

Ref<GameObject> AssetLibrary::FindScene(std::string_view name) {
    return FindTree(Kind::Scene, scenes, name);
}

Ref<GameObject> AssetLibrary::FindTree(Kind kind, Trees& trees, std::string_view name) {
    if (const auto found = trees.find(name); found != trees.end())
        return found->second.get();
    const Node definition = Service<ContentFiles>().Definition(kind, name);
    if (!definition)
        return nullptr;
    // Entered early for the same reason: a template that refers to itself gets this root.
    const auto entry = trees.emplace(name, std::make_unique<GameObject>(std::string(name))).first;
    GameObject& root = *entry->second;
    Loading(
        [&] {
            TreeBuilder builder{.loaded = justLoaded};
            builder.Shape(root, definition);
            builder.Fill(root);
            justLoaded.emplace_back(&root, definition);
        },
        [&] { trees.erase(entry); });
    return &root;
}

void AssetLibrary::Loading(const std::function<void()>& load, const std::function<void()>& undo) {
    // What was loaded along with a broken definition may refer to it and has not been told, so it goes too.
    const auto abandon = [&](const Loaded& loaded) {
        // The load that failed has not listed its own object yet, as that is its last step, so its
        // entry is removed separately.
        undo();
        const auto isAmong = [&](const auto& entry) {
            return std::ranges::any_of(loaded, [&](const auto& made) { return made.first == entry.second.get(); });
        };
        std::erase_if(assets, isAmong);
        std::erase_if(templates, isAmong);
    };

    ++loadDepth;
    try {
        load();
    } catch (const std::exception&) {
        // If A refers to B and B is broken, B's load removes only B and throws on. A's load, the
        // outermost, then removes A and everything else that the batch had finished.
        abandon(--loadDepth == 0 ? std::exchange(justLoaded, {}) : Loaded());
        throw;
    }
    if (--loadDepth > 0)
        return;

    // The list is emptied first, since a Validate or OnLoaded that loads something starts a batch
    // of its own.
    const Loaded loaded = std::exchange(justLoaded, {});
    // All objects are validated before any asset is told, so no OnLoaded runs in a batch that is
    // given up.
    for (const auto& [object, definition] : loaded) {
        try {
            object->Validate();
        } catch (const std::exception& error) {
            abandon(loaded);
            definition.Fail(error.what());
        }
    }
    for (const auto& [object, definition] : loaded)
        if (const Ref<Asset> asset = object.As<Asset>())
            asset->OnLoaded();
}

std::vector<std::string> AssetLibrary::LoadEverything() {
    // One broken asset fails again for everything that refers to it, with the same message each
    // time. The set keeps that message once, and puts the errors in alphabetical order.
    std::set<std::string> errors;
    for (const Kind kind : {Kind::Asset, Kind::Template, Kind::Scene}) {
        for (const std::string& name : Service<ContentFiles>().ConcreteNames(kind)) {
            try {
                if (kind == Kind::Asset)
                    Find(name);
                else
                    FindTree(kind, kind == Kind::Scene ? scenes : templates, name);
            } catch (const ContentError& error) {
                // Goes on to the next name, so that one run gathers the errors of all content.
                errors.insert(error.what());
            }
        }
    }
    return {errors.begin(), errors.end()};
}
