#pragma once
// ScrewForJam: a screw of the main mode. A tap on a screw whose head is free
// reserves a hole (a docked container of its colour, else the buffer row) and
// plays the unscrew clip; the clip's event lifts the screw's spot off its
// block, the spot flies a short arc into the reserved hole and screws in. A
// screw seated in the buffer row moves on into a docked container of its
// colour as soon as one has a free hole.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

namespace plat {
class Animation;
}
namespace Vantorel {
class ColorManager;
class ShowcaseParent;
}
class RayCastDetection;

class ScrewForJam : public plat::Behaviour {
  PLAT_COMPONENT(ScrewForJam, plat::Behaviour)

 public:
  static constexpr float kFlightSeconds = 0.1f;   ///< duration of the arc into the hole
  static constexpr float kArcHeight = 0.5f;       ///< height of the arc at its middle
  static constexpr float kScrewInSeconds = 0.4f;  ///< duration of the screw-in

  plat::Vec3 finalLocalPositionInHole;          ///< local position of the spot under its hole once seated
  plat::Vec3 finalLocalRotationInHole;          ///< local Euler angles (degrees) of the seated spot
  std::string screwInAnimName;                  ///< clip played when the spot reaches its hole
  std::string unscrewAnimName;                  ///< clip played on leaving; its event calls OnUnscrewed
  std::string BlockscrewAnimName;               ///< clip played when a tap is refused (head covered)
  plat::Ref<plat::Animation> anim;              ///< clip player on the screw object (first frame)
  plat::Ref<Vantorel::ShowcaseParent> showcaseParent;  ///< template root above the screw (first frame)
  plat::Color _thisColor = plat::Color::white();  ///< the screw's colour
  plat::Ref<plat::Transform> reservedHole;      ///< the hole reserved for the screw, null until one is
  plat::Vec3 lossyScaleAtStart{1, 1, 1};        ///< the spot's world scale on the first frame
  bool canUnscrewByClick = true;                ///< the head was free at the last probe and no move runs
  bool isAnimating = false;                     ///< the screw-in runs
  plat::Ref<Vantorel::ColorManager> colorMgr;   ///< the screw's colouring component
  plat::Ref<RayCastDetection> rayCastDetection; ///< the head probe (first frame)
  bool isUnscrewNon = false;                    ///< left the buffer or collection point once already
  bool alreadyUnscrewed = false;                ///< colour-rush guard against a second unscrew
  bool isUnscrew = false;                       ///< a docked container claimed it out of the buffer

  const plat::Color& thisColor() const { return _thisColor; }
  void setThisColor(const plat::Color& c) { _thisColor = c; }
  plat::Transform* ReservedHole() const { return reservedHole.get(); }
  void setReservedHole(plat::Transform* h) { reservedHole = h; }

  void awake() override;
  void start() override;
  void onPointerTap() override;  ///< the tap handler

  void Unscrew();                                          ///< starts leaving towards reservedHole
  void OnUnscrewed();                                      ///< unscrew clip event: detach and fly
  plat::Routine MoveScrewToReservedHole(plat::Ref<plat::Transform> screwTransform);  ///< the flight
  void ScrewIn();                                          ///< plays the screw-in, completes 0.4 s later
  plat::Routine WaitAndCallScrewedIn(float delay);         ///< the screw-in's delayed completion
  void OnScrewedIn();                                      ///< row registration, full check, buffer hand-over
  void UnscrewFromNonColoredHole(plat::Transform* newReservedHole);  ///< buffer / collection point -> container
  void AutoUnScrew();                                      ///< unscrew without a tap (colour rush)
  void AutoFill(plat::Transform* hole);                    ///< unscrew into a hole chosen by the fill booster
  void StopOtherMovement();                                ///< cancels a move of the spot to the collection point
  void ResetCall();                                        ///< buffer hand-over without the docked-colour test
  void Blockscrew();                                       ///< refused tap: plays the blocked clip
  void Checkcolor();                                       ///< colours the screw from its block again
  void UpdateColor();                                      ///< thisColor := the colouring component's colour
  void ColorizeBasedOnStackColor(int newColor);            ///< colours with a palette index
  bool IsUnscrewed() const { return alreadyUnscrewed; }
  /// A copy of the array without the element at index; the array itself when the index is out of range.
  static std::vector<bool> RemoveAtIndex(const std::vector<bool>& array, int index);

  /// Why the last tap was refused ("" when it was accepted); for tools and tests.
  const std::string& lastTapRefusal() const { return lastTapRefusal_; }

  static void registerOps(plat::OpTable<ScrewForJam>& t);

 private:
  bool popupShowing() const;        // a heads-up display popup or the rating popup takes the touch
  bool tutorialRefuses() const;     // a tutorial step shows and this is not its screw
  bool tapMissesHead() const;       // flat levels: the pointer ray hit a screw away from this head
  void spawnEffect(const plat::Ref<plat::GameObject>& prefab) const;
  void playClip(const std::string& clip);
  void playScrewOutSound() const;
  void refuse(const char* why);     // records why the tap was refused
  plat::Transform* spot() const;    // the screw's parent: what flies and sits in the hole
  bool holeStillThere() const;      // the reserved hole still exists and belongs to a row
  void landNowhere(plat::Transform* spot);  // the hole vanished mid-flight: the spot is removed
  std::string lastTapRefusal_;
  // The running flight; a copy of the screw starts with none (routines are not copied).
  struct Flight {
    plat::RoutineHandle handle;
    Flight() = default;
    Flight(const Flight&) {}
    Flight& operator=(const Flight&) { return *this; }
  };
  Flight flight_;
};
