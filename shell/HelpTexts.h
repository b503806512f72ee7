#pragma once
// The help window's two texts: the help itself, and the panel of causes of a
// background that was not kept.

#include "forms/Text.h"

namespace zandrio {

extern const forms::StringView kHelpText;    // 15 lines, each ended by CR LF
extern const forms::StringView kCausesText;  // 16 lines, each ended by CR LF

}  // namespace zandrio
