#pragma once
// IntroScene: the scene the game starts in (build index 0): the start-up
// video drawn as a still picture with the intro character's dialogue over it,
// and the objects that live for the whole run, created here once: the loading
// overlay, the advertisement facade with its manager and post-reward hook,
// analytics and push, and the game services.
namespace plat {
class GameObject;
class Object;
class Runtime;
}  // namespace plat

class IntroScene {
 public:
  static constexpr const char* kName = "Intro";
  static constexpr float kVideoSeconds = 14.5f;  ///< the start-up clip: the dialogue plays over it

  static void registerWith(plat::Runtime& rt);
  static void build(plat::Runtime& rt);
  /// Creates the objects kept for the whole run (those missing only); a run that starts past the intro calls it.
  static void buildPersistent(plat::Runtime& rt);

 private:
  static void buildDialogue(plat::Runtime& rt, plat::GameObject& canvas, plat::Object* skipTarget,
                            plat::Object* video);
};
