/*
 * Sets the connection and the current home as the player walks in. AddToHomes puts a component on
 * the entrance colliders of "home1" to "home5", and a contact with the player runs Entered, which
 * updates InternetManager, HouseNumber and, in the first home, a quest.
 */
#include "computer/internet/internet_setter.h"

#include <string>

#include "computer/internet/fast_net_page.h"
#include "computer/internet/internet_manager.h"
#include "foundation/quests/quest_manager.h"
#include "home/house/house_number.h"

namespace computer {
namespace {

constexpr int kHomes = 5;
constexpr Connection kBasicConnections[kHomes] = {kFirstHomeConnection, {12, 2}, {20, 4}, {30, 6}, {50, 10}};

}  // namespace

// homeNumber must be 1 to 5, since it indexes the table directly: home 3 takes entry 2, which is
// 20 down and 4 up.
InternetSetter::InternetSetter(engine::Object& object, int homeNumber)
    : Component(object), homeNumber(homeNumber), setConnection(kBasicConnections[homeNumber - 1]) {}

void InternetSetter::AddToHomes(engine::Object& town) {
  for (int number = 1; number <= kHomes; ++number) {
    town.Find("home" + std::to_string(number))
        .ForEachBelow<engine::Collider>([number](engine::Collider& side) {
          // The second test keeps an object with several colliders, or a repeated call, from
          // getting two setters.
          if (side.object.name == "entrance" && !side.object.Get<InternetSetter>())
            side.object.Add<InternetSetter>(number);
        });
  }
}

void InternetSetter::OnTriggerEnter(engine::Object& other) {
  if (other.tag == "Player") Entered();
}

void InternetSetter::Entered() {
  FastNetPage& provider = *FastNetPage::Instance;
  // A boost stays on top, for the night to take away.
  if (provider.NetBillPrice <= 0) InternetManager::Instance->SetSpeeds(setConnection);
  // Set even while a package is held, since FastNetPage picks the group of offers to show by this
  // number.
  home::HouseNumber::Instance->houseNumber = homeNumber;
  if (homeNumber == 1)
    foundation::QuestManager::Instance->CompleteQuest(foundation::QuestNumber::enterFirstHome);
}

}  // namespace computer
