/*
 * Registers the authored templates and fills the pool before play. The work runs in three steps
 * that depend on each other: templates into the map, empty lists with reserved room, then the
 * copies, made through the same get and put that play uses.
 */
#include "look/ObjectPool_Imp.h"
#include "engine/startstate.h"

ObjectPool_Imp::Entries ObjectPool_Imp::AuthoredEntries() const {
    return {{{&_template_Ball, BallPreCreateCount},
             {&_template_BallOwner, BallOwnerPreCreateCount},
             {&_template_CreateEffect, CreateEffectPreCreateCount}}};
}

void ObjectPool_Imp::Initialize_TemplateList(TemplateDic& templates, ObjectListDic& lists) {
    const Entries entries = AuthoredEntries();
    for (const Entry& entry : entries) {
        if (entry.poolTemplate->prefab) {
            templates[entry.poolTemplate->type] = entry.poolTemplate->prefab;
        }
    }
    for (const Entry& entry : entries) {
        if (entry.poolTemplate->prefab) {
            PoolObjectList& list = lists[entry.poolTemplate->type];
            list.clear();
            // Room for the planned count, such as 200 balls, lets the later puts append without
            // reallocating.
            list.reserve(static_cast<size_t>(entry.preCreateCount));
        }
    }
    // Must come last: GetObject reads the static maps, which Initialize passed in as these two
    // parameters, and finds no template before the first loop has run.
    PreCreate(entries);
}

// Every get makes a new copy, since nothing waits yet; the copies go on stand-by only after
// all are made, balls first.
void ObjectPool_Imp::PreCreate(const Entries& entries) {
    // Copies are held here because a put straight after each get would make the next get return
    // that same object, leaving one ball instead of 200.
    std::array<PoolObjectList, std::tuple_size_v<Entries>> made;
    for (size_t i = 0; i < entries.size(); ++i) {
        const PoolTemplate& poolTemplate = *entries[i].poolTemplate;
        // An empty prefab ends the loop before its first get, so an unauthored entry makes
        // nothing.
        for (int n = 0; poolTemplate.prefab && n < entries[i].preCreateCount; ++n) {
            if (GameObject* object = GetObject(poolTemplate.type, &transform())) {
                made[i].push_back(object);
            }
        }
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        for (GameObject* object : made[i]) {
            PutObjectByType(entries[i].poolTemplate->type, object);
        }
    }
}

namespace {
[[maybe_unused]] const bool g_startStateRegistered =
    StartState::Register(StartState::Stage::Values, [] {
        ObjectPool::_instance = nullptr;
        ObjectPool::_template_ByType_Dic.clear();
        ObjectPool::_objectList_ByType_Dic.clear();
    });
}  // namespace
