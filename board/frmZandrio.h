#pragma once
// The game board: the main window of a game. Its layout is frmZandrio_layout.h;
// here are its own variables and its handlers.

#include <cstdint>
#include <optional>

#include "board/Game.h"
#include "board/frmZandrio_layout.h"
#include "forms/Form.h"
#include "forms/Picture.h"
#include "forms/Text.h"

namespace zandrio {

struct EndLook;

class frmZandrio : public forms::FormOf<frmZandrioControls> {
 public:
  explicit frmZandrio(Game& game);

  // The window's own variables: they keep their values across unloads.
  std::int16_t intStep = 0;      // the step the step hints point at, 1 to 5
  bool blnUseImitacion = false;  // which twin serves the game: false cmdNewGame, true cmdImitacion
  std::int16_t intLettersFound = 0;
  std::int16_t intGuessHit = 0;  // 1 when the current guess revealed a cell
  forms::String strGuessLetter;
  bool blnLetterRepeated = false;
  std::int16_t intTriedCount = 0;
  std::int16_t intTriedIndex = 0;
  forms::String strTriedLetter;
  forms::String strSlotChar;

 protected:
  void wire() override;
  void Form_Load() override;
  void Form_MouseMove() override;

 private:
  // The picture the background-path file names (empty for an empty path), or
  // nullopt when the reading fails in any way.
  std::optional<forms::Picture> pictureOfBackgroundPathFile();

  // Game flow
  void cmdGame_Click();
  void cmdConfirm_Click();
  void txtTheme_KeyPress(std::int16_t& KeyAscii);
  void txtTheme_DblClick();
  void tmrAuto_Timer();
  void mnuMenuNew_Click();
  void cmdNewGame_Click();
  void cmdImitacion_Click();
  void cmdMore_Click();
  void cmdMore2_Click();
  void lblPlayer_Click();
  void lblPlayer2_Click();
  void tmrPlay_Timer();
  void mnuMenuBack_Click();
  void mnuMenuExit_Click();

  // Step hints and status caption
  void tmrPasos_Timer();
  void tmrSusp_Timer();

  // Menus and hover colours
  void mnuMenuLessons_Click();
  void mnuMenuAuto_Click();
  void mnuMenuTime_Click();
  void mnuMenuColors_Click();
  void mnuHelpAyuda_Click();
  void mnuHelpAbout_Click();
  void cmdGame_MouseMove();
  void cmdNewGame_MouseMove();
  void cmdImitacion_MouseMove();
  void cmdMore_MouseMove();
  void cmdMore2_MouseMove();
  void cmdOk_MouseMove();
  void lblPlayer_MouseMove();
  void lblPlayer2_MouseMove();
  void txtTheme_MouseMove();
  void lblShape_MouseMove();

  // Letter grid and letter design
  void tmrWord_Timer();
  void tmrTheme_Timer();
  void tmrDiseño_Timer();

  // Letter guess, strikes, permit and verdict, turn and win, figure and death
  void cmdOk_Click();
  void txtLetter_KeyPress(std::int16_t& KeyAscii);
  void cmdReLetra_Click();
  void cmdStrikes_Click();
  void tmrStrike_Timer();
  void tmrPermit_Timer();
  void cmdWin_Click();
  void tmrZandrio_Timer();
  void endGame(const EndLook& look);  // the win's or the death's look, the entry closed

  forms::CommandButton& twinOfThisGame();

  Game& g;
};

}  // namespace zandrio
