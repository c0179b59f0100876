#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/data/data_node.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace player {
class ItemInfo;
}  // namespace player

namespace vehicles {
class RearWheelDrive;
}  // namespace vehicles

namespace home {

/// What a dog is doing. The numbers are those of the dog's own states.
enum class DogControl { Wait = 0, Follow = 1, Wander = 2, Sleep = 3, Dead = 4, EnterCar = 5, Dance = 6 };

/// A dog that the player owns. It waits hidden in the pet shop until it is bought; then it walks about the
/// current home, follows when it is called or whistled for, sleeps its energy back, dances, and starves to
/// death unless it is fed. Its needs run from 0 to 100, and high is good. In data, on a model of a dog with
/// its `<agent>`: `<pet-dog walk="1.1" run="3.6" crawl="0.6"/>`.
class Dog : public engine::Component {
 public:
  Dog(engine::Object& object, const engine::DataNode& node);

  /// Off to a walk point of the current home.
  void Wander();
  /// Off to its bed in the current home, to lie down there.
  void Sleep();
  /// Comes to the player, who must be within earshot.
  void DogCall();
  void DogDance();
  /// Off to the current car, to ride in its back once its pet door is open.
  void EnterCar();
  /// Out of the car that it rides in, through its open pet door, and after the player again.
  void ExitCar();
  static constexpr int kSitIdle = 1, kEatIdle = 4;
  /// One of its idles: 0 looks about, 1 sits, 2 digs, 3 barks, 4 eats.
  void PlayIdle(int idle);

  /// Its place, needs and name, under keys of its object's name.
  void Save() const;
  /// Shows it where it was saved, and sends it wandering. A dead dog stays hidden.
  void Load();
  bool IsBought() const;
  bool IsDead() const { return dogControl == DogControl::Dead; }

  std::string dogName;
  DogControl dogControl = DogControl::Follow;
  float health = 100, hunger = 100, energy = 100;

  float crawlSpeed, walkSpeed, runSpeed, stopSpeed = 0;
  float speed = 0;
  bool noDancing;
  bool sleeping = false;
  bool enteredCar = false;

  engine::NavAgent& agent;
  /// The car that it rides in, or none.
  engine::Ref<vehicles::RearWheelDrive> car;
  engine::Animator& animator;
  player::ItemInfo& info;

 private:
  void OnShow() override;
  void Update(float dt) override;
  void LateUpdate(float dt) override;

  void ShowGait(float dt);
  void UpdateWander(float dt);
  void UpdateSleep(float dt);
  void UpdateFollow();
  void UpdateEnterCar();
  void EnteredCarCompleted();
  void ExitCarCompleted();
  void Starve(float dt);
  void Die();
  /// A walk point of the current home other than the last one, at a gait drawn anew.
  void NewWanderWalkPositions();
  void DrawGait();
  void NoCrawlSpeed();
  void DogFootsteps();
  void DigSFX();
  void BarkingSFX();
  void IdleCountZero();
  void DogSetIdleAgain();

  int _randCount = -1;
  bool jump = true;
  bool dogFollowIdle = true;
  bool footsteps = true;
  bool whistle = true;
  float runTimer = 0;
  float distance = 0;
  // Seconds until each of the flags above may be set again.
  float jumpTimer = 0, followIdleTimer = 0, footstepTimer = 0, whistleTimer = 0;

  engine::Pending newWalkPoint;
  engine::Pending noCrawl;
  engine::AudioSource& mySource = object.Add<engine::AudioSource>();
  std::vector<engine::Sound> dogWalkClips = engine::Sound::Family("dogStep");
  std::vector<engine::Sound> whistles = engine::Sound::Family("dogWhistle");
  std::vector<engine::Sound> barking = engine::Sound::Family("dogBarking");
  engine::Sound digging{"dogDig"};
  engine::Object& nameTag;
  engine::Text& nameLabel;
  float dogWalkDelay, dogRunDelay;
};

}  // namespace home
