#include "foundation/menu/store_notice.h"

#include "engine/store/store.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"

namespace foundation {

using engine::Store;
using engine::TrLater;

StoreNotice::StoreNotice(engine::Object& object) : Component(object) {
  Find<engine::Button>("CloseNotice").clicked.Listen([this] { notice.SetActive(false); });
}

void StoreNotice::Update(float) {
  if (notice.IsActive()) return;
  const auto trouble = Store::Instance->TakeTrouble();
  if (!trouble) return;
  noticeTxt.SetTranslated(
      trouble == Store::Trouble::cannotWrite
          ? TrLater("Your progress cannot be saved. Is the disk full? Play on: the game will keep trying.")
          : TrLater("Your saved game was damaged and could not be read. Its file has been set aside, not "
                    "deleted."));
  notice.SetActive(true);
}

}  // namespace foundation
