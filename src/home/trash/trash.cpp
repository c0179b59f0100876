/*
 * Lets the player search street bins: each bin is filled at random, and one panel serves them all.
 * UseTrashBin opens the lid, has the panel copy the bin's items into its nine boxes, then shows
 * the panel and freezes the player. From there Update turns input into Move and Take, and both end
 * in SetCurrentTrashBox, where a place is uncovered and paid for. The boxes hold copies of the
 * bin's item pointers, so a take must change the bin as well. DailyResetTrashPanel restores the
 * motivation and refills the bins.
 */
#include "home/trash/trash.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/data/data_files.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/text/translation.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/hud/info_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/needs/player_stats.h"
#include "foundation/skills.h"
#include "player/bag/inventory.h"
#include "player/items/all_game_objets.h"
#include "player/player_controller.h"
#include "player/ray/actions.h"

namespace home {
namespace {

using engine::RandomInt;
using foundation::AudioManager;
using foundation::Clip;
using foundation::InfoManager;
using foundation::InfoType;
using foundation::PlayerStats;
using player::Item;

constexpr foundation::SkillKey kTrashMasterSkill{"trashmasterskill"};
constexpr float kLidVolume = 0.5f;
constexpr float kFullMotivation = 100;
// With nothing selected, the first move starts from here, so it lands on 4, 6, 2 or 8 and not on 5
// itself.
constexpr int kMiddle = 5;

// Relies on Fail not returning, since the pointer is dereferenced right after it.
const Item& ItemOf(const engine::DataNode& node, std::string_view attribute) {
  const Item* item = player::AllGameObjets::Instance->FindItem(node.Text(attribute));
  if (!item) node.Fail(attribute, "names no item");
  return *item;
}

// Items match by name, not by address. Null matches nothing, not even another null.
bool IsSame(const Item* item, const Item* other) {
  return item && other && item->itemName == other->itemName;
}

}  // namespace

Trash::Trash(engine::Object& object, const engine::DataNode& node)
    : Component(object), trashNumber(node.Get<int>("number")) {
  // 0 is kept for "no bin" in TrashPanel::trashboxNumber, so a bin may not use it.
  if (trashNumber <= 0) node.Fail("number", "must be above 0");
  const engine::DataNode tuning = engine::LoadData("tuning/trash.xml");
  shit = &ItemOf(tuning, "excrement");
  randomItems = player::AllGameObjets::Instance->ReadItems(tuning, "finds");
  // SetItem picks from this list and needs at least one entry.
  if (randomItems.empty()) tuning.Fail("finds", "must name at least one item");
}

// The sounds hang on events of the lid's animation, so code that moves the lid only sets "open"
// and plays nothing itself.
void Trash::OnCreate() {
  auto& animator = object.Require<engine::Animator>();
  animator.ClipEvent("OpenSfx").Listen(*this, &Trash::OpenSfx);
  animator.ClipEvent("CloseSfx").Listen(*this, &Trash::CloseSfx);
}

void Trash::SetItem() {
  for (const Item*& place : trashItems) {
    // About four places in five get excrement: the first test passes in roughly 60 of 100 cases,
    // and the second in about half of the other 40, so 60 + 20. The second number is drawn only
    // when the first test fails.
    if (RandomInt(0, 100) < 60 || RandomInt(0, 100) <= 50) {
      place = shit;
    } else {
      place = engine::RandomPick(randomItems);
    }
  }
}

void Trash::OpenSfx() { AudioManager::Instance->PlaySound(Clip::openTrash, kLidVolume); }
void Trash::CloseSfx() { AudioManager::Instance->PlaySound(Clip::closeTrash, kLidVolume); }

TrashBox::TrashBox(engine::Object& object, const engine::DataNode& node)
    : Component(object), number(node.Get<int>("number")) {
  if (number < 1 || number > 9) node.Fail("number", "must be from 1 to 9");
}

void TrashBox::Uncover(bool selected) {
  questionObj.SetActive(false);
  selectionObj.SetActive(selected);
  itemImage.object.SetActive(trashboxItem != nullptr);
  if (trashboxItem) itemImage.SetPicture(trashboxItem->ItemSprite());
}

void TrashBox::Cover() {
  questionObj.SetActive(true);
  selectionObj.SetActive(false);
  itemImage.object.SetActive(false);
}

TrashPanel::TrashPanel(engine::Object& object, const engine::DataNode& tuning) : Component(object) {
  empty = &ItemOf(tuning, "empty");
  shit = &ItemOf(tuning, "excrement");
  player::AllGameObjets::Instance->ReadItems(tuning, "finds");  // the bins' own, read here to be checked
  // Must follow the three reads above, the last of which is there for its checks alone.
  tuning.RejectUnread();

  object.ForEachBelow<TrashBox>([this](TrashBox& box) { allTrashboxs.push_back(&box); });
  std::ranges::sort(allTrashboxs, {}, &TrashBox::number);
  // After the sort, a gap or a duplicate shows as a mismatch: with 1, 2, 2 the third box is not
  // number 3. The size is tested first, so the index stays in range. Move and GenerateTrashObjects
  // rely on box n being at n - 1.
  for (int number = 1; number <= 9; ++number) {
    if (std::ssize(allTrashboxs) != 9 || allTrashboxs[number - 1]->number != number)
      throw engine::DataError(object.Path() + " needs one trash-box of each number from 1 to 9");
  }
  // Same order as the Arrow enum, because Update casts an index in this list to an Arrow.
  for (const char* name : {"uparrow", "downarrow", "leftarrow", "rightarrow"})
    arrows.push_back(&Find<engine::Button>(std::string(name) + "Button"));
  CoverAll();
}

// Collected once, so a bin created later is not in the nightly refill.
void TrashPanel::Start() { allTrash = engine::FindAll<Trash>(); }

// Up and down change the number by 1, left and right by 3. From 4 (row 0, column 1), up gives 0,
// down 5, left 1 and right 7.
int TrashPanel::NextTrashNumber(int from, Arrow arrow) {
  const int row = (from - 1) % 3;  // from the top
  const int column = (from - 1) / 3;
  switch (arrow) {
    case Arrow::up:
      return row > 0 ? from - 1 : 0;
    case Arrow::down:
      return row < 2 ? from + 1 : 0;
    case Arrow::left:
      return column > 0 ? from - 3 : 0;
    case Arrow::right:
      return column < 2 ? from + 3 : 0;
  }
  return 0;
}

void TrashPanel::GenerateTrashObjects(Trash& trash) {
  // Compared before the number is overwritten. For the same bin the covers and the selection stay
  // as they were, while the contents are copied again below.
  if (trash.trashNumber != trashboxNumber) CoverAll();
  trashboxNumber = trash.trashNumber;
  for (TrashBox* box : allTrashboxs) box->trashboxItem = trash.trashItems[box->number - 1];
  currentTrash = trash;
}

void TrashPanel::PanelIsClosed() {
  if (currentAnimator) currentAnimator->SetBool("open", false);
}

// Setting the number to 0 makes the next bin opened count as a new one, since real numbers start
// at 1.
void TrashPanel::DailyResetTrashPanel() {
  trashMotivation = kFullMotivation;
  trashboxNumber = 0;
  CoverAll();
  for (Trash* trash : allTrash) trash->SetItem();
}

void TrashPanel::CoverAll() {
  currentTrashBox = nullptr;
  currentTrashNumber = 0;
  for (TrashBox* box : allTrashboxs) box->Cover();
  itemInfoPanel.SetActive(false);
}

void TrashPanel::Update(float) {
  if (!trashPanelObj.IsActive()) return;
  if (engine::ButtonDown("uparrow")) Move(Arrow::up);
  if (engine::ButtonDown("downarrow")) Move(Arrow::down);
  if (engine::ButtonDown("leftarrow")) Move(Arrow::left);
  if (engine::ButtonDown("rightarrow")) Move(Arrow::right);
  if (engine::ButtonDown("take")) Take();

  // A visit can cost more than is left, which takes the value below 0; it is brought back before
  // the slider shows it.
  trashMotivation = std::max(trashMotivation, 0.0f);
  trashMotivationSlider.SetValue(trashMotivation);
  // An arrow that cannot move the selection, and a take with nothing to take, show so.
  const int from = currentTrashBox ? currentTrashNumber : kMiddle;
  for (int arrow = 0; arrow < 4; ++arrow) {
    arrows[arrow]->SetInteractable(trashMotivation > 0 &&
                                   NextTrashNumber(from, static_cast<Arrow>(arrow)) != 0);
  }
  const Item* shown = currentTrashBox ? currentTrashBox->trashboxItem : nullptr;
  takeButton.SetInteractable(shown && !IsSame(shown, empty) && !IsSame(shown, shit));
}

void TrashPanel::Move(Arrow arrow) {
  if (trashMotivation <= 0) return;
  // Without a selection the stored number is 0, which is no place of the grid, hence the middle.
  const int next = NextTrashNumber(currentTrashBox ? currentTrashNumber : kMiddle, arrow);
  if (next == 0) return;
  if (currentTrashBox) currentTrashBox->selectionObj.SetActive(false);
  SetCurrentTrashBox(*allTrashboxs[next - 1]);
}

// The cost falls on each visit, also to a place already uncovered. Take calls this again after
// emptying the box, so a take costs motivation too.
void TrashPanel::SetCurrentTrashBox(TrashBox& box) {
  currentTrashBox = box;
  currentTrashNumber = box.number;
  if (IsSame(box.trashboxItem, shit)) {
    AudioManager::Instance->PlaySound(Clip::shitCough, 1);
    // One draw serves both the stat and the message, so the two agree.
    const int lost = RandomInt(1, 3);
    PlayerStats::Instance->hygiene -= static_cast<float>(lost);
    InfoManager::Instance->SetInfo(InfoType::hygiane, static_cast<float>(-lost));
    PlayerStats::Instance->AddTrashEffectToClots();
  }
  box.Uncover(true);
  itemInfoPanel.SetActive(box.trashboxItem != nullptr);
  if (box.trashboxItem) {
    itemInfoImage.SetPicture(box.trashboxItem->ItemSprite());
    itemInfoName.SetText(box.trashboxItem->showdItemName);
  }
  // The skill lowers the range of the cost. With at most 7 a visit, a full 100 lasts for at least
  // 15 visits: 14 of them use up 98 at most.
  trashMotivation -=
      static_cast<float>(foundation::HasLearned(kTrashMasterSkill) ? RandomInt(2, 5) : RandomInt(3, 7));
}

void TrashPanel::Take() {
  TrashBox* box = currentTrashBox.Get();
  if (!box || !box->trashboxItem || IsSame(box->trashboxItem, empty) || IsSame(box->trashboxItem, shit))
    return;
  player::Inventory& bag = *player::Inventory::Instance;
  // False from InventoryIsEmpty is treated as a full bag. The test comes before any stat changes,
  // so a refused take costs nothing.
  if (!bag.InventoryIsEmpty()) return foundation::Warn(engine::Tr("No empty space in your bag"), 1.5f);

  AudioManager::Instance->PlaySound(Clip::takeTrash, 1);
  PlayerStats& stats = *PlayerStats::Instance;
  const int tiredness = RandomInt(5, 15);
  const int dirt = RandomInt(5, 15);
  stats.energy -= static_cast<float>(tiredness);
  stats.hygiene -= static_cast<float>(dirt);
  InfoManager::Instance->SetInfo(InfoType::energy, static_cast<float>(-tiredness));
  InfoManager::Instance->SetInfo(InfoType::hygiane, static_cast<float>(-dirt));
  bag.AddItem(*box->trashboxItem, 0);
  box->trashboxItem = empty;
  // Redraws the box and the info panel with the "empty" item in place of the find.
  SetCurrentTrashBox(*box);
  // Without this, opening the bin again would copy the find back into the box.
  if (currentTrash) currentTrash->trashItems[box->number - 1] = empty;
}

void UseTrashBin(engine::Object& bin) {
  if (!player::Offer(foundation::Prompt::E, engine::Tr("Press to look in the trash"))) return;
  auto& animator = bin.Require<engine::Animator>();
  TrashPanel& panel = *TrashPanel::Instance;
  animator.SetBool("open", true);
  // Kept so that PanelIsClosed can shut this same lid later.
  panel.currentAnimator = animator;
  panel.GenerateTrashObjects(bin.Require<Trash>());
  panel.trashPanelObj.SetActive(true);
  player::PlayerController::Instance->Freeze();
}

}  // namespace home
