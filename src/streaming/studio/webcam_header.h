#pragma once

#include "computer/desktop/header.h"

namespace streaming {

/// The bar of the webcam's small picture, which drags the picture about the screen, all of it in sight.
class WebcamHeader : public computer::Header {
 public:
  explicit WebcamHeader(engine::Object& object) : Header(object, true) {}

  /// While the bar is held.
  bool isMoving = false;

 private:
  void OnPointerDown(const engine::Pointer& pointer) override {
    Header::OnPointerDown(pointer);
    isMoving = true;
    headerTransform.object.MoveToFront();
  }
  void OnPointerUp(const engine::Pointer&) override { isMoving = false; }
};

}  // namespace streaming
