/*
 * Plays a speed test of twelve seconds: five for the download, two for the needle to turn back,
 * and five for the upload. The Test routine just switches flags, and Update reads them each frame
 * to turn the needle and show the figures. DownloadTest and UploadTest draw new figures about
 * every quarter second. Needle angles run backwards, from kRest when idle down towards 0 for the
 * fastest connection, and SetNeedle turns them into a rotation of the arrow.
 */
#include "computer/internet/speed_test_page.h"

#include "computer/internet/internet_manager.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/text/numbers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace computer {
namespace {

using engine::RandomFloat;
using engine::RandomValue;

constexpr float kNeedleSpeed = 80;  // degrees a second
constexpr float kRedrawAfter = 0.25f;
/// The dial's sweep, clockwise from straight up, from its rest to its end.
constexpr float kDialFrom = -130;
constexpr float kDialSweep = 260;

struct NeedleBand {
  float least;
  float from, to;
};

// Tried in this order.
constexpr NeedleBand kNeedleBands[] = {
    {100, 0, 3}, {75, 12, 53}, {50, 53, 131}, {30, 131, 187}, {10, 180, 237},
};

/// A little under or over.
float Measured(float speed, float under, float over) {
  // Even odds pick the side, so a speed of 10 with limits of 0.8 and 1.2 gives 8 to 12.
  const bool low = RandomValue() > 0.5f;
  return speed * (low ? RandomFloat(under, 1) : RandomFloat(1, over));
}

}  // namespace

SpeedTestPage::SpeedTestPage(engine::Object& object)
    : Component(object), startTestBtn(Find<engine::Button>("startTestBtn")) {
  startTestBtn.clicked.Listen(*this, &SpeedTestPage::StartTest);
}

float SpeedTestPage::NeedleTarget(float speed) {
  for (const NeedleBand& band : kNeedleBands) {
    // The first band that fits wins, so the bands must run from the highest speed to the lowest. A
    // speed of 60 fails 100 and 75, meets 50 and lands between 53 and 131. Anything below 10 falls
    // through to the last line.
    if (speed >= band.least) return RandomFloat(band.from, band.to);
  }
  return RandomFloat(239, 252);
}

void SpeedTestPage::OnShow() {
  // A test cut short by the window's closing can leave a flag set, which would keep the start
  // button off and the needle turning.
  startDownloadTest = startUploadTest = waitingTime = false;
  downloadCountTxt.SetText("-");
  uploadCountTxt.SetText("-");
  SetNeedle(kRest);
}

void SpeedTestPage::StartTest() {
  const InternetManager& internet = *InternetManager::Instance;
  SetNeedle(kRest);
  // These figures stand until the first redraw and spread wider, by 0.7 to 1.3, than the later
  // ones.
  startDownloadTestCount = Measured(internet.currentDownloadSpeed, 0.7f, 1.3f);
  startUploadTestCount = Measured(internet.currenUploadSpeed, 0.7f, 1.3f);
  downloadCountTxt.SetText("-");
  uploadCountTxt.SetText("-");
  StartRoutine(Test());
}

engine::Routine SpeedTestPage::Test() {
  startDownloadTest = true;
  co_await Seconds(5);
  startDownloadTest = false;
  waitingTime = true;
  co_await Seconds(2);
  waitingTime = false;
  startUploadTest = true;
  co_await Seconds(5);
  startUploadTest = false;
}

void SpeedTestPage::DownloadTest() {
  downloadTest = false;
  const float speed = InternetManager::Instance->currentDownloadSpeed;
  startDownloadTestCount = Measured(speed, 0.8f, 1.2f);
  // The needle is aimed by the real speed and not by the varied figure beside it, so the two move
  // independently.
  _randValue = NeedleTarget(speed);
}

void SpeedTestPage::UploadTest() {
  uploadTest = false;
  const float speed = InternetManager::Instance->currenUploadSpeed;
  startUploadTestCount = Measured(speed, 0.8f, 1.2f);
  _randValue = NeedleTarget(speed);
}

void SpeedTestPage::Update(float dt) {
  startTestBtn.SetInteractable(!startDownloadTest && !waitingTime && !startUploadTest);
  if (startDownloadTest) {
    // The flag lets one redraw wait at a time, and DownloadTest clears it. Without it, each frame
    // would queue another.
    if (!downloadTest) downloadTest = true, CallAfter(kRedrawAfter, &SpeedTestPage::DownloadTest);
    TurnNeedle(_randValue, dt);
    downloadCountTxt.SetText(engine::Fixed(startDownloadTestCount, 1));
  } else if (waitingTime) {
    TurnNeedle(kRest, dt);
  } else if (startUploadTest) {
    if (!uploadTest) uploadTest = true, CallAfter(kRedrawAfter, &SpeedTestPage::UploadTest);
    TurnNeedle(_randValue, dt);
    uploadCountTxt.SetText(engine::Fixed(startUploadTestCount, 1));
  }
}

void SpeedTestPage::TurnNeedle(float target, float dt) {
  const float step = kNeedleSpeed * dt;
  // Stops at the target without swinging past it: a dt of 0.1 gives a step of 8 degrees, and a
  // needle 5 degrees away lands exactly.
  SetNeedle(target > angle ? std::min(target, angle + step) : std::max(target, angle - step));
}

void SpeedTestPage::SetNeedle(float degrees) {
  angle = degrees;
  // At kRest the fraction is 0 and the dial stands at -130. At 0 degrees the fraction is 1 and the
  // dial reaches 130.
  const float dial = kDialFrom + (kRest - degrees) / kRest * kDialSweep;
  arrow.SetLocalRotation(engine::Euler({0, 0, dial}));
}

}  // namespace computer
