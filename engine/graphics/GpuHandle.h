#pragma once

#include <cstdint>

namespace engine {

// The GL object that stands for a texture or a program in one GL context. The GL renderer
// fills it at first use and makes it anew when the context or the owner's content changes.
struct GpuHandle {
  uint32_t name = 0;
  // The renderer that made it; 0 for none. Names of another renderer are stale.
  uint32_t context = 0;
  // The owner's content version it holds.
  uint64_t version = 0;

  // Hands the name to its renderer for deletion, which it does when it next draws. Any thread.
  void discard(bool isProgram);
};

}  // namespace engine
