// The play-field pool: start-up counts, growth past them, first in first out, one entry per
// object, and the state of an object handed out. Small components stand in for the ball, the
// chain and the spawn warning.
#include <gtest/gtest.h>

#include <algorithm>

#include "look/LogCapture.h"
#include "look/ObjectPool_Imp.h"

namespace {
class StandInBall : public Component {};
class StandInChain : public Component {};
class StandInEffect : public Component {};
// Has no template in these tests, so a request for it finds nothing to hand out or copy.
class Unpooled : public Component {};

// A template as an editor would author it: a root carrying the class, with a child, and a
// transform that is not the default.
template <class T>
Prefab StandInPrefab(const char* name) {
    // The name pointer is captured by value and must outlive the prefab; the callers pass string
    // literals.
    return [name](Transform* parent) {
        GameObject* root = GameObject::Create(name, parent);
        root->AddComponent<T>();
        GameObject::Create("Model", &root->transform());
        // These values differ from the defaults, so an object handed out without a reset would
        // still show them.
        root->transform().localPosition = Vector3(3.0f, -2.0f, 1.0f);
        root->transform().localScale = Vector3(2.0f, 2.0f, 2.0f);
        return root;
    };
}

// Returns the live list, not a copy, so a reference kept by a test follows later gets and puts. It
// uses find because indexing the dictionary would add an empty entry for an unknown type; such a
// type gets the shared empty list instead.
const PoolObjectList& StandBy(std::type_index type) {
    static const PoolObjectList none;
    auto found = ObjectPool::_objectList_ByType_Dic.find(type);
    return found != ObjectPool::_objectList_ByType_Dic.end() ? found->second : none;
}

template <class T>
const PoolObjectList& StandBy() {
    return StandBy(typeid(T));
}

bool OnStandBy(std::type_index type, const GameObject* object) {
    const PoolObjectList& list = StandBy(type);
    return std::count(list.begin(), list.end(), object) > 0;
}

class ObjectPoolTest : public ::testing::Test {
protected:
    // Templates are assigned before Initialize, because that call registers them and creates the
    // first objects.
    void SetUp() override {
        pool = GameObject::Create("ObjectPool")->AddComponent<ObjectPool_Imp>();
        pool->_template_Ball = {typeid(StandInBall), StandInPrefab<StandInBall>("Ball")};
        pool->_template_BallOwner = {typeid(StandInChain), StandInPrefab<StandInChain>("Chain")};
        pool->_template_CreateEffect = {typeid(StandInEffect),
                                        StandInPrefab<StandInEffect>("Effect")};
        ObjectPool::Initialize();
        holder = GameObject::Create("Holder");
        // Placed away from the origin so that a reset in world space would be caught: it would
        // leave a child with the local position (-5, -5, 0) instead of zero.
        holder->transform().localPosition = Vector3(5.0f, 5.0f, 0.0f);
    }
    void TearDown() override { Scene::Clear(); }

    Transform& PoolTransform() { return pool->transform(); }

    ObjectPool_Imp* pool = nullptr;
    GameObject* holder = nullptr;
};

TEST_F(ObjectPoolTest, AfterStartUpEveryPreCreatedObjectWaitsInactiveUnderThePool) {
    const struct {
        std::type_index type;
        size_t count;
    } cases[] = {
        {typeid(StandInBall), 200},
        {typeid(StandInChain), 50},
        {typeid(StandInEffect), 8},
    };
    for (const auto& c : cases) {
        const PoolObjectList& list = StandBy(c.type);
        EXPECT_EQ(list.size(), c.count) << c.type.name();
        for (GameObject* object : list) {
            EXPECT_FALSE(object->activeSelf());
            EXPECT_EQ(object->transform().parent(), &PoolTransform());
        }
    }
    // 200 + 50 + 8 = 258. The "Model" children do not count, as they hang below each root and not
    // directly below the pool.
    EXPECT_EQ(PoolTransform().childCount(), 258);
    EXPECT_EQ(ObjectPool::_instance, pool);
}

TEST_F(ObjectPoolTest, AHandedOutObjectIsInactiveResetUnderItsParentAndOffStandBy) {
    // The front of the list is the object due next. It is switched on, moved, turned and scaled
    // while it waits, so the checks below prove that the get itself resets it, not an earlier
    // step.
    GameObject* waiting = StandBy<StandInChain>().front();
    waiting->SetActive(true);
    waiting->transform().localPosition = Vector3(1.0f, 2.0f, 3.0f);
    waiting->transform().localEulerAngles = Vector3(0.0f, 0.0f, 45.0f);
    waiting->transform().localScale = Vector3(0.5f, 0.5f, 0.5f);

    StandInChain* chain = ObjectPool::GetObject<StandInChain>(&holder->transform());

    ASSERT_NE(chain, nullptr);
    GameObject& object = chain->gameObject();
    EXPECT_EQ(&object, waiting);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(object.transform().parent(), &holder->transform());
    EXPECT_EQ(object.transform().localPosition, Vector3::zero());
    EXPECT_EQ(object.transform().localEulerAngles, Vector3::zero());
    EXPECT_EQ(object.transform().localScale, Vector3::one());
    EXPECT_FALSE(OnStandBy(typeid(StandInChain), &object));
    // One of the 50 chains has left the list.
    EXPECT_EQ(StandBy<StandInChain>().size(), 49u);
}

TEST_F(ObjectPoolTest, The201stBallIsANewCopyThatJoinsThePoolWhenPutBack) {
    std::vector<StandInBall*> inUse;
    for (int i = 0; i < 200; ++i) {
        inUse.push_back(ObjectPool::GetObject<StandInBall>(&holder->transform()));
    }
    // Guards the premise: only with an empty list does the next get have to make a new object.
    ASSERT_TRUE(StandBy<StandInBall>().empty());

    StandInBall* extra = ObjectPool::GetObject<StandInBall>(&holder->transform());
    ASSERT_NE(extra, nullptr);
    // The new ball must not be one that is already in use, since two users would then share one
    // object.
    EXPECT_EQ(std::count(inUse.begin(), inUse.end(), extra), 0);
    EXPECT_FALSE(extra->gameObject().activeSelf());
    // The template is authored at scale 2, so a scale of one shows that a fresh copy is reset just
    // like a waiting object.
    EXPECT_EQ(extra->transform().localScale, Vector3::one());

    inUse.push_back(extra);
    ObjectPool::PutObjectList(inUse);
    // The extra ball is kept, not destroyed: 200 + 1 = 201 on stand-by, and 201 + 50 + 8 = 259
    // children under the pool.
    EXPECT_EQ(StandBy<StandInBall>().size(), 201u);
    EXPECT_EQ(PoolTransform().childCount(), 259);
}

TEST_F(ObjectPoolTest, PuttingTheSameChainBackTwiceLeavesOneEntry) {
    StandInChain* chain = ObjectPool::GetObject<StandInChain>(&holder->transform());
    chain->gameObject().SetActive(true);
    ObjectPool::PutObject(chain);
    // The second put finds the chain already waiting and must not add it again; with two entries,
    // two later gets would return the same object.
    ObjectPool::PutObject(chain);
    const PoolObjectList& list = StandBy<StandInChain>();
    EXPECT_EQ(list.size(), 50u);
    EXPECT_EQ(std::count(list.begin(), list.end(), &chain->gameObject()), 1);
    EXPECT_FALSE(chain->gameObject().activeSelf());
    EXPECT_EQ(chain->transform().parent(), &PoolTransform());
}

TEST_F(ObjectPoolTest, TheObjectPutBackFirstIsHandedOutFirst) {
    std::vector<StandInEffect*> effects;
    // Takes the whole stock of 8, so the list holds just the three effects put back below and
    // their order alone decides what comes next.
    for (int i = 0; i < 8; ++i) {
        effects.push_back(ObjectPool::GetObject<StandInEffect>(&holder->transform()));
    }
    // The order 5, 0, 3 is neither rising nor falling, so a pool that sorted by age would fail,
    // and so would one that handed out the latest return first.
    const std::vector<StandInEffect*> returned = {effects[5], effects[0], effects[3]};
    ObjectPool::PutObjectList(returned);
    for (StandInEffect* expected : returned) {
        EXPECT_EQ(ObjectPool::GetObject<StandInEffect>(&holder->transform()), expected);
    }
}

TEST_F(ObjectPoolTest, OnStandByGivesTheNextObjectWithoutTakingIt) {
    // Only looks at the front: the size stays at 8, so a second call would find the same object.
    GameObject* next = ObjectPool::GetObjectOnStandBy<StandInEffect>();
    EXPECT_EQ(next, StandBy<StandInEffect>().front());
    EXPECT_EQ(StandBy<StandInEffect>().size(), 8u);
}

TEST_F(ObjectPoolTest, OnStandByWithAnEmptyListMakesACopyAtTheOriginWithNoParent) {
    // Empties the list, so the call below has to copy the template.
    for (int i = 0; i < 8; ++i) {
        ObjectPool::GetObject<StandInEffect>(&holder->transform());
    }
    GameObject* copy = ObjectPool::GetObjectOnStandBy<StandInEffect>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), nullptr);
    // The template sits at (3, -2, 1), so a position at the origin has to come from the call. The
    // copy belongs to the caller: the list stays empty afterwards.
    EXPECT_EQ(copy->transform().position(), Vector3::zero());
    EXPECT_EQ(copy->transform().localEulerAngles, Vector3::zero());
    EXPECT_NE(copy->GetComponent<StandInEffect>(), nullptr);
    EXPECT_TRUE(StandBy<StandInEffect>().empty());
}

// Asking for an unknown class is answered with null by both calls, so callers have to check the
// result.
TEST_F(ObjectPoolTest, AClassWithNeitherObjectsNorTemplateGivesNone) {
    EXPECT_EQ(ObjectPool::GetObjectOnStandBy<Unpooled>(), nullptr);
    EXPECT_EQ(ObjectPool::GetObject<Unpooled>(&holder->transform()), nullptr);
}

TEST(ObjectPoolAuthoring, OnlyAuthoredTemplatesAreRegisteredAndPreCreated) {
    auto* pool = GameObject::Create("ObjectPool")->AddComponent<ObjectPool_Imp>();
    pool->_template_BallOwner = {typeid(StandInChain), StandInPrefab<StandInChain>("Chain")};
    ObjectPool::Initialize();
    EXPECT_EQ(StandBy<StandInChain>().size(), 50u);
    EXPECT_EQ(pool->transform().childCount(), 50);
    // The ball template was left unset, so there is nothing to copy. A dictionary size of 1 also
    // shows that an unset template is skipped and that no entry remains from earlier tests.
    EXPECT_EQ(ObjectPool::GetObject<StandInBall>(nullptr), nullptr);
    EXPECT_EQ(ObjectPool::_template_ByType_Dic.size(), 1u);
    Scene::Clear();
}

// A template that lacks its class's component is an authoring fault: the get reports it and
// the object stays pooled instead of being lost.
TEST(ObjectPoolAuthoring, ATemplateWithoutItsComponentGivesNoneAndKeepsTheObject) {
    auto* pool = GameObject::Create("ObjectPool")->AddComponent<ObjectPool_Imp>();
    // Registered as the effect class, but the prefab builds an object that carries the ball class
    // instead.
    pool->_template_CreateEffect = {typeid(StandInEffect), StandInPrefab<StandInBall>("Wrong")};
    ObjectPool::Initialize();
    // Starts after Initialize, so the single entry expected below comes from the get.
    LogCapture log;
    EXPECT_EQ(ObjectPool::GetObject<StandInEffect>(nullptr), nullptr);
    EXPECT_EQ(log.entries.size(), 1u);
    // The get finds an object without the requested component and returns null, yet all 8 objects
    // must still be listed and still sit under the pool.
    EXPECT_EQ(StandBy<StandInEffect>().size(), 8u);
    EXPECT_EQ(pool->transform().childCount(), 8);
    Scene::Clear();
}

// The log starts before Initialize here, and the one entry has to cover both calls: the get on a
// missing pool returns null without adding a second message.
TEST(ObjectPoolAuthoring, WithoutAPoolInTheSceneGetsGiveNone) {
    LogCapture log;
    ObjectPool::Initialize();
    EXPECT_EQ(ObjectPool::_instance, nullptr);
    EXPECT_EQ(ObjectPool::GetObject<StandInBall>(nullptr), nullptr);
    EXPECT_EQ(log.entries.size(), 1u);
}
}  // namespace
