/*
 * Holds the script commands that change what surrounds the player: stored values, the scene, the
 * camera and the sun, and those that run other scripts. Include and Repeat call back into the
 * game's RunFile, so scripts can nest. Preview does the most: it defines a scene whose builder
 * copies a model, measures its box, sets a camera to fit it and adds ground and light where the
 * model has no sun.
 */
#include <glm/trigonometric.hpp>

#include "engine/data/data_files.h"
#include "engine/model/models.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/studio.h"
#include "engine/scene/stage.h"
#include "engine/store/store.h"
#include "engine/text/numbers.h"
#include "foundation/day/sun_settings.h"
#include "player/items/all_game_objets.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/conditions.h"
#include "tools/playtest/desktop.h"
#include "tools/playtest/game.h"
#include "tools/playtest/things.h"

namespace playtest {
namespace {

using engine::Models;
using engine::Object;
using engine::Stage;
using engine::Vec3;

constexpr const char* kViewName = "PlaytestView";
// The lawn lies just under the model's foot, or under the roads of a street at -0.15.
constexpr const char* kPreviewGround = R"(<group>
  <plane size="400" at="0 {} 0" color="grass" pattern="grass"/>
  <object turn="40 200 0"><sun/></object>
</group>)";
constexpr float kUnderFoot = 0.01f;

/// How much room is left around the model, as a share of its size on the screen.
constexpr float kPreviewRoom = 1.1f;

// The box around all the meshes found, in world space. With no mesh nothing is included and the
// box stays empty, which Preview checks before it uses the size.
engine::Bounds BoundsOf(const Object& model) {
  engine::Bounds bounds;
  model.ForEachBelow<engine::MeshRenderer>(
      [&](const engine::MeshRenderer& renderer) { bounds.Include(renderer.WorldBounds()); });
  return bounds;
}

/// Looks at the model as its picture does, from the front, a little above and to one side: as near as
/// shows every corner of its box.
void FrameModel(Object& root, const engine::Bounds& bounds) {
  engine::Camera& camera = root.AddChild("PreviewCamera").Add<engine::Camera>();
  const engine::Quat turn = engine::LookRotation(-engine::kStudioViewpoint);
  const glm::vec2 screen = camera.PictureSize();
  // Dividing the tangent by the room narrows the view that the corners must fit: at a field of
  // view of 60 degrees, 0.577 becomes 0.525.
  const float tangentY = glm::tan(glm::radians(camera.fieldOfView) / 2) / kPreviewRoom;
  const glm::vec2 tangents(tangentY * screen.x / screen.y, tangentY);
  float distance = 0, depth = 0;
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of the corner's number picks max or min on one axis: 5, binary 101, is max x, min
    // y, max z.
    const Vec3 extent((corner & 1 ? bounds.max : bounds.min).x, (corner & 2 ? bounds.max : bounds.min).y,
                      (corner & 4 ? bounds.max : bounds.min).z);
    const Vec3 seen = glm::conjugate(turn) * (extent - bounds.Center());  // x right, y up, z away
    // A corner fits when |x| is at most (distance + z) * tangent, so the distance must be at least
    // |x| / tangent - z. With x 1, tangent 0.5 and z -1, that is 3. The same holds for y, and the
    // largest need of all corners wins.
    const glm::vec2 needed = glm::abs(glm::vec2(seen)) / tangents - seen.z;
    distance = glm::max(distance, glm::max(needed.x, needed.y));
    depth = glm::max(depth, glm::abs(seen.z));
  }
  // The box reaches from distance - depth to distance + depth before the camera. The planes are
  // only ever moved outward, to leave a margin: distance 3 and depth 1 put the near plane at 1 or
  // less and the far one at 8 or more.
  camera.nearPlane = glm::min(camera.nearPlane, (distance - depth) / 2);
  camera.farPlane = glm::max(camera.farPlane, 2 * (distance + depth));
  camera.object.SetPose({bounds.Center() - turn * Vec3(0, 0, distance), turn});
}

void Set(Game&, Arguments& arguments) {
  const std::string& key = arguments.Take("KEY");
  const std::string& type = arguments.Take("int, float or string");
  engine::Store& store = *engine::Store::Instance;
  if (type == "string") return store.Set(key, arguments.Take("VALUE"));
  if (type == "float") return store.Set(key, arguments.TakeNumber("VALUE"));
  // Checked before VALUE is taken, so a wrong type is reported as such even when the value is
  // missing too.
  if (type != "int") throw Failure("'{}' is not int, float or string", type);
  const auto number = engine::ParseInt(arguments.Take("VALUE"));
  if (!number) throw Failure("VALUE must be a whole number");
  store.Set(key, *number);
}

void Include(Game& game, Arguments& arguments) { game.RunFile(arguments.Take("FILE")); }

// The condition is watched after every frame of a round, so that what shows only a moment is not missed;
// once it has held, the round plays to its end and no other begins.
void Repeat(Game& game, Arguments& arguments) {
  const auto rounds = engine::ParseInt(arguments.Take("ROUNDS"));
  if (!rounds || *rounds < 1) throw Failure("ROUNDS must be a whole number above 0");
  const std::string file = arguments.Take("FILE");
  if (const std::string& word = arguments.Take("until"); word != "until")
    throw Failure("'until' must follow FILE, not '{}'", word);
  const Condition condition = TakeCondition(arguments);
  // A condition gives an empty text when it holds, and otherwise tells what is wrong, which ends
  // up in the failure below. If it holds already, no round is played.
  bool held = condition().empty();
  int played = 0;
  game.WatchFrames([&] { held = held || condition().empty(); },
                   [&] {
                     for (; played < *rounds && !held; ++played) game.RunFile(file);
                   });
  if (!held)
    throw Failure("after {} rounds of {}, {}", played, file,
                  game.IsOpen() ? condition() : "the game has closed");
}

void Preview(Game& game, Arguments& arguments) {
  const engine::Template model = Models::Instance->Get(arguments.Take("MODEL"));
  const auto build = [model](Object& root) {
    root.Add<player::AllGameObjets>();
    const Object& copy = model.Copy(root);
    const engine::Bounds bounds = BoundsOf(copy);
    // Without a mesh there is nothing to measure, so the scene gets neither camera nor ground.
    if (bounds.IsEmpty()) return;
    FrameModel(root, bounds);
    if (copy.GetBelow<engine::Sun>()) return;
    // The lawn never rises above -0.01: a foot at 0.5 leaves it there, one at -0.15 puts it at
    // -0.16.
    const float ground = glm::min(0.0f, bounds.min.y) - kUnderFoot;
    Models::Instance->Get(engine::ParseXml(fmt::format(kPreviewGround, ground))).Copy(root);
  };
  Stage::Instance->DefineScene("Preview", {.build = build});
  Stage::Instance->LoadScene("Preview");
  game.RunFrames(2);
}

void View(Game& game, Arguments& arguments) {
  game.RunUntil(15, [] { return !FindThing("name:wakeUpEyes"); });
  // A view set before is removed first, so there is one at most, and "view" without numbers only
  // takes it away.
  if (Object* old = engine::SceneRoot().TryFind(kViewName)) old->Destroy();
  if (!arguments.IsEmpty()) {
    Object& view = engine::SceneRoot().AddChild(kViewName);
    // The braces make sure X, Y and Z are taken from left to right; in a call with parentheses the
    // order would be open.
    view.SetPosition(Vec3{arguments.TakeNumber("X"), arguments.TakeNumber("Y"), arguments.TakeNumber("Z")});
    const float yaw = arguments.TakeNumber("YAW");
    view.SetRotation(engine::Euler({arguments.TakeNumber("PITCH"), yaw, 0}));
    view.Add<engine::Camera>();
  }
  game.RunFrames();
}

void Sun(Game&, Arguments& arguments) {
  const float height = arguments.TakeNumber("DEGREES");
  if (foundation::SunSettings::Instance) foundation::SunSettings::Instance->SetEnabled(false);
  for (engine::Sun* sun : engine::FindAll<engine::Sun>()) {
    // Only the height is replaced; the sun keeps its compass direction. With 30 degrees, a sun at
    // yaw 200 gets pitch 30, yaw 200 and no roll.
    sun->object.SetRotation(engine::Euler({height, engine::EulerAngles(sun->object.Rotation()).y, 0}));
  }
}

constexpr Command kCommands[] = {{"set", Set},         {"include", Include}, {"repeat", Repeat},
                                 {"preview", Preview}, {"view", View},       {"sun", Sun},
                                 {"desktop", Desktop}};

}  // namespace

std::span<const Command> SceneCommands() { return kCommands; }

}  // namespace playtest
