/*
 * Asks the store once a frame for its next trouble and shows it in a panel that stays until the
 * player closes it. A trouble that comes while another is on show waits in the store for its turn.
 */
#include "foundation/menu/store_notice.h"

#include "engine/store/store.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"

namespace foundation {

using engine::Store;
using engine::TrLater;

namespace {

// The switch has no default, so that a compiler can warn of a trouble without wording; the empty
// return is for a value outside the cases.
std::string_view TextOf(Store::Trouble trouble) {
  switch (trouble) {
    case Store::Trouble::damagedFileSetAside:
      return TrLater(
          "Your saved game was damaged and could not be read. Its file has been set aside, not deleted.");
    case Store::Trouble::cannotWrite:
      return TrLater("Your progress cannot be saved. Is the disk full? Play on: the game will keep trying.");
    case Store::Trouble::writtenAgain:
      return TrLater("Your saved game's file had been deleted or replaced. The game has written it again.");
    case Store::Trouble::unsavedAtClose:
      return TrLater(
          "Your progress since the last save could not be written, and is lost if you close now. "
          "Close again to quit anyway.");
  }
  return {};
}

}  // namespace

StoreNotice::StoreNotice(engine::Object& object) : Component(object) {
  Find<engine::Button>("CloseNotice").clicked.Listen([this] { notice.SetActive(false); });
}

// One at a time, but what must be read before the game closes takes the place of any other.
void StoreNotice::Update(float) {
  Store& store = *Store::Instance;
  const auto trouble = store.NextTrouble();
  // The trouble has only been looked at so far. Taking it before this test would lose one that
  // comes while another notice is open.
  if (!trouble || (notice.IsActive() && trouble != Store::Trouble::unsavedAtClose)) return;
  store.TakeTrouble();
  noticeTxt.SetTranslated(TextOf(*trouble));
  notice.SetActive(true);
}

}  // namespace foundation
