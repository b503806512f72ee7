// Zandrio: the forms runtime on the real clock, drawn by the Qt front end.

#include <QApplication>
#include <QStyleFactory>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "board/BackgroundFile.h"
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

int main(int argc, char** argv) {
  // Controls are placed in pixels at 15 twips each; fonts at 96 dpi keep their designed size beside them.
  if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zandrio"));
  // The runtime decides when the program ends: a reloading board closes its last window for an instant.
  QApplication::setQuitOnLastWindowClosed(false);

  forms::qt::FrontEnd fe(
      {.program = zandrio::pictures::programIcon(), .help = zandrio::pictures::helpIcon()});
  forms::Runtime rt(fe, forms::ClockKind::Real);
  fe.attach(rt);
  zandrio::Game game(rt);

  zandrio::frmZandrio frmZandrio(game);
  zandrio::frmWord frmWord(game);
  zandrio::frmWord2 frmWord2(game);
  zandrio::frmWTime frmWTime(game);
  zandrio::frmMenu frmMenu(game);
  zandrio::frmInicio frmInicio(game);
  zandrio::frmDiseño frmDiseño(game);
  zandrio::frmAyuda frmAyuda(game);
  zandrio::frmAcerca frmAcerca(game);
  game.w.frmZandrio = &frmZandrio;
  game.w.frmWord = &frmWord;
  game.w.frmWord2 = &frmWord2;
  game.w.frmWTime = &frmWTime;
  game.w.frmMenu = &frmMenu;
  game.w.frmInicio = &frmInicio;
  game.w.frmDiseño = &frmDiseño;
  game.w.frmAyuda = &frmAyuda;
  game.w.frmAcerca = &frmAcerca;

  // The background-path file lives in the user's configuration folder, made
  // if it is missing so that "GUARDAR" can write there.
  game.places.backgroundFile =
      zandrio::backgroundFilePlace(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  std::error_code ignored;
  std::filesystem::create_directories(
      std::filesystem::path(forms::toUtf8(game.places.backgroundFile)).parent_path(), ignored);

  // The splash comes first; its animation opens the player menu.
  rt.dispatch([&] { frmInicio.show(); });
  if (rt.ended()) return 0;
  return QApplication::exec();
}
