/*
 * Polls two keys each frame and writes straight to the stored card money and to TimeManager's
 * awakeTime.
 */
#include "foundation/start/start_game_manager.h"

#include "engine/input/input.h"
#include "foundation/day/time_manager.h"
#include "foundation/money.h"

namespace foundation {

void StartGameManager::Update(float) {
  if (engine::KeyDown("Insert")) kCardMoney.Add(5000);
  if (engine::KeyDown("Home")) TimeManager::Instance->awakeTime = 12;
}

}  // namespace foundation
