#include "platform/render_modules.h"

#include "platform/frame_output.h"
#include "platform/input.h"
#include "platform/particle_system.h"

void RenderModules::ProcessInput(InputSnapshot& input) {
  events_.Process(input, registry_, layout_);
}

void RenderModules::BuildFrame(FrameOutput& frame, float deltaTime) {
  for (ParticleSystem* system : registry_.particleSystems.items())
    if (system->IsAlive() && system->isActiveAndEnabled()) system->Simulate(deltaTime);
  drawList_.Build(frame.drawList, registry_, layout_);
}
