#pragma once

#include "engine/core/shared.h"
#include "engine/data/data_node.h"
#include "engine/scene/object.h"

namespace engine {
class Button;
}

namespace computer {

/// The boost that is active until the night. It is stored as it is bought, so that a game left before the
/// night still has what was paid for; the night takes it away before it saves.
class TurboManager : public engine::Component, public engine::Shared<TurboManager> {
 public:
  TurboManager(engine::Object& object, engine::Object& turboObj) : Component(object), turboObj(turboObj) {}

  /// Puts a boost on top of the speeds, and stores it in the payment's commit.
  void StartTurbo(int download, int upload);
  /// Each night: takes the active boost from the speeds.
  void ResetTurbo();
  /// After the speeds have loaded: a stored boost goes on top of them again.
  void LoadTurbo();

  bool turbo = false;
  int turboDownloadBoost = 0;
  int turboUploadBoost = 0;
  /// On the taskbar while a boost is active.
  engine::Object& turboObj;
};

/// An offer of a boost until the night: `<turbo-boost price="15" download="40" upload="8"/>`.
class TurboBoost : public engine::Component {
 public:
  TurboBoost(engine::Object& object, const engine::DataNode& node);

  void BuyTurboBtn();

  const int price;
  const int download;
  const int upload;

 private:
  void Start() override { SetTurboSettings(); }
  void Update(float dt) override;
  void SetTurboSettings();

  engine::Button& buyBtn;
};

}  // namespace computer
