#pragma once
// Every control kind of the forms runtime, for the windows' layouts.

#include "forms/Buttons.h"
#include "forms/Control.h"
#include "forms/FileLists.h"
#include "forms/Frame.h"
#include "forms/Lightweight.h"
#include "forms/Lists.h"
#include "forms/Menu.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
