/*
 * Moves objects between a pool's per-class waiting lists and their users. A get looks in the list
 * first and calls the template only when nothing waits; a put appends to the list and hides the
 * object under the pool. The functions hold no state of their own: the caller passes in the maps,
 * and a class without a template yields null.
 */
#include "look/ObjectPool_Base.h"

#include <algorithm>
#include <string>

#include "engine/log.h"

namespace PoolDics {
namespace {
void Deactivate(GameObject* object) {
    if (object->activeSelf()) {
        object->SetActive(false);
    }
}

GameObject* NewCopy(const Prefab& prefab, const char* poolName) {
    GameObject* copy = Instantiate(prefab, nullptr);
    if (copy == nullptr) {
        Log::Error(std::string(poolName) + ": a template made no object.");
        return nullptr;
    }
    copy->transform().localPosition = Vector3::zero();
    copy->transform().localEulerAngles = Vector3::zero();
    return copy;
}
}  // namespace

// Returns the front object without removing it, so repeated calls give the same one while it
// waits; GetObject does the removal.
GameObject* GetObjectOnStandBy(const PoolTemplateDic& templates, PoolObjectListDic& lists,
                               std::type_index type, const char* poolName) {
    auto list = lists.find(type);
    if (list != lists.end() && !list->second.empty()) {
        return list->second.front();
    }
    auto found = templates.find(type);
    if (found == templates.end() || !found->second) {
        return nullptr;
    }
    return NewCopy(found->second, poolName);
}

GameObject* GetObject(const PoolTemplateDic& templates, PoolObjectListDic& lists,
                      std::type_index type, Transform* parent, const char* poolName) {
    GameObject* object = GetObjectOnStandBy(templates, lists, type, poolName);
    if (object == nullptr) {
        return nullptr;
    }
    object->transform().SetParent(parent);
    object->transform().ResetLocal();
    // A fresh copy may come out of its template active, so both paths are brought to the same
    // inactive state here.
    Deactivate(object);
    auto list = lists.find(type);
    if (list != lists.end()) {
        // Removal is by value and keeps the order: with A, B, C waiting, a get returns A and
        // leaves B, C, and putting A back gives B, C, A. A new copy was not in the list, so
        // nothing is removed for it.
        std::erase(list->second, object);
    }
    return object;
}

void PutObject(PoolObjectListDic& lists, std::type_index type, GameObject* object,
               Transform* poolTransform, const char* poolName) {
    if (object == nullptr) {
        Log::Warning(std::string(poolName) + ": nothing to put back.");
        return;
    }
    PoolObjectList& list = lists[type];
    // A second put of a waiting object adds no entry and keeps its place in the queue.
    if (std::find(list.begin(), list.end(), object) == list.end()) {
        list.push_back(object);
    }
    object->transform().SetParent(poolTransform);
    Deactivate(object);
}

void LogMissingPool(const char* poolName) {
    Log::Error(std::string(poolName) + " not found in the scene; its objects cannot be made.");
}

void LogMissingComponent(const char* poolName) {
    Log::Error(std::string(poolName) + ": a template lacks the component of its class.");
}
}  // namespace PoolDics
