/*
 * Keeps the tree of objects: each owns its children and components, and a raw parent pointer leads
 * back up. SetActive, SetParent and AddChild end in FollowSwitches, which refreshes
 * activeInHierarchy downwards and then lets the affected components create, enable or disable
 * themselves. Destroy only marks and queues an object for the World to remove at the end of the
 * frame. The geometry functions climb the parents to turn anchors, position and scale into
 * rectangles and world positions. Parent and Path hide the world's root, so top-level objects seem
 * to have no parent.
 */
#include "Engine/Scene/GameObject.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Core/Task.h"
#include "Engine/Scene/World.h"

namespace {

// Only SetParent raises this; AddChild and SetSiblingIndex leave it as it is.
std::uint64_t moves = 0;

// "anchor: top-left" sets both anchors and the pivot; "fill-top" stretches along that edge.
void ApplyAnchor(GameObject& object, const Node& node) {
    static const std::map<std::string, Rect> presets{
        {"center", {{0.5, 0.5}, {0.5, 0.5}}}, {"top", {{0.5, 1}, {0.5, 1}}},     {"bottom", {{0.5, 0}, {0.5, 0}}},
        {"left", {{0, 0.5}, {0, 0.5}}},       {"right", {{1, 0.5}, {1, 0.5}}},   {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},      {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}},
        {"fill", {{0, 0}, {1, 1}}},           {"fill-x", {{0, 0.5}, {1, 0.5}}},  {"fill-y", {{0.5, 0}, {0.5, 1}}},
        {"fill-top", {{0, 1}, {1, 1}}},       {"fill-bottom", {{0, 0}, {1, 0}}}, {"fill-left", {{0, 0}, {0, 1}}},
        {"fill-right", {{1, 0}, {1, 1}}}};
    const auto preset = presets.find(node.Text());
    if (preset == presets.end())
        node.Fail(fmt::format("'{}' is not an anchor", node.Text()));
    object.transform.anchorMin = preset->second.min;
    object.transform.anchorMax = preset->second.max;
    // The pivot goes to the middle of the anchors: "fill-top" spans (0, 1) to (1, 1) and so gets
    // the pivot (0.5, 1).
    object.transform.pivot = preset->second.Center();
}

// "margins: [left, top, right, bottom]" sets the position and size along the axes that stretch.
void ApplyMargins(GameObject& object, const Node& node) {
    // Works from the anchors and pivot as they stand, so they must be set before this runs. The y
    // axis points up, so bottom is the margin before and top the one after.
    const auto margins = ReadAs<Vec4>(node);
    const Vec2 before(margins[0], margins[3]);
    const Vec2 after(margins[2], margins[1]);
    Transform& transform = object.transform;
    for (const int axis : {0, 1}) {
        if (transform.anchorMin[axis] == transform.anchorMax[axis])
            continue;
        // The size is relative to the stretched span, so margins make it negative. For "fill-x"
        // with [10, 0, 20, 0], size.x is -30 and position.x is halfway between 10 and -20, which
        // is -5. The y axis is skipped because its anchors coincide.
        transform.size[axis] = -before[axis] - after[axis];
        transform.position[axis] = Lerp(before[axis], -after[axis], transform.pivot[axis]);
    }
}

Task<> DestroyLater(GameObject& object, float seconds) {
    co_await Seconds(seconds);
    object.Destroy();
}

} // namespace

DESCRIBE(GameObject, Object) {
    FIELDS(active, tag, layer);
    type.Shorthand<ApplyAnchor>("anchor");
    type.Field<&Self::transform, &Transform::anchorMin>("anchorMin");
    type.Field<&Self::transform, &Transform::anchorMax>("anchorMax");
    type.Field<&Self::transform, &Transform::pivot>("pivot");
    type.Field<&Self::transform, &Transform::position>("position");
    type.Field<&Self::transform, &Transform::size>("size");
    type.Field<&Self::transform, &Transform::rotation>("rotation");
    type.Field<&Self::transform, &Transform::scale>("scale");
    type.Shorthand<ApplyMargins>("margins");
    OPERATIONS(SetActive, Destroy);
}

void GameObject::SetActive(bool isActive) {
    if (std::exchange(active, isActive) != isActive)
        FollowSwitches();
}

void GameObject::FollowSwitches() {
    // The whole subtree is brought up to date before the first callback, so no callback sees it
    // half switched.
    std::vector<Ref<Component>> switched;
    CollectSwitched(switched);
    Notify(switched);
}

// A callback may switch these same objects again, so each component looks for itself what is still due.
void GameObject::Notify(const std::vector<Ref<Component>>& switched) {
    for (const auto& component : switched)
        component->CreateIfDue();
    for (const auto& component : switched)
        component->FollowSwitches();
}

void GameObject::CollectSwitched(std::vector<Ref<Component>>& switched) {
    // Stopping at an object whose state stays the same is enough, because its children depend only
    // on it and on their own switches. Below an inactive parent, switching an object on therefore
    // collects nothing.
    const bool nowActive = active && !dying && parent && parent->activeInHierarchy;
    if (std::exchange(activeInHierarchy, nowActive) == nowActive)
        return;
    // Ends whatever was tied to the scope that RoutineScope hands out while the object is active,
    // so it does not outlast that stretch.
    whileActive.ExpireRefs();
    for (const auto& component : components)
        switched.emplace_back(component.get());
    for (const auto& child : children)
        child->CollectSwitched(switched);
}

void GameObject::Destroy() {
    if (!IsWithin(Service<World>().Root()))
        throw std::logic_error(Path() + " is a template and cannot be destroyed");
    // The flag lets an object into the queue once, however often it is called.
    if (!std::exchange(doomed, true))
        Service<World>().DestroyAtEndOfFrame(this);
}

void GameObject::DestroyAfter(float gameSeconds) {
    DestroyLater(*this, gameSeconds);
}

void GameObject::DestroyChildren() {
    for (const auto& child : children)
        child->Destroy();
}

void GameObject::KeepAcrossScenes() {
    keptAcrossScenes = true;
    SetParent(nullptr);
}

Ref<GameObject> GameObject::Parent() const {
    return parent && !parent->isWorldRoot ? parent : nullptr;
}

void GameObject::SetParent(const Ref<GameObject>& newParent) {
    GameObject& target = newParent ? *newParent : Service<World>().Root();
    if (&target == parent)
        return;
    // Without this check the object would end up owned by its own descendant, cut off from the
    // tree.
    if (target.IsWithin(*this))
        throw std::logic_error(Path() + " cannot be put below itself");
    ++moves;
    // No callback runs between Detach and Adopt, and activeInHierarchy keeps its old value
    // meanwhile. A move between two active parents therefore disables and enables nothing.
    target.Adopt(Detach()).FollowSwitches();
}

std::uint64_t GameObject::Moves() {
    return moves;
}

Ref<GameObject> GameObject::Child(std::size_t index) const {
    return index < children.size() ? children[index].get() : nullptr;
}

Ref<GameObject> GameObject::Child(std::string_view path) const {
    const auto slash = path.find('/');
    // The first child with a matching name decides. If two are called "Panel", "Panel/Title" is
    // looked for in the first only.
    for (const auto& child : children)
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->Child(path.substr(slash + 1));
    return nullptr;
}

Ref<GameObject> GameObject::AddChild(std::string childName) {
    GameObject& child = Adopt(std::make_unique<GameObject>(std::move(childName)));
    child.FollowSwitches();
    return &child;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    GameObject* const home = parent;
    auto self = Detach();
    parent = home;
    auto& siblings = home->children;
    // The index counts the siblings without this object: moving A to 1 in [A, B, C] inserts it
    // into [B, C] and gives [B, A, C]. An index past the end puts it last.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    child->parent = this;
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::Detach() {
    // Needs a parent. The link is cleared here, and the caller must keep the returned pointer,
    // since it is now the sole owner.
    auto& siblings = std::exchange(parent, nullptr)->children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

std::string GameObject::Path() const {
    return parent && !parent->isWorldRoot ? parent->Path() + '/' + name : name;
}

bool GameObject::PathEndsWith(std::string_view path) const {
    const auto slash = path.rfind('/');
    if (path.substr(slash + 1) != name)
        return false;
    return slash == std::string_view::npos || (parent && parent->PathEndsWith(path.substr(0, slash)));
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    if (const TypeInfo* type = component->Kind())
        componentRoles |= type->roles;
    return *components.emplace_back(std::move(component));
}

void GameObject::Remove(const Component& component) {
    std::erase_if(components, [&](const auto& owned) { return owned.get() == &component; });
    // Roles are gathered afresh because a component that stays may share a bit with the one
    // removed.
    componentRoles = 0;
    for (const auto& kept : components)
        if (const TypeInfo* type = kept->Kind())
            componentRoles |= type->roles;
}

Component& GameObject::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    // The fields are read before CreateIfDue, so OnCreated finds them filled.
    if (const TypeInfo* type = TypeInfo::Find(typeid(added)))
        type->Read(added, {}, {});
    added.CreateIfDue();
    added.FollowSwitches();
    return added;
}

Rect GameObject::ParentRect() const {
    return parent ? parent->LocalRect() : Rect();
}

Rect GameObject::LocalRect() const {
    // When the anchors coincide on both axes, the parent's size does not matter, and passing an
    // empty rectangle ends the climb through the ancestors here.
    return transform.RectIn(transform.anchorMin == transform.anchorMax ? Rect() : ParentRect());
}

Vec2 GameObject::LocalPosition() const {
    return transform.AnchorIn(ParentRect()) + transform.position;
}

void GameObject::SetLocalPosition(Vec2 position) {
    // Reverses LocalPosition: with the anchor point at (100, 50), a wanted position of (130, 50)
    // is stored as (30, 0).
    transform.position = position - transform.AnchorIn(ParentRect());
}

Affine GameObject::LocalToWorld() const {
    const Affine toParent = transform.ToParent(ParentRect());
    // The object's own step applies first and the ancestors' after it, so the order of the product
    // matters.
    return parent ? parent->LocalToWorld() * toParent : toParent;
}

void GameObject::SetWorldPosition(Vec2 position) {
    const Vec2 local = parent ? parent->LocalToWorld().Inverse() * position : position;
    // Below a parent that is scaled to nothing, every position is the same place.
    if (IsFinite(local))
        SetLocalPosition(local);
}

Vec2 GameObject::WorldScale() const {
    // Multiplies the scales alone; rotations along the way play no part.
    return parent ? parent->WorldScale() * transform.scale : transform.scale;
}
