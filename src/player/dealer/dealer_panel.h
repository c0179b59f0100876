#pragma once

#include <vector>

#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/progress.h"

namespace player {

class BargainingStrip;
class Slot;

/// The second-hand dealer, who buys what lies in his cells for cash. Nothing of him is saved.
class DealerPanel : public engine::Component, public engine::Shared<DealerPanel> {
 public:
  explicit DealerPanel(engine::Object& object);

  /// Shows his panel beside the bag, unless he is furious or the player smells.
  void Open();
  /// He keeps nothing, so it stays open while items lie in his cells.
  void Close();
  /// The night calms him, and changes his prices.
  void Sleeped();

  engine::Object& dealerPanelObj;
  float angryValue = 0;
  float dealerDailyValue = 1;  // the day's price factor

 private:
  DealerPanel(engine::Object& object, const engine::DataNode& tuning);

  void Start() override { Sleeped(); }
  void Update(float dt) override;
  void ShowAnger();
  void ShowOffer();

  bool DealerPanelIsEmpty() const;
  float CheckProductPrice() const;
  void ApproveButton();
  void MakeBargainingButton();
  void EndBargaining(bool passed);

  float bargainingPrice = 0;  // what bargaining has added to the offer, or taken from it

  const engine::Color bargainingPositiveColor;
  const engine::Color bargainingNegativeColor;
  const std::vector<Slot*> allDealerSlots;
  BargainingStrip& bargainingPanel;
  engine::Button& approvedBtn = dealerPanelObj.Find<engine::Button>("approvedBtn");
  engine::Button& bargainingBtn = dealerPanelObj.Find<engine::Button>("bargainingBtn");
  engine::Image& face = dealerPanelObj.Find<engine::Image>("face");
  engine::Element& anger = dealerPanelObj.Find<engine::Element>("anger");
  engine::Progress& angryImage = dealerPanelObj.Find<engine::Progress>("angryImage");
  engine::Text& angryTxt = dealerPanelObj.Find<engine::Text>("angryTxt");
  engine::Text& priceTxt = dealerPanelObj.Find<engine::Text>("priceTxt");
  engine::Text& bargainingTxt = dealerPanelObj.Find<engine::Text>("bargainingTxt");
  engine::LastValue<float> shownAnger;
  engine::LastValue<std::pair<float, float>> shownOffer;
};

void UseDealer(engine::Object& fixture);

}  // namespace player
