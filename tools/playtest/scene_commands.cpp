#include "engine/data/data_files.h"
#include "engine/model/models.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/scene/stage.h"
#include "engine/store/store.h"
#include "engine/text/numbers.h"
#include "foundation/day/sun_settings.h"
#include "player/items/all_game_objets.h"
#include "tools/playtest/commands.h"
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
constexpr const char* kPreviewGround = R"(<group>
  <plane size="400" at="0 -0.16 0" color="grass" pattern="grass"/>
  <object turn="40 200 0"><sun/></object>
</group>)";

void Set(Game&, Arguments& arguments) {
  const std::string& key = arguments.Take("KEY");
  const std::string& type = arguments.Take("int, float or string");
  engine::Store& store = *engine::Store::Instance;
  if (type == "string") return store.Set(key, arguments.Take("VALUE"));
  if (type == "float") return store.Set(key, arguments.TakeNumber("VALUE"));
  if (type != "int") throw Failure("'{}' is not int, float or string", type);
  const auto number = engine::ParseInt(arguments.Take("VALUE"));
  if (!number) throw Failure("VALUE must be a whole number");
  store.Set(key, *number);
}

void Include(Game& game, Arguments& arguments) { game.RunFile(arguments.Take("FILE")); }

void Preview(Game& game, Arguments& arguments) {
  const engine::Template model = Models::Instance->Get(arguments.Take("MODEL"));
  const auto build = [model](Object& root) {
    root.Add<player::AllGameObjets>();
    if (model.Copy(root).GetBelow<engine::Sun>()) return;
    Models::Instance->Get(engine::ParseXml(kPreviewGround)).Copy(root);
  };
  Stage::Instance->DefineScene("Preview", {.build = build});
  Stage::Instance->LoadScene("Preview");
  game.RunFrames(2);
}

void View(Game& game, Arguments& arguments) {
  game.RunUntil(15, [] { return !FindThing("name:wakeUpEyes"); });
  if (Object* old = engine::SceneRoot().TryFind(kViewName)) old->Destroy();
  if (!arguments.IsEmpty()) {
    Object& view = engine::SceneRoot().AddChild(kViewName);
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
    sun->object.SetRotation(engine::Euler({height, engine::EulerAngles(sun->object.Rotation()).y, 0}));
  }
}

constexpr Command kCommands[] = {{"set", Set},   {"include", Include}, {"preview", Preview},
                                 {"view", View}, {"sun", Sun},         {"desktop", Desktop}};

}  // namespace

std::span<const Command> SceneCommands() { return kCommands; }

}  // namespace playtest
