// The interface pool: its labels carry the font chosen for the language, and it keeps its own
// objects apart from the play field's pool.
#include <gtest/gtest.h>

#include "engine/startstate.h"
#include "engine/ui.h"
#include "look/FontHolder.h"
#include "look/ObjectPool.h"
#include "look/ObjectPool_GUI_Imp.h"
#include "platform/font.h"

namespace {
// Sets up Korean as the current language and a pool whose template builds labels with a different
// font and style, so each test can tell what the pool changed from what the template authored.
class ObjectPoolGuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* fonts = GameObject::Create("FontHolder")->AddComponent<FontHolder>();
        fonts->_font_English = &english;
        fonts->_font_Korean = &korean;
        // The font is chosen before the pool is initialized and before a label is requested, so
        // pooled labels have a current font to take.
        FontHolder::Initialize(SystemLanguage::Korean);

        pool = GameObject::Create("ObjectPool_GUI")->AddComponent<ObjectPool_GUI_Imp>();
        // The lambda captures the fixture to reach the authored font, so it must not be called
        // after the fixture is gone.
        pool->_template_Label = [this](Transform* parent) {
            GameObject* object = GameObject::Create("Label", parent);
            UILabel* label = object->AddComponent<UILabel>();
            // Both values differ from the expected result: a pool that left the label alone would
            // fail on the font and on the style.
            label->font = &authored;
            label->fontStyle = FontStyle::Bold;
            return object;
        };
        ObjectPool_GUI::Initialize();
        parent = GameObject::Create("ScoreDisplay");
    }
    void TearDown() override {
        Scene::Clear();
        StartState::Restore();
    }

    // The fonts are members because labels and the FontHolder keep plain pointers to them, and the
    // tests compare those addresses.
    Font english{"English", "english.ttf", 0};
    Font korean{"Korean", "korean.ttf", 0};
    Font authored{"Authored", "authored.ttf", 0};
    ObjectPool_GUI_Imp* pool = nullptr;
    GameObject* parent = nullptr;
};

TEST_F(ObjectPoolGuiTest, PooledLabelsTakeTheCurrentFontInNormalStyle) {
    UILabel* label = ObjectPool_GUI::GetObject<UILabel>(&parent->transform());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font, &korean);
    EXPECT_EQ(label->fontStyle, FontStyle::Normal);
    EXPECT_FALSE(label->gameObject().activeSelf());
    EXPECT_EQ(label->transform().parent(), &parent->transform());
}

TEST_F(ObjectPoolGuiTest, APutBackLabelIsReusedAndStaysOutOfThePlayFieldPool) {
    EXPECT_EQ(pool->transform().childCount(), 0);
    UILabel* label = ObjectPool_GUI::GetObject<UILabel>(&parent->transform());
    ObjectPool_GUI::PutObject<UILabel>(&label->gameObject());
    EXPECT_EQ(label->transform().parent(), &pool->transform());
    EXPECT_EQ(ObjectPool_GUI::_objectList_ByType_Dic.at(typeid(UILabel)).size(), 1u);
    // Uses count rather than at, which would throw for the missing key that is the expected result
    // here.
    EXPECT_EQ(ObjectPool::_objectList_ByType_Dic.count(typeid(UILabel)), 0u);

    // The same pointer coming back proves reuse; a newly built label would have another address.
    EXPECT_EQ(ObjectPool_GUI::GetObject<UILabel>(&parent->transform()), label);
}

TEST_F(ObjectPoolGuiTest, PutObjectListReturnsTheObjectOfEachLabel) {
    std::vector<UILabel*> held;
    // All three are taken before one is put back, so they are three different labels.
    for (int i = 0; i < 3; ++i) {
        held.push_back(ObjectPool_GUI::GetObject<UILabel>(&parent->transform()));
    }
    ObjectPool_GUI::PutObjectList(held);
    for (UILabel* expected : held) {
        // The labels must come back in the order they were put: first, second, third. A pool that
        // handed out the latest one first would fail on the first pass.
        EXPECT_EQ(ObjectPool_GUI::GetObject<UILabel>(&parent->transform()), expected);
    }
}
}  // namespace
