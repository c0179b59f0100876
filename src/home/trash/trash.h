#pragma once

#include <array>
#include <vector>

#include "engine/core/shared.h"
#include "engine/data/data_node.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
class Animator;
}

namespace player {
struct Item;
}

namespace home {

/// A street bin: nine hidden places, filled when it starts and every night, and a lid that its animator
/// opens by the bool "open". In data, beside the animator: `<trash number="3"/>`; the finds are in
/// `tuning/trash.xml`.
class Trash : public engine::Component {
 public:
  Trash(engine::Object& object, const engine::DataNode& node);

  /// Fills every place anew: mostly excrement, now and then one of the finds.
  void SetItem();

  const int trashNumber;
  std::array<const player::Item*, 9> trashItems{};
  const player::Item* shit = nullptr;
  std::vector<const player::Item*> randomItems;

 private:
  void OnCreate() override;
  void Start() override { SetItem(); }

  void OpenSfx();
  void CloseSfx();
};

/// One place of the search grid. The grid is numbered by columns: 1 to 3 down the left one.
/// In a screen: `<trash-box number="4"/>`, around a cover "questionObj", a frame "selectionObj" and a
/// picture "itemImage".
class TrashBox : public engine::Component {
 public:
  TrashBox(engine::Object& object, const engine::DataNode& node);

  /// Shows what it holds, with the cover taken off.
  void Uncover(bool selected);
  void Cover();

  const int number;
  const player::Item* trashboxItem = nullptr;
  engine::Object& questionObj = Find("questionObj");
  engine::Object& selectionObj = Find("selectionObj");
  engine::Image& itemImage = Find<engine::Image>("itemImage");
};

/// The search of one bin: a selection moved over the grid with the arrows, and "take" to put a find into
/// the bag. Each move wears down the day's motivation, which the night gives back with new contents.
class TrashPanel : public engine::Component, public engine::Shared<TrashPanel> {
 public:
  /// On the screen's root, with `tuning/trash.xml`.
  TrashPanel(engine::Object& object, const engine::DataNode& tuning);

  /// Shows this bin's places: those uncovered earlier today stay so, unless another bin was searched since.
  void GenerateTrashObjects(Trash& trash);
  /// Closes the lid. The caller hides the panel.
  void PanelIsClosed();
  void DailyResetTrashPanel();

  /// The place that an arrow leads to from a place, or from the middle when none is chosen; 0 at an edge.
  enum class Arrow { up, down, left, right };
  static int NextTrashNumber(int from, Arrow arrow);

  engine::Object& trashPanelObj = Find("trashPanelObj");
  std::vector<TrashBox*> allTrashboxs;  // by number, from 1
  engine::Ref<TrashBox> currentTrashBox;
  int currentTrashNumber = 0;
  int trashboxNumber = 0;  // of the bin shown last; 0 is none
  engine::Ref<Trash> currentTrash;
  engine::Ref<engine::Animator> currentAnimator;
  std::vector<Trash*> allTrash;
  const player::Item* empty = nullptr;
  const player::Item* shit = nullptr;
  float trashMotivation = 100;

 private:
  void Start() override;
  void Update(float dt) override;

  void Move(Arrow arrow);
  void SetCurrentTrashBox(TrashBox& box);
  void Take();
  void CoverAll();

  engine::Object& itemInfoPanel = Find("itemInfoPanel");
  engine::Image& itemInfoImage = Find<engine::Image>("itemInfoImage");
  engine::Text& itemInfoName = Find<engine::Text>("itemInfoName");
  engine::Progress& trashMotivationSlider = Find<engine::Progress>("trashMotivationSlider");
  std::vector<engine::Button*> arrows;
  engine::Button& takeButton = Find<engine::Button>("takeButton");
};

/// "E" at a street bin.
void UseTrashBin(engine::Object& bin);

}  // namespace home
