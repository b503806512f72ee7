/*
 * Lets the setter choose the secret phrase, typed by hand or drawn from the bank, and stores it in
 * Module1 for the board. Both ways fill the same txtWord, so the counter, the key filter and "OK"
 * treat them alike; blnRandomMode remembers which one was used last. A draw takes its theme name
 * from the caption of lblTheme, so the wheel must be refreshed before Option2_Click runs. With
 * blnAutoWord set, the form draws at load and Timer2 presses "OK" by itself.
 */
#include "words/frmWord.h"

#include "board/Palette.h"
#include "words/Dialogs.h"
#include "words/EntryRules.h"
#include "words/ThemeWheel.h"
#include "words/WordBank.h"

namespace zandrio {

frmWord::frmWord(Game& game) : FormOf(game.rt, frmWord_layout::kWindow), g(game) {}

void frmWord::wire() {
  auto& k = c();
  k.Check1.onClick = [this] { Check1_Click(); };
  k.Option1.onClick = [this] { Option1_Click(); };
  k.Option2.onClick = [this] { Option2_Click(); };
  k.cmdTema.onClick = [this] { cmdTema_Click(); };
  k.cmdIzq.onClick = [this] { cmdIzq_Click(); };
  k.cmdDer.onClick = [this] { cmdDer_Click(); };
  k.cmdOther.onClick = [this] { cmdOther_Click(); };
  k.Timer1.onTimer = [this] { Timer1_Timer(); };
  k.Timer2.onTimer = [this] { Timer2_Timer(); };
  k.txtWord.onKeyPress = [this](std::int16_t& KeyAscii) { txtWord_KeyPress(KeyAscii); };
  k.txtWord.onDblClick = [this] { txtWord_DblClick(); };
  k.cmdOk.onClick = [this] { cmdOk_Click(); };
  k.cmdOk.onMouseMove = [this] { cmdOk_MouseMove(); };
}

void frmWord::Form_Load() {
  Module1& m = g.m;
  c().cmdOk.setBackColor(palette::kRed);
  c().Shape3.setFillColor(palette::kBlue);
  // Starts with the setter left out; Timer1_Timer changes the count once a draw is selected and
  // Check3 is ticked.
  m.intPlayersInTurn = m.intPlayersWithoutSetter;
  // "PARTICIPAR" is remembered from the last game only through the game state.
  if (m.blnSetterPlays) c().Check3.setValue(1);
  // Both factors go to drawNumbers on every draw, so they must be set before the automatic draw at
  // the end of this method.
  intEntryFactor = 40;
  intThemeFactor = 30;
  blnRandomSetUp = false;
  blnRandomMode = false;
  m.blnThemeFromBank = false;
  setCaption(themeCaption(m.strTheme));
  // Fills lblTheme first, because the automatic draw copies its caption into strTheme.
  cmdTema_Click();
  // Drawn at once, but "LIBRE" stays the selected option on screen.
  if (m.blnAutoWord) Option2_Click();
}

// Unticked masks the phrase with bullets; ticked sets the mask character to 0, which shows the
// plain text.
void frmWord::Check1_Click() {
  if (c().Check1.value() == 0)
    c().txtWord.setPasswordChar(u'•');
  else if (c().Check1.value() == 1)
    c().txtWord.setPasswordChar(0);
}

// Going back to typing drops the drawn text and its theme, shuts off the wheel and the draw-again
// button, and locks the phrase visible. Lowering blnRandomSetUp makes the next draw mask the box
// afresh.
void frmWord::Option1_Click() {
  Module1& m = g.m;
  auto& k = c();
  m.intPlayersInTurn = m.intPlayersWithoutSetter;
  k.Check1.setValue(1);
  k.Check1.setEnabled(false);
  blnRandomSetUp = false;
  blnRandomMode = false;
  m.blnThemeFromBank = false;
  k.cmdOther.setEnabled(false);
  k.cmdIzq.setEnabled(false);
  k.cmdDer.setEnabled(false);
  k.lblTheme.setEnabled(false);
  k.txtWord.setFocus();
  k.txtWord.setText(u"");
  m.strTheme.clear();
  m.blnThemeUpdated = true;
  setCaption(u"Tema: (Ninguno)");
}

void frmWord::Option2_Click() {
  Module1& m = g.m;
  auto& k = c();
  // Only the first draw after typing masks the phrase. Later draws leave Check1 alone, so a setter
  // who chose to see the phrase keeps seeing it while drawing again.
  if (!blnRandomSetUp) {
    k.Check1.setValue(0);
    blnRandomSetUp = true;
  }
  blnRandomMode = true;
  m.blnThemeFromBank = true;
  k.Check1.setEnabled(true);
  k.cmdOther.setEnabled(true);
  k.cmdIzq.setEnabled(true);
  k.cmdDer.setEnabled(true);
  k.lblTheme.setEnabled(true);
  // Focus moves to the box except after the draw-again button or in an automatic game. The flag is
  // lowered right away so that it covers one draw only; a wheel turn after it moves the focus
  // again.
  if (!blnFromOther && !m.blnAutoWord) k.txtWord.setFocus();
  blnFromOther = false;
  // Leaves the theme and entry numbers in m, where the bank lookup below reads them, so the two
  // lines cannot be swapped.
  drawNumbers(g.rt, m, intThemeFactor, intEntryFactor);
  k.txtWord.setText(bankPhrase(BankCopy::First, m.intThemeIndex, m.intEntryIndex));
  m.strTheme = k.lblTheme.caption();
  setCaption(themeCaption(m.strTheme));
  m.blnThemeUpdated = true;
}

void frmWord::cmdTema_Click() {
  // When refreshWheel returns no caption, the label keeps the one it has.
  if (auto caption = refreshWheel(g.m)) c().lblTheme.setCaption(*caption);
}

// The order matters: the step moves the wheel, the refresh puts the new name in lblTheme, and the
// draw reads that name. Drawing before the refresh would store the previous theme's name.
void frmWord::cmdIzq_Click() {
  stepWheelLeft(g.m);
  cmdTema_Click();
  Option2_Click();
}

void frmWord::cmdDer_Click() {
  stepWheelRight(g.m);
  cmdTema_Click();
  Option2_Click();
}

void frmWord::cmdOther_Click() {
  blnFromOther = true;
  Option2_Click();
}

void frmWord::Timer1_Timer() {
  Module1& m = g.m;
  auto& k = c();
  const forms::String& text = k.txtWord.text();
  intLength = static_cast<std::int16_t>(text.size());
  writeCounter(strCounter, intLength);
  k.lblLettersLimit.setCaption(strCounter);
  strFirstChar = forms::charAt(text, 1);
  k.cmdOk.setEnabled(intLength > 0 && strFirstChar != u" ");

  // Each mode shows its own check box and hides the other. In draw mode the player count is worked
  // out anew on each tick, so ticking or clearing Check3 needs no handler.
  if (k.Option1.value()) {
    k.Check2.setVisible(true);
    k.Check3.setVisible(false);
  } else if (k.Option2.value()) {
    k.Check3.setVisible(true);
    k.Check2.setVisible(false);
    m.intPlayersInTurn = k.Check3.value() == 1 ? m.intPlayersWithSetter : m.intPlayersWithoutSetter;
  }
  m.blnSetterPlays = k.Check3.value() == 1;
}

void frmWord::Timer2_Timer() {
  // Whatever the box holds, a phrase that begins with a blank too; "OK" itself refuses an empty one.
  if (g.m.blnAutoWord) cmdOk_Click();
}

void frmWord::txtWord_KeyPress(std::int16_t& KeyAscii) {
  // After Enter has run "OK" the form may be gone, so the method returns without filtering the
  // key.
  if (KeyAscii == kEnter && c().cmdOk.enabled()) {
    cmdOk_Click();
    return;
  }
  KeyAscii = Verificar_Tecla(KeyAscii);
}

std::int16_t frmWord::Verificar_Tecla(std::int16_t Tecla_Presionada) {
  return allowedKey(Tecla_Presionada, c().txtWord.text());
}

void frmWord::txtWord_DblClick() { c().txtWord.setText(u""); }

// Nothing reaches Module1 until the whole capital copy has passed the check, so a refused phrase
// leaves the game state as it was and the dialog open. At the end, if the setter sits out and the
// current turn is the setter's, the turn wraps: with 4 players counting the setter, player 4
// becomes player 1, while player 3 stays.
void frmWord::cmdOk_Click() {
  Module1& m = g.m;
  auto& k = c();
  // However "OK" ran (a click or Enter before the first tick, the automatic press), a phrase
  // without a letter or digit would leave the board nothing to guess and a win at the first letter.
  if (k.txtWord.text().find_first_not_of(u' ') == forms::String::npos) return;

  k.txtWord2.setText(capitalCopy(k.txtWord.text()));

  const forms::String& copy = k.txtWord2.text();
  intBlanks = 0;
  intCheckLength = static_cast<std::int16_t>(copy.size());
  blnValid = true;
  for (intCheckIndex = 1; intCheckIndex <= intCheckLength; ++intCheckIndex) {
    strCheckChar = forms::charAt(copy, intCheckIndex);
    if (strCheckChar == u" ") ++intBlanks;
    if (!inPhraseSet(strCheckChar.front())) blnValid = false;
  }
  if (!blnValid) {
    g.rt.msgBox(kSymbolMessage, forms::MsgButtons::Ok, forms::MsgIcon::Exclamation);
    return;
  }
  m.intPhraseLength = intCheckLength;
  // copy refers to the text inside txtWord2, so it has to be used before unload.
  m.strPhrase = copy;
  // Blanks need no guessing: "EL SOL" has length 6 and one blank, which leaves 5 to find.
  m.intLettersToFind = static_cast<std::int16_t>(m.intPhraseLength - intBlanks);

  // Edited or not, a drawn phrase keeps its theme.
  if (blnRandomMode) {
    m.blnAutoConfirmTheme = true;
    sameThemeCheck(m);
  }
  // Only a game the setter took part in reaches that turn.
  if (!m.blnSetterPlays && m.intCurrentPlayer == m.intPlayersWithSetter) m.intCurrentPlayer = 1;
  unload();
  giveBoardBack(g);
}

void frmWord::cmdOk_MouseMove() { c().cmdOk.setBackColor(palette::kGreen); }

void frmWord::Form_MouseMove() { c().cmdOk.setBackColor(palette::kRed); }

}  // namespace zandrio
