#pragma once
// FacebookShare: shares the store page on the social network with the total
// score in the title. While the network's dialog covers the game, time
// stands still; when the game shows again, the time scale it had returns.
#include <string>

#include "platform/core/Behaviour.h"

namespace plat {
class Button;
struct ShareResult;
}  // namespace plat

class FacebookShare : public plat::Behaviour {
  PLAT_COMPONENT(FacebookShare, plat::Behaviour)

 public:
  plat::Ref<plat::Button> shareButton;          ///< interactable once the library is ready
  std::string shareTitle = "Link Title";        ///< title before the score
  std::string shareDescription = "Link Description";

  void awake() override;                        ///< starts the library (or activates it when already started)
  void InitCallback();                          ///< the library finished starting
  void OnHideUnity(bool isGameShown);           ///< the dialog covers (false) or uncovers (true) the game
  void ShareOnFB();                             ///< the share button: shares the store page link
  void ShareCallback(const plat::ShareResult& result);
  /// The title of a share: the title, a blank and the score rounded to the nearest integer, halves to even.
  static std::string TitleWithScore(const std::string& title, float totalScore);
  static void registerOps(plat::OpTable<FacebookShare>& t);

 private:
  void setButton(bool on);
  bool hidden_ = false;       // the dialog covers the game
  float scaleBefore_ = 1;     // time scale when it was covered
};
