#include "engine/model/models.h"
#include "engine/ui/row_template.h"
#include "engine/ui/screens.h"
#include "tests/game_test_base.h"

namespace scenes {
namespace {

using engine::Models;
using engine::Screens;

using Content = MainSceneTest;

void ExpectLoads(const std::string& name, const std::function<engine::Template()>& load) {
  try {
    const engine::Object& copy = load().CopyHidden(engine::SceneRoot());
    copy.ForEachBelow<engine::RowTemplate>([](engine::RowTemplate& rows) { rows.Add(); });
  } catch (const engine::DataError& error) {
    ADD_FAILURE() << name << ": " << error.what();
  }
}

TEST_F(Content, EveryModelAndScreenLoads) {
  for (const std::string& name : Models::Instance->Names())
    ExpectLoads(name, [&] { return Models::Instance->Get(name); });
  for (const std::string& path : Screens::Instance->Paths())
    ExpectLoads(path, [&] { return Screens::Instance->Get(path); });
}

}  // namespace
}  // namespace scenes
