#pragma once

// The game's start hook: logs one line and makes the application object.
void orvo_app_start();
