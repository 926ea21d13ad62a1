// The play field's object pool: balls, chains and spawn warnings, keyed by component class.
#pragma once

#include <vector>

#include "look/ObjectPool_Base.h"

class ObjectPool : public ObjectPool_Base<ObjectPool> {
public:
    static constexpr const char* PoolName = "ObjectPool";

    // Puts the object that carries the component back on stand-by for T.
    template <class T>
    static void PutObject(T* component) {
        PutObjectByType(typeid(T), component != nullptr ? &component->gameObject() : nullptr);
    }
    // PutObject for each element, in list order.
    template <class T>
    static void PutObjectList(const std::vector<T*>& list) {
        for (T* component : list) {
            PutObject<T>(component);
        }
    }
};
