// The backend's own check program: the probe scene on the web platform.
#include "engine/Engine.h"
#include "engine/web/WebPlatform.h"
#include "engine/web/probe/WebProbeScene.h"

int main() {
    // Lives as long as the page: the main loop never returns here.
    static engine::WebPlatform platform("");
    static engine::Engine engine(platform);
    engine.GetFiles().CreateFolders(platform.GetDevice().GetDataPath());
    engine.GetResources().SetSearchFolders({"/assets"});
    engine::WebProbeScene::Register(engine.GetScenes());
    engine.StartScene(engine::WebProbeScene::NAME);
    platform.RunMainLoop(engine, 0);
    return 0;
}
