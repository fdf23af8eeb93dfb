/*
 * Checks that models announced through Expect are meshed ahead of need, so the frame that first
 * shows them has no mesh left to make. Tests announce paths, run frames, add objects to the
 * running scene with Show and then read the renderer's counters, which have to be read straight
 * after the frame they describe. The last test instead compares two captured pictures, to show
 * that the order of meshing leaves no trace on screen.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "RenderFixture.h"
#include "TestPaths.h"
#include "engine/Camera.h"
#include "engine/ModelRenderer.h"
#include "engine/SceneObject.h"
#include "engine/gl/GlRenderer.h"

namespace {

// The first test waits for one new mesh per entry, so the list's size is also its target; a
// repeated path would break that count.
const std::vector<std::string> kUpcoming = {
    "Voxels/Blocks/forest_block", "Voxels/Blocks/forest_stairs", "Voxels/Blocks/forest_wallfull",
    "Voxels/Buildings/castle",    "Voxels/Buildings/forest",     "Voxels/Monsters/slime1",
    "Voxels/Monsters/slime2",
};

// A camera and nothing to draw yet; the models come later, where it looks.
class UpcomingModelsRenderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A skip raised in the base SetUp only leaves that function, so without this check the
        // engine calls below would still run.
        if (IsSkipped()) {
            return;
        }
        mEngine->GetResources().SetSearchFolders({TestAssetDir()});
        mEngine->GetScenes().Register("Test", [] {
            SceneObject* camera = SceneObject::Create("Camera");
            camera->SetLocalPosition({0, 10, -90});
            camera->SetLocalEulerAngles({15, 0, 0});
            camera->AddComponent<engine::Camera>();
        });
        mEngine->StartScene("Test");
    }

    void Show(const std::string& path, float x) {
        SceneObject* o = SceneObject::Create(path);
        o->SetLocalPosition({x, 0, 0});
        o->SetLocalScale({0.25f, 0.25f, 0.25f});
        o->AddComponent<engine::ModelRenderer>()->mModel = mEngine->GetResources().LoadModel(path);
    }
    const engine::GlRenderer& Renderer() const { return mPlatform->GetRenderer(); }

    using SceneObject = engine::SceneObject;
};

TEST_F(UpcomingModelsRenderTest, NamedModelsAreReadyBeforeTheFrameThatFirstShowsThem) {
    mEngine->GetUpcomingModels().Expect(kUpcoming);
    int prepared = 0;
    int frames = 0;
    // Bounded, not timed: a busy machine gives the helper little time.
    for (; frames < 20000 && prepared < static_cast<int>(kUpcoming.size()); ++frames) {
        Frames(1);
        // The counter covers the last frame alone, so it is added up after every single frame;
        // running several frames per pass would lose meshes from the sum.
        prepared += Renderer().GetLastNewMeshes();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(prepared, static_cast<int>(kUpcoming.size()));
    // Spread over frames, not all in one.
    EXPECT_GT(frames, 1);
    // The seven models stand at x = -18, -12 and so on up to 18, centred in front of the camera.
    for (size_t i = 0; i < kUpcoming.size(); ++i) {
        Show(kUpcoming[i], static_cast<float>(i) * 6.0f - 18.0f);
    }
    Frames(1);
    EXPECT_EQ(Renderer().GetLastNewMeshes(), 0) << "the first frame showing them meshed some";
    // At least one draw call per model shows that the zero above does not come from an empty
    // picture.
    EXPECT_GE(Renderer().GetLastDrawCalls(), static_cast<int>(kUpcoming.size()));
    EXPECT_EQ(Renderer().TakeError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(UpcomingModelsRenderTest, AModelShownBeforeItsTurnIsDrawnAtOnce) {
    mEngine->GetUpcomingModels().Expect(kUpcoming);
    Frames(1);
    // Takes the last path of the list after a single frame, then allows just one more frame for it
    // to appear.
    Show(kUpcoming.back(), 0.0f);
    Frames(1);
    EXPECT_GT(Renderer().GetLastTriangles(), 0);
    EXPECT_EQ(Renderer().TakeError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Two blocks in one place meet at one depth everywhere: the one drawn first
// shows. The picture is the scene's, not the order its meshes were made in.
TEST_F(UpcomingModelsRenderTest, TheSameSceneDrawsTheSamePictureWhicheverMeshWasMadeFirst) {
    const auto showBoth = [this](bool secondMeshedFirst) {
        SceneObject* first = SceneObject::Create("Voxels/Blocks/forest_block");
        SceneObject* second = SceneObject::Create("Voxels/Blocks/volcano_block");
        for (SceneObject* block : {first, second}) {
            block->SetLocalScale({0.5f, 0.5f, 0.5f});
            block->AddComponent<engine::ModelRenderer>()->mModel =
                mEngine->GetResources().LoadModel(block->GetName());
        }
        if (secondMeshedFirst) {
            // With the first block inactive, this frame can only mesh the second one. Both are
            // active again before the capture, so the two runs differ in meshing order and not in
            // content.
            first->SetActive(false);
            Frames(1);
            first->SetActive(true);
        }
        return Capture(secondMeshedFirst ? "second_meshed_first" : "both_at_once");
    };
    const Picture together = showBoth(false);
    SetUp();  // a fresh window, renderer and scene
    const Picture apart = showBoth(true);
    // Guards the comparison below, since two blank pictures would also match.
    EXPECT_GT(together.CountDistinctColours(), 2u) << "the blocks are in view";
    EXPECT_EQ(CountChanged(together, apart), 0);
}

}  // namespace
