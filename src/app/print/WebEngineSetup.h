#pragma once

// Prepares the browser engine before the application object is made. The engine's sandbox
// cannot run for the root user, so only then it is switched off.
void prepareWebEngine();
