// The design both object pools share. Per component class a pool keeps one template and a
// first-in-first-out list of inactive objects waiting under the pool's scene object; a get
// takes the oldest waiting object, or makes a copy of the template when none waits, and a put
// appends it again. Nothing is ever destroyed, so play creates no objects in the normal case.
//
// Each pool class instantiates the base with itself, which gives it its own instance and its
// own two maps: the play field and the interface never share objects. Classes are keyed by
// std::type_index so the class list can be authored with the scene.
#pragma once

#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene.h"

using PoolTemplateDic = std::unordered_map<std::type_index, Prefab>;
using PoolObjectList = std::vector<GameObject*>;
using PoolObjectListDic = std::unordered_map<std::type_index, PoolObjectList>;

// The algorithms on a pool's two maps; poolName only labels log lines.
namespace PoolDics {
GameObject* GetObjectOnStandBy(const PoolTemplateDic& templates, PoolObjectListDic& lists,
                               std::type_index type, const char* poolName);
GameObject* GetObject(const PoolTemplateDic& templates, PoolObjectListDic& lists,
                      std::type_index type, Transform* parent, const char* poolName);
void PutObject(PoolObjectListDic& lists, std::type_index type, GameObject* object,
               Transform* poolTransform, const char* poolName);
void LogMissingPool(const char* poolName);
void LogMissingComponent(const char* poolName);

// The object's component T, or none. A template without it is an authoring fault: the object
// goes back on stand-by rather than being lost.
template <class T>
T* ComponentOrPutBack(GameObject* object, PoolObjectListDic& lists, Transform* poolTransform,
                      const char* poolName) {
    T* component = object->GetComponent<T>();
    if (component == nullptr) {
        LogMissingComponent(poolName);
        PutObject(lists, typeid(T), object, poolTransform, poolName);
    }
    return component;
}
}  // namespace PoolDics

template <class Pool>
class ObjectPool_Base : public Component {
public:
    using TemplateDic = PoolTemplateDic;
    using ObjectListDic = PoolObjectListDic;

    // The objects on stand-by are this object's children and go with it.
    ~ObjectPool_Base() override {
        if (_instance == this) {
            _instance = nullptr;
            _objectList_ByType_Dic.clear();
        }
    }

    // Finds the pool in the scene and lets it register (and pre-create) its templates. The
    // maps start empty: objects of an earlier scene are gone with it.
    static void Initialize() {
        _template_ByType_Dic.clear();
        _objectList_ByType_Dic.clear();
        _instance = Scene::FindObjectOfType<Pool>();
        if (_instance == nullptr) {
            PoolDics::LogMissingPool(Pool::PoolName);
            return;
        }
        _instance->Initialize_TemplateList(_template_ByType_Dic, _objectList_ByType_Dic);
    }

    // The object a get would hand out next, possibly a new copy at the world origin with no
    // parent; it stays on stand-by. None when the class has neither objects nor a template.
    static GameObject* GetObjectOnStandBy(std::type_index type) {
        return PoolDics::GetObjectOnStandBy(_template_ByType_Dic, _objectList_ByType_Dic, type,
                                            Pool::PoolName);
    }
    template <class T>
    static GameObject* GetObjectOnStandBy() {
        return GetObjectOnStandBy(typeid(T));
    }

    // An inactive object under parent with a reset local transform, taken off stand-by.
    static GameObject* GetObject(std::type_index type, Transform* parent) {
        return PoolDics::GetObject(_template_ByType_Dic, _objectList_ByType_Dic, type, parent,
                                   Pool::PoolName);
    }
    template <class T>
    static T* GetObject(Transform* parent) {
        GameObject* object = GetObject(typeid(T), parent);
        return object != nullptr ? PoolDics::ComponentOrPutBack<T>(object, _objectList_ByType_Dic,
                                                                   PoolTransform(), Pool::PoolName)
                                 : nullptr;
    }

    // Puts the object on stand-by for the class once, under the pool object, inactive.
    static void PutObjectByType(std::type_index type, GameObject* object) {
        PoolDics::PutObject(_objectList_ByType_Dic, type, object, PoolTransform(), Pool::PoolName);
    }

    virtual void Initialize_TemplateList(TemplateDic& templates, ObjectListDic& lists) = 0;

    static inline Pool* _instance = nullptr;
    static inline TemplateDic _template_ByType_Dic;
    static inline ObjectListDic _objectList_ByType_Dic;

private:
    static Transform* PoolTransform() {
        return _instance != nullptr ? &_instance->transform() : nullptr;
    }
};
