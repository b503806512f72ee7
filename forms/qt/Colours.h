#pragma once

namespace forms::qt {

struct ControlView;

// A windowed control's colours as the model holds them. Only its own Enabled
// greys it: a disabled window keeps its look, as classic windows do.
void showLook(ControlView& cv);

}  // namespace forms::qt
