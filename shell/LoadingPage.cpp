#include "shell/LoadingPage.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

void LoadingPage::awake() {
  if (instance && instance.get() != this) {  // the first live copy stays
    gameObject().runtime().destroy(&gameObject());
    return;
  }
  instance = this;
  gameObject().runtime().dontDestroyOnLoad(&gameObject());
}

void LoadingPage::StartLoadingScene(const std::string& name) {
  lastRequestedScene = name;
  load_ = gameObject().runtime().scenes().loadAsync(name);
  if (load_) load_->allowSceneActivation = true;
}

void LoadingPage::Load(const std::string& name) {
  if (instance) instance->StartLoadingScene(name);
  else plat::Runtime::current().scenes().load(name);
}
