#include "platform/render_modules.h"

#include "platform/frame_output.h"
#include "platform/input.h"
#include "platform/particle_system.h"

void RenderModules::ProcessInput(InputSnapshot& input) {
  events_.Process(input, registry_, layout_);
}

void RenderModules::BuildFrame(FrameOutput& frame, float deltaTime, bool drawn) {
  // Particles move whether or not anyone looks, so a drawn and an undrawn run stay alike.
  // A blast's systems lie all over the heap, each with its particles elsewhere
  // again: a system a few places ahead is fetched from memory, and the
  // particles of one nearer (its object at hand by then), while one moves.
  constexpr size_t kAhead = 8;
  const std::vector<ParticleSystem*>& systems = registry_.particleSystems.items();
  const size_t count = systems.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) systems[i + kAhead]->FetchSystem();
    if (i + kAhead / 2 < count) systems[i + kAhead / 2]->FetchParticles();
    ParticleSystem* system = systems[i];
    if (system->IsAlive() && system->isActiveAndEnabled()) system->Simulate(deltaTime);
  }
  if (drawn) drawList_.Build(frame.drawList, registry_, layout_);
}
