#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "Engine/Assets/ContentFiles.h"
#include "Engine/Assets/TypeInfo.h"
#include "Engine/Core/Service.h"

class GameObject;

// Makes and owns the run's assets, templates and scenes, each when it is first asked for. Templates and scenes are
// dormant object trees: their fields can be read, but no callback of theirs runs. A lookup gives an empty reference for
// an unknown name and throws a ContentError for a broken definition.
class AssetLibrary {
public:
    AssetLibrary();
    ~AssetLibrary();

    template <std::derived_from<Asset> T>
    Ref<T> Find(std::string_view name) {
        return Find(name, typeid(T)).template As<T>();
    }
    // The type matters only where the build makes its assets, as it does sprites and sounds.
    Ref<Asset> Find(std::string_view name, const std::type_info& type = typeid(Asset));
    Ref<GameObject> FindTemplate(std::string_view name);
    // The scene's objects are the children of the result.
    Ref<GameObject> FindScene(std::string_view name);

    // An asset without a name, of the definition's "type" or else the one given.
    Ref<Asset> Define(const Node& definition, const std::type_info& type);

    // Loads everything that content defines, and gives the errors.
    std::vector<std::string> LoadEverything();

private:
    using Trees = std::map<std::string, std::unique_ptr<GameObject>, std::less<>>;

    Ref<Asset> Make(std::string name, const Node& definition, const TypeInfo* type);
    Ref<GameObject> FindTree(ContentFiles::Kind kind, Trees& trees, std::string_view name);
    void Loading(const std::function<void()>& load, const std::function<void()>& undo);

    std::multimap<std::string, std::unique_ptr<Asset>, std::less<>> assets;
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Asset>> built;
    Trees templates;
    Trees scenes;
    // Definitions refer to each other in circles, so nothing is checked or told until the outermost load has ended.
    int loadDepth = 0;
    std::vector<std::pair<Ref<Object>, Node>> justLoaded;
};

inline AssetLibrary& Assets() {
    return Service<AssetLibrary>();
}

// The game's one T.
template <std::derived_from<SharedAsset> T>
Ref<T> Shared() {
    return Assets().Find<T>(TypeInfo::Of(typeid(T)).name);
}
