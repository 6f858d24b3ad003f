#pragma once

// The game's start hook, called when the library is loaded: logs one line under the tag "main"
// whose text is the hook's own name, registers what the layers make for one another
// (registerGame), and makes the application object. A second call replaces that object.
void orvo_app_start();
