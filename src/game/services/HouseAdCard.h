#pragma once

#include <functional>
#include <string>

namespace engine {
class SceneObject;
class UiButton;
class UiText;
}  // namespace engine

class ServiceHolder;

// A full-screen card over everything, with a title, a message, a footer line
// and, when given a label, a close button. It leaves the screen with this object.
class HouseAdCard {
public:
    HouseAdCard(const std::string& title, const std::string& message, const std::string& closeLabel,
                std::function<void()> onClose);
    ~HouseAdCard();
    HouseAdCard(const HouseAdCard&) = delete;
    HouseAdCard& operator=(const HouseAdCard&) = delete;

    // False once its scene world has gone.
    bool IsOnScreen() const { return mRoot != nullptr; }
    void SetFooter(const std::string& text);
    engine::SceneObject* GetRoot() const { return mRoot; }

private:
    void Build(const std::string& title, const std::string& message, const std::string& closeLabel,
               std::function<void()> onClose);
    void Forget();

    engine::SceneObject* mRoot = nullptr;
    engine::UiText* mFooter = nullptr;
    engine::UiButton* mCloseButton = nullptr;
    ServiceHolder* mGuard = nullptr;
};
