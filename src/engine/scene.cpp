/*
 * Keeps the scene as a tree in which the parent's owned list, or the static root list, holds an
 * object's owning pointer, while lists of plain pointers mirror it for walking. Create makes a
 * root and may then nest it; SetParent moves the owning pointer between lists, and Destroy drops
 * it, which takes the subtree along. Behaviours enter a shared list from their constructor and
 * leave it as null gaps, which are squeezed out before the list is handed out or new behaviours
 * get Awake and Start.
 */
#include "engine/scene.h"
#include "engine/startstate.h"

#include <algorithm>
#include <cmath>

namespace {
struct SceneState {
    // Ownership only; roots below holds the same objects as plain pointers for walking.
    std::vector<std::unique_ptr<GameObject>> ownedRoots;
    std::vector<GameObject*> roots;
    std::vector<Behaviour*> behaviours;
    bool behavioursDirty = false;
    // Index of the first behaviour that the Awake and Start pass has not covered yet; nulls in
    // front of it count until they are squeezed out.
    size_t firstUnstarted = 0;
};

SceneState& State() {
    static SceneState state;
    return state;
}

// Moves the owning pointer out before erasing its slot, so the object's destructor runs only when
// the caller drops the result, with the list already in order. Gives null if the item is not in
// the list.
template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& owned, const T* item) {
    auto it = std::find_if(owned.begin(), owned.end(),
                           [item](const std::unique_ptr<T>& p) { return p.get() == item; });
    if (it == owned.end()) {
        return nullptr;
    }
    std::unique_ptr<T> taken = std::move(*it);
    owned.erase(it);
    return taken;
}

// Removes the null gaps and moves firstUnstarted back by the gaps in front of it. With A, null, B,
// null, C and firstUnstarted at 3, one gap lies before it, so it becomes 2, which is where C
// stands in A, B, C.
void CompactBehaviours(SceneState& s) {
    if (!s.behavioursDirty) {
        return;
    }
    size_t removedBeforeUnstarted = 0;
    for (size_t i = 0; i < s.firstUnstarted && i < s.behaviours.size(); ++i) {
        removedBeforeUnstarted += s.behaviours[i] == nullptr ? 1 : 0;
    }
    s.firstUnstarted -= removedBeforeUnstarted;
    std::erase(s.behaviours, nullptr);
    s.behavioursDirty = false;
}
}  // namespace

Transform& Component::transform() const {
    return _gameObjectRef->transform();
}

// Runs before the derived class is built and before Attach, so registering may only store the
// pointer; the callbacks wait for the Awake and Start pass.
Behaviour::Behaviour() {
    Scene::Register(this);
}
Behaviour::~Behaviour() {
    Scene::Unregister(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled && gameObject().activeInHierarchy();
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* child : _children) {
        if (child->gameObject().name == childName) {
            return child;
        }
    }
    return nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent) {
        return;
    }
    // Read before the links change, since position() goes through the current parent. Moving from
    // a parent at x = 10 to one at x = 5, a local x of 2 is world 12 and becomes local 7.
    const Vector3 worldPosition = position();
    // Keeps the object alive while it is in neither the old owner's list nor the new one's.
    std::unique_ptr<GameObject> self;
    const int activeSelf = _owner._activeSelf ? 1 : 0;
    if (_parent != nullptr) {
        self = TakeOwned(_parent->_owner._ownedChildren, &_owner);
        std::erase(_parent->_children, this);
        _parent->_activeChildCount -= activeSelf;
    } else {
        self = TakeOwned(State().ownedRoots, &_owner);
        Scene::RemoveRoot(&_owner);
    }
    _parent = newParent;
    if (newParent != nullptr) {
        newParent->_owner._ownedChildren.push_back(std::move(self));
        newParent->_children.push_back(this);
        newParent->_activeChildCount += activeSelf;
    } else {
        State().ownedRoots.push_back(std::move(self));
        Scene::AddRoot(&_owner);
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
    }
    // Comes last because it reads the new parent's state.
    _owner.RefreshActiveInHierarchy();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition, localEulerAngles, localScale);
    return _parent != nullptr ? _parent->localToWorldMatrix() * local : local;
}

// Climbs from this object to the root, applying scale, then rotation, then position at each level.
// Unrotated levels need no matrix: x = 1 with scale 2 and position 3 becomes 5.
Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    Vector3 p = localPoint;
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t->localEulerAngles == Vector3::zero()) {
            p = Vector3(p.x * t->localScale.x, p.y * t->localScale.y, p.z * t->localScale.z) +
                t->localPosition;
        } else {
            p = Matrix4x4::TRS(t->localPosition, t->localEulerAngles, t->localScale)
                    .MultiplyPoint(p);
        }
    }
    return p;
}

// Rotation is left out and signs are dropped: an x scale of -2 under a parent's 1.5 counts as 3.
float Transform::lossyScaleXY() const {
    float sx = 1.0f;
    float sy = 1.0f;
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        sx *= std::fabs(t->localScale.x);
        sy *= std::fabs(t->localScale.y);
    }
    return sx > sy ? sx : sy;
}

void Transform::SetPosition(Vector3 worldPosition) {
    if (_parent == nullptr) {
        localPosition = worldPosition;
        return;
    }
    // Parents in this game are never rotated or scaled when children are placed in world space,
    // so removing the parent's translation is enough.
    localPosition = worldPosition - _parent->position();
}

void Transform::ResetLocal() {
    localPosition = Vector3::zero();
    localEulerAngles = Vector3::zero();
    localScale = Vector3::one();
}

GameObject::GameObject(std::string objectName) : name(std::move(objectName)), _transform(*this) {}

GameObject::~GameObject() {
    // Children first, then own components, so a behaviour never outlives its children's data.
    _ownedChildren.clear();
    _components.clear();
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    std::unique_ptr<GameObject> object(new GameObject(name));
    GameObject* raw = object.get();
    State().ownedRoots.push_back(std::move(object));
    Scene::AddRoot(raw);
    // The object has no components yet, so moving it under an inactive parent switches it off with
    // no component to tell.
    if (parent != nullptr) {
        raw->_transform.SetParent(parent);
    }
    return raw;
}

// Unlinks the object before its owning pointer is dropped, so destructors meet a tree that no
// longer lists it. Components get no inactive notice here; one that keeps itself in a registry has
// to leave it in its destructor.
void GameObject::Destroy(GameObject* object) {
    if (object == nullptr) {
        return;
    }
    Transform* parent = object->_transform._parent;
    if (parent != nullptr) {
        std::erase(parent->_children, &object->_transform);
        parent->_activeChildCount -= object->_activeSelf ? 1 : 0;
        TakeOwned(parent->_owner._ownedChildren, object);  // destroyed here
    } else {
        Scene::RemoveRoot(object);
        TakeOwned(State().ownedRoots, object);
    }
}

void GameObject::SetActive(bool active) {
    if (active == _activeSelf) {
        return;
    }
    _activeSelf = active;
    // The parent counts own flags, so the count changes even when the parent is inactive and the
    // refresh below finds no difference.
    if (Transform* parent = _transform._parent) {
        parent->_activeChildCount += active ? 1 : -1;
    }
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = _transform._parent;
    const bool active = _activeSelf && (parent == nullptr || parent->_owner._activeInHierarchy);
    if (active == _activeInHierarchy) {
        return;  // nor can any descendant's have changed
    }
    // Stored before the children are visited, because they compute their state from this flag.
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        component->OnActiveInHierarchyChanged(active);
    }
    for (Transform* child : _transform._children) {
        child->_owner.RefreshActiveInHierarchy();
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Set only now, so a component's constructor cannot use gameObject() or transform() yet.
    component->_gameObjectRef = this;
    Component* added = component.get();
    _components.push_back(std::move(component));
    if (_activeInHierarchy) {
        added->OnActiveInHierarchyChanged(true);
    }
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return prefab(parent);
}

const std::vector<GameObject*>& Scene::Roots() {
    return State().roots;
}

// Compacted at the call, not afterwards: a behaviour destroyed while the caller walks the list
// shows up as null, so the walk has to check for it.
const std::vector<Behaviour*>& Scene::Behaviours() {
    CompactBehaviours(State());
    return State().behaviours;
}

void Scene::Clear() {
    SceneState& s = State();
    while (!s.ownedRoots.empty()) {
        GameObject::Destroy(s.ownedRoots.back().get());
    }
    CompactBehaviours(s);
    s.firstUnstarted = 0;
}

void Scene::AwakeAndStartNewBehaviours() {
    SceneState& s = State();
    CompactBehaviours(s);
    // Awake for all new behaviours first (in order), then Start, as an engine does on load.
    // Indices, not iterators: Awake may add more behaviours.
    const size_t begin = s.firstUnstarted;
    // The size is read afresh each round, so behaviours that an Awake adds get their own Awake in
    // this loop and their Start in the next.
    for (size_t i = begin; i < s.behaviours.size(); ++i) {
        Behaviour* b = s.behaviours[i];
        if (b != nullptr && !b->_awoken) {
            b->_awoken = true;
            b->Awake();
        }
    }
    for (size_t i = begin; i < s.behaviours.size(); ++i) {
        Behaviour* b = s.behaviours[i];
        if (b != nullptr && b->_awoken && !b->_started) {
            b->_started = true;
            b->Start();
        }
    }
    s.firstUnstarted = s.behaviours.size();
}

void Scene::AddRoot(GameObject* object) {
    State().roots.push_back(object);
}
void Scene::RemoveRoot(GameObject* object) {
    std::erase(State().roots, object);
}
void Scene::Register(Behaviour* behaviour) {
    State().behaviours.push_back(behaviour);
}

// Leaves a null in the behaviour's place, so that firstUnstarted and the index of a running loop
// stay right.
void Scene::Unregister(Behaviour* behaviour) {
    SceneState& s = State();
    auto it = std::find(s.behaviours.begin(), s.behaviours.end(), behaviour);
    if (it != s.behaviours.end()) {
        *it = nullptr;
        s.behavioursDirty = true;
    }
}

namespace {
[[maybe_unused]] const bool g_startStateRegistered =
    StartState::Register(StartState::Stage::Objects, Scene::Clear);
}  // namespace
