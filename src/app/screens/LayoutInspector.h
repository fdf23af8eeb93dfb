#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Affine2.h"

namespace engine {
class Engine;
class SceneObject;
class UiText;
}  // namespace engine

namespace screens {

// What a player would see as broken on the current screen: text that runs
// out of its box or off the screen, half-width words drawn small after
// full-width text on a line, tappable widgets on top of each other,
// a widget drawn over an open window it does not belong to, text showing
// through a see-through window, a window or button over the hero, and the
// hero hidden behind the models drawn in front of him.
class LayoutInspector {
public:
    // The inked area of a text in its rectangle's local units, from the real
    // font; none when nothing is drawn.
    using TextMeasure = std::function<std::optional<engine::Rect2>(
        const engine::UiText& text, const engine::Rect2& rect, float pixelsPerUnit)>;

    LayoutInspector(engine::Engine& engine, TextMeasure measure)
        : mEngine(engine), mMeasure(std::move(measure)) {}

    // Of the hero's voxels on the screen, the share models in front may hide.
    static constexpr float HERO_HIDDEN_SHARE = 0.1f;

    // One line per fault on the screen as it was last laid out.
    std::vector<std::string> Inspect(bool heroMayHide = false,
                                     float heroHiddenShare = HERO_HIDDEN_SHARE);
    // For a state whose fixed texts mix widths on a line by themselves.
    void AllowMixedWidthText(bool allow) { mMixedWidthAllowed = allow; }

private:
    struct Piece;
    std::vector<Piece> Collect();
    std::vector<const engine::SceneObject*> Heroes() const;
    std::vector<engine::Rect2> HeroAreas();
    void CheckTexts(const std::vector<Piece>& pieces, std::vector<std::string>& out) const;
    void CheckTappables(const std::vector<Piece>& pieces, std::vector<std::string>& out) const;
    void CheckWindows(const std::vector<Piece>& pieces, std::vector<std::string>& out) const;
    void CheckHero(const std::vector<Piece>& pieces, std::vector<std::string>& out);
    void CheckHeroSight(float hiddenShare, std::vector<std::string>& out);
    bool IsBackdrop(const engine::Rect2& screen) const;

    engine::Engine& mEngine;
    TextMeasure mMeasure;
    engine::Vec2 mScreen;
    bool mMixedWidthAllowed = false;
};

// "Canvas/Panel/BtnOk": where an object sits, for messages.
std::string PathOf(const engine::SceneObject& object);

}  // namespace screens
