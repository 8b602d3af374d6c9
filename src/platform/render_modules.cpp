#include "platform/render_modules.h"

#include "platform/frame_output.h"
#include "platform/input.h"
#include "platform/particle_system.h"

void RenderModules::ProcessInput(InputSnapshot& input) {
  events_.Process(input, registry_, layout_);
}

void RenderModules::BuildFrame(FrameOutput& frame, float deltaTime, bool drawn) {
  // Particles move whether or not anyone looks, so a drawn and an undrawn run stay alike.
  for (ParticleSystem* system : registry_.particleSystems.items())
    if (system->IsAlive() && system->isActiveAndEnabled()) system->Simulate(deltaTime);
  if (drawn) drawList_.Build(frame.drawList, registry_, layout_);
}
