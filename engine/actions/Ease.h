#pragma once

namespace engine {

enum class Ease { Linear, SineOut, SineIn, SineInOut, BackOut };

// Maps progress 0..1 to eased progress; BackOut overshoots 1 before it settles.
float applyEase(Ease ease, float t);

}  // namespace engine
