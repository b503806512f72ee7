#pragma once
// The solo phrase dialog: a phrase drawn from the second copy of the word
// bank as the dialog opens, kept masked; the player may turn the theme wheel
// or draw again before accepting it. Its layout is frmWord2_layout.h; here
// are its own variables and its handlers.

#include <cstdint>

#include "board/Game.h"
#include "forms/Form.h"
#include "forms/Text.h"
#include "words/frmWord2_layout.h"

namespace zandrio {

class frmWord2 : public forms::FormOf<frmWord2Controls> {
 public:
  explicit frmWord2(Game& g);

 protected:
  void wire() override;
  void Form_Load() override;
  void Form_MouseMove() override;

 private:
  void cmdTema_Click();
  void cmdIzq_Click();
  void cmdDer_Click();
  void cmdOther_Click();
  void Timer2_Timer();
  void cmdOk_Click();
  void cmdOk_MouseMove();

  Game& g;

  std::int16_t intThemeFactor = 0;
  std::int16_t intEntryFactor = 0;
  std::int16_t intBlanks = 0;
  std::int16_t intCheckLength = 0;
  std::int16_t intCheckIndex = 0;
  forms::String strCheckChar;
};

}  // namespace zandrio
