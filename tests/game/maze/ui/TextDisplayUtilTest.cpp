/*
 * Tries out the small setters for colours and transforms, and the FixedString component that
 * writes a word in the current language. No maze is needed: the tests create bare scene objects,
 * call a helper and read the fields back. The language flag lives in the Global instance, which
 * the fixture destroys before and after each test so that no setting carries over.
 */
#include <gtest/gtest.h>

#include "../../GameFixture.h"
#include "engine/SceneObject.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"
#include "game/maze/ui/FixedString.h"
#include "game/maze/ui/GameObjUtil.h"
#include "game/maze/ui/TextUtil.h"
#include "game/save/Global.h"
#include "game/ui/ImageUtil.h"

namespace {
class TextDisplayUtilTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Global::DestroyInstance();
    }
    void TearDown() override {
        // Done while the base fixture is still up, in the reverse order of SetUp.
        Global::DestroyInstance();
        GameFixture::TearDown();
    }
};
}  // namespace

TEST_F(TextDisplayUtilTest, ColourSettersKeepWhatTheyDoNotName) {
    auto* object = engine::SceneObject::Create("Label");
    auto* text = object->AddComponent<engine::UiText>();
    auto* image = object->AddComponent<engine::UiImage>();
    TextUtil::SetColor(text, 0.1f, 0.2f, 0.3f, 0.4f);
    TextUtil::SetColorA(text, 0.5f);
    EXPECT_EQ(text->mColor, (engine::Color{0.1f, 0.2f, 0.3f, 0.5f}));
    ImageUtil::SetColor(image, 1.0f, 0.0f, 0.5f, 1.0f);
    ImageUtil::SetColorA(image, 0.3f);
    EXPECT_EQ(image->mColor, (engine::Color{1.0f, 0.0f, 0.5f, 0.3f}));
    // A null widget must be ignored; getting past these calls without a crash is the whole check.
    TextUtil::SetColorA(nullptr, 0.5f);
    ImageUtil::SetColor(nullptr, 0, 0, 0, 0);
}

TEST_F(TextDisplayUtilTest, TransformSettersChangeOnlyTheNamedComponents) {
    auto* o = engine::SceneObject::Create("Thing");
    GameObjUtil::SetLocalPosition(o, 1, 2, 3);
    // The expected vectors mix new and older values, so a setter that touched another axis would
    // show: here 4 and 5 are new and the 3 must remain.
    GameObjUtil::SetLocalPositionXY(o, 4, 5);
    EXPECT_EQ(o->GetLocalPosition(), (engine::Vec3{4, 5, 3}));
    GameObjUtil::SetLocalPositionX(o, 7);
    GameObjUtil::SetLocalPositionZ(o, 9);
    GameObjUtil::SetLocalPositionY(o, -1);
    EXPECT_EQ(o->GetLocalPosition(), (engine::Vec3{7, -1, 9}));
    GameObjUtil::SetLocalEuler(o, 10, 20, 30);
    GameObjUtil::SetLocalEulerY(o, 90);
    EXPECT_EQ(o->GetLocalEulerAngles(), (engine::Vec3{10, 90, 30}));
    GameObjUtil::SetLocalEulerX(o, 0);
    GameObjUtil::SetLocalEulerZ(o, 45);
    EXPECT_EQ(o->GetLocalEulerAngles(), (engine::Vec3{0, 90, 45}));
    GameObjUtil::SetLocalScaleX(o, 2);
    // Scale has not been set before, so y and z still hold their initial 1.
    EXPECT_EQ(o->GetLocalScale(), (engine::Vec3{2, 1, 1}));
    GameObjUtil::SetLocalScaleY(o, 3);
    EXPECT_EQ(o->GetLocalScale(), (engine::Vec3{2, 3, 1}));
    GameObjUtil::SetLocalScale(o, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(o->GetLocalScale(), (engine::Vec3{0.5f, 0.5f, 0.5f}));
    GameObjUtil::SetLocalPositionX(nullptr, 1);
}

TEST_F(TextDisplayUtilTest, FixedStringWritesItsWordOnCreationAndOnLanguageChange) {
    Global::Instance().SetEnglishFlg(true);
    auto* object = engine::SceneObject::Create("Yes");
    auto* text = object->AddComponent<engine::UiText>();
    auto* fixed = object->AddComponent<FixedString>();
    EXPECT_EQ(text->GetText(), "");  // the word is set when the field is, below
    fixed->STR_ID = StringId::ID::CLOSE;
    fixed->UpdateText();
    EXPECT_EQ(text->GetText(), "ＣＬＯＳＥ");
    Global::Instance().SetEnglishFlg(false);
    // The language is read at the time of the call, so the same STR_ID now gives the Japanese
    // word.
    fixed->UpdateText();
    EXPECT_EQ(text->GetText(), "とじる");

    // A copy of a hidden template writes its word, in today's language, as it comes to life.
    auto* templateObject = engine::SceneObject::Create("Template");
    // Hidden before it gets its components, so the template writes no word of its own, as the last
    // check on it confirms.
    templateObject->SetActive(false);
    templateObject->AddComponent<engine::UiText>();
    templateObject->AddComponent<FixedString>()->STR_ID = StringId::ID::SELL;
    // Switched before the copy is made, so the copy has to write English although the template was
    // set up under Japanese.
    Global::Instance().SetEnglishFlg(true);
    auto* copy = engine::SceneObject::Instantiate(*templateObject, nullptr);
    // The copy is hidden like its template, and turning it on is what makes it write.
    copy->SetActive(true);
    EXPECT_EQ(copy->GetComponent<engine::UiText>()->GetText(), "SELL");
    EXPECT_EQ(templateObject->GetComponent<engine::UiText>()->GetText(), "");
    // There is no UiText beside this component, and UpdateText has to cope without one.
    auto* lone = engine::SceneObject::Create("NoText")->AddComponent<FixedString>();
    lone->UpdateText();
}
