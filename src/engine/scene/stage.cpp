/*
 * Takes the scene through a frame in a set order: clock, newly shown components, input, fixed
 * steps, updates, due routines and calls, animation, late updates, removals, then a pending load.
 * Shown components wait in one list until they are started, then join a list for each step, sorted
 * by when they first joined. Destruction and scene changes are put off to the end, so a step can
 * ask for them without freeing objects under itself.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::unique_ptr<Object> MakeRoot(std::string name) {
  auto root = std::make_unique<Object>(std::move(name));
  root->Add<World>();
  return root;
}

}  // namespace

Stage::Stage() : lasting(MakeRoot("Lasting")), root(MakeRoot("Empty")) {
  lasting->SetActive(true);
  root->SetActive(true);
}

Stage::~Stage() {
  Retire(*root);
  Retire(*lasting);
}

void Stage::DefineScene(std::string name, Scene scene) {
  scenes.insert_or_assign(std::move(name), std::move(scene));
}

void Stage::LoadScene(std::string_view name) {
  LoadSceneHeldBack(name);
  AllowActivation();
}

void Stage::LoadSceneHeldBack(std::string_view name) {
  const auto scene = scenes.find(name);
  if (scene == scenes.end()) Panic(fmt::format("there is no scene '{}'", name));
  // Replaces a load still under way and clears its permission, so `LoadScene` must allow
  // activation after this.
  load = {.name = scene->first, .scene = &scene->second};
}

float Stage::LoadProgress() const {
  if (!load.scene) return 1;
  const std::size_t total = load.scene->preparations.size();
  // Also covers a scene without preparations, which would otherwise divide by zero.
  if (load.prepared == total) return kLoadReady;
  return kLoadReady * static_cast<float>(load.prepared) / static_cast<float>(total);
}

void Stage::AllowActivation() { load.allowed = true; }

void Stage::AddWorld(World& world) { worlds.emplace_back(world); }

void Stage::RunFrame(float realSeconds, const std::function<void()>& input) {
  time.BeginFrame(realSeconds);
  StartNewlyShown();
  if (input) input();
  RunFixedSteps();
  RunStep(Component::frameStep, &Component::Update, time.Delta());
  scheduler.RunDue();
  RunStep(Component::animationStep, &Component::Animate, time.Delta());
  RunStep(Component::lateStep, &Component::LateUpdate, time.Delta());
  DestroyDoomed();
  AdvanceLoad();
}

void Stage::StartNewlyShown() {
  // By index, since a `Start` may show more components, which are then started in this same pass.
  for (std::size_t i = 0; i < newlyShown.size(); ++i) {
    Component* component = newlyShown[i].Get();
    if (!component || !component->shown) continue;
    if (!std::exchange(component->started, true)) component->Start();
    if (component->resting) continue;
    if (component->order == 0) component->order = ++lastOrder;
    for (std::size_t step = 0; step < steps.size(); ++step) {
      if (component->listed[step] || component->unused[step]) continue;
      component->listed.set(step);
      std::vector<Listed>& list = steps[step];
      const Listed joining{component, component->order};
      if (list.empty() || list.back().order < joining.order) {
        list.push_back(joining);
      } else {
        // A component that wakes goes back to its old place: order 3 enters a list of 1, 2, 5
        // before the 5.
        list.insert(std::ranges::upper_bound(list, joining.order, {}, &Listed::order), joining);
      }
    }
  }
  newlyShown.clear();
}

// The lists grow only in StartNewlyShown, so a step can show and hide whatever it likes.
void Stage::RunStep(Component::Step step, void (Component::*method)(float), float dt) {
  StartNewlyShown();
  const std::vector<Listed>& list = steps[step];
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i].component;
    if (component && component->shown && !component->resting) (component->*method)(dt);
  }
  std::erase_if(steps[step], [step](const Listed& listed) {
    Component* component = listed.component;
    if (!component) return true;
    component->listed[step] = component->shown && !component->unused[step] && !component->resting;
    return !component->listed[step];
  });
}

void Stage::Unlist(const Component& component) {
  for (std::size_t step = 0; step < steps.size(); ++step) {
    if (!component.listed[step]) continue;
    for (Listed& listed : steps[step]) {
      // Emptied, not erased, as `RunStep` may be walking this list by index.
      if (listed.component == &component) listed.component = nullptr;
    }
  }
}

void Stage::RunFixedSteps() {
  // A delta of 0.05 with nothing left over makes two steps of 0.02 and keeps about 0.01, a
  // fraction of one half.
  for (unsteppedTime += time.Delta(); unsteppedTime >= kFixedStep; unsteppedTime -= kFixedStep) {
    RunStep(Component::fixedStep, &Component::FixedUpdate, kFixedStep);
    for (std::size_t i = 0; i < worlds.size(); ++i) {
      if (worlds[i] && worlds[i]->IsShown() && !worlds[i]->halted) worlds[i]->StepSystems(kFixedStep);
    }
  }
  std::erase(worlds, Ref<World>());
  for (const Ref<World>& world : worlds) {
    if (!world->halted) world->BlendSystems(FixedStepFraction());
  }
}

void Stage::DestroyDoomed() {
  // An `OnDestroy` may doom further objects, which go in this pass too.
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    Object* object = doomed[i].Get();
    if (!object) continue;
    Retire(*object);
    object->Detach();
  }
  doomed.clear();
}

// Routines are freed while their components are still in memory: their locals may point into them.
void Stage::Retire(Object& object) {
  object.SetActive(false);
  object.ForEachBelow<Component>([](Component& component) {
    if (component.created) component.OnDestroy();
  });
  object.ExpireTree();
  scheduler.Sweep();
}

void Stage::AdvanceLoad() {
  if (!load.scene) return;
  const auto& preparations = load.scene->preparations;
  while (load.prepared < preparations.size()) {
    preparations[load.prepared++]();
    // Held back, it does one preparation a frame; once allowed, all that remain run in this frame.
    // With three, the progress goes 0, 0.3, 0.6, 0.9.
    if (!load.allowed) return;
  }
  if (!load.allowed) return;

  // Emptied before any scene code runs, so that a load asked for while the old scene ends or the
  // new one starts is kept for the next frame.
  const Load ready = std::exchange(load, {});
  Retire(*root);
  root = MakeRoot(ready.name);
  ready.scene->build(*root);
  root->SetActive(true);
  StartNewlyShown();
  DestroyDoomed();
}

}  // namespace engine
