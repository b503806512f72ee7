/*
 * Draws a phrase for the solo game as soon as the form loads and replaces it whenever the player
 * turns the wheel or asks for another. Each draw goes through cmdOther_Click, which leaves the
 * theme in Module1 and the phrase in txtWord; "OK" then measures that phrase, stores it and
 * returns to the board. With blnAutoWord set, the timer accepts the drawn phrase without a click.
 */
#include "words/frmWord2.h"

#include "board/Palette.h"
#include "words/Dialogs.h"
#include "words/ThemeWheel.h"
#include "words/WordBank.h"

namespace zandrio {

frmWord2::frmWord2(Game& game) : FormOf(game.rt, frmWord2_layout::kWindow), g(game) {}

void frmWord2::wire() {
  auto& k = c();
  k.cmdTema.onClick = [this] { cmdTema_Click(); };
  k.cmdIzq.onClick = [this] { cmdIzq_Click(); };
  k.cmdDer.onClick = [this] { cmdDer_Click(); };
  k.cmdOther.onClick = [this] { cmdOther_Click(); };
  k.Timer2.onTimer = [this] { Timer2_Timer(); };
  k.cmdOk.onClick = [this] { cmdOk_Click(); };
  k.cmdOk.onMouseMove = [this] { cmdOk_MouseMove(); };
}

void frmWord2::Form_Load() {
  c().cmdOk.setBackColor(palette::kRed);
  c().Shape3.setFillColor(palette::kBlue);
  intThemeFactor = 30;
  intEntryFactor = 40;
  // The wheel comes first because the draw takes the theme's name from lblTheme, and both factors
  // above must be set by then.
  cmdTema_Click();
  cmdOther_Click();
}

void frmWord2::cmdTema_Click() {
  if (auto caption = refreshWheel(g.m)) c().lblTheme.setCaption(*caption);
}

// Turning the wheel also discards the current phrase: once the label shows the new theme, a fresh
// one is drawn.
void frmWord2::cmdIzq_Click() {
  stepWheelLeft(g.m);
  cmdTema_Click();
  cmdOther_Click();
}

void frmWord2::cmdDer_Click() {
  stepWheelRight(g.m);
  cmdTema_Click();
  cmdOther_Click();
}

void frmWord2::cmdOther_Click() {
  Module1& m = g.m;
  m.blnThemeFromBank = true;
  // Sets the theme and entry numbers that bankPhrase reads from m on the next line.
  drawNumbers(g.rt, m, intThemeFactor, intEntryFactor);
  c().txtWord.setText(bankPhrase(BankCopy::Second, m.intThemeIndex, m.intEntryIndex));
  m.strTheme = c().lblTheme.caption();
  setCaption(themeCaption(m.strTheme));
  m.blnThemeUpdated = true;
}

void frmWord2::Timer2_Timer() {
  if (g.m.blnAutoWord) cmdOk_Click();
}

void frmWord2::cmdOk_Click() {
  Module1& m = g.m;
  // The bank holds phrases of the game only, so there is nothing to check.
  const forms::String& text = c().txtWord.text();
  intBlanks = 0;
  intCheckLength = static_cast<std::int16_t>(text.size());
  for (intCheckIndex = 1; intCheckIndex <= intCheckLength; ++intCheckIndex) {
    strCheckChar = forms::charAt(text, intCheckIndex);
    if (strCheckChar == u" ") ++intBlanks;
  }
  m.intPhraseLength = intCheckLength;
  m.strPhrase = text;
  m.blnAutoConfirmTheme = true;
  // Only characters other than blanks count: a phrase of 10 with 2 blanks leaves 8 to find.
  m.intLettersToFind = static_cast<std::int16_t>(m.intPhraseLength - intBlanks);
  sameThemeCheck(m);
  // text refers to the contents of txtWord, so the phrase is stored before the form unloads.
  unload();
  giveBoardBack(g);
}

void frmWord2::cmdOk_MouseMove() { c().cmdOk.setBackColor(palette::kGreen); }

void frmWord2::Form_MouseMove() { c().cmdOk.setBackColor(palette::kRed); }

}  // namespace zandrio
