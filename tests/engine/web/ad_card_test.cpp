#include "engine/web/ad_card.h"

#include "engine/ui/controls/button.h"
#include "tests/engine/ui/interface_test_base.h"

namespace engine {
namespace {

using AdCard = InterfaceTestBase;

TEST_F(AdCard, CoversEveryControlAndOutlastsTheSceneUntilItIsClosed) {
  int closings = 0;
  ShowAdCard([&] { ++closings; });
  stage.DefineScene("Next", {[](Object&) {}});
  stage.LoadScene("Next");
  Step();
  Show("<button id='below' anchor='center' label='Below'/>", 100);
  Find<Button>("below").clicked.Listen([] { ADD_FAILURE(); });
  Tap("below");
  EXPECT_EQ(closings, 0);

  root = &stage.Lasting();
  Tap("closeAd");
  EXPECT_EQ(closings, 1);
  EXPECT_TRUE(stage.Lasting().Children().empty());
}

}  // namespace
}  // namespace engine
