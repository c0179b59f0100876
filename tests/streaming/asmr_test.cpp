/*
 * Starts streams in different categories and checks that the sound board is open just while an
 * ASMR stream is live, whether the category was chosen before the start or during the stream. Its
 * sounds need an ear to be chosen first, and that choice outlives the stream.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls/dropdown.h"
#include "streaming/asmr/asmr_app.h"
#include "tests/streaming/studio_test_base.h"

namespace streaming {
namespace {

TEST_F(Studio, AnAsmrStreamOpensTheBoardWhichPlaysIntoTheChosenEar) {
  Unlock();
  ops().object.Find<engine::Dropdown>("startCategory").SetValue(static_cast<int>(Category::asmr));
  Play("tap @startStreamButton \n wait 1 \n tap \"Rain\" \n until 1 text \"You should choose an ear\"");
  EXPECT_NE(LastSound(), "asmrRain") << "no ear, no sound";
  // Two sounds are tapped, so the last one heard shows that the board keeps playing after the
  // first.
  Play("wait 2 \n tap \"Left ear\" \n tap \"Rain\" \n tap \"Chime\"");
  EXPECT_EQ(LastSound(), "asmrChime");
  EXPECT_TRUE(AsmrApp::Instance->selectedLeftEar);
  Play("tap @stopStreamButton \n wait 1 \n expect no-text \"Left ear\"");
  ops().object.Find<engine::Dropdown>("startCategory").SetValue(static_cast<int>(Category::gaming));
  Play("tap @startStreamButton \n wait 1 \n expect no-text \"Left ear\"");
  EXPECT_TRUE(AsmrApp::Instance->selectedLeftEar) << "the ear stays chosen";
}

TEST_F(Studio, ChoosingAsmrWhileLiveOpensTheBoardAndLeavingItClosesIt) {
  Unlock();
  // The stream starts in the default category, which must not open the board; otherwise the change
  // below would show nothing.
  Play("tap @startStreamButton \n wait 1 \n expect no-text \"Left ear\"");
  auto& category = ops().object.Find<engine::Dropdown>("startCategory");
  category.SetValue(static_cast<int>(Category::asmr));
  Play("wait 1 \n expect text \"Left ear\"");
  category.SetValue(static_cast<int>(Category::justChatting));
  Play("wait 1 \n expect no-text \"Left ear\"");
}

}  // namespace
}  // namespace streaming
