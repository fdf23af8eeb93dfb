#pragma once

// Every scene's name, low in the layers so that scenes load each other
// without including each other. Each scene controller names its own as
// SCENE_NAME.
struct SceneNames {
    static constexpr const char* PRE_TITLE = "PreTitleScene";
    static constexpr const char* TITLE = "TitleScene";
    static constexpr const char* FIELD = "FieldScene";
    static constexpr const char* CASTLE = "CastleScene";
    static constexpr const char* BLACKSMITH = "BlacksmithScene";
    static constexpr const char* MAZE = "MazeScene";
    static constexpr const char* DATA_LOAD_ERROR = "DataLoadErrorScene";
    static constexpr const char* TEST = "TestScene";
};
