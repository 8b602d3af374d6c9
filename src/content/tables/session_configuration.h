#pragma once

class SessionAssistant;

// The game's settings of the session object: squares on, the combination
// table and the power-up catalogue.
void ConfigureSession(SessionAssistant& session);
