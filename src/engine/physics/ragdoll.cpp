#include "engine/physics/ragdoll.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/data/data_node.h"
#include "engine/physics/body.h"

namespace engine {

ColliderPiece ReadLimbShape(const DataNode& node) {
  ColliderPiece piece;
  if (node.kind == "box") {
    piece.shape = BoxShape{node.Get<Vec3>("size")};
  } else if (node.kind == "sphere") {
    piece.shape = SphereShape{node.Get<float>("radius")};
  } else if (node.kind == "capsule") {
    piece.shape = CapsuleShape{node.Get<float>("radius"), node.Get<float>("height")};
  } else {
    node.Fail("<" + node.kind + "> is no limb's shape: box, sphere or capsule");
  }
  piece.pose = {node.Get("at", Vec3()), Euler(node.Get("turn", Vec3()))};
  return piece;
}

namespace {

Joint::Kind JointFrom(const DataNode& node) {
  const std::string kind = node.Text("joint", "cone");
  if (kind == "hinge") {
    return Joint::Hinge{node.Get("axis", kRight), node.Get("lowest", 0.0f), node.Get("highest", 0.0f)};
  }
  if (kind != "cone") node.Fail("joint", "must be hinge or cone");
  const Joint::Cone cone;
  const float swing = node.Get("swing", cone.swing);
  // Bullet measures the swing as the middle of three turns, which it can follow only short of a right angle.
  if (!(swing >= 0 && swing < 90)) node.Fail("swing", "must be from 0 up to less than 90 degrees");
  return Joint::Cone{node.Get("axis", cone.axis), swing, node.Get("twist", cone.twist)};
}

}  // namespace

std::vector<Ragdoll::Limb> Ragdoll::ReadLimbs(const DataNode& node) {
  std::vector<Limb> limbs;
  for (const DataNode& child : node.children) {
    child.ExpectKind("limb");
    if (child.children.size() != 1) child.Fail("needs one shape");
    Limb limb{child.Text("part"), child.Text("hangs-from", ""), ReadLimbShape(child.children[0]),
              child.Get("mass", 5.0f), JointFrom(child)};
    if (limb.mass <= 0) child.Fail("mass", "must be more than 0");
    const bool isFirst = limbs.empty();
    if (isFirst != limb.hangsFrom.empty()) child.Fail("only the first limb hangs from nothing");
    if (!isFirst &&
        std::ranges::none_of(limbs, [&](const Limb& above) { return above.part == limb.hangsFrom; }))
      child.Fail("hangs-from", "names no limb before it");
    limbs.push_back(std::move(limb));
  }
  if (limbs.empty()) node.Fail("needs limbs");
  return limbs;
}

Ragdoll::Ragdoll(Object& figure, std::vector<Limb> limbs) : Component(figure), limbs(std::move(limbs)) {
  for (const Limb& limb : this->limbs) parts.push_back(&figure.Find(limb.part));
}

// All that a fall needs is made here, so that a figure going limp in the middle of play allocates nothing.
void Ragdoll::OnCreate() {
  object.ReserveChildren(parts.size());
  for (std::size_t i = 0; i < limbs.size(); ++i) {
    Object& part = *parts[i];
    places.push_back({part.Parent(), {part.LocalPosition(), part.LocalRotation()}});
    colliders.push_back(&part.Add<Collider>(limbs[i].shape));
    bodies.push_back(&part.Add<Body>(limbs[i].mass));
    colliders.back()->SetEnabled(false);
    bodies.back()->SetEnabled(false);
    colliders.back()->Ready();
    if (i == 0) continue;
    const auto above = std::ranges::find(limbs, limbs[i].hangsFrom, &Limb::part) - limbs.begin();
    Joint& joint = part.Add<Joint>(limbs[i].joint, bodies[above]);
    // The limits hold from the figure as it was made, not from the step or the seat it is in as it falls.
    const Pose on = parts[above]->GetPose();
    const Quat toAbove = glm::inverse(on.rotation);
    joint.restOnConnected = Pose{toAbove * (part.Position() - on.position), toAbove * part.Rotation()};
    joint.SetEnabled(false);
    joints.push_back(&joint);
  }
}

void Ragdoll::Fall(Vec3 velocity, Vec3 impulse, Vec3 point) {
  if (std::exchange(isLimp, true)) return;
  // Each limb is moved by its own body, which it could not be while it hung in the tree of another.
  for (Object* part : parts) part->SetParent(object);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    colliders[i]->SetEnabled(true);
    bodies[i]->SetEnabled(true);
    bodies[i]->SetVelocity(velocity);
  }
  for (Joint* joint : joints) joint->SetEnabled(true);

  Body* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (Body* body : bodies) {
    const float distance = glm::distance(body->object.Position(), point);
    if (distance < nearestDistance) std::tie(nearest, nearestDistance) = std::tuple(body, distance);
  }
  nearest->AddImpulseAtPosition(impulse, point);
}

void Ragdoll::GetUp() {
  if (!std::exchange(isLimp, false)) return;
  for (Joint* joint : joints) joint->SetEnabled(false);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    bodies[i]->SetEnabled(false);
    colliders[i]->SetEnabled(false);
    parts[i]->SetParent(*places[i].parent);
    parts[i]->SetLocalPose(places[i].pose);
  }
}

}  // namespace engine
