#pragma once
// The game's nine windows drawn by the real Qt front end on the virtual clock,
// wired as the game wires them, for the tests that show them on a screen: one
// player in turn, and the background-path file and the users' folder in a
// folder of the test's own.

#include <QTemporaryDir>

#include "board/Game.h"
#include "board/Pictures.h"
#include "board/frmZandrio.h"
#include "forms/Runtime.h"
#include "forms/qt/FrontEnd.h"
#include "shell/frmAcerca.h"
#include "shell/frmAyuda.h"
#include "shell/frmDiseno.h"
#include "shell/frmInicio.h"
#include "shell/frmMenu.h"
#include "words/frmWTime.h"
#include "words/frmWord.h"
#include "words/frmWord2.h"

namespace testsupport {

struct GameWindows {
  GameWindows() {
    fe.attach(rt);
    game.w = {&board, &word, &word2, &wtime, &menu, &inicio, &diseño, &ayuda, &acerca};
    game.places.backgroundFile = (dir.path() + "/Zandrio.txt").toStdU16String();
    game.places.usersFolder = dir.path().toStdU16String() + u"/";
    game.m.intPlayersInTurn = 1;
    game.m.intPlayersWithoutSetter = 1;
    game.m.intPlayersWithSetter = 2;
    game.m.intCurrentPlayer = 1;
    game.m.intThemeIndex = 1;
  }

  QTemporaryDir dir;
  forms::qt::FrontEnd fe{
      {.program = zandrio::pictures::programIcon(), .help = zandrio::pictures::helpIcon()}};
  forms::Runtime rt{fe, forms::ClockKind::Virtual};
  zandrio::Game game{rt};
  zandrio::frmZandrio board{game};
  zandrio::frmWord word{game};
  zandrio::frmWord2 word2{game};
  zandrio::frmWTime wtime{game};
  zandrio::frmMenu menu{game};
  zandrio::frmInicio inicio{game};
  zandrio::frmDiseño diseño{game};
  zandrio::frmAyuda ayuda{game};
  zandrio::frmAcerca acerca{game};
};

}  // namespace testsupport
