#pragma once
// BoosterManager: performs the hammer, cleaner and drill boosters of a jam
// level. The hammer breaks one block tagged "M_Part" and sends its children to
// the collection point; the cleaner sends the buffered screws no container of
// their colour waits for to the collection point and frees the holes they
// held; the drill reveals a hidden buffer hole. The collection point lies
// under this object; screws wait there until a container of their colour
// claims them, which stops any pending move for good.
#include <map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

class ContainerHolesHolder;
class ContainersManager;

class BoosterManager : public plat::Behaviour {
  PLAT_COMPONENT(BoosterManager, plat::Behaviour)

 public:
  static constexpr float kMoveWaitSeconds = 0.5f;   ///< a spot waits this long before it moves
  static constexpr float kMoveSeconds = 0.5f;       ///< a spot's move to the collection point
  static constexpr float kBreakEffectSeconds = 1.0f;///< hammer effect before the break particles
  static constexpr float kPullDelay = 1.1f;         ///< after the break: pull waiting screws
  static constexpr float kDestroyDelay = 1.6f;      ///< after the break: the block goes
  static constexpr float kEffectLifetime = 2.0f;    ///< hammer and particle effects live this long

  static inline plat::Ref<BoosterManager> instance;          ///< the newest booster manager
  std::vector<plat::Ref<plat::GameObject>> ScrewObj;         ///< spots picked by the last cleaner use
  std::vector<plat::Ref<plat::GameObject>> ScrewObj1;        ///< buffer hole objects in row order (empty: Cn's holes)
  plat::Ref<plat::Transform> Transformpt;                    ///< the collection point (under this object)
  plat::Ref<ContainerHolesHolder> Cn;                        ///< the buffer row
  plat::Ref<ContainersManager> CM;                           ///< the level's container manager
  plat::RoutineHandle detectAndBreakRoutine;                 ///< the running hammer wait
  bool closepopb = false;                                    ///< the hammer is armed
  bool clicked = false;                                      ///< the current hammer use broke a block
  bool isHammerTutorial = false;                             ///< armed during a tutorial step: not charged
  std::vector<plat::Ref<plat::GameObject>> stoppedScrews;    ///< spots never moved to the collection point again

  void awake() override { instance = this; }
  void start() override;   ///< creates missing booster counts with 1, refreshes the display
  void update() override;  ///< charges an armed hammer and starts its wait

  // Hammer.
  void Breaking_part();    ///< hammer button: buy offer at 0, else arm
  void closepop();         ///< cancels the armed hammer; a charged, unused hammer is given back
  bool hammerCharged() const { return charged_; }  ///< the armed hammer was paid and not used yet

  // Cleaner.
  void ScrewRemove();      ///< cleaner button: one cleaner is spent when anything is swept
  void SweepBuffer(bool charge);  ///< sweeps the buffer row; charge=false for rescues and grants
  int SweepableCount() const;     ///< buffered screws no docked or arriving container takes

  // Moves to the collection point.
  void StartScrewMove(plat::GameObject* screw, bool useCleaner);  ///< starts or restarts a spot's move
  void StopScrewMove(plat::GameObject* screw);               ///< stops a spot's move for good
  bool IsStopped(const plat::GameObject* screw) const;       ///< the spot's moves were stopped
  bool IsMoving(const plat::GameObject* screw) const;        ///< a move of the spot is running

  void Delay();                                              ///< pulls waiting screws into containers
  void Auto_close_popup();                                   ///< hides the cleaner hint
  void OnClickRevealHole();                                  ///< the drill: reveals a buffer hole unless a drill runs
  static void registerOps(plat::OpTable<BoosterManager>& t);

 private:
  void BreakePt();
  plat::Routine DetectAndBreak();
  plat::Routine MoveAndReparentScrew(plat::Ref<plat::GameObject> screw, plat::Ref<plat::Transform> bufferHole);
  std::vector<plat::Ref<plat::Transform>> bufferHoles() const;
  bool pointerOverInterface() const;

  std::map<const plat::GameObject*, plat::RoutineHandle> screwMoves;  // running move per spot
  bool charged_ = false;  // the armed hammer was taken from the count
};
