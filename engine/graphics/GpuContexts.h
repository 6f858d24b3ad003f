#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The GL renderer's side of GpuHandle: which contexts live, and the names left to delete.
struct GpuGarbage {
  uint32_t context;
  uint32_t name;
  bool isProgram;
};

// A new context id, never 0.
uint32_t openGpuContext();
// Forgets the context and its garbage.
void closeGpuContext(uint32_t context);
std::vector<GpuGarbage> takeGpuGarbage(uint32_t context);

}  // namespace engine
