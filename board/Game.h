#pragma once
// What every window of the game shares: the runtime, the shared game state,
// and the other windows, which a window may only show, enable or disable, or
// (the design dialog) give a picture. No window calls another's procedures.

#include "board/Module1.h"
#include "forms/Form.h"
#include "forms/Runtime.h"

namespace zandrio {

struct Windows {
  forms::Form* frmZandrio = nullptr;  // the board
  forms::Form* frmWord = nullptr;     // friends' phrase dialog
  forms::Form* frmWord2 = nullptr;    // solo phrase dialog
  forms::Form* frmWTime = nullptr;    // whole-phrase guess dialog
  forms::Form* frmMenu = nullptr;     // player-count menu
  forms::Form* frmInicio = nullptr;   // splash
  forms::Form* frmDiseño = nullptr;   // design dialog
  forms::Form* frmAyuda = nullptr;    // help
  forms::Form* frmAcerca = nullptr;   // about
};

// Where the program keeps and looks for things on this system; tests point
// them at a temporary folder.
struct Places {
  forms::String backgroundFile;           // the background-path file
  forms::String usersFolder = u"/home/";  // where the design dialog starts without a pick
};

struct Game {
  explicit Game(forms::Runtime& runtime) : rt(runtime) {}
  forms::Runtime& rt;
  Module1 m;
  Windows w;
  Places places;
};

}  // namespace zandrio
