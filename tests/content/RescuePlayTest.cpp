// The buffer-full rescues played in a flat level: the slot rescue taken by a
// rewarded video opens a slot and the level is won; a video closed early
// grants nothing; an offer made while the row was full is withdrawn once the
// row has room again.
#include "FlatLevelFixture.h"

#include "jam/ContainerLock.h"
#include "platform/base/LogCapture.h"
#include "platform/services/ScriptedAdService.h"

namespace content_test {
namespace {

class RescueLevel : public FlatLevelFixture {
 protected:
  /// Level 1 with its two first containers docked and the buffer row full: the slot rescue shows.
  void fillUntilOffered() {
    plat::test::answerAds(t, *scripted.ads);
    startLevel(1, true);
    t.seconds(2.5f);
    std::vector<ContainerHolesHolder*> docked = openContainers();
    ASSERT_EQ(docked.size(), 2u);
    fillBufferRow(docked);
    t.seconds(1.2f);
    ASSERT_TRUE(shown(PauseManager::instance->watchvideo_screwContainer));
  }
  /// Frames, letting the ad library deliver between them.
  void adFrames(int n) {
    for (int i = 0; i < n; ++i) {
      scripted.ads->flush();
      t.frame();
    }
  }
  ContainerLock* slot(int i) { return ContainersManager::instance->containersPos[static_cast<size_t>(i)].get(); }
};

TEST_F(RescueLevel, TheSlotRescueTakenByARewardedVideoOpensASlotAndTheLevelIsWon) {
  fillUntilOffered();
  PauseManager& hud = *PauseManager::instance;
  ASSERT_TRUE(slot(2)->isLocked);
  pressChild(hud.watchvideo_screwContainer, "WatchButton");
  EXPECT_FALSE(ContainersManager::instance->canCheckNonColorScrew) << "nothing before the grant";
  adFrames(6);
  EXPECT_FALSE(slot(2)->isLocked) << "the grant opened the first locked slot";
  EXPECT_FALSE(shown(hud.watchvideo_screwContainer));

  const int taps = playToWin(90);
  EXPECT_TRUE(cleared()) << "after " << taps << " taps";
  EXPECT_FALSE(failed());
}

TEST_F(RescueLevel, AVideoClosedEarlyGrantsNothingAndLeavesTheOfferOpen) {
  fillUntilOffered();
  scripted.ads->lastAd(plat::AdFormat::Rewarded)->setShowOutcome(plat::AdShowOutcome::CloseWithoutReward);
  PauseManager& hud = *PauseManager::instance;
  pressChild(hud.watchvideo_screwContainer, "WatchButton");
  adFrames(10);
  EXPECT_FALSE(ContainersManager::instance->canCheckNonColorScrew);
  EXPECT_TRUE(slot(2)->isLocked);
  EXPECT_TRUE(shown(hud.watchvideo_screwContainer));
}

TEST_F(RescueLevel, AnOfferIsWithdrawnWhenTheRowHasRoomAgainAndDecliningThenFailsNothing) {
  fillUntilOffered();
  PauseManager& hud = *PauseManager::instance;
  // A slot opened otherwise brings a container that takes buffered screws out of the row.
  slot(2)->UnlockContainer();
  t.seconds(4.0f);
  ASSERT_TRUE(ContainersManager::instance->nonColoredHoles->HasFreeHole());
  EXPECT_FALSE(shown(hud.watchvideo_screwContainer)) << "withdrawn once the row has room";
  hud.watchvideo_screwContainer->setActive(true);  // a stale offer
  pressChild(hud.watchvideo_screwContainer, "CloseButton");
  t.seconds(0.5f);
  EXPECT_FALSE(failed());
  EXPECT_TRUE(ContainersManager::instance->gameObject().activeSelf());
}

}  // namespace
}  // namespace content_test
