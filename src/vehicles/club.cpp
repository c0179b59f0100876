/*
 * Runs the club's guests, dancers and music. Guests and dancers count a timer down in Update and
 * draw the next pose or walking point when it runs out. The music has no timer: ClubEventer raises
 * an event when the player touches a doorway trigger, StripClub keeps it as playerEnterClub, and
 * Update moves the volume toward 1 or 0.
 */
#include "vehicles/club.h"

#include "engine/core/math.h"

namespace vehicles {
namespace {

constexpr int kSitPoses = 6;

float RandomSitTime(OwnChance& chance) { return chance.Float(5, 7); }

}  // namespace

StaticClupPeople::StaticClupPeople(engine::Object& object)
    : Component(object), anim(object.Require<engine::Animator>()) {}

void StaticClupPeople::Start() {
  anim.SetInt("sitnumber", chance.Int(0, kSitPoses));
  untilNewAnimNumber = RandomSitTime(chance);
}

void StaticClupPeople::GetNewAnimNumber() {
  animNumber = chance.Int(0, kSitPoses);
  anim.SetInt("sitnumber", animNumber);
  newAnimNumber = true;
}

void StaticClupPeople::Update(float dt) {
  if (untilNewAnimNumber > 0 && (untilNewAnimNumber -= dt) <= 0) GetNewAnimNumber();
  // GetNewAnimNumber leaves this flag, and taking it down starts the next wait. Without it the
  // timer would stay at zero or below and the guest would keep one pose.
  if (std::exchange(newAnimNumber, false)) {
    untilNewAnimNumber = RandomSitTime(chance);
    animNumber = 0;
  }
}

Stripper::Stripper(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      myAnim(object.Require<engine::Animator>()),
      myAgent(object.Require<engine::NavAgent>()),
      walkSpeed(node.Get("walk-speed", 2.0f)),
      stopSpeed(node.Get("stop-speed", 0.0f)),
      walkPositions(ReadWalkPoints(object, node)) {
  // With equal speeds the test for arrival in Update could never pass, and no second walk would be
  // drawn.
  if (walkSpeed <= stopSpeed) node.Fail("walk-speed", "must be more than the stop-speed");
}

void Stripper::Start() {
  randCount = chance.Int(0, static_cast<int>(walkPositions.size()));
  myAgent.SetDestination(walkPositions[randCount]);
  speed = walkSpeed;
}

void Stripper::NewDestination() {
  int drawn = randCount;
  while (drawn == randCount) drawn = chance.Int(0, static_cast<int>(walkPositions.size()));
  randCount = drawn;
  myAgent.SetDestination(walkPositions[randCount]);
  speed = walkSpeed;
}

void Stripper::Update(float dt) {
  myAgent.speed = speed;
  myAnim.SetBool("walk", speed == walkSpeed);
  // The speed doubles as the state: once it is stopSpeed, the wait is not drawn anew in the next
  // frame near the point.
  if (myAgent.RemainingDistance() < 1 && speed != stopSpeed) {
    speed = stopSpeed;
    untilNewDestination = chance.Float(4, 10);
  }
  if (untilNewDestination > 0 && (untilNewDestination -= dt) <= 0) NewDestination();
}

StripClub::StripClub(engine::Object& object, const engine::DataNode& node)
    : Component(object), clubSong(object.Add<engine::AudioSource>()), speed(node.Get("speed", 0.5f)) {
  clubSong.sound = engine::Sound(node, "sound");
  clubSong.loop = true;
  clubSong.playsWhenShown = true;
  clubSong.volume = 0;
  clubSong.range = node.Get("range", 0.0f);
  if (speed <= 0) node.Fail("speed", "must be more than 0");
}

// The two triggers of the doorway: the player is inside after the inner one, and out after the outer one.
void StripClub::OnCreate() {
  Find<ClubEventer>("enterClub").myEvent.Listen(*this, &StripClub::EnterClub);
  Find<ClubEventer>("exitClub").myEvent.Listen(*this, &StripClub::ExitClub);
}

void StripClub::Update(float dt) {
  // At a speed of 0.5 the way from 0 to 1 takes two seconds.
  clubSong.volume = engine::MoveTowards(clubSong.volume, playerEnterClub ? 1.0f : 0.0f, speed * dt);
}

void ClubEventer::OnTriggerEnter(engine::Object& other) {
  if (other.tag == "Player") myEvent.Raise();
}

}  // namespace vehicles
