#pragma once

class Engine;

// Adds cameras, 2-D hit tests, renderers and the screen-space interface to an
// engine (its constructor calls this): the interface's pointer handling runs
// as an input filter (frame phase 1); particle simulation and the draw list
// as a frame builder (phase 8). The modules live as long as the engine's hooks.
void InstallRenderModules(Engine& engine);
