#include "shell/frmMenu.h"

#include "board/Palette.h"
#include "forms/Text.h"

namespace zandrio {

frmMenu::frmMenu(Game& game) : FormOf(game.rt, frmMenu_layout::kWindow), g(game) {}

void frmMenu::wire() {
  auto& k = c();
  k.cmdOption1.onClick = [this] { cmdOption1_Click(); };
  k.cmdOption2.onClick = [this] { cmdOption2_Click(); };
  k.cmdOption3.onClick = [this] { cmdOption3_Click(); };
  k.cmdOption4.onClick = [this] { cmdOption4_Click(); };
  k.cmdOk.onClick = [this] { cmdOk_Click(); };
  k.lblMenu.onMouseMove = [this] { lblMenu_MouseMove(); };
  k.cmdOption1.onMouseMove = [this] { cmdOption1_MouseMove(); };
  k.cmdOption2.onMouseMove = [this] { cmdOption2_MouseMove(); };
  k.cmdOption3.onMouseMove = [this] { cmdOption3_MouseMove(); };
  k.cmdOption4.onMouseMove = [this] { cmdOption4_MouseMove(); };
  k.lblMask.onMouseMove = [this] { lblMask_MouseMove(); };
}

void frmMenu::Form_Load() {
  Module1& m = g.m;
  // The options every new choice of players starts from; the letter design and
  // "Palabra automática" are the players' own and stay.
  m.blnShowAnimation = false;
  m.blnTransparentLetters = true;
  m.blnShowSteps = true;

  auto& k = c();
  k.cmdOption1.setBackColor(palette::kRed);
  k.cmdOption2.setBackColor(palette::kBlue);
  k.cmdOption3.setBackColor(palette::kBlue);
  k.cmdOption4.setBackColor(palette::kRed);
  k.lblMask.setBackColor(palette::kBlue);
}

// --- The choices ------------------------------------------------------------------------------

void frmMenu::cmdOption1_Click() {
  g.m.blnFriendsMode = false;
  g.m.intPlayersInTurn = 1;
  cmdOk_Click();
}

void frmMenu::cmdOption2_Click() {
  g.m.blnFriendsMode = true;
  g.m.intPlayersInTurn = 1;
  cmdOk_Click();
}

void frmMenu::cmdOption3_Click() {
  g.m.blnFriendsMode = true;
  g.m.intPlayersInTurn = 2;
  cmdOk_Click();
}

void frmMenu::cmdOption4_Click() {
  // Players in all, the setter among them; anything else is ignored without a word.
  const double x = forms::leadingNumber(c().cmdOption4.text());
  if (x > 2 && x < 10) {
    g.m.intPlayersInTurn = forms::roundToInt16(x - 1);
    g.m.blnFriendsMode = true;
    cmdOk_Click();
  }
}

void frmMenu::cmdOk_Click() {
  Module1& m = g.m;
  m.intPlayersWithoutSetter = m.intPlayersInTurn;
  m.intPlayersWithSetter = static_cast<std::int16_t>(m.intPlayersInTurn + 1);
  m.intCurrentPlayer = 1;
  // A wheel left on "????" stays there: blnRandomTheme is the wheel's own.
  m.intThemeIndex = 1;
  // Without a board there is nowhere to go: the menu stays.
  if (g.w.frmZandrio == nullptr) return;
  g.w.frmZandrio->show();
  unload();
}

// --- The legend and the colours under the pointer ----------------------------------------------

void frmMenu::colourSquares(forms::Colour one, forms::Colour two, forms::Colour three) {
  auto& k = c();
  k.cmdOption1.setBackColor(one);
  k.cmdOption2.setBackColor(two);
  k.cmdOption3.setBackColor(three);
}

void frmMenu::maskCountBox() {
  c().lblMask.setVisible(true);
  c().cmdOption4.setVisible(false);
}

void frmMenu::Form_MouseMove() {
  colourSquares(palette::kRed, palette::kBlue, palette::kBlue);
  c().lblLeyend.setCaption(u"");
  maskCountBox();
}

void frmMenu::lblMenu_MouseMove() {
  colourSquares(palette::kRed, palette::kBlue, palette::kBlue);
  c().lblMask.setBackColor(palette::kBlue);
  c().lblLeyend.setCaption(u"BIENVENIDOS");
  maskCountBox();
}

void frmMenu::cmdOption1_MouseMove() {
  g.m.intPlayersInTurn = 1;
  colourSquares(palette::kGreen, palette::kBlue, palette::kBlue);
  c().lblLeyend.setCaption(u"Juega Solo.");
  maskCountBox();
}

void frmMenu::cmdOption2_MouseMove() {
  g.m.intPlayersInTurn = 2;
  colourSquares(palette::kRed, palette::kGreen, palette::kBlue);
  c().lblLeyend.setCaption(u"Juega con 1 amigo.");
  maskCountBox();
}

void frmMenu::cmdOption3_MouseMove() {
  g.m.intPlayersInTurn = 3;
  colourSquares(palette::kRed, palette::kBlue, palette::kGreen);
  c().lblLeyend.setCaption(u"Juega con 2 amigos.");
  maskCountBox();
}

void frmMenu::lblMask_MouseMove() {
  c().lblMask.setVisible(false);
  c().cmdOption4.setVisible(true);
}

void frmMenu::cmdOption4_MouseMove() {
  auto& k = c();
  k.lblLeyend.setCaption(u"Juega con varios amigos.");
  k.cmdOption4.setSelStart(1);
  colourSquares(palette::kRed, palette::kBlue, palette::kBlue);
  // Green until the next load: nothing else sets the box back.
  k.cmdOption4.setBackColor(palette::kGreen);
  // Four players in all unless they typed another count.
  if (k.cmdOption4.text().empty()) k.cmdOption4.setText(u"4");
}

}  // namespace zandrio
