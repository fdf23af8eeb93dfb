#pragma once

namespace engine {
class SceneObject;
}
class CmdWindow;
class ControllPanel;

// The command-window switchboard and its menu, option, message, question and
// monster-information windows (the list windows come from MazeListBuilder).
class MazeCmdBuilder {
public:
    // Where windows that must leave the hero clear hang from: under the status
    // panel, above the hero in every camera position.
    static constexpr float UNDER_STATUS_TOP = -236.0f;

    static CmdWindow* Build(engine::SceneObject* canvas, ControllPanel* controls);

private:
    static void BuildMenu(CmdWindow* window, engine::SceneObject* layer, ControllPanel* controls);
    static void BuildOption(CmdWindow* window, engine::SceneObject* layer);
    static void BuildOptInput(CmdWindow* window, engine::SceneObject* layer,
                              ControllPanel* controls);
    static void BuildOptVolume(CmdWindow* window, engine::SceneObject* layer);
    static void BuildMessage(CmdWindow* window, engine::SceneObject* layer);
    static void BuildSimpleConfirm(CmdWindow* window, engine::SceneObject* layer,
                                   ControllPanel* controls);
    static void BuildInfo(CmdWindow* window, engine::SceneObject* layer);
};
