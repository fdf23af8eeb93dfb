#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class SceneWorld;

// Scenes by name. A scene's builder creates its objects and wires the
// references its controller holds; loading one takes effect at the end of the
// frame and keeps only keep-alive roots of the scene before.
class SceneManager {
public:
    using Builder = std::function<void()>;

    void Register(const std::string& name, Builder builder);
    // Built into every scene after its own builder: what all scenes share.
    void SetSharedBuilder(Builder builder) { mShared = std::move(builder); }
    bool Has(const std::string& name) const { return mBuilders.count(name) > 0; }
    std::vector<std::string> GetNames() const;

    // Deferred to the end of the frame; an unknown name is logged and ignored.
    void LoadScene(const std::string& name);
    bool IsLoadPending() const { return !mPending.empty(); }
    const std::string& GetPendingSceneName() const { return mPending; }
    const std::string& GetActiveSceneName() const { return mActive; }

    // Engine use: swaps scenes now. Returns false for an unknown name.
    bool ApplyLoad(const std::string& name, SceneWorld& world);
    std::string TakePending();

private:
    std::map<std::string, Builder> mBuilders;
    Builder mShared;
    std::string mPending;
    std::string mActive;
};

}  // namespace engine
