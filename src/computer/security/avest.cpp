#include "computer/security/avest.h"

#include <algorithm>
#include <limits>
#include <string>

#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/hardware/case.h"
#include "engine/core/random.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "foundation/hud/warning_tip_manager.h"

namespace computer {
namespace {

using engine::Tr;
using foundation::Warn;

/// A scan of this many gigabytes or more runs at the faster speed.
constexpr float kBigScanGb = 10;
/// What a scan reads beside the files of its disks.
constexpr float kSystemGb = 5;
constexpr int kMostVirusesANight = 50;  // excluded

/// A quarter of the time all of them, a quarter half of them, else less than a third.
int UpTo(int count) {
  const float draw = engine::RandomValue();
  if (draw > 0.75f) return count;
  if (draw > 0.5f) return static_cast<int>(static_cast<float>(count) * 0.5f);
  return static_cast<int>(static_cast<float>(count) * 0.3f);
}

std::string Gigabytes(float gb) { return engine::Fixed(gb, 1) + "GB"; }

const player::Item* DiskOf(const Case* _case, int disk) {
  return _case ? _case->PartAt(Case::ssd1 + disk) : nullptr;
}

}  // namespace

ScanCounts ScanStep(ScanCounts counts, int totalvirusCount) {
  if (totalvirusCount <= 0) return counts;
  if (counts.found > 0) {
    counts.cleared = std::min(counts.cleared + engine::RandomInt(0, UpTo(counts.found)), counts.found);
  }
  counts.found = std::min(counts.found + engine::RandomInt(0, UpTo(totalvirusCount)), totalvirusCount);
  return counts;
}

float ScanSpeed(float totalGb) { return totalGb >= kBigScanGb ? 0.35f : 0.1f; }

Avest::Avest(engine::Object& object) : Component(object) {
  Find<engine::Button>("SelectedHdd1").clicked.Listen(*this, &Avest::SelectedHdd1);
  Find<engine::Button>("SelectedHdd2").clicked.Listen(*this, &Avest::SelectedHdd2);
  startScanBtn.clicked.Listen(*this, &Avest::StartScan);
}

// The computer may be another one than at the last look: a disk that it lacks is no longer chosen.
void Avest::OnShow() {
  myCase = MonitorCanvasObj::Instance->RunningCase();
  if (startScan) return;
  for (const int disk : {0, 1}) {
    if (!DiskOf(myCase.Get(), disk)) selected[disk]->SetActive(false);
  }
}

// The waiting update ends with the window; the scan starts the next one when the window opens again.
void Avest::OnHide() { CancelUpdate(); }

void Avest::CancelUpdate() {
  update.Cancel();
  virusProcess = false;
}

void Avest::SelectHdd(int disk) {
  if (startScan) return Warn(Tr("I can't change this until the scan is finished"));
  myCase = MonitorCanvasObj::Instance->RunningCase();
  if (!DiskOf(myCase.Get(), disk)) return Warn(Tr("No connected hardware found"));
  selected[disk]->SetActive(!IsSelected(disk));
}

void Avest::StartScan() {
  if (startScan) return;
  if (totalGb <= 0) {
    return Warn(IsSelected(0) || IsSelected(1) ? Tr("No file to be scanned")
                                               : Tr("I must choose the disk to be scanned"));
  }
  foundedVirusCount = 0;
  clearvirusCount = 0;
  virusSlider.SetMax(totalGb);
  virusSlider.SetValue(0);
  startScan = true;
  startScanBtn.SetInteractable(false);
}

namespace {

/// A count that a spoilt store has set near the top stays there rather than turning over.
int AddUpTo(int count, int more) {
  return static_cast<int>(
      std::min<long long>(std::numeric_limits<int>::max(), static_cast<long long>(count) + more));
}

}  // namespace

void Avest::AddVirusAndSaveVirus() {
  totalvirusCount = AddUpTo(totalvirusCount, engine::RandomInt(0, kMostVirusesANight));
  kTotalVirusCount.Set(totalvirusCount);
}

void Avest::AddVirus(int count) {
  totalvirusCount = AddUpTo(totalvirusCount, count);
  kTotalVirusCount.Set(AddUpTo(kTotalVirusCount.Get(), count));
}

void Avest::ShowDisks() {
  for (const int disk : {0, 1}) {
    const bool present = DiskOf(myCase.Get(), disk) != nullptr;
    const float used = present ? myCase->hddCurrentCapacity[disk] : 0;
    if (!shownUsage[disk].Changes(present ? static_cast<int>(used * 10) : -1)) continue;
    if (present) {
      diskUsage[disk]->SetText(Tr("{0} used", Gigabytes(used)));
    } else {
      diskUsage[disk]->SetText(Tr("Not connected"));
    }
  }
}

engine::Routine Avest::CountUpdate() {
  co_await Seconds(engine::RandomFloat(5, 10));
  const ScanCounts counts = ScanStep({foundedVirusCount, clearvirusCount}, totalvirusCount);
  foundedVirusCount = counts.found;
  clearvirusCount = counts.cleared;
  virusProcess = false;
}

void Avest::Update(float dt) {
  if (shownCounts.Changes({foundedVirusCount, clearvirusCount})) {
    foundVirusTxt.SetText(std::to_string(foundedVirusCount));
    clearVirusTxt.SetText(std::to_string(clearvirusCount));
  }
  if (shownTotal.Changes(totalGb)) totalSelectedHddGb.SetText(Gigabytes(totalGb));
  virusSlider.SetMax(totalGb);
  if (shownTenths.Changes(static_cast<int>(virusSlider.Value() * 10))) {
    currentGb.SetText(Gigabytes(virusSlider.Value()));
  }

  if (startScan) {
    virusSlider.SetValue(virusSlider.Value() + dt * ScanSpeed(totalGb));
    if (!virusProcess) {
      virusProcess = true;
      update = StartRoutine(CountUpdate());
    }
    if (virusSlider.Value() >= virusSlider.Max()) {
      startScan = false;
      CancelUpdate();
      totalvirusCount -= clearvirusCount;
      startScanBtn.SetInteractable(true);
    }
  }
  scanningObj.SetActive(startScan);
  idleObj.SetActive(!startScan);

  ShowDisks();
  if (!myCase) return;
  totalGb = 0;
  for (const int disk : {0, 1}) {
    if (IsSelected(disk)) totalGb += myCase->hddCurrentCapacity[disk];
  }
  if (IsSelected(0) || IsSelected(1)) totalGb += kSystemGb;
}

}  // namespace computer
