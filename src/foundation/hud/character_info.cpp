/*
 * Watches the player's needs and words the most pressing one in two ways. A single table, ordered
 * by urgency, feeds both a status line refreshed every frame and a spoken remark that gets a
 * chance every two minutes. Both take the first row whose bound is reached. Other features can put
 * their own words in the same bubble through `Generate`, which leaves the remark timer alone.
 */
#include "foundation/hud/character_info.h"

#include "engine/text/translation.h"
#include "engine/ui/text.h"
#include "foundation/hud/speech_bubble.h"
#include "foundation/needs/player_stats.h"

namespace foundation {
namespace {

using engine::Text;
using engine::Tr;
using engine::TrLater;

constexpr float kSecondsBetweenRemarks = 120;

enum class Bad { low, high };

// One row of the table: which need to read, which end of its scale is bad, and a separate bound
// for each way of telling it. With hunger at 20 and nothing more urgent, the status asks for food
// (bound 25), but the remark waits for 10.
struct Complaint {
  struct Line {
    float bound;
    std::string_view text;
  };

  float PlayerStats::*need;
  Bad bad;
  Line status;
  Line remark;
};

// The most urgent first.
constexpr Complaint kComplaints[] = {
    {&PlayerStats::health,
     Bad::low,
     {20, TrLater("Your health is at a critical level")},
     {20, TrLater("I need medicine. I feel dizzy")}},
    {&PlayerStats::energy,
     Bad::low,
     {10, TrLater("You should sleep")},
     {10, TrLater("I am so tired. I need to rest")}},
    {&PlayerStats::hunger,
     Bad::low,
     {25, TrLater("You should eat food")},
     {10, TrLater("I am very hungry, I have to eat")}},
    {&PlayerStats::hygiene,
     Bad::low,
     {25, TrLater("You should take a shower")},
     {10, TrLater("I feel so dirty. I have to take a shower")}},
    {&PlayerStats::heat,
     Bad::low,
     {22, TrLater("You're cold")},
     {22, TrLater("This place is very cold. I'm cold")}},
    {&PlayerStats::heat,
     Bad::high,
     {27, TrLater("You're sweating")},
     {27, TrLater("I sweated. This place is so hot")}},
    {&PlayerStats::toilet,
     Bad::high,
     {75, TrLater("You should do your toilet")},
     {75, TrLater("I should do my toilet urgently")}},
};

/// Empty when all is well.
std::string_view MostUrgent(Complaint::Line Complaint::*kind) {
  for (const Complaint& complaint : kComplaints) {
    const float value = (*PlayerStats::Instance).*complaint.need;
    const auto& [bound, text] = complaint.*kind;
    // Bounds are inclusive: heat of exactly 22 is cold and exactly 27 is hot. The text is
    // translated only here, because the table is built at compile time.
    if (complaint.bad == Bad::low ? value <= bound : value >= bound) return Tr(text);
  }
  return {};
}

}  // namespace

CharacterInfo::CharacterInfo(engine::Object& object)
    : Component(object),
      bubble(Find("thought").Add<SpeechBubble>()),
      characterInfoTxt(Find<Text>("characterInfoTxt")),
      statusObj(Find("statusObj")),
      statusTxt(Find<Text>("statusTxt")) {}

void CharacterInfo::Generate(std::string_view txt) {
  characterInfoTxt.SetText(txt);
  bubble.Pop();
}

void CharacterInfo::Update(float dt) {
  counter += dt;
  if (counter >= kSecondsBetweenRemarks) Remark();
  ShowStatus();
}

void CharacterInfo::Remark() {
  // Reset even when there is nothing to say, so a need that turns bad just afterwards waits for
  // the next chance, two minutes on.
  counter = 0;
  if (const std::string_view remark = MostUrgent(&Complaint::remark); !remark.empty()) Generate(remark);
}

void CharacterInfo::ShowStatus() {
  const std::string_view status = MostUrgent(&Complaint::status);
  statusTxt.SetText(status);
  statusObj.SetActive(!status.empty());
}

}  // namespace foundation
