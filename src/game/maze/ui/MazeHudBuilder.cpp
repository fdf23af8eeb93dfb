/*
 * Builds the dungeon's display in three full-screen layers: meters and damage numbers for the
 * actors, the status panel with its banner and notices, and a front layer with the black screen
 * and two texts. The steps create the widgets, store them in the components that drive them and
 * record the entry points in Parts for the caller. CreateLifeBar serves both the actor layer and
 * the status panel. The actor meters, tutorial panel and hit notices start hidden, while the black
 * screen starts opaque.
 */
#include "game/maze/ui/MazeHudBuilder.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/UiRect.h"
#include "game/maze/ui/CmdPlayerData.h"
#include "game/maze/ui/DamagePrinter.h"
#include "game/maze/ui/DamageText.h"
#include "game/maze/ui/HudPanel.h"
#include "game/maze/ui/LifeBar.h"
#include "game/ui/InterfacePictures.h"
#include "game/ui/OnEnableEffector.h"
#include "game/ui/UiStyle.h"

using engine::Color;
using engine::SceneObject;
using engine::TextAlign;
using engine::UiText;
using engine::Vec2;

namespace {

constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 BOTTOM{0.5f, 0.0f};
constexpr Vec2 TOP_LEFT{0.0f, 1.0f};
// The panel hangs 8 below the screen's top and so ends at 222. The banner at 252 and the play time
// at 224 are placed by that, so a taller panel means moving them.
constexpr float STATUS_HEIGHT = 214.0f;
constexpr float STATUS_FONT = 26.0f;
constexpr float TOTAL_FONT = 22.0f;
constexpr float DAMAGE_TEXT_SCALE = 2.0f;
// Measured from the screen's bottom. The side areas of the centre touch layout end at 436, so the
// notice clears them by 4.
constexpr float HIT_NOTICE_BOTTOM = 440.0f;
constexpr float HIT_EDGE_WIDTH = 18.0f;
constexpr Color HIT_COLOR{1.0f, 0.45f, 0.40f, 1.0f};
constexpr Color HIT_EDGE_COLOR{0.95f, 0.15f, 0.10f, 0.55f};

// One pair for each kind of meter. CreateLifeBar uses its colorIndex directly as the array index,
// so callers must pass 0 for HP or 1 for stamina.
struct BarColors {
    Color mFront;
    Color mBack;
};

// HP green over a red trail, stamina gold over an orange trail.
constexpr BarColors BAR_COLORS[] = {
    {{0.30f, 0.90f, 0.40f, 1.0f}, {0.95f, 0.25f, 0.20f, 1.0f}},
    {{0.98f, 0.80f, 0.25f, 1.0f}, {0.90f, 0.45f, 0.10f, 1.0f}},
};

// x and y lead from the parent's top left corner to the label's own, so y is negative going down.
// The box is 8 higher than the font: 34 for size 26, 30 for size 22.
UiText* TopLeftLabel(const char* name, SceneObject* parent, float x, float y, float width,
                     float fontSize) {
    UiText* text = UiStyle::CreateLabel(name, parent, {x, y}, {width, fontSize + 8.0f}, fontSize,
                                        TextAlign::MIDDLE_LEFT);
    text->GetSceneObject()->GetComponent<engine::UiRect>()->SetFixed(TOP_LEFT, TOP_LEFT,
                                                                     {width, fontSize + 8.0f});
    return text;
}

engine::UiImage* BarLayer(const char* name, SceneObject* bar, Color color) {
    SceneObject* layer = SceneObject::Create(name, bar);
    // Pivot on the left edge so the fill scale drains towards it.
    const Vec2 size = bar->GetComponent<engine::UiRect>()->mSizeDelta;
    // The size is copied from the bar's rect, so the bar needs its fixed size before the layers
    // are added. Resizing the bar later would not resize them.
    layer->AddComponent<engine::UiRect>()->SetFixed({0.0f, 0.5f}, {0.0f, 0.5f}, size);
    auto* image = layer->AddComponent<engine::UiImage>();
    image->mColor = color;
    image->mRaycastTarget = false;
    return image;
}

}  // namespace

// The dark frame is the bar's own object and carries the LifeBar; the two coloured layers are its
// children. Life values stay at LifeBar's defaults of 1 until its owner sets them.
LifeBar* MazeHudBuilder::CreateLifeBar(const char* name, SceneObject* parent, float x, float y,
                                       float width, float height, int colorIndex) {
    engine::UiImage* frame =
        UiStyle::CreateImage(name, parent, {x, y}, {width, height}, {0.02f, 0.02f, 0.05f, 0.85f});
    frame->mRaycastTarget = false;
    SceneObject* bar = frame->GetSceneObject();
    auto* lifeBar = bar->AddComponent<LifeBar>();
    // The trail is added before the front so that the front covers it, and what shows of the trail
    // is the part just lost.
    lifeBar->IMG_BAR_BACK = BarLayer("ImgBarBack", bar, BAR_COLORS[colorIndex].mBack);
    lifeBar->IMG_BAR_FRONT = BarLayer("ImgBarFront", bar, BAR_COLORS[colorIndex].mFront);
    return lifeBar;
}

void MazeHudBuilder::BuildActorLayer(SceneObject* canvas, Parts& parts) {
    SceneObject* layer = UiStyle::CreateStretch("ActorLayer", canvas);
    auto* printer = layer->AddComponent<DamagePrinter>();
    parts.mDamagePrinter = printer;

    // Over the hero: HP and stamina meters, placed each time they show.
    SceneObject* playerBars = UiStyle::CreateRect("PlayerBarGroup", layer, {0.0f, 0.0f},
                                                  {120.0f, 24.0f}, {0.0f, 0.0f}, {0.5f, 1.0f});
    // The group is anchored at the layer's bottom left with its pivot at the top middle, so a
    // position given to it is a screen point that the meters hang below.
    printer->PLAYER_BAR_GROUP = playerBars;
    // Within the 24-unit group the HP meter covers 1 to 11 and the stamina meter -10 to -2, which
    // leaves 3 between them.
    printer->PLAYER_LIFE_BAR =
        CreateLifeBar("PlayerLifeBar", playerBars, 0.0f, 6.0f, 120.0f, 10.0f, 0);
    printer->PLAYER_STAMINA_BAR =
        CreateLifeBar("PlayerStaminaBar", playerBars, 0.0f, -6.0f, 120.0f, 8.0f, 1);
    playerBars->SetActive(false);

    LifeBar* monsterBar = CreateLifeBar("MonsterLifeBar", layer, 0.0f, 0.0f, 120.0f, 12.0f, 0);
    auto* monsterRect = monsterBar->GetSceneObject()->GetComponent<engine::UiRect>();
    // CreateLifeBar places the bar relative to its parent's centre. This gives it the anchor and
    // pivot of the player's group, so both are positioned in the same way.
    monsterRect->SetFixed({0.0f, 0.0f}, {0.5f, 1.0f}, {120.0f, 12.0f});
    monsterBar->GetSceneObject()->SetActive(false);
    printer->MONSTER_LIFE_BAR = monsterBar;

    SceneObject* texts = UiStyle::CreateStretch("DmgTxtGroup", layer);
    printer->DMG_TXT_GROUP = texts;
    engine::Resources& resources = engine::Engine::Get().GetResources();
    // Loaded once and shared: the damage texts get copies of this array, whose shared pointers
    // refer to the same sprites.
    std::array<std::shared_ptr<const engine::Sprite>, InterfacePictures::DIGIT_COUNT> digits{};
    bool digitArt = true;
    // A single empty digit turns digitArt off for the whole set, so a number is not drawn with
    // some of its digits missing.
    for (size_t i = 0; i < digits.size(); ++i) {
        digits[i] = resources.LoadSprite(InterfacePictures::Digit(i));
        digitArt = digitArt && !digits[i]->Empty();
    }
    for (int i = 0; i < DAMAGE_TEXT_NUM; ++i) {
        // Drawn at twice its units: the digit row keeps its 12-unit steps.
        SceneObject* object =
            UiStyle::CreateRect("DamageText" + std::to_string(i), texts, {0.0f, 0.0f},
                                {80.0f, 24.0f}, {0.0f, 0.0f}, {0.5f, 0.5f});
        // The scale reaches the children too: the 80 by 24 box covers 160 by 48, and a 12 by 16
        // digit is drawn at 24 by 32.
        object->SetLocalScale({DAMAGE_TEXT_SCALE, DAMAGE_TEXT_SCALE, 1.0f});
        auto* text = object->AddComponent<UiText>();
        text->mFontSize = 20.0f;
        text->mShadow = true;
        auto* damage = object->AddComponent<DamageText>();
        damage->SPRITE_FONT_LIST = digits;
        damage->FONT_GROUP = UiStyle::CreateRect("FontGroup", object, {0.0f, 0.0f}, {12.0f, 24.0f});
        // One digit image is made here, as wide as the 12-unit step of the digit row.
        engine::UiImage* font0 = UiStyle::CreateImage("ImgFont0", damage->FONT_GROUP, {0.0f, 0.0f},
                                                      {12.0f, 16.0f}, UiStyle::TEXT_COLOR);
        font0->mRaycastTarget = false;
        damage->IMG_FONT_0 = font0;
        // Without digit art the text widget shows the number instead.
        text->mColor.a = digitArt ? 0.0f : 1.0f;
        // The text is hidden by its alpha rather than by switching off its object, because that
        // object also holds the DamageText and is the parent of the digits.
        damage->FONT_GROUP->SetActive(digitArt);
        printer->DMG_TXT_LIST.push_back(damage);
    }
}

void MazeHudBuilder::BuildStatusLayer(SceneObject* canvas, Parts& parts) {
    SceneObject* layer = UiStyle::CreateStretch("StatusLayer", canvas);
    engine::UiImage* frame =
        UiStyle::CreatePanel("CmdPlayerData", layer, {0.0f, -8.0f}, {704.0f, STATUS_HEIGHT});
    SceneObject* panel = frame->GetSceneObject();
    panel->GetComponent<engine::UiRect>()->SetFixed(TOP, TOP, {704.0f, STATUS_HEIGHT});
    auto* data = panel->AddComponent<CmdPlayerData>();
    parts.mPlayerData = data;

    data->TEXT_NAME = TopLeftLabel("TextName", panel, 18.0f, -10.0f, 400.0f, STATUS_FONT);
    data->TEXT_NAME->mColor = UiStyle::TITLE_COLOR;
    // Ends at 440 + 246 = 686, which leaves the same 18 units on the right of the 704 panel as the
    // name has on the left.
    data->TXT_MONEY = TopLeftLabel("TxtMoney", panel, 440.0f, -10.0f, 246.0f, STATUS_FONT);
    data->TXT_MONEY->mAlignment = TextAlign::MIDDLE_RIGHT;
    data->TXT_MONEY->mColor = UiStyle::TITLE_COLOR;

    data->TXT_HP_NOW = TopLeftLabel("TxtHpNow", panel, 18.0f, -48.0f, 330.0f, STATUS_FONT);
    data->TXT_HP_MAX = TopLeftLabel("TxtHpMax", panel, 18.0f, -80.0f, 330.0f, STATUS_FONT);
    data->TXT_STAMINA_NOW =
        TopLeftLabel("TxtStaminaNow", panel, 364.0f, -48.0f, 330.0f, STATUS_FONT);
    data->TXT_STAMINA_MAX =
        TopLeftLabel("TxtStaminaMax", panel, 364.0f, -80.0f, 330.0f, STATUS_FONT);
    // The two maximum labels exist but are hidden, so the pointers in data stay valid and the row
    // below the current values stays empty.
    data->TXT_HP_MAX->GetSceneObject()->SetActive(false);
    data->TXT_STAMINA_MAX->GetSceneObject()->SetActive(false);

    data->BAR_HP = CreateLifeBar("BarHp", panel, -176.0f, 0.0f, 320.0f, 14.0f, 0);
    data->BAR_STAMINA = CreateLifeBar("BarStamina", panel, 170.0f, 0.0f, 320.0f, 14.0f, 1);
    // The bars were placed from the panel's centre. With the top as anchor and pivot, x keeps its
    // meaning because both are at 0.5, but y now counts from the upper edge, so it is set to -116.
    // The bars then end at -130, 10 above the totals.
    for (LifeBar* bar : {data->BAR_HP, data->BAR_STAMINA}) {
        auto* rect = bar->GetSceneObject()->GetComponent<engine::UiRect>();
        rect->SetFixed(TOP, TOP, rect->mSizeDelta);
        const engine::Vec3 p = bar->GetSceneObject()->GetLocalPosition();
        bar->GetSceneObject()->SetLocalPosition({p.x, -116.0f, 0.0f});
    }

    // Runs parallel to totalNames, so both arrays must keep the same order and length. The entries
    // are addresses of data's members, which lets the loop fill them.
    UiText** totals[] = {&data->TXT_PHYSICAL_ATK, &data->TXT_PHYSICAL_DEF, &data->TXT_MAGIC_ATK,
                         &data->TXT_MAGIC_DEF};
    const char* totalNames[] = {"TxtPhysicalAtk", "TxtPhysicalDef", "TxtMagicAtk", "TxtMagicDef"};
    // The columns start at 18, 190, 362 and 534. Labels 170 wide leave gaps of 2, and the last one
    // ends at 704, the panel's right edge.
    for (int i = 0; i < 4; ++i) {
        *totals[i] = TopLeftLabel(totalNames[i], panel, 18.0f + 172.0f * static_cast<float>(i),
                                  -140.0f, 170.0f, TOTAL_FONT);
    }
    // This last row covers -176 to -206 and leaves 8 units to the foot of the panel. Another row
    // would need a larger STATUS_HEIGHT.
    data->TXT_DROP = TopLeftLabel("TxtDrop", panel, 18.0f, -176.0f, 330.0f, TOTAL_FONT);
    data->TXT_DROP->mColor = {0.75f, 0.85f, 1.0f, 1.0f};

    SceneObject* hudObject = UiStyle::CreateStretch("HudPanel", layer);
    auto* hud = hudObject->AddComponent<HudPanel>();
    parts.mHudPanel = hud;
    // The banner's size counts run 12 to 22; drawn at twice that on this screen.
    UiText* banner =
        UiStyle::CreateLabel("TxtFloorIntro", hudObject, {0.0f, -252.0f}, {352.0f, 40.0f}, 12.0f);
    // Doubled, the banner covers 704 by 80. With its pivot at the top it grows downwards, from 252
    // to 332 below the screen's top, and stays 12 above the tutorial panel.
    banner->GetSceneObject()->GetComponent<engine::UiRect>()->SetFixed(TOP, TOP, {352.0f, 40.0f});
    banner->GetSceneObject()->SetLocalScale({2.0f, 2.0f, 1.0f});
    banner->mShadow = true;
    banner->mColor = UiStyle::TITLE_COLOR;
    hud->TXT_FLOOR_INRO = banner;

    engine::UiImage* tutorial = UiStyle::CreatePanel(
        "TutorialInfoPanel", hudObject, {10.0f, -344.0f}, HudPanel::TUTORIAL_INFO_SIZE);
    tutorial->GetSceneObject()->GetComponent<engine::UiRect>()->SetFixed(
        TOP_LEFT, TOP_LEFT, HudPanel::TUTORIAL_INFO_SIZE);
    // The panel lies over the play area, so it lets touches through to the controls.
    tutorial->mRaycastTarget = false;
    hud->TUTORIAL_INFO_PANEL = tutorial->GetSceneObject();
    UiText* tutorialText = UiStyle::CreateStretch("TxtTutorialInfo", tutorial->GetSceneObject())
                               ->AddComponent<UiText>();
    // Stretches the text over the panel again, this time with insets, so it follows
    // TUTORIAL_INFO_SIZE if that changes.
    tutorialText->GetSceneObject()->GetComponent<engine::UiRect>()->SetStretch(14.0f, 8.0f, 8.0f,
                                                                               8.0f);
    tutorialText->mFontSize = 18.0f;
    tutorialText->mAlignment = TextAlign::MIDDLE_LEFT;
    hud->TXT_TUTORIAL_INFO = tutorialText;
    // Attached before the panel is switched off, so the effect is in place when the panel is first
    // shown.
    auto* popIn = tutorial->GetSceneObject()->AddComponent<OnEnableEffector>();
    popIn->EFFECT_TYPE = OnEnableEffector::TYPE::SCALE_Y;
    tutorial->GetSceneObject()->SetActive(false);
    BuildHitNotice(hudObject, hud);
}

void MazeHudBuilder::BuildHitNotice(SceneObject* hudObject, HudPanel* hud) {
    // Between the hero's feet and the touch controls, growing upwards.
    UiText* notice = UiStyle::CreateLabel("TxtHitNotice", hudObject, {0.0f, HIT_NOTICE_BOTTOM},
                                          {620.0f, 80.0f}, 22.0f, TextAlign::LOWER_CENTER);
    // The pivot is at the foot and the text is aligned to the bottom, so the last line stays put
    // and further lines stack above it, within 440 to 520.
    notice->GetSceneObject()->GetComponent<engine::UiRect>()->SetFixed(BOTTOM, BOTTOM,
                                                                       {620.0f, 80.0f});
    notice->mColor = HIT_COLOR;
    notice->mShadow = true;
    notice->GetSceneObject()->SetActive(false);
    hud->TXT_HIT_NOTICE = notice;
    // The two anchors span the screen edge that the strip follows. mSize adds thickness across it
    // and 0 along it: LEFT runs from (0,0) to (0,1), so it is 18 wide and as high as its parent.
    struct Edge {
        HitSource::SIDE mSide;
        Vec2 mAnchorMin;
        Vec2 mAnchorMax;
        Vec2 mSize;
    };
    // Strips along the edge a hit came from; none for the front.
    const Edge edges[] = {
        {HitSource::SIDE::LEFT, {0.0f, 0.0f}, {0.0f, 1.0f}, {HIT_EDGE_WIDTH, 0.0f}},
        {HitSource::SIDE::RIGHT, {1.0f, 0.0f}, {1.0f, 1.0f}, {HIT_EDGE_WIDTH, 0.0f}},
        {HitSource::SIDE::BEHIND, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, HIT_EDGE_WIDTH}},
    };
    for (const Edge& e : edges) {
        SceneObject* strip = SceneObject::Create("ImgHitEdge", hudObject);
        auto* rect = strip->AddComponent<engine::UiRect>();
        rect->mAnchorMin = e.mAnchorMin;
        rect->mAnchorMax = e.mAnchorMax;
        // Taking the lower anchor as pivot makes the strip grow inwards. For RIGHT the pivot x is
        // 1, so its 18 units lie to the left of the screen's right edge.
        rect->mPivot = {e.mAnchorMin.x, e.mAnchorMin.y};
        rect->mSizeDelta = e.mSize;
        auto* image = strip->AddComponent<engine::UiImage>();
        image->mColor = HIT_EDGE_COLOR;
        // The side strips run the full height and would otherwise take swipes that start at the
        // edge.
        image->mRaycastTarget = false;
        strip->SetActive(false);
        // The enum's value is the index, so the list must be large enough for the highest side
        // used here. The slot of a side without a strip is not written.
        hud->IMG_HIT_EDGE_LIST[static_cast<size_t>(e.mSide)] = strip;
    }
}

// The black image is created first, so the play time and the share notice lie above it and can be
// read while the screen is dark.
void MazeHudBuilder::BuildFrontLayer(SceneObject* canvas, Parts& parts) {
    SceneObject* layer = UiStyle::CreateStretch("FrontLayer", canvas);
    SceneObject* black = UiStyle::CreateStretch("ImgBlackScreen", layer);
    parts.mBlackScreen = black->AddComponent<engine::UiImage>();
    // Starts opaque, so the scene stays covered until the holder of parts.mBlackScreen lowers the
    // alpha.
    parts.mBlackScreen->mColor = {0.0f, 0.0f, 0.0f, 1.0f};
    parts.mPlayTime =
        UiStyle::CreateLabel("TxtPlayTime", layer, {0.0f, -224.0f}, {680.0f, 34.0f}, 26.0f);
    // Hangs 224 below the screen's top, 2 under the status panel's lower edge, and ends at 258.
    parts.mPlayTime->GetSceneObject()->GetComponent<engine::UiRect>()->SetFixed(TOP, TOP,
                                                                                {680.0f, 34.0f});
    parts.mPlayTime->mShadow = true;
    // Under the result panel, between the view-turning arrows.
    parts.mShareNotice =
        UiStyle::CreateLabel("TxtShareNotice", layer, {0.0f, 420.0f}, {440.0f, 60.0f}, 20.0f);
    // Stands on the screen's bottom edge with its foot at 420 and its head at 480. At 440 wide it
    // reaches 220 to either side of the middle.
    parts.mShareNotice->GetSceneObject()->GetComponent<engine::UiRect>()->SetFixed(BOTTOM, BOTTOM,
                                                                                   {440.0f, 60.0f});
    parts.mShareNotice->mShadow = true;
}
