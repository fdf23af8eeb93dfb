/*
 * Checks the current screen for layout faults and returns each as a line of text. Collect rebuilds
 * the UI draw list and turns every item into a Piece with its pixel rectangle and a set of flags;
 * the text, tappable and window checks then compare pieces by rectangle, draw order and place in
 * the object tree. The hero checks also look into the 3D world through the main camera. Collect
 * has to run first, since it sets the mScreen that the later steps measure against, and its pieces
 * point into the draw list, so they are good only until that list is rebuilt.
 */
#include "app/screens/LayoutInspector.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "app/screens/HeroSight.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ModelRenderer.h"
#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiImage.h"
#include "engine/UiPointerArea.h"
#include "engine/UiSystem.h"
#include "engine/UiText.h"
#include "engine/UiTextEntry.h"
#include "engine/Utf8.h"
#include "engine/VoxBounds.h"
#include "engine/VoxModel.h"
#include "game/actors/Player.h"

namespace screens {

using engine::Rect2;
using engine::SceneObject;
using engine::UiDrawItem;
using engine::Vec2;

namespace {

// At or below this alpha an item counts as not drawn.
constexpr float VISIBLE_ALPHA = 0.02f;
constexpr float OPAQUE_ALPHA = 0.97f;
// A fill this much of a panel's area is its solid inside; its frame's edge is left.
constexpr float SOLID_INSIDE_SHARE = 0.9f;
constexpr float BACKDROP_SHARE = 0.9f;     // of the screen's area
constexpr float HERO_COVER_SHARE = 0.05f;  // of the hero's area
// Also compared with overlap areas, where it means one square pixel, so widgets that merely touch
// are not reported.
constexpr float EDGE_TOLERANCE = 1.0f;     // units and pixels
constexpr float LINE_TOLERANCE = 0.25f;    // of the font size, above and below

// All four corners are mapped because a rotation or flip can make any of them the extreme one. The
// result is upright: a 10 by 10 square turned by 45 degrees gives a box about 14.1 on a side.
Rect2 Bounds(const engine::Affine2& map, const Rect2& r) {
    const Vec2 corners[] = {map.Apply(r.mMin), map.Apply({r.mMax.x, r.mMin.y}),
                            map.Apply({r.mMin.x, r.mMax.y}), map.Apply(r.mMax)};
    Rect2 out{corners[0], corners[0]};
    for (const Vec2& c : corners) {
        out.mMin = {std::min(out.mMin.x, c.x), std::min(out.mMin.y, c.y)};
        out.mMax = {std::max(out.mMax.x, c.x), std::max(out.mMax.y, c.y)};
    }
    return out;
}

Rect2 Union(const Rect2& a, const Rect2& b) {
    return {{std::min(a.mMin.x, b.mMin.x), std::min(a.mMin.y, b.mMin.y)},
            {std::max(a.mMax.x, b.mMax.x), std::max(a.mMax.y, b.mMax.y)}};
}

// Rectangles that only share an edge give 0: for x ranges 0 to 10 and 10 to 20, w is 0. Both sides
// must be positive, or two negative ones would multiply to a false overlap.
float OverlapArea(const Rect2& a, const Rect2& b) {
    const float w = std::min(a.mMax.x, b.mMax.x) - std::max(a.mMin.x, b.mMin.x);
    const float h = std::min(a.mMax.y, b.mMax.y) - std::max(a.mMin.y, b.mMin.y);
    return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

float Area(const Rect2& r) {
    // Each side is clamped before multiplying, so an inverted rectangle has no area. CheckHero
    // relies on this when clipping turns a rectangle inside out.
    return std::max(r.Width(), 0.0f) * std::max(r.Height(), 0.0f);
}

// Half-width letters after full-width or Japanese text on a line are drawn
// visibly smaller than the words before them: a line that begins wide and
// later holds a half-width word of two or more letters.
bool MixesHalfWidthWords(const std::string& text) {
    constexpr char32_t IDEOGRAPHIC_SPACE = 0x3000;  // from here on: Japanese and full-width forms
    bool lineIsWide = false;
    bool lineStarted = false;
    int letters = 0;
    for (char32_t c : engine::Utf8::Decode(text)) {
        if (c == U'\n') {
            // lineIsWide may keep its old value: the first letter of the new line sets it again
            // before the count can reach 2.
            lineStarted = false;
            letters = 0;
            continue;
        }
        const bool half = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
        const bool wide = c > IDEOGRAPHIC_SPACE;
        // Digits, spaces and ASCII punctuation do not decide how a line begins. "1. 日本 ok" begins
        // wide and is reported at the "k", while "ok 日本" begins half-width and passes.
        if (!lineStarted && (half || wide)) {
            lineStarted = true;
            lineIsWide = wide;
        }
        // Anything but a half-width letter ends the word, so single letters such as the A and B in
        // "日A日B" never add up to two.
        letters = half ? letters + 1 : 0;
        if (lineIsWide && letters >= 2) {
            return true;
        }
    }
    return false;
}

// An object counts as its own ancestor here, so items drawn by one object are treated as belonging
// together.
bool IsAncestor(const SceneObject* ancestor, const SceneObject* object) {
    for (const SceneObject* p = object; p != nullptr; p = p->GetParent()) {
        if (p == ancestor) {
            return true;
        }
    }
    return false;
}

// The window a widget belongs to: the outermost panel among its ancestors.
const SceneObject* WindowOf(const SceneObject* object,
                            const std::vector<const SceneObject*>& panels) {
    const SceneObject* window = nullptr;
    // Starts at the parent and keeps overwriting the match, so the last one found is the
    // outermost. The result is null for a panel that has no other panel above it.
    for (const SceneObject* p = object->GetParent(); p != nullptr; p = p->GetParent()) {
        if (std::find(panels.begin(), panels.end(), p) != panels.end()) {
            window = p;
        }
    }
    return window;
}

// A button counts only while it is interactable; a pointer area or a text entry counts by being
// there.
bool IsTappableObject(const SceneObject& object) {
    const auto* button = object.GetComponent<engine::UiButton>();
    return (button != nullptr && button->mInteractable) ||
           object.GetComponent<engine::UiPointerArea>() != nullptr ||
           object.GetComponent<engine::UiTextEntry>() != nullptr;
}

// Takes the centre pixel as the measure of the whole sprite. No sprite, an empty one or too short
// a pixel buffer counts as fully opaque, leaving the item's colour to decide.
float SpriteCentreAlpha(const engine::UiImage& image) {
    const engine::Sprite* sprite = image.mSprite.get();
    if (sprite == nullptr || sprite->Empty()) {
        return 1.0f;
    }
    // Pixels are four bytes each with alpha last. For a 4 by 4 sprite the centre is row 2, column
    // 2, so the byte is (2 * 4 + 2) * 4 + 3 = 43.
    const size_t at = (static_cast<size_t>(sprite->mHeight / 2) * sprite->mWidth +
                       static_cast<size_t>(sprite->mWidth / 2)) *
                          4 +
                      3;
    return at < sprite->mPixels.size() ? sprite->mPixels[at] / 255.0f : 1.0f;
}

// The filled voxels of a model in its local space, cached.
engine::VoxBounds FilledBox(const engine::VoxModel& model) {
    // Keyed by the model's address and kept for the rest of the run, so each address is measured
    // once, at its first use.
    static std::map<const engine::VoxModel*, engine::VoxBounds> cache;
    auto found = cache.find(&model);
    if (found == cache.end()) {
        found = cache.emplace(&model, engine::VoxBounds::Filled(model)).first;
    }
    return found->second;
}

std::string Describe(const Rect2& r) {
    std::ostringstream s;
    // The casts cut the fraction off, so a reported edge can differ by almost a pixel from the one
    // compared.
    s << "[" << static_cast<int>(r.mMin.x) << "," << static_cast<int>(r.mMin.y) << " - "
      << static_cast<int>(r.mMax.x) << "," << static_cast<int>(r.mMax.y) << "]";
    return s.str();
}

}  // namespace

std::string PathOf(const SceneObject& object) {
    std::string path = object.GetName();
    for (const SceneObject* p = object.GetParent(); p != nullptr; p = p->GetParent()) {
        path = p->GetName() + "/" + path;
    }
    return path;
}

// One draw item as the checks see it. The pointers are borrowed from the draw list and its text
// widgets, so a Piece must not outlive them.
struct LayoutInspector::Piece {
    const UiDrawItem* mItem = nullptr;
    // Place in the draw list and also in the vector of pieces; a higher index is drawn later, on
    // top.
    size_t mIndex = 0;
    Rect2 mScreen;              // pixels, y down
    std::optional<Rect2> mInk;  // a text's drawn glyphs, pixels
    bool mVisible = false;
    bool mTappable = false;
    bool mBox = false;  // a panel or a button face
    bool mTranslucent = false;
    bool mBackdrop = false;
    size_t mModal = 0;  // 1 + index of the backdrop this lies on, 0 = none
    const std::string* mText = nullptr;

    std::string Name() const {
        std::string name = PathOf(*mItem->mObject);
        if (mText != nullptr) {
            name += " \"" + *mText + "\"";
        }
        return name;
    }
};

// Compares the full area, without clipping it to the screen. On a 1000 by 2000 screen the limit is
// 1,800,000 square pixels.
bool LayoutInspector::IsBackdrop(const Rect2& screen) const {
    return Area(screen) >= BACKDROP_SHARE * mScreen.x * mScreen.y;
}

std::vector<LayoutInspector::Piece> LayoutInspector::Collect() {
    mScreen = mEngine.GetScreenSize();
    engine::UiSystem& ui = mEngine.GetUi();
    // The draw list is read only after this rebuild, so the pieces match the world and screen size
    // as they are now.
    ui.Rebuild(mEngine.GetWorld(), mScreen);
    const std::vector<UiDrawItem>& list = ui.GetDrawList();
    std::vector<Piece> pieces;
    pieces.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const UiDrawItem& item = list[i];
        Piece piece;
        piece.mItem = &item;
        piece.mIndex = i;
        piece.mScreen = Bounds(item.mToScreen, item.mRect);
        piece.mVisible = item.mColor.a > VISIBLE_ALPHA;
        // The item itself must take raycasts; a label on a button that lets taps through is not a
        // target of its own.
        piece.mTappable = item.mRaycastTarget && IsTappableObject(*item.mObject);
        if (item.mKind == UiDrawItem::Kind::TEXT && piece.mVisible && !item.mText->mText.empty()) {
            piece.mText = &item.mText->mText;
            // The measured ink is in the widget's own units, like mRect, and goes through the same
            // mapping to pixels. Without a measurement mInk stays empty and CheckTexts passes over
            // the text.
            if (auto ink = mMeasure(*item.mText, item.mRect, item.mPixelsPerUnit)) {
                piece.mInk = Bounds(item.mToScreen, *ink);
            }
        }
        if (item.mKind == UiDrawItem::Kind::IMAGE && piece.mVisible) {
            const bool sliced = item.mImage->mType == engine::UiImage::Type::SLICED;
            piece.mBackdrop = IsBackdrop(piece.mScreen);
            // Sliced images and images that take raycasts are treated as panels or button faces;
            // other pictures are decoration. A backdrop is never a box, which keeps it out of the
            // window checks.
            piece.mBox = !piece.mBackdrop && (sliced || item.mRaycastTarget);
            // The two alphas multiply: a colour alpha of 0.98 over a centre byte of 250 gives
            // about 0.961, which is below the limit although each alone is above it.
            piece.mTranslucent = item.mColor.a * SpriteCentreAlpha(*item.mImage) < OPAQUE_ALPHA;
        }
        // A full-screen tap catcher counts as a backdrop even when it is invisible, a case the
        // image branch above leaves out.
        piece.mBackdrop = piece.mBackdrop || (piece.mTappable && IsBackdrop(piece.mScreen));
        pieces.push_back(piece);
    }
    // A see-through panel with a solid fill of its own inside hides what lies under it.
    for (Piece& window : pieces) {
        if (!window.mBox || !window.mTranslucent) {
            continue;
        }
        // The fill must be a visible, opaque image on the panel's object or below it. For a panel
        // of 200 by 100 it has to overlap at least 18000 of the 20000 square pixels.
        for (const Piece& inside : pieces) {
            if (inside.mItem->mKind == UiDrawItem::Kind::IMAGE && inside.mVisible &&
                !inside.mTranslucent && IsAncestor(window.mItem->mObject, inside.mItem->mObject) &&
                OverlapArea(inside.mScreen, window.mScreen) >=
                    SOLID_INSIDE_SHARE * Area(window.mScreen)) {
                window.mTranslucent = false;
                break;
            }
        }
    }
    // What lies on a backdrop belongs to the modal layer it opens.
    for (Piece& piece : pieces) {
        for (const Piece& under : pieces) {
            // Pieces are in draw order, so nothing from here on can lie under this one. With
            // several backdrops the last match wins, which is the topmost.
            if (under.mIndex >= piece.mIndex) {
                break;
            }
            if (under.mBackdrop && IsAncestor(under.mItem->mObject, piece.mItem->mObject)) {
                // Stored one higher so that 0 can mean none: on a backdrop at index 4, mModal is
                // 5. The checks can then ask `mModal > index` to learn whether that backdrop lies
                // at or above another piece.
                piece.mModal = under.mIndex + 1;
            }
        }
    }
    return pieces;
}

void LayoutInspector::CheckTexts(const std::vector<Piece>& pieces,
                                 std::vector<std::string>& out) const {
    for (const Piece& p : pieces) {
        if (p.mText == nullptr || !p.mInk) {
            continue;
        }
        const engine::UiText& text = *p.mItem->mText;
        // Measured again because mInk is in pixels, while overflow is judged in the widget's own
        // units, where rotation and scale play no part. The result is used without a test:
        // mMeasure must again give a value for the arguments that gave one in Collect.
        const std::optional<Rect2> ink = mMeasure(text, p.mItem->mRect, p.mItem->mPixelsPerUnit);
        const Rect2& box = p.mItem->mRect;
        // Glyphs may reach a little above and below their line, so the vertical slack grows with
        // the font: 5 units at size 20, against 1 unit at the sides.
        const float v = LINE_TOLERANCE * text.mFontSize;
        if (ink->mMin.x < box.mMin.x - EDGE_TOLERANCE ||
            ink->mMax.x > box.mMax.x + EDGE_TOLERANCE || ink->mMin.y < box.mMin.y - v ||
            ink->mMax.y > box.mMax.y + v) {
            out.push_back("text overflows its box: " + p.Name() + " ink " + Describe(*p.mInk) +
                          " box " + Describe(p.mScreen));
        }
        if (!mMixedWidthAllowed && MixesHalfWidthWords(text.mText)) {
            out.push_back("half-width letters drawn small among full-width text: " + p.Name());
        }
        const Rect2 screen{{-EDGE_TOLERANCE, -EDGE_TOLERANCE},
                           {mScreen.x + EDGE_TOLERANCE, mScreen.y + EDGE_TOLERANCE}};
        if (p.mInk->mMin.x < screen.mMin.x || p.mInk->mMin.y < screen.mMin.y ||
            p.mInk->mMax.x > screen.mMax.x || p.mInk->mMax.y > screen.mMax.y) {
            out.push_back("text runs off the screen: " + p.Name() + " ink " + Describe(*p.mInk));
        }
        // The nearest panel or button holding the text must hold all of it.
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
            // Walking backwards from the top, the first box that is drawn before the text and
            // holds it in the tree is the nearest. The loop stops there, so boxes further out are
            // not compared.
            if (it->mIndex >= p.mIndex || !it->mBox ||
                !IsAncestor(it->mItem->mObject, p.mItem->mObject)) {
                continue;
            }
            const Rect2& panel = it->mScreen;
            if (p.mInk->mMin.x < panel.mMin.x || p.mInk->mMax.x > panel.mMax.x ||
                p.mInk->mMin.y < panel.mMin.y - v || p.mInk->mMax.y > panel.mMax.y + v) {
                out.push_back("text runs past its panel: " + p.Name() + " ink " +
                              Describe(*p.mInk) + " panel " + it->Name() + " " + Describe(panel));
            }
            break;
        }
    }
}

void LayoutInspector::CheckTappables(const std::vector<Piece>& pieces,
                                     std::vector<std::string>& out) const {
    struct Target {
        const Piece* mFirst;
        Rect2 mArea;
    };
    std::vector<Target> targets;
    for (const Piece& p : pieces) {
        if (!p.mTappable || p.mBackdrop) {
            continue;
        }
        // One widget may draw several tappable items, such as a face and an icon. They are merged
        // into one area per object, or the widget would be reported as overlapping itself.
        auto same = std::find_if(targets.begin(), targets.end(), [&p](const Target& t) {
            return t.mFirst->mItem->mObject == p.mItem->mObject;
        });
        if (same != targets.end()) {
            same->mArea = Union(same->mArea, p.mScreen);
        } else {
            targets.push_back({&p, p.mScreen});
        }
    }
    for (size_t a = 0; a < targets.size(); ++a) {
        for (size_t b = a + 1; b < targets.size(); ++b) {
            const Piece& under = *targets[a].mFirst;
            const Piece& over = *targets[b].mFirst;
            // Three overlaps are accepted: `over` lies on a backdrop that covers `under`, `over`
            // is a child of `under`, or they share no more than a square pixel. With a backdrop at
            // index 4, mModal is 5, so a widget at index 3 is out of reach but one at index 6 is
            // still compared.
            if (over.mModal > under.mIndex ||
                IsAncestor(under.mItem->mObject, over.mItem->mObject) ||
                OverlapArea(targets[a].mArea, targets[b].mArea) <= EDGE_TOLERANCE) {
                continue;
            }
            out.push_back("tappable widgets overlap: " + under.Name() + " " +
                          Describe(targets[a].mArea) + " and " + over.Name() + " " +
                          Describe(targets[b].mArea));
        }
    }
}

void LayoutInspector::CheckWindows(const std::vector<Piece>& pieces,
                                   std::vector<std::string>& out) const {
    // All boxes are gathered first, because WindowOf needs the full list to find the outermost
    // panel.
    std::vector<const SceneObject*> panels;
    for (const Piece& p : pieces) {
        if (p.mBox) {
            panels.push_back(p.mItem->mObject);
        }
    }
    for (const Piece& window : pieces) {
        if (!window.mBox) {
            continue;
        }
        // Marks a window lays over its own rows belong there.
        const SceneObject* owner = WindowOf(window.mItem->mObject, panels);
        for (const Piece& q : pieces) {
            const bool drawn = q.mVisible && (q.mBox || q.mTappable || q.mInk);
            // Relatives in either direction are left out: a window's own content lies on it by
            // design, and so does a window on the panel that holds it.
            if (!drawn || &q == &window || q.mBackdrop ||
                IsAncestor(window.mItem->mObject, q.mItem->mObject) ||
                IsAncestor(q.mItem->mObject, window.mItem->mObject)) {
                continue;
            }
            // Text counts by its glyphs, since its box may reach far past what is drawn.
            const Rect2 area = q.mInk ? *q.mInk : q.mScreen;
            if (OverlapArea(area, window.mScreen) <= EDGE_TOLERANCE) {
                continue;
            }
            // A top-level window has no owner, so nothing is excused for it on this ground.
            const bool sameWindow = owner != nullptr && IsAncestor(owner, q.mItem->mObject);
            // A later piece is reported unless it belongs to the same outer window or to a modal
            // layer opened above this one: with the window at index 3 and a backdrop at 7, mModal
            // is 8 and the piece passes. An earlier piece matters only if it is text and the
            // window lets it show through.
            if (q.mIndex > window.mIndex && q.mModal <= window.mIndex && !sameWindow) {
                out.push_back("drawn over a window: " + q.Name() + " " + Describe(area) + " over " +
                              window.Name() + " " + Describe(window.mScreen));
            } else if (q.mIndex < window.mIndex && q.mInk && window.mTranslucent) {
                out.push_back("text shows through a window: " + q.Name() + " under " +
                              window.Name());
            }
        }
    }
}

std::vector<const SceneObject*> LayoutInspector::Heroes() const {
    std::vector<const SceneObject*> heroes;
    // A std::function rather than auto, because the lambda has to call itself by name.
    std::function<void(const SceneObject&)> walk = [&](const SceneObject& o) {
        if (!o.IsActiveSelf()) {
            return;
        }
        if (o.GetComponent<Player>() != nullptr) {
            heroes.push_back(&o);
            // The search stops at a Player, so its parts belong to this hero and a Player nested
            // below it is not listed separately.
            return;
        }
        for (size_t i = 0; i < o.GetChildCount(); ++i) {
            walk(*o.GetChild(i));
        }
    };
    for (const auto& root : mEngine.GetWorld().GetRoots()) {
        walk(*root);
    }
    return heroes;
}

std::vector<Rect2> LayoutInspector::HeroAreas() {
    std::vector<Rect2> areas;
    const engine::Camera* camera = mEngine.FindMainCamera();
    if (camera == nullptr) {
        return areas;
    }
    for (const SceneObject* hero : Heroes()) {
        std::optional<Rect2> area;
        std::function<void(const SceneObject&)> add = [&](const SceneObject& o) {
            if (!o.IsActiveSelf()) {
                return;
            }
            const auto* model = o.GetComponent<engine::ModelRenderer>();
            const engine::VoxBounds box = model != nullptr && model->mEnabled && model->mModel
                                              ? FilledBox(*model->mModel)
                                              : engine::VoxBounds{};
            if (!box.mEmpty) {
                const engine::Mat4 world = o.GetWorldMatrix();
                // The bits of c choose the corner: c = 5 is binary 101, giving max x, min y and
                // max z. All eight are needed because the object may be turned in any direction.
                for (int c = 0; c < 8; ++c) {
                    const engine::Vec3 local{(c & 1) ? box.mMax.x : box.mMin.x,
                                             (c & 2) ? box.mMax.y : box.mMin.y,
                                             (c & 4) ? box.mMax.z : box.mMin.z};
                    const engine::Vec3 s =
                        camera->WorldToScreenPoint(world.TransformPoint(local), mScreen);
                    // A corner at or behind the camera has no usable screen position. A hero with
                    // every corner there gets no area at all.
                    if (s.z <= 0.0f) {
                        continue;
                    }
                    // The camera's y runs up and the interface's runs down: on a screen 1000 high,
                    // 200 from the camera becomes 800.
                    const Vec2 p{s.x, mScreen.y - s.y};
                    // The first corner starts a rectangle of no size. Starting from a default one
                    // instead could pull the screen's origin into the area.
                    area = area ? Union(*area, {p, p}) : Rect2{p, p};
                }
            }
            for (size_t i = 0; i < o.GetChildCount(); ++i) {
                add(*o.GetChild(i));
            }
        };
        add(*hero);
        if (area) {
            areas.push_back(*area);
        }
    }
    return areas;
}

void LayoutInspector::CheckHeroSight(float hiddenShare, std::vector<std::string>& out) {
    const engine::Camera* camera = mEngine.FindMainCamera();
    if (camera == nullptr) {
        return;
    }
    for (const SceneObject* hero : Heroes()) {
        const HeroSight::Result sight = HeroSight::Measure(mEngine, *camera, *hero);
        // Only a share above the limit is reported, so a hero exactly at it passes, as does one
        // with no voxel in view, whose share is 0.
        if (sight.HiddenShare() <= hiddenShare) {
            continue;
        }
        std::ostringstream line;
        // The percentage is cut, not rounded: a share of 0.459 reads as 45%. It refers to the
        // sampled voxels in view.
        line << "the hero is hidden behind models: " << static_cast<int>(sight.HiddenShare() * 100)
             << "% of him";
        if (!sight.mBlockers.empty()) {
            line << ", most by " << PathOf(*sight.mBlockers.front().mObject);
        }
        out.push_back(line.str());
    }
}

void LayoutInspector::CheckHero(const std::vector<Piece>& pieces, std::vector<std::string>& out) {
    for (const Rect2& hero : HeroAreas()) {
        // Only the visible part of the hero's rectangle counts. For a hero wholly to the right of
        // the screen the clipped right edge falls left of the left one, Area gives 0 and the hero
        // is skipped.
        const Rect2 onScreen{{std::max(hero.mMin.x, 0.0f), std::max(hero.mMin.y, 0.0f)},
                             {std::min(hero.mMax.x, mScreen.x), std::min(hero.mMax.y, mScreen.y)}};
        const float heroArea = Area(onScreen);
        if (heroArea <= 0.0f) {
            continue;
        }
        for (const Piece& p : pieces) {
            // A modal layer (an advert, a backdrop) may hide the hero on purpose.
            if (p.mBackdrop || p.mModal != 0 || !(p.mBox || (p.mTappable && p.mVisible))) {
                continue;
            }
            // Each piece is judged alone; small covers are not added up. For a visible hero area
            // of 100 by 200, a piece is reported once it covers more than 1000 square pixels of
            // that rectangle, which includes the gaps around the figure.
            if (OverlapArea(p.mScreen, onScreen) > HERO_COVER_SHARE * heroArea) {
                out.push_back("covers the hero: " + p.Name() + " " + Describe(p.mScreen) +
                              " hero " + Describe(onScreen));
            }
        }
    }
}

std::vector<std::string> LayoutInspector::Inspect(bool heroMayHide, float heroHiddenShare) {
    // Comes before all checks, including the hero ones, because it also sets mScreen.
    const std::vector<Piece> pieces = Collect();
    std::vector<std::string> faults;
    CheckTexts(pieces, faults);
    CheckTappables(pieces, faults);
    CheckWindows(pieces, faults);
    // heroMayHide turns off both hero checks, the one for widgets over the hero and the one for
    // models in front, and heroHiddenShare then has no effect.
    if (!heroMayHide) {
        CheckHero(pieces, faults);
        CheckHeroSight(heroHiddenShare, faults);
    }
    return faults;
}

}  // namespace screens
