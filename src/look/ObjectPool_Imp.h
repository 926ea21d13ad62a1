// The play field's pool as placed in the scene: the ball, chain and spawn-warning templates,
// pre-created at start-up so that a game normally makes no new objects.
#pragma once

#include <array>
#include <typeindex>
#include <typeinfo>

#include "look/ObjectPool.h"

// An authored template and the component class it is pooled under; an empty prefab means
// "not authored" and registers nothing.
struct PoolTemplate {
    std::type_index type = typeid(void);
    Prefab prefab;
};

class ObjectPool_Imp : public ObjectPool {
public:
    static constexpr int BallPreCreateCount = 200;
    static constexpr int BallOwnerPreCreateCount = 50;
    static constexpr int CreateEffectPreCreateCount = 8;

    PoolTemplate _template_Ball;
    PoolTemplate _template_BallOwner;
    PoolTemplate _template_CreateEffect;

    // Registers the authored templates (ball, chain, effect), then makes their objects and
    // puts them on stand-by under this object.
    void Initialize_TemplateList(TemplateDic& templates, ObjectListDic& lists) override;

private:
    struct Entry {
        const PoolTemplate* poolTemplate;
        int preCreateCount;
    };
    using Entries = std::array<Entry, 3>;
    // Ball, chain, effect: the order of registration and of pre-creation.
    Entries AuthoredEntries() const;
    void PreCreate(const Entries& entries);
};
