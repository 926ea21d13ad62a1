// The scene graph: game objects with a transform, components found by class, templates that
// build a fresh hierarchy, and behaviours that receive the host loop's callbacks.
//
// Objects are owned by the scene (roots) or by their parent; pointers to them stay valid
// until they are destroyed, which play never does (pools reuse objects). Behaviours are
// called in the order they were added, only while their object is active in the hierarchy.
//
// Whether an object is active in the hierarchy is kept on the object and brought up to date
// when it or an ancestor is switched on or off or moved to another parent, so the check costs
// nothing; components that the host walks every step (triggers, trails) hear of the change and
// keep lists of their own, so a pool's thousands of objects on stand-by are never visited.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

class GameObject;
class Transform;

class Component {
public:
    virtual ~Component() = default;
    GameObject& gameObject() const { return *_gameObjectRef; }
    Transform& transform() const;

protected:
    // The object became active in the hierarchy (true) or stopped being so; also called with
    // true when the component is added to an object that is active. For the host's own
    // registries: it must not change the hierarchy.
    virtual void OnActiveInHierarchyChanged(bool /*active*/) {}

private:
    friend class GameObject;
    GameObject* _gameObjectRef = nullptr;
};

// A component that the host loop drives: creation (Awake), start, per-frame, fixed-step and
// late updates, focus and pause changes.
class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    bool enabled = true;
    bool isActiveAndEnabled() const;

private:
    friend class Scene;
    bool _awoken = false;
    bool _started = false;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return _owner; }

    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale = Vector3::one();

    Transform* parent() const { return _parent; }
    // Moves this object under newParent (nullptr: a scene root). With worldPositionStays the
    // local position is changed so the world position stays the same (translation only).
    void SetParent(Transform* newParent, bool worldPositionStays = false);
    const std::vector<Transform*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    // The children whose own active flag is on: none for a pool's objects on stand-by, whose
    // children a walk of the active hierarchy can then pass over at once.
    int activeChildCount() const { return _activeChildCount; }
    Transform* GetChild(int index) const { return _children[static_cast<size_t>(index)]; }
    Transform* Find(const std::string& childName) const;

    Matrix4x4 localToWorldMatrix() const;
    // A point in this object's local space carried to world space (cheap for the usual
    // unrotated, unscaled parents).
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 position() const {
        return _parent ? _parent->TransformPoint(localPosition) : localPosition;
    }
    // The larger of the world x and y scale factors (no shear in this game's hierarchies).
    float lossyScaleXY() const;
    void SetPosition(Vector3 worldPosition);
    // Returns position, rotation and scale to their defaults.
    void ResetLocal();

private:
    friend class GameObject;
    GameObject& _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    int _activeChildCount = 0;
};

class GameObject {
public:
    // New objects are scene roots; use transform().SetParent to nest them.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    // Destroys the object, its children and their components.
    static void Destroy(GameObject* object);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    int layer = 0;

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    bool activeSelf() const { return _activeSelf; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (Transform* child : _transform.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    explicit GameObject(std::string objectName);
    void Attach(std::unique_ptr<Component> component);
    // Recomputes activeInHierarchy from the own flag and the parent's; where it changed, tells
    // the components and goes on into the children.
    void RefreshActiveInHierarchy();
    friend class Transform;
    friend class Scene;

    Transform _transform;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;  // a new object is an active root
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _ownedChildren;
};

// A template: code that builds a fresh hierarchy under a parent and returns its root, the way
// an editor's prefab would be instantiated.
using Prefab = std::function<GameObject*(Transform* parent)>;
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

class Scene {
public:
    static const std::vector<GameObject*>& Roots();
    static const std::vector<Behaviour*>& Behaviours();
    // Destroys every object (between tests, or when a program ends).
    static void Clear();

    // The single object's component of class T anywhere in the scene, or nullptr.
    template <class T>
    static T* FindObjectOfType() {
        for (GameObject* root : Roots()) {
            if (T* found = root->GetComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    // Host use: give every behaviour added since the last call its Awake, then its Start.
    static void AwakeAndStartNewBehaviours();

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    static void AddRoot(GameObject* object);
    static void RemoveRoot(GameObject* object);
    static void Register(Behaviour* behaviour);
    static void Unregister(Behaviour* behaviour);
};
