// Zandrio: the forms runtime on the real clock, drawn by the Qt front end.

#include <QApplication>
#include <QStyleFactory>
#include <cstdio>

#include "board/Game.h"
#include "forms/Runtime.h"
#include "forms/qt/FrontEnd.h"

#if defined(ZANDRIO_HAS_BOARD) && __has_include("board/frmZandrio.h")
#include "board/frmZandrio.h"
#define ZANDRIO_BOARD 1
#endif
#if defined(ZANDRIO_HAS_WORDS) && __has_include("words/frmWord.h")
#include "words/frmWord.h"
#define ZANDRIO_WORD 1
#endif
#if defined(ZANDRIO_HAS_WORDS) && __has_include("words/frmWord2.h")
#include "words/frmWord2.h"
#define ZANDRIO_WORD2 1
#endif
#if defined(ZANDRIO_HAS_WORDS) && __has_include("words/frmWTime.h")
#include "words/frmWTime.h"
#define ZANDRIO_WTIME 1
#endif
#if defined(ZANDRIO_HAS_SHELL) && __has_include("shell/frmInicio.h")
#include "shell/frmInicio.h"
#define ZANDRIO_INICIO 1
#endif
#if defined(ZANDRIO_HAS_SHELL) && __has_include("shell/frmMenu.h")
#include "shell/frmMenu.h"
#define ZANDRIO_MENU 1
#endif
#if defined(ZANDRIO_HAS_SHELL) && __has_include("shell/frmDiseño.h")
#include "shell/frmDiseño.h"
#define ZANDRIO_DISENO 1
#endif
#if defined(ZANDRIO_HAS_SHELL) && __has_include("shell/frmAyuda.h")
#include "shell/frmAyuda.h"
#define ZANDRIO_AYUDA 1
#endif
#if defined(ZANDRIO_HAS_SHELL) && __has_include("shell/frmAcerca.h")
#include "shell/frmAcerca.h"
#define ZANDRIO_ACERCA 1
#endif

int main(int argc, char** argv) {
  // Controls are placed in pixels at 15 twips each; fonts at 96 dpi keep their designed size beside them.
  if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zandrio"));
  // The runtime decides when the program ends: a reloading board closes its last window for an instant.
  QApplication::setQuitOnLastWindowClosed(false);

  forms::qt::FrontEnd fe;
  forms::Runtime rt(fe, forms::ClockKind::Real);
  fe.attach(rt);
  zandrio::Game game(rt);

#ifdef ZANDRIO_BOARD
  zandrio::frmZandrio frmZandrio(game);
  game.w.frmZandrio = &frmZandrio;
#endif
#ifdef ZANDRIO_WORD
  zandrio::frmWord frmWord(game);
  game.w.frmWord = &frmWord;
#endif
#ifdef ZANDRIO_WORD2
  zandrio::frmWord2 frmWord2(game);
  game.w.frmWord2 = &frmWord2;
#endif
#ifdef ZANDRIO_WTIME
  zandrio::frmWTime frmWTime(game);
  game.w.frmWTime = &frmWTime;
#endif
#ifdef ZANDRIO_INICIO
  zandrio::frmInicio frmInicio(game);
  game.w.frmInicio = &frmInicio;
#endif
#ifdef ZANDRIO_MENU
  zandrio::frmMenu frmMenu(game);
  game.w.frmMenu = &frmMenu;
#endif
#ifdef ZANDRIO_DISENO
  zandrio::frmDiseño frmDiseño(game);
  game.w.frmDiseño = &frmDiseño;
#endif
#ifdef ZANDRIO_AYUDA
  zandrio::frmAyuda frmAyuda(game);
  game.w.frmAyuda = &frmAyuda;
#endif
#ifdef ZANDRIO_ACERCA
  zandrio::frmAcerca frmAcerca(game);
  game.w.frmAcerca = &frmAcerca;
#endif

  forms::Form* first = game.w.frmInicio != nullptr ? game.w.frmInicio : game.w.frmMenu;
  if (first == nullptr) {
    if (game.w.frmZandrio == nullptr) {
      std::fputs("zandrio: no window to show\n", stderr);
      return 1;
    }
    // No splash and no player menu yet: start as the menu's "1" does, a solo game.
    game.m.blnFriendsMode = false;
    game.m.intPlayersInTurn = 1;
    game.m.intPlayersWithoutSetter = 1;
    game.m.intPlayersWithSetter = 2;
    game.m.intCurrentPlayer = 1;
    game.m.intThemeIndex = 1;
    first = game.w.frmZandrio;
  }
  rt.dispatch([first] { first->show(); });
  if (rt.ended()) return 0;
  return QApplication::exec();
}
