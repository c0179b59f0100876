#pragma once

#include <array>

#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/store/key.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/text.h"

namespace computer {

class Case;

/// The viruses on the computer as the last night left them. The live count is `Avest::totalvirusCount`.
inline constexpr engine::Key<int> kTotalVirusCount{"totalviruscount"};

/// What a scan has found so far, and what of that it has removed.
struct ScanCounts {
  bool operator==(const ScanCounts&) const = default;

  int found = 0;
  int cleared = 0;
};

/// One step of a scan: it removes some of what it found, then finds more of the viruses there are. It never
/// finds more than there are, nor removes more than it found.
ScanCounts ScanStep(ScanCounts counts, int totalvirusCount);
/// Gigabytes a second: a big scan goes faster.
float ScanSpeed(float totalGb);

/// The antivirus: the computer's viruses, which grow every night, and a scan of the chosen disks that finds
/// and removes some of them. A scan goes on only while its window is open.
class Avest : public engine::Component, public engine::Shared<Avest> {
 public:
  explicit Avest(engine::Object& object);

  void SelectedHdd1() { SelectHdd(0); }
  void SelectedHdd2() { SelectHdd(1); }
  void StartScan();
  /// The night's viruses, and the count stored.
  void AddVirusAndSaveVirus();
  void LoadVirus() { totalvirusCount = kTotalVirusCount.Get(); }
  /// Viruses brought in by something the player runs: they count at once, and are stored with the count that
  /// the last night left.
  void AddVirus(int count);

  int totalvirusCount = 0;
  int foundedVirusCount = 0;
  int clearvirusCount = 0;
  float totalGb = 0;
  bool startScan = false;
  /// A count update is waiting.
  bool virusProcess = false;
  engine::Ref<Case> myCase;

 private:
  void OnShow() override;
  void OnHide() override;
  void Update(float dt) override;
  void SelectHdd(int disk);
  bool IsSelected(int disk) const { return selected[disk]->IsActive(); }
  engine::Routine CountUpdate();
  void CancelUpdate();

  void ShowDisks();

  std::array<engine::Object*, 2> selected{&Find("selectedC"), &Find("selectedD")};
  /// What is used of each disk of the computer, or that it has none there.
  std::array<engine::Text*, 2> diskUsage{&Find<engine::Text>("disk1Usage"),
                                         &Find<engine::Text>("disk2Usage")};
  std::array<engine::LastValue<int>, 2> shownUsage;  // tenths of a gigabyte, or -1 without a disk
  engine::Progress& virusSlider = Find<engine::Progress>("virusSlider");
  engine::Button& startScanBtn = Find<engine::Button>("startScanBtn");
  engine::Text& totalSelectedHddGb = Find<engine::Text>("totalSelectedHddGb");
  engine::Text& currentGb = Find<engine::Text>("currentGb");
  engine::Text& foundVirusTxt = Find<engine::Text>("foundVirusTxt");
  engine::Text& clearVirusTxt = Find<engine::Text>("clearVirusTxt");
  engine::Object& scanningObj = Find("scanningObj");
  engine::Object& idleObj = Find("idleObj");
  engine::Pending update;
  engine::LastValue<ScanCounts> shownCounts;
  engine::LastValue<float> shownTotal;
  engine::LastValue<int> shownTenths;
};

}  // namespace computer
