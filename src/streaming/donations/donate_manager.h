#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace engine {
class Field;
class Text;
class Toggle;
}  // namespace engine

namespace computer {
class PanelStats;
}

namespace streaming {

/// One alert: a donation with its message, or a subscription.
class DonateOrSub : public engine::Component {
 public:
  using Component::Component;

  void SetSub(std::string_view name);
  void SetDonate(std::string_view name, std::string_view content, float price);
  void ReadButton();

 private:
  void OnCreate() override;
  void SetKind(bool isSub);
};

/// Every donation and subscription of the stream, as a row of the alerts' window.
class DonateManager : public engine::Component, public engine::Shared<DonateManager> {
 public:
  /// `window` is the alerts' window, and `popup` what tells of an alert while it is closed.
  DonateManager(engine::Object& object, computer::PanelStats& window, engine::Object& popup);

  void GenerateDonate(bool isSub, std::string_view name, std::string_view content, float price);
  void ClearButton();
  void ClearButton(DonateOrSub& row);
  void TestDonationOrSub();
  /// At the end of each night: the day's surprise may come again.
  void SleepClear() { dailySupriseDonate = true; }

  std::vector<DonateOrSub*> DonateLists;  // oldest first
  bool dailySupriseDonate = true;

 private:
  void Update(float dt) override;
  DonateOrSub& NewRow();
  void Added(DonateOrSub& row);
  bool WindowIsOpen() const;

  computer::PanelStats& streamLapObj;
  engine::Object& donateInfoObj;
  engine::Toggle& soundAlertToggle;
  engine::Object& noDonateObj;  // what the list shows while it is empty
};

/// The alerts' window: signed in with the stream key, it shows the donations' total and pays it out.
class StreamLap : public engine::Component {
 public:
  explicit StreamLap(engine::Object& object);

  void ApproveButton();
  void GetPaid();

  float totalDonates = 0;

 private:
  void Update(float dt) override;

  engine::Field& inputField;
  engine::Text& totalDonatesTxt;
};

/// A donation that the game's server can send to a streamer of a given nickname, once a run.
class RemoteDonateManager : public engine::Component {
 public:
  explicit RemoteDonateManager(engine::Object& object);

  bool sendDonate = false;
  bool donateisSended = false;

 private:
  void Update(float dt) override;
  void Completed(bool fetched);
};

/// What a donation adds, besides its base: a tip that grows with the audience, drawn from `w`.
struct TipBand {
  int above90, above70, above50;  // the largest tip of each band; each starts at 1
};
TipBand TipFor(int viewers);

/// Ten times the most that a viewer gives; a surprise and a tip still come on top.
inline constexpr float kLargestRemoteDonation = 1000;

/// The amount of a remote donation: what is not a sane number counts as nothing, and a larger one is cut to
/// the largest.
float RemoteAmount(float price);

}  // namespace streaming
