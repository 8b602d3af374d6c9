#include "platform/render_modules.h"

#include <memory>

#include "platform/draw_list_builder.h"
#include "platform/engine.h"
#include "platform/frame_output.h"
#include "platform/particle_system.h"
#include "platform/render_registry.h"
#include "platform/ui_event_system.h"
#include "platform/ui_layout.h"

namespace {
struct RenderModules {
  RenderRegistry registry;
  UILayout layout;
  UIEventSystem events;
  DrawListBuilder drawList;

  void SimulateParticles() {
    float dt = Time::deltaTime();
    const auto& systems = registry.particleSystems.items();
    for (ParticleSystem* system : systems)
      if (system->IsAlive() && system->isActiveAndEnabled()) system->Simulate(dt);
  }
};
}  // namespace

void InstallRenderModules(Engine& engine) {
  auto modules = std::make_shared<RenderModules>();
  engine.inputFilters.push_back([modules](InputSnapshot& input) {
    modules->events.Process(input, modules->registry, modules->layout);
  });
  engine.frameBuilders.push_back([modules](FrameOutput& frame) {
    modules->SimulateParticles();
    modules->drawList.Build(frame.drawList, modules->registry, modules->layout);
  });
}
