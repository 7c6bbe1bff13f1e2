/*
 * Runs a background scene load behind an overlay that survives scene changes. A request goes from
 * the static entry to the live instance, which holds back activation, shows the overlay and hands
 * the load to a routine. That routine steps the label, releases the activation and finally clears
 * the flag that turns further requests away.
 */
#include "shell/LoadingPage.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"

void LoadingPage::registerOps(plat::OpTable<LoadingPage>& t) {
  t.add("StartLoadingScene", &LoadingPage::StartLoadingScene);
}

void LoadingPage::awake() {
  if (instance && instance.get() != this) {  // the first live copy stays
    gameObject().runtime().destroy(&gameObject());
    return;
  }
  instance = this;
  gameObject().runtime().dontDestroyOnLoad(&gameObject());
}

void LoadingPage::start() {
  if (loading_) return;  // a load asked for before the first frame keeps its overlay
  setLabel("Loading");
  if (LoaderUI) LoaderUI->setActive(false);
}

void LoadingPage::setLabel(const std::string& s) {
  if (LoadingText) LoadingText->setText(s);
}

// For example 0 gives "Loading ", 1 gives "Loading ." and 3 gives "Loading . . ."; the first dot
// uses the blank already in the prefix.
std::string LoadingPage::LabelFor(int dots) {
  std::string s = "Loading ";
  for (int i = 0; i < dots; ++i) s += i == 0 ? "." : " .";
  return s;
}

void LoadingPage::StartLoadingScene(const std::string& sceneName) {
  if (loading_) {
    plat::Log::warning("LoadingPage: '", sceneName, "' refused while '", sceneToLoad, "' loads");
    return;
  }
  std::shared_ptr<plat::AsyncLoad> load = gameObject().runtime().scenes().loadAsync(sceneName);
  if (!load) return;  // unknown scene (logged)
  sceneToLoad = sceneName;
  load->allowSceneActivation = false;
  // Set before the routine starts, because the routine itself clears it when the load is done.
  loading_ = true;
  if (LoaderUI) LoaderUI->setActive(true);
  if (!startRoutine(LoadSceneRoutine(load))) {
    // Without a running routine the scene still activates, only without the overlay.
    load->allowSceneActivation = true;
    loading_ = false;
    if (LoaderUI) LoaderUI->setActive(false);
  }
}

plat::Routine LoadingPage::LoadSceneRoutine(std::shared_ptr<plat::AsyncLoad> load) {
  int dots = 0;
  while (!load->isDone()) {
    // Runs 1, 2, 3, 0, so the first label of a load already has one dot.
    dots = (dots + 1) % 4;
    setLabel(LabelFor(dots));
    if (load->progress() >= 0.9f) load->allowSceneActivation = true;
    co_await plat::waitUnscaled(kStepSeconds);
  }
  if (LoaderUI) LoaderUI->setActive(false);
  loading_ = false;
}

void LoadingPage::Load(const std::string& name) {
  if (instance) instance->StartLoadingScene(name);
  else plat::Runtime::current().scenes().load(name);
}
