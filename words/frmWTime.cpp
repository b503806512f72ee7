/*
 * Takes a typed guess at the whole phrase and hands it to the board through the shared Module1
 * state. While the dialog is open, a timer keeps the counter and the state of "OK" in step with
 * the box, and each key press goes through a filter first. "OK" then works on a capital copy in
 * the hidden txtWord2: it checks the characters, asks for confirmation and only then stores the
 * guess. Cancelling stores nothing, but both routes unload the form before calling giveBoardBack.
 */
#include "words/frmWTime.h"

#include "board/Palette.h"
#include "words/Dialogs.h"
#include "words/EntryRules.h"

namespace zandrio {

frmWTime::frmWTime(Game& game) : FormOf(game.rt, frmWTime_layout::kWindow), g(game) {}

void frmWTime::wire() {
  auto& k = c();
  k.Timer1.onTimer = [this] { Timer1_Timer(); };
  k.txtWord.onKeyPress = [this](std::int16_t& KeyAscii) { txtWord_KeyPress(KeyAscii); };
  k.txtWord.onDblClick = [this] { txtWord_DblClick(); };
  k.cmdOk.onClick = [this] { cmdOk_Click(); };
  k.cmdCancel.onClick = [this] { cmdCancel_Click(); };
  k.cmdOk.onMouseMove = [this] { cmdOk_MouseMove(); };
  k.cmdCancel.onMouseMove = [this] { cmdCancel_MouseMove(); };
}

void frmWTime::Form_Load() {
  c().cmdOk.setBackColor(palette::kBlue);
  c().cmdCancel.setBackColor(palette::kRed);
  setCaption(themeCaption(g.m.strTheme));
}

void frmWTime::Timer1_Timer() {
  auto& k = c();
  const forms::String& text = k.txtWord.text();
  intLength = static_cast<std::int16_t>(text.size());
  writeCounter(strCounter, intLength);
  k.lblLettersLimit.setCaption(strCounter);
  strFirstChar = forms::charAt(text, 1);
  // An empty box has length 0, so "OK" goes off whatever strFirstChar holds; a leading blank turns
  // it off too.
  k.cmdOk.setEnabled(intLength > 0 && strFirstChar != u" ");
}

void frmWTime::txtWord_KeyPress(std::int16_t& KeyAscii) {
  // Enter presses "OK" only while the button is enabled. The early return keeps the filter from
  // reading txtWord after cmdOk_Click may have unloaded the form.
  if (KeyAscii == kEnter && c().cmdOk.enabled()) {
    cmdOk_Click();
    return;
  }
  // KeyAscii is a reference, so writing to it changes the key the box receives.
  KeyAscii = Verificar_Tecla(KeyAscii);
}

std::int16_t frmWTime::Verificar_Tecla(std::int16_t Tecla_Presionada) {
  return allowedKey(Tecla_Presionada, c().txtWord.text());
}

void frmWTime::txtWord_DblClick() { c().txtWord.setText(u""); }

void frmWTime::cmdOk_Click() {
  Module1& m = g.m;
  auto& k = c();
  // "OK" is enabled until the first tick: a click or Enter then must not stake what cannot be offered.
  if (!offerable(k.txtWord.text())) return;

  k.txtWord2.setText(capitalCopy(k.txtWord.text()));

  const forms::String& copy = k.txtWord2.text();
  blnValid = true;
  intCheckLength = static_cast<std::int16_t>(copy.size());
  // Positions run from 1 to the length, so strCheckChar is not empty when front() reads it. One
  // character outside the set is enough to refuse the phrase, since nothing in the loop raises
  // blnValid again.
  for (intCheckIndex = 1; intCheckIndex <= intCheckLength; ++intCheckIndex) {
    strCheckChar = forms::charAt(copy, intCheckIndex);
    if (!inPhraseSet(strCheckChar.front())) blnValid = false;
  }
  if (!blnValid) {
    g.rt.msgBox(kSymbolMessage, forms::MsgButtons::Ok, forms::MsgIcon::Exclamation);
    return;
  }
  if (g.rt.msgBox(u"¿Está seguro?, morirá si se equivoca.", forms::MsgButtons::YesNo,
                  forms::MsgIcon::Question) != forms::MsgResult::Yes)
    return;
  // The copy is read while its control still exists, and the guess and its flag are both in place
  // before the board gets control.
  m.strPhraseGuess = k.txtWord2.text();
  m.blnPhraseGuessPending = true;
  unload();
  giveBoardBack(g);
}

void frmWTime::cmdCancel_Click() {
  unload();
  giveBoardBack(g);
}

void frmWTime::cmdOk_MouseMove() { c().cmdOk.setBackColor(palette::kGreen); }

void frmWTime::cmdCancel_MouseMove() { c().cmdCancel.setBackColor(palette::kGreen); }

void frmWTime::Form_MouseMove() {
  c().cmdOk.setBackColor(palette::kBlue);
  c().cmdCancel.setBackColor(palette::kRed);
}

}  // namespace zandrio
