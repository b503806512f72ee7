#pragma once
// The whole-phrase guess dialog: the current player stakes the game on
// typing the whole phrase; a confirmed guess goes to the board, which settles it.
// Its layout is frmWTime_layout.h; here are its own variables and its handlers.

#include <cstdint>

#include "board/Game.h"
#include "forms/Form.h"
#include "forms/Text.h"
#include "words/frmWTime_layout.h"

namespace zandrio {

class frmWTime : public forms::FormOf<frmWTimeControls> {
 public:
  explicit frmWTime(Game& g);

 protected:
  void wire() override;
  void Form_Load() override;
  void Form_MouseMove() override;

 private:
  void Timer1_Timer();
  void txtWord_KeyPress(std::int16_t& KeyAscii);
  void txtWord_DblClick();
  std::int16_t Verificar_Tecla(std::int16_t Tecla_Presionada);
  void cmdOk_Click();
  void cmdCancel_Click();
  void cmdOk_MouseMove();
  void cmdCancel_MouseMove();

  Game& g;

  std::int16_t intLength = 0;
  forms::String strFirstChar;
  forms::String strCounter;  // room for the counter caption, kept between ticks
  std::int16_t intCheckLength = 0;
  std::int16_t intCheckIndex = 0;
  forms::String strCheckChar;
  bool blnValid = false;
};

}  // namespace zandrio
