#pragma once
// The friends' phrase dialog: the setter types the secret phrase ("LIBRE")
// or draws it from the first copy of the word bank ("AL AZAR"), masked at
// first, and may then join the guessing ("PARTICIPAR"). Its layout is
// frmWord_layout.h; here are its own variables and its handlers.

#include <cstdint>

#include "board/Game.h"
#include "forms/Form.h"
#include "forms/Text.h"
#include "words/frmWord_layout.h"

namespace zandrio {

class frmWord : public forms::FormOf<frmWordControls> {
 public:
  explicit frmWord(Game& g);

 protected:
  void wire() override;
  void Form_Load() override;
  void Form_MouseMove() override;

 private:
  void Check1_Click();
  void Option1_Click();
  void Option2_Click();
  void cmdTema_Click();
  void cmdIzq_Click();
  void cmdDer_Click();
  void cmdOther_Click();
  void Timer1_Timer();
  void Timer2_Timer();
  void txtWord_KeyPress(std::int16_t& KeyAscii);
  void txtWord_DblClick();
  std::int16_t Verificar_Tecla(std::int16_t Tecla_Presionada);
  void cmdOk_Click();
  void cmdOk_MouseMove();

  Game& g;

  bool blnRandomSetUp = false;  // the next draw clears "VISIBLE" while this is lowered
  bool blnRandomMode = false;   // the phrase in the box was drawn
  bool blnFromOther = false;    // the draw-again button asked for this draw
  std::int16_t intEntryFactor = 0;
  std::int16_t intThemeFactor = 0;

  std::int16_t intLength = 0;
  forms::String strFirstChar;
  forms::String strCounter;  // room for the counter caption, kept between ticks
  std::int16_t intBlanks = 0;
  std::int16_t intCheckLength = 0;
  std::int16_t intCheckIndex = 0;
  forms::String strCheckChar;
  bool blnValid = false;
};

}  // namespace zandrio
