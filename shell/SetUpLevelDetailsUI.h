#pragma once
// SetUpLevelDetailsUI: the result canvas of a level scene. It holds the result
// panels and level label, and its operations are the result-panel buttons,
// each handing on to the component that owns the action. On its first frame it
// renders its canvas through the main camera (screen-space camera).
#include "platform/core/Behaviour.h"

namespace plat {
class Camera;
class Canvas;
class Text;
}  // namespace plat

class SetUpLevelDetailsUI : public plat::Behaviour {
  PLAT_COMPONENT(SetUpLevelDetailsUI, plat::Behaviour)

 public:
  static inline plat::Ref<SetUpLevelDetailsUI> instance;
  plat::Ref<plat::GameObject> levelClearedPanel;  ///< shown by a win
  plat::Ref<plat::GameObject> levelFailedPanel;   ///< shown by a fail
  plat::Ref<plat::Canvas> m_canvas;               ///< own canvas (found on this object when unset)
  plat::Ref<plat::Camera> Cam;                    ///< main camera (taken on the first frame)
  plat::Ref<plat::Text> levelText;                ///< level number on the result canvas

  void awake() override;
  void start() override;  ///< switches the canvas to screen-space camera, or logs what is missing

  void open_store();      ///< PauseManager.Enable_StorePage
  void pause_Game();      ///< PauseManager.Pause_Game
  void home();            ///< LevelManager.Goto_Home
  void moregames();       ///< LevelManager.moregames
  void next_lvl();        ///< LevelManager.LoadNextLevel(0.5)
  void retry_lvl();       ///< LevelManager.ReloadGame
  void share();           ///< ShareNative.ShareSocial
  void RateUs();          ///< AdController.RateUs
  void Unlck_container() {}  ///< does nothing
  static void registerOps(plat::OpTable<SetUpLevelDetailsUI>& t);
};
