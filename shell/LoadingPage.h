#pragma once
// LoadingPage: the persistent loading overlay, the one way to change scene by
// name. A request loads the scene in the background under an overlay whose
// label reads "Loading " with 0 to 3 dots, changing every 0.5 s of real time
// (so a paused game still loads); the scene activates at the first step after
// the load reaches 0.9 and the overlay hides once it is active. One load runs
// at a time: a request while one runs is refused with a log. The first live
// copy stays; a later one destroys its object when it is created.
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"

namespace plat {
class AsyncLoad;
class Text;
}  // namespace plat

class LoadingPage : public plat::Behaviour {
  PLAT_COMPONENT(LoadingPage, plat::Behaviour)

 public:
  static constexpr float kStepSeconds = 0.5f;  ///< real seconds between two label steps

  static inline plat::Ref<LoadingPage> instance;  ///< the first live overlay
  plat::Ref<plat::GameObject> LoaderUI;           ///< the overlay, shown only while a load runs
  plat::Ref<plat::Text> LoadingText;              ///< the overlay's label
  std::string sceneToLoad;                        ///< scene of the latest accepted request

  void awake() override;
  void start() override;
  /// Starts loading a scene under the overlay; refused (logged) while another load runs or for an unknown name.
  void StartLoadingScene(const std::string& sceneName);
  bool isLoading() const { return loading_; }     ///< a load routine runs
  /// Loads through the overlay when one exists, else directly (scenes without the overlay).
  static void Load(const std::string& name);
  /// The label of a step: "Loading " and `dots` full stops separated by blanks.
  static std::string LabelFor(int dots);

  static void registerOps(plat::OpTable<LoadingPage>& t);

 private:
  plat::Routine LoadSceneRoutine(std::shared_ptr<plat::AsyncLoad> load);
  void setLabel(const std::string& s);
  bool loading_ = false;
};
