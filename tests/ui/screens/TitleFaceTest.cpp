// Titles take back the bold style after start-up hands every label the normal one; the logo
// also takes back the Latin font where the language chose another.
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "engine/startstate.h"
#include "engine/ui.h"
#include "look/FontHolder.h"
#include "platform/font.h"
#include "scene/WidgetTemplate.h"

namespace {
class TitleFaceTest : public testing::Test {
protected:
    void SetUp() override {
        Scene::Clear();
        auto* holder = GameObject::Create("FontHolder")->AddComponent<FontHolder>();
        holder->_font_English = &latin;
        holder->_font_Korean = &hangul;
        FontHolder::Initialize(SystemLanguage::Korean);
    }
    void TearDown() override {
        Scene::Clear();
        StartState::Restore();
    }

    Font latin{"Latin", "latin.ttf", 0};
    Font hangul{"Hangul", "hangul.ttf", 0};
};

TEST_F(TitleFaceTest, TitlesTurnBoldAndTheLogoKeepsTheLatinFont) {
    const struct {
        TitleFace::Face face;
        const Font* font;
    } cases[] = {
        {TitleFace::Face::Chosen, &hangul},
        {TitleFace::Face::Latin, &latin},
    };
    for (const auto& c : cases) {
        UILabel* label = GameObject::Create("Title")->AddComponent<UILabel>();
        WidgetTemplate::MakeTitle(label, c.face);
        // What start-up does to every label shown.
        label->font = FontHolder::GetFont();
        label->fontStyle = FontStyle::Normal;
        label->gameObject().GetComponent<TitleFace>()->Start();
        EXPECT_EQ(label->font, c.font);
        EXPECT_EQ(label->fontStyle, FontStyle::Bold);
    }
}
}  // namespace
