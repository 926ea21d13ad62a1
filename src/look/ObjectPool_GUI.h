// The interface's object pool: text labels, keyed by component class. Its own instance and
// maps, so interface objects never mix with the play field's.
#pragma once

#include <vector>

#include "look/ObjectPool_Base.h"

class ObjectPool_GUI : public ObjectPool_Base<ObjectPool_GUI> {
public:
    static constexpr const char* PoolName = "ObjectPool_GUI";

    // Puts the object itself back on stand-by for T.
    template <class T>
    static void PutObject(GameObject* object) {
        PutObjectByType(typeid(T), object);
    }
    // PutObject for the object of each element, in list order.
    template <class T>
    static void PutObjectList(const std::vector<T*>& list) {
        for (T* component : list) {
            PutObject<T>(component != nullptr ? &component->gameObject() : nullptr);
        }
    }
};
