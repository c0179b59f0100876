/*
 * Turns nearness between proxies into lasting contacts, and those into news for listeners.
 * Examining a marked proxy first ends its contacts that have drifted apart, then searches the
 * space around it for new ones. A contact stands in the touching lists of both proxies and counts
 * towards the pair of objects that own them. News is queued when that count leaves zero or returns
 * to it, and waits there until it is announced.
 */
#include "engine/physics/bullet/contacts.h"

#include <algorithm>
#include <optional>

#include "engine/physics/bullet/geometry.h"

namespace engine {
namespace {

/// A contact ends further out than it begins, so that one that wobbles does not flicker.
struct Range {
  float begin;
  float end;
};
// With a gap of 0.02 a solid contact that exists goes on, as that is within 0.03, but none begins,
// as it is over 0.005.
constexpr Range kSolidRange{0.005f, 0.03f};
constexpr Range kTriggerRange{0, 0.01f};

// Room for the pairs that a busy scene has touching, so that their lists seldom grow.
constexpr std::size_t kUsualTouches = 512;

bool IsTriggerPair(const Proxy& first, const Proxy& second) {
  return first.IsTrigger() || second.IsTrigger();
}

Range RangeOf(const Proxy& first, const Proxy& second) {
  return IsTriggerPair(first, second) ? kTriggerRange : kSolidRange;
}

bool CanTouch(const Proxy& first, const Proxy& second) {
  return (first.IsMover() || second.IsMover()) && CanMeet(first, second);
}

/// A point where they are within the distance of each other.
std::optional<Vec3> MeetingPoint(const Proxy& first, const Proxy& second, float distance) {
  std::optional<Vec3> found;
  VisitNearPieces(first, second, distance, [&](const PlacedConvex& piece, const PlacedConvex& other) {
    // The first pair of pieces found near enough settles it, even if a later pair is nearer. Those
    // still visited are skipped unmeasured.
    if (found) return;
    if (const std::optional<Gap> gap = Measure(piece, other, distance)) found = FromBullet(gap->point);
  });
  return found;
}

bool AreWithin(const Proxy& first, const Proxy& second, float distance) {
  return MeetingPoint(first, second, distance).has_value();
}

bool AreTouching(const Proxy& first, const Proxy& second) {
  // Both lists hold the contact, so searching the shorter one is enough.
  const bool searchFirst = first.touching.size() < second.touching.size();
  const std::vector<Proxy*>& touching = (searchFirst ? first : second).touching;
  return std::ranges::find(touching, searchFirst ? &second : &first) != touching.end();
}

}  // namespace

void Contacts::Mark(Proxy& proxy) {
  // The flag keeps a proxy from being listed twice, however often it is marked.
  if (!std::exchange(proxy.isUnexamined, true)) unexamined.push_back(&proxy);
}

void Contacts::Examine() {
  for (Proxy* proxy : unexamined) {
    proxy->isUnexamined = false;
    Examine(*proxy);
  }
  unexamined.clear();
}

void Contacts::Examine(Proxy& proxy) {
  EndWhere(proxy, [&](const Proxy& other) { return !AreWithin(proxy, other, RangeOf(proxy, other).end); });
  // Growing by the solid range serves triggers too, since theirs begins at the smaller distance 0.
  space.VisitProxies(Grown(proxy.Extent(), kSolidRange.begin), [&](Proxy& other) {
    if (!CanTouch(proxy, other) || AreTouching(proxy, other)) return;
    if (const auto point = MeetingPoint(proxy, other, RangeOf(proxy, other).begin))
      Begin(proxy, other, *point);
  });
}

void Contacts::EndRuledOut(Proxy& proxy) {
  EndWhere(proxy, [&](const Proxy& other) { return !CanTouch(proxy, other); });
}

void Contacts::Remove(Proxy& proxy) {
  EndWhere(proxy, [](const Proxy& /*other*/) { return true; });
  // The list holds plain pointers, so a proxy that goes away must not stay in it. The flag spares
  // the search when it is not listed.
  if (std::exchange(proxy.isUnexamined, false)) std::erase(unexamined, &proxy);
}

template <class Test>
void Contacts::EndWhere(Proxy& proxy, const Test& test) {
  // Runs backwards because End takes the entry out of this same list. What slides into its place
  // has been tested already.
  for (std::size_t i = proxy.touching.size(); i-- > 0;) {
    if (test(*proxy.touching[i])) End(proxy, *proxy.touching[i]);
  }
}

Contacts::Contacts(const Space& space, Dynamics& dynamics) : space(space), dynamics(dynamics) {
  touchesOfObjects.reserve(kUsualTouches);
  news.reserve(kUsualTouches);
}

void Contacts::Begin(Proxy& proxy, Proxy& other, Vec3 point) {
  proxy.touching.push_back(&other);
  other.touching.push_back(&proxy);
  Count(proxy, other, 1, point);
  // A dynamic body makes way itself, but a door or a kinematic body needs the sleeper to.
  if (!IsTriggerPair(proxy, other) && !proxy.IsDynamic() && !proxy.IsCharacter()) dynamics.Wake(other);
}

void Contacts::End(Proxy& proxy, Proxy& other) {
  std::erase(proxy.touching, &other);
  std::erase(other.touching, &proxy);
  Count(proxy, other, -1);
  if (!IsTriggerPair(proxy, other)) dynamics.Wake(other);
}

void Contacts::Count(const Proxy& proxy, const Proxy& other, int change, Vec3 point) {
  const bool isTrigger = IsTriggerPair(proxy, other);
  // Ordering the two by address gives them one entry, whichever is named first.
  const auto [low, high] = std::minmax<const Object*>({&proxy.object, &other.object}, std::less());
  const ObjectPair objects{low, high, isTrigger};
  auto entry = std::ranges::lower_bound(touchesOfObjects, objects, std::less(), &Touches::objects);
  if (entry == touchesOfObjects.end() || entry->objects != objects) {
    entry = touchesOfObjects.insert(entry, {objects});
  }
  // Two colliders of a crate landing on one floor collider take the count from 0 to 1 to 2, and
  // only the first step is news. Lifting them takes it to 1, silently, and then to 0, which erases
  // the entry and reports the end.
  const int before = std::exchange(entry->count, entry->count + change);
  if (before == 0) {
    news.push_back({proxy.object, other.object,
                    isTrigger ? &ContactListener::OnTriggerEnter : &ContactListener::OnContactBegin, point});
  } else if (entry->count == 0) {
    touchesOfObjects.erase(entry);
    news.push_back({proxy.object, other.object,
                    isTrigger ? &ContactListener::OnTriggerExit : &ContactListener::OnContactEnd});
  }
}

// What a listener brings about joins the end of the news, so each end still follows its beginning.
void Contacts::Announce() {
  // A listener may cause another call in the middle of this one. That call returns at once, and
  // the loop below reaches whatever was added.
  if (std::exchange(isAnnouncing, true)) return;
  for (std::size_t i = 0; i < news.size(); ++i) {
    // Taken out of the list first, as a listener may add news and so move the list's storage.
    const News item = std::move(news[i]);
    if (!item.first || !item.second) continue;
    if (item.hear == &ContactListener::OnContactBegin || item.hear == &ContactListener::OnTriggerEnter) {
      item.first->ForEach<ContactListener>(
          [&](ContactListener& listener) { listener.OnContactPoint(*item.second, item.point); });
      item.second->ForEach<ContactListener>(
          [&](ContactListener& listener) { listener.OnContactPoint(*item.first, item.point); });
      // Checked again because the listeners just called may have destroyed either object.
      if (!item.first || !item.second) continue;
    }
    item.first->ForEach<ContactListener>(
        [&](ContactListener& listener) { (listener.*item.hear)(*item.second); });
    item.second->ForEach<ContactListener>(
        [&](ContactListener& listener) { (listener.*item.hear)(*item.first); });
  }
  news.clear();
  isAnnouncing = false;
}

}  // namespace engine
