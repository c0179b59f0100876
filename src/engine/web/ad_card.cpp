/*
 * Shows a copy of the ad card among the lasting objects and reports once, when its close button is
 * pressed.
 */
#include "engine/web/ad_card.h"

#include "engine/scene/stage.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/screens.h"

namespace engine {

void ShowAdCard(std::function<void()> onClosed) {
  Object& card = Screens::Instance->Get("engine/ad_card").Copy(Stage::Instance->Lasting());
  card.Find<Button>("closeAd").clicked.Listen([&card, onClosed = std::move(onClosed)] {
    if (card.IsDoomed()) return;  // two fingers in one frame
    // The listener sits on the card's own button, so calling `onClosed` afterwards relies on the
    // card staying in place until this call returns.
    card.Destroy();
    onClosed();
  });
}

}  // namespace engine
