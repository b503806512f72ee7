/*
 * Runs the game board: it takes guesses, counts strikes and found letters, and paints the result.
 * Data comes in through the shared record g.m, which the dialogs write and the board's timers
 * poll, so a dialog's effect shows at a later tick. A letter goes from cmdOk_Click through
 * cmdReLetra_Click, cmdStrikes_Click and cmdWin_Click; a whole phrase is judged in
 * tmrPermit_Timer. The strike boxes' captions are themselves the strike count: tmrZandrio_Timer
 * draws the figure from them and brings the death once the eighth is filled. Win and death both
 * finish in endGame.
 */
#include "board/frmZandrio.h"

#include <array>
#include <optional>
#include <utility>

#include "board/BackgroundFile.h"
#include "board/EndLooks.h"
#include "board/Palette.h"
#include "forms/Runtime.h"

namespace zandrio {

namespace {

constexpr std::array<forms::StringView, 9> kPlayerCaptions = {u"Jugador 1", u"Jugador 2", u"Jugador 3",
                                                              u"Jugador 4", u"Jugador 5", u"Jugador 6",
                                                              u"Jugador 7", u"Jugador 8", u"Jugador 9"};

// The status caption's two cycles; the last form of each is the one shown at rest.
constexpr std::array<forms::StringView, 4> kNewGameCycle = {u"NUEVO JUEGO", u"NUEVO JUEGO >",
                                                            u"NUEVO JUEGO >>", u"NUEVO JUEGO >>>"};
constexpr std::array<forms::StringView, 4> kPlayingCycle = {u"JUGANDO", u"JUGANDO.", u"JUGANDO..",
                                                            u"JUGANDO..."};

// One caption for each strike box after a wrong whole-phrase guess. None may be empty:
// tmrZandrio_Timer takes an empty box for a strike not yet made, and the last one filled is what
// brings the death.
constexpr std::array<forms::StringView, 8> kDeathStrikes = {u"-", u"M", u"U", u"E", u"R", u"T", u"O", u"-"};

constexpr char16_t kSmallEnye = u'ñ';
constexpr char16_t kCapitalEnye = u'Ñ';

// One character that may be guessed: a digit, A to Z, a to z, Ñ or ñ.
bool isGuessable(forms::StringView text) {
  // An empty box or a longer text fails here, which also lets cmdOk_Click read the first character
  // without another check.
  if (text.size() != 1) return false;
  const char16_t c = text[0];
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
         c == kSmallEnye || c == kCapitalEnye;
}

// The cycle position of a caption, or -1 when it is not in the cycle.
int positionIn(const std::array<forms::StringView, 4>& cycle, forms::StringView caption) {
  for (int i = 0; i < 4; ++i)
    if (cycle[static_cast<std::size_t>(i)] == caption) return i;
  return -1;
}

// A strike counts as made when its box has a caption, whatever the text. There is no separate
// counter to keep in step.
bool filled(const forms::Label& strikeBox) { return !strikeBox.caption().empty(); }

}  // namespace

frmZandrio::frmZandrio(Game& game) : FormOf(game.rt, frmZandrio_layout::kWindow), g(game) {}

// Ties the controls' events to the methods below. cmdReLetra_Click, cmdStrikes_Click and
// cmdWin_Click are also called directly as steps of a guess, so a change to one of them affects
// both uses.
void frmZandrio::wire() {
  auto& k = c();
  k.cmdGame.onClick = [this] { cmdGame_Click(); };
  k.cmdConfirm.onClick = [this] { cmdConfirm_Click(); };
  k.txtTheme.onKeyPress = [this](std::int16_t& KeyAscii) { txtTheme_KeyPress(KeyAscii); };
  k.txtTheme.onDblClick = [this] { txtTheme_DblClick(); };
  k.tmrAuto.onTimer = [this] { tmrAuto_Timer(); };
  k.mnuMenuNew.onClick = [this] { mnuMenuNew_Click(); };
  k.cmdNewGame.onClick = [this] { cmdNewGame_Click(); };
  k.cmdImitacion.onClick = [this] { cmdImitacion_Click(); };
  k.cmdMore.onClick = [this] { cmdMore_Click(); };
  k.cmdMore2.onClick = [this] { cmdMore2_Click(); };
  k.lblPlayer.onClick = [this] { lblPlayer_Click(); };
  k.lblPlayer2.onClick = [this] { lblPlayer2_Click(); };
  k.tmrPlay.onTimer = [this] { tmrPlay_Timer(); };
  k.mnuMenuBack.onClick = [this] { mnuMenuBack_Click(); };
  k.mnuMenuExit.onClick = [this] { mnuMenuExit_Click(); };

  k.tmrPasos.onTimer = [this] { tmrPasos_Timer(); };
  k.tmrSusp.onTimer = [this] { tmrSusp_Timer(); };

  k.mnuMenuLessons.onClick = [this] { mnuMenuLessons_Click(); };
  k.mnuMenuAuto.onClick = [this] { mnuMenuAuto_Click(); };
  k.mnuMenuTime.onClick = [this] { mnuMenuTime_Click(); };
  k.mnuMenuColors.onClick = [this] { mnuMenuColors_Click(); };
  k.mnuHelpAyuda.onClick = [this] { mnuHelpAyuda_Click(); };
  k.mnuHelpAbout.onClick = [this] { mnuHelpAbout_Click(); };
  k.cmdGame.onMouseMove = [this] { cmdGame_MouseMove(); };
  k.cmdNewGame.onMouseMove = [this] { cmdNewGame_MouseMove(); };
  k.cmdImitacion.onMouseMove = [this] { cmdImitacion_MouseMove(); };
  k.cmdMore.onMouseMove = [this] { cmdMore_MouseMove(); };
  k.cmdMore2.onMouseMove = [this] { cmdMore2_MouseMove(); };
  k.cmdOk.onMouseMove = [this] { cmdOk_MouseMove(); };
  k.lblPlayer.onMouseMove = [this] { lblPlayer_MouseMove(); };
  k.lblPlayer2.onMouseMove = [this] { lblPlayer2_MouseMove(); };
  k.txtTheme.onMouseMove = [this] { txtTheme_MouseMove(); };
  k.lblShape.onMouseMove = [this] { lblShape_MouseMove(); };

  k.tmrWord.onTimer = [this] { tmrWord_Timer(); };
  k.tmrTheme.onTimer = [this] { tmrTheme_Timer(); };
  k.tmrDiseño.onTimer = [this] { tmrDiseño_Timer(); };

  k.cmdOk.onClick = [this] { cmdOk_Click(); };
  k.txtLetter.onKeyPress = [this](std::int16_t& KeyAscii) { txtLetter_KeyPress(KeyAscii); };
  k.cmdReLetra.onClick = [this] { cmdReLetra_Click(); };
  k.cmdStrikes.onClick = [this] { cmdStrikes_Click(); };
  k.tmrStrike.onTimer = [this] { tmrStrike_Timer(); };
  k.tmrPermit.onTimer = [this] { tmrPermit_Timer(); };
  k.cmdWin.onClick = [this] { cmdWin_Click(); };
  k.tmrZandrio.onTimer = [this] { tmrZandrio_Timer(); };
}

// cmdNewGame and cmdImitacion take turns from one game to the next: cmdGame_Click shows the one
// chosen here and endGame gives it the focus. Both must ask while the flag has the same value, or
// the focus would go to the other button.
forms::CommandButton& frmZandrio::twinOfThisGame() {
  return blnUseImitacion ? c().cmdImitacion : c().cmdNewGame;
}

// --- Load ---------------------------------------------------------------------------------

void frmZandrio::Form_Load() {
  auto& k = c();
  Module1& m = g.m;

  setHeight(6165);  // the outer height, menu bar included

  // The board's own blue over the design's system highlight.
  k.lblPlayer.setBackColor(palette::kBlue);
  k.lblPlayer2.setBackColor(palette::kBlue);
  k.cmdMore.setBackColor(palette::kBlue);
  k.cmdMore2.setBackColor(palette::kBlue);
  k.cmdOk.setBackColor(palette::kBlue);
  k.Line1.setBorderColor(palette::kBlue);
  k.Line2.setBorderColor(palette::kBlue);
  k.lblShape.setBackColor(palette::kBlue);
  k.txtTheme.setBackColor(palette::kBlue);

  // A drawn theme does not survive into a new game; a typed one does.
  if (m.blnThemeFromBank) m.strTheme.clear();
  k.lblTheme.setCaption(m.strTheme);

  // No phrase, nothing found, guessing closed.
  m.blnGuessingOpen = false;
  m.strPhrase.clear();
  intGuessHit = 0;
  intLettersFound = 0;
  m.intPhraseLength = 0;
  intStep = 1;

  // The check marks the options ask for; the others keep their design state.
  if (m.blnAutoWord) k.mnuMenuAuto.setChecked(true);
  // mnuMenuTime stands for the animation flag, and its click handler toggles that same flag.
  if (m.blnShowAnimation) k.mnuMenuTime.setChecked(true);
  if (!m.blnShowSteps) k.mnuMenuLessons.setChecked(false);

  // The background: the picture the background-path file names, or none when it names none;
  // only when the file gives nothing, the picture picked during this run. So a pick that the
  // file's picture replaces is never decoded only to be dropped. A pick that no longer loads,
  // for whatever cause (gone, damaged, a pipe by now, no memory for it), leaves the board
  // without; a pick still held (shown now) comes back without being read again.
  if (std::optional<forms::Picture> saved = pictureOfBackgroundPathFile())
    setPicture(std::move(*saved));
  else if (!m.strBackgroundFolder.empty())
    setPicture(loadBackgroundPicture(g.rt, m.strBackgroundPath).value_or(forms::Picture()));
}

// Every failure here is silent, and leaves the picture to the pick.
std::optional<forms::Picture> frmZandrio::pictureOfBackgroundPathFile() {
  // With nullopt, Form_Load falls back to the picture picked during this run. An empty picture is
  // a value, so a line that names an empty path leaves the board without a background even when a
  // pick exists.
  if (g.places.backgroundFile.empty()) return std::nullopt;
  const std::optional<forms::String> line = readBackgroundLine(g.places.backgroundFile);
  if (!line) return std::nullopt;
  auto& k = c();
  k.List1.addItem(*line);
  // An empty first line is replaced by the caption of lblComillas, which then goes through the
  // same trimming as a line from the file.
  if (k.List1.list(0).empty()) {
    k.List1.clear();
    k.List1.addItem(k.lblComillas.caption());
  }
  // The first and last characters go: a ten-character line holding /a/b.png between quotes gives
  // substr(1, 8), the bare path. A line of one character gives no path at all.
  const std::optional<forms::String> path = backgroundPathOfLine(k.List1.list(0));
  if (!path) return std::nullopt;
  return loadBackgroundPicture(g.rt, *path);
}

// --- Game flow ------------------------------------------------------------------------------

void frmZandrio::cmdGame_Click() {
  auto& k = c();
  k.lblGame.setCaption(u"JUGANDO...");
  k.cmdGame.setVisible(false);
  twinOfThisGame().setVisible(true);
  // Step 2 is the theme confirmation, which cmdConfirm, enabled next, carries out.
  intStep = 2;
  k.cmdConfirm.setEnabled(true);
  k.txtTheme.setVisible(true);
  k.txtTheme.setFocus();
  // The board takes no input while the dialog is open, so a phrase cannot be guessed at before it
  // is written.
  setEnabled(false);
  // The dialog gives the board back when it closes.
  if (forms::Form* dialog = g.m.blnFriendsMode ? g.w.frmWord : g.w.frmWord2) dialog->show();
}

// Opens the guessing. It is reached from the button, from Enter in txtTheme and from tmrAuto_Timer
// for a drawn phrase. cmdOk is not enabled here, because tmrPermit_Timer decides that from the
// content of txtLetter.
void frmZandrio::cmdConfirm_Click() {
  auto& k = c();
  g.m.blnGuessingOpen = true;
  intStep = 3;
  g.m.strTheme = k.txtTheme.text();
  k.txtLetter.setEnabled(true);
  k.cmdMore.setEnabled(true);
  k.cmdMore2.setEnabled(true);
  // A drawn phrase's theme is fixed at this point: the editable box gives way to the label and the
  // confirm button closes. A theme confirmed by hand stays editable and can be confirmed again.
  if (g.m.blnAutoConfirmTheme) {
    k.txtTheme.setVisible(false);
    k.lblTheme.setCaption(k.txtTheme.text());
    k.cmdConfirm.setEnabled(false);
  }
  if (k.txtLetter.enabled()) k.txtLetter.setFocus();
}

void frmZandrio::txtTheme_KeyPress(std::int16_t& KeyAscii) {
  if (KeyAscii == 13) cmdConfirm_Click();
}

void frmZandrio::txtTheme_DblClick() { c().txtTheme.setText(u""); }

void frmZandrio::tmrAuto_Timer() {
  // The request waits for the theme copy, so that the confirmation takes the drawn phrase's own theme.
  if (!g.m.blnAutoConfirmTheme || g.m.blnThemeUpdated) return;
  cmdConfirm_Click();
  // Lowered only after the call, because cmdConfirm_Click reads this flag to decide whether to
  // lock the theme.
  g.m.blnAutoConfirmTheme = false;
  c().tmrAuto.setEnabled(false);
}

// Starts the board over by unloading and showing it, so that Form_Load resets the phrase, the
// counts and the step.
void frmZandrio::mnuMenuNew_Click() {
  if (g.m.blnThemeFromBank) g.m.strTheme.clear();
  unload();
  show();
}

void frmZandrio::cmdNewGame_Click() {
  mnuMenuNew_Click();
  // Changed after the reload, so the game just finished still used cmdNewGame and the next
  // cmdGame_Click brings up cmdImitacion; cmdImitacion_Click turns it back.
  blnUseImitacion = true;
}

void frmZandrio::cmdImitacion_Click() {
  mnuMenuNew_Click();
  blnUseImitacion = false;
}

void frmZandrio::cmdMore_Click() {
  // Emptying the box makes tmrPermit_Timer disable cmdOk at its next tick, so no half-typed letter
  // is left waiting behind the whole-phrase dialog.
  c().txtLetter.setText(u"");
  setEnabled(false);
  if (g.w.frmWTime) g.w.frmWTime->show();
}

void frmZandrio::cmdMore2_Click() { cmdMore_Click(); }

// Passes the turn by hand, going round at the end: with three players in turn, 3 becomes 4 and
// then 1. tmrPlay_Timer shows the new name.
void frmZandrio::lblPlayer_Click() {
  g.m.intCurrentPlayer = static_cast<std::int16_t>(g.m.intCurrentPlayer + 1);
  if (g.m.intCurrentPlayer > g.m.intPlayersInTurn) g.m.intCurrentPlayer = 1;
}

void frmZandrio::lblPlayer2_Click() { lblPlayer_Click(); }

void frmZandrio::tmrPlay_Timer() {
  const int player = g.m.intCurrentPlayer;
  // A number outside 1 to 9 keeps the last caption; the test also keeps the index inside the
  // table.
  if (player >= 1 && player <= 9)
    c().lblPlayer.setCaption(kPlayerCaptions[static_cast<std::size_t>(player - 1)]);
}

void frmZandrio::mnuMenuBack_Click() {
  // Without the player menu there is nowhere to go: the board stays.
  if (g.w.frmMenu == nullptr) return;
  g.w.frmMenu->show();
  unload();
}

void frmZandrio::mnuMenuExit_Click() { g.rt.end(); }

// --- Step hints and status caption -------------------------------------------------------------

void frmZandrio::tmrPasos_Timer() {
  auto& k = c();
  const Module1& m = g.m;
  if (m.blnShowSteps) {
    // A step outside 1 to 4, such as the 5 a death sets, leaves the hints as they are for this
    // tick.
    if (intStep >= 1 && intStep <= 4)
      for (int step = 1; step <= 4; ++step) k.shpPaso(step).setVisible(step == intStep);
  } else {
    for (int step = 1; step <= 4; ++step) k.shpPaso(step).setVisible(false);
  }
  // The hints are painted before the step is worked out again, so a change shows one tick later.
  // While guessing is open the step follows cmdOk: 4 when a letter is ready to confirm, 3 when one
  // is still to be typed.
  if (m.blnGuessingOpen) intStep = k.cmdOk.enabled() ? 4 : 3;
  // Once a game has ended the hint goes back to step 1, the start of a new game, whatever step
  // endGame set.
  if (k.lblGame.caption() == kDeathLook.status || k.lblGame.caption() == kWinLook.status) intStep = 1;
}

void frmZandrio::tmrSusp_Timer() {
  forms::Label& status = c().lblGame;
  // The caption is the only memory of where the animation stands. A caption in neither cycle, such
  // as the win's or the death's, gives -1 twice and is left alone.
  const int newGame = positionIn(kNewGameCycle, status.caption());
  const int playing = positionIn(kPlayingCycle, status.caption());
  if (g.m.blnShowAnimation) {
    // The remainder closes the cycle: from position 3, the longest form, (3 + 1) % 4 goes back to
    // 0.
    if (newGame >= 0) status.setCaption(kNewGameCycle[static_cast<std::size_t>((newGame + 1) % 4)]);
    if (playing >= 0) status.setCaption(kPlayingCycle[static_cast<std::size_t>((playing + 1) % 4)]);
  } else {
    if (newGame >= 0) status.setCaption(kNewGameCycle.back());
    if (playing >= 0) status.setCaption(kPlayingCycle.back());
  }
}

// --- Menus and hover colours ---------------------------------------------------------------------

// The toggles go by the entry's own check mark, which the load took from the flag.
void frmZandrio::mnuMenuLessons_Click() {
  forms::MenuItem& entry = c().mnuMenuLessons;
  // The mark is flipped first and the flag copied from it, so the two agree after each click even
  // if they differed before.
  entry.setChecked(!entry.checked());
  g.m.blnShowSteps = entry.checked();
}

void frmZandrio::mnuMenuAuto_Click() {
  forms::MenuItem& entry = c().mnuMenuAuto;
  entry.setChecked(!entry.checked());
  g.m.blnAutoWord = entry.checked();
}

void frmZandrio::mnuMenuTime_Click() {
  forms::MenuItem& entry = c().mnuMenuTime;
  entry.setChecked(!entry.checked());
  g.m.blnShowAnimation = entry.checked();
}

void frmZandrio::mnuMenuColors_Click() {
  if (g.w.frmDiseño) g.w.frmDiseño->show();
}

void frmZandrio::mnuHelpAyuda_Click() {
  if (g.w.frmAyuda) g.w.frmAyuda->show();
}

void frmZandrio::mnuHelpAbout_Click() {
  if (g.w.frmAcerca) g.w.frmAcerca->show();
}

void frmZandrio::cmdGame_MouseMove() { c().cmdGame.setBackColor(palette::kBlue); }
void frmZandrio::cmdNewGame_MouseMove() { c().cmdNewGame.setBackColor(palette::kBlue); }
void frmZandrio::cmdImitacion_MouseMove() { c().cmdImitacion.setBackColor(palette::kBlue); }

void frmZandrio::cmdMore_MouseMove() {
  c().cmdMore.setBackColor(palette::kGreen);
  c().cmdMore2.setBackColor(palette::kGreen);
}

void frmZandrio::cmdMore2_MouseMove() { cmdMore_MouseMove(); }

void frmZandrio::cmdOk_MouseMove() { c().cmdOk.setBackColor(palette::kGreen); }

void frmZandrio::lblPlayer_MouseMove() {
  auto& k = c();
  // Only the resting blue turns green. After a win or a death the label has the end colour, and
  // this test keeps the pointer from painting over it. lblPlayer2 always changes along with
  // lblPlayer, so testing one is enough.
  if (k.lblPlayer.backColor() != palette::kBlue) return;
  k.lblPlayer.setBackColor(palette::kGreen);
  k.lblPlayer2.setBackColor(palette::kGreen);
}

void frmZandrio::lblPlayer2_MouseMove() { lblPlayer_MouseMove(); }

void frmZandrio::txtTheme_MouseMove() {
  auto& k = c();
  // The same guard as for the player labels, with lblShape standing for itself and txtTheme.
  if (k.lblShape.backColor() != palette::kBlue) return;
  k.lblShape.setBackColor(palette::kGreen);
  k.txtTheme.setBackColor(palette::kGreen);
}

void frmZandrio::lblShape_MouseMove() { txtTheme_MouseMove(); }

// The pointer is over the form itself, so the hover colours go back to rest. Except for the first
// three buttons, only kGreen is undone: the win's kPureGreen, (0, 255, 0) against (96, 186, 37),
// is another colour and stays.
void frmZandrio::Form_MouseMove() {
  auto& k = c();
  k.cmdGame.setBackColor(palette::kWhite);
  k.cmdNewGame.setBackColor(palette::kWhite);
  k.cmdImitacion.setBackColor(palette::kWhite);
  if (k.cmdOk.backColor() == palette::kGreen) k.cmdOk.setBackColor(palette::kBlue);
  if (k.cmdMore.backColor() == palette::kGreen) {
    k.cmdMore.setBackColor(palette::kBlue);
    k.cmdMore2.setBackColor(palette::kBlue);
  }
  if (k.lblPlayer.backColor() == palette::kGreen) {
    k.lblPlayer.setBackColor(palette::kBlue);
    k.lblPlayer2.setBackColor(palette::kBlue);
  }
  if (k.lblShape.backColor() == palette::kGreen) {
    k.lblShape.setBackColor(palette::kBlue);
    k.txtTheme.setBackColor(palette::kBlue);
  }
}

// --- Letter grid and letter design -------------------------------------------------------------

void frmZandrio::tmrWord_Timer() {
  auto& k = c();
  const Module1& m = g.m;
  // First link of a chain: the raised flag starts tmrTheme, which copies the theme into txtTheme
  // and lowers the flag, and only then does tmrAuto_Timer confirm a drawn phrase.
  if (m.blnThemeUpdated) k.tmrTheme.setEnabled(true);
  k.lblWords.setCaption(m.strPhrase);
  // Cells count from 1 and those past the phrase's length are not touched. For EL SOL, cells 1 to
  // 6 are written and the line under cell 3, the blank, is hidden.
  for (int i = 1; i <= frmZandrio_layout::kCells && m.intPhraseLength >= i; ++i) {
    strSlotChar = forms::charAt(k.lblWords.caption(), i);
    k.lblLetter(i).setCaption(strSlotChar);
    // From here on a visible line marks a cell that holds a character to find; cmdOk_Click and
    // tmrPermit_Timer both rely on it.
    k.lnLetter(i).setVisible(strSlotChar != u" ");
  }
}

void frmZandrio::tmrTheme_Timer() {
  auto& k = c();
  k.txtTheme.setText(g.m.strTheme);
  // Lowered only after txtTheme has its text, since tmrAuto_Timer takes the lowered flag as leave
  // to read that box.
  g.m.blnThemeUpdated = false;
  k.tmrTheme.setEnabled(false);
}

void frmZandrio::tmrDiseño_Timer() {
  auto& k = c();
  const Module1& m = g.m;
  // The whole grid is repainted at each tick, so a change of design needs nothing more than the
  // new values in the shared record.
  for (int i = 1; i <= frmZandrio_layout::kCells; ++i) {
    forms::Label& cell = k.lblLetter(i);
    cell.setTransparent(m.blnTransparentLetters);
    switch (m.intLetterDesign) {
      case 0:
        cell.setBackColor(palette::kWhite);
        cell.setForeColor(palette::kBlack);
        break;
      case 1:
        // i starts at 1, so the first cell takes kColores[1], the pure red, and cell 5 is the
        // first to take index 0, the blue.
        cell.setBackColor(palette::coloresCell(i));
        cell.setForeColor(palette::kBlack);
        break;
      case 2:
        cell.setBackColor(palette::kBlack);
        cell.setForeColor(palette::kWhite);
        break;
      default:
        break;
    }
  }
}

// --- Letter guess ----------------------------------------------------------------------------------

void frmZandrio::cmdOk_Click() {
  auto& k = c();
  // "OK" may still be enabled in the instant after a guess has emptied the box.
  if (!isGuessable(k.txtLetter.text())) return;

  // cmdStrikes_Click reads a value other than 0 as a hit, so the last guess's result must be
  // cleared before the search.
  intGuessHit = 0;
  strGuessLetter = k.txtLetter.text();
  const char16_t typed = strGuessLetter[0];
  // The phrase is in capitals, so the guess is raised to match: b becomes B. The ñ lies outside a
  // to z and needs its own line.
  if (typed >= u'a' && typed <= u'z') strGuessLetter[0] = static_cast<char16_t>(typed - u'a' + u'A');
  if (typed == kSmallEnye) strGuessLetter[0] = kCapitalEnye;
  cmdReLetra_Click();

  if (!blnLetterRepeated) {
    for (int i = 1; i <= frmZandrio_layout::kCells; ++i) {
      // Counts cells, not letters: A in CASA adds 2 towards the 4 to find. The repeat check above
      // keeps a letter from being counted twice.
      if (k.lnLetter(i).visible() && k.lblLetter(i).caption() == strGuessLetter) {
        k.lblLetter(i).setVisible(true);
        intLettersFound = static_cast<std::int16_t>(intLettersFound + 1);
        intGuessHit = 1;
      }
    }
    // The focus is set before cmdWin_Click, because a win disables this box and moves the focus to
    // the new-game button.
    k.txtLetter.setFocus();
    // Added only after the repeat check; earlier, each letter would find itself in the list and
    // count as repeated.
    k.txtAlfa.setText(k.txtAlfa.text() + strGuessLetter);
    k.txtLetter.setText(u"");
    // Both steps run after hit and miss alike: the first returns at once on a hit, the second
    // passes the turn and tests for the win.
    cmdStrikes_Click();
    cmdWin_Click();
  } else {
    // A repeated letter costs neither a strike nor the turn, since neither step above runs.
    g.rt.msgBox(u"YA SE ESCRIBIÓ, INTENTE OTRO.", forms::MsgButtons::Ok, forms::MsgIcon::Information);
    k.txtLetter.setText(u"");
    intStep = 3;
    blnLetterRepeated = false;
  }
}

void frmZandrio::txtLetter_KeyPress(std::int16_t& KeyAscii) {
  // Enter obeys the same permit as the button, so it does nothing while cmdOk is disabled.
  if (c().cmdOk.enabled() && KeyAscii == 13) cmdOk_Click();
}

// Looks for strGuessLetter among the letters already tried in txtAlfa. It only ever raises
// blnLetterRepeated; cmdOk_Click lowers it after the message.
void frmZandrio::cmdReLetra_Click() {
  const forms::String& tried = c().txtAlfa.text();
  intTriedCount = static_cast<std::int16_t>(tried.size());
  for (intTriedIndex = 1; intTriedIndex <= intTriedCount; ++intTriedIndex) {
    strTriedLetter = forms::charAt(tried, intTriedIndex);
    if (strTriedLetter == strGuessLetter) blnLetterRepeated = true;
  }
}

// --- Strikes and the miss flash ------------------------------------------------------------------

void frmZandrio::cmdStrikes_Click() {
  if (intGuessHit != 0) return;
  auto& k = c();
  for (int box = 1; box <= 8; ++box) {
    if (filled(k.lblStrike(box))) continue;
    k.lblStrike(box).setCaption(strGuessLetter);
    k.Line1.setBorderColor(palette::kPureRed);
    k.Line2.setBorderColor(palette::kPureRed);
    // The eighth strike starts no flash, because tmrStrike_Timer would paint the lines blue again
    // while the death wants them red.
    if (box <= 7) {
      // Each miss gets its whole flash, also one that follows another closely.
      k.tmrStrike.setEnabled(false);
      k.tmrStrike.setEnabled(true);
    }
    return;
  }
}

void frmZandrio::tmrStrike_Timer() {
  auto& k = c();
  k.Line1.setBorderColor(palette::kBlue);
  k.Line2.setBorderColor(palette::kBlue);
  k.tmrStrike.setEnabled(false);
}

// --- OK permit and whole-phrase verdict ------------------------------------------------------------

void frmZandrio::tmrPermit_Timer() {
  auto& k = c();
  Module1& m = g.m;
  // Worked out at each tick from the text alone, so the button follows typing and deleting without
  // a change event.
  k.cmdOk.setEnabled(isGuessable(k.txtLetter.text()));

  if (m.blnPhraseGuessPending) {
    if (m.strPhraseGuess == m.strPhrase) {
      // The strikes are wiped so that tmrZandrio_Timer finds no filled box and hides the figure's
      // parts after the win.
      for (int box = 1; box <= 8; ++box) k.lblStrike(box).setCaption(u"");
      // Counts the whole phrase as found, which makes the comparison in cmdWin_Click hold and end
      // the game.
      intLettersFound = m.intLettersToFind;
      for (int i = 1; i <= frmZandrio_layout::kCells; ++i)
        if (k.lnLetter(i).visible()) k.lblLetter(i).setVisible(true);
      cmdWin_Click();
    } else {
      for (int box = 1; box <= 8; ++box)
        k.lblStrike(box).setCaption(kDeathStrikes[static_cast<std::size_t>(box - 1)]);
    }
  }
  // Lowered once the guess is judged; left up, the same guess would be judged again at the next
  // tick.
  m.blnPhraseGuessPending = false;
}

// --- Turn passing and win ------------------------------------------------------------------------------

void frmZandrio::cmdWin_Click() {
  Module1& m = g.m;
  if (m.intCurrentPlayer <= m.intPlayersInTurn)
    m.intCurrentPlayer = static_cast<std::int16_t>(m.intCurrentPlayer + 1);
  if (m.intCurrentPlayer > m.intPlayersInTurn) m.intCurrentPlayer = 1;

  if (intLettersFound != m.intLettersToFind) return;

  endGame(kWinLook);
}

// What a win and a death share: the look's captions and colours, the marks
// beside the head hidden, the letter entry closed, and the focus on this
// game's "NUEVO JUEGO".
void frmZandrio::endGame(const EndLook& look) {
  auto& k = c();
  k.lblGame.setCaption(look.status);
  k.lblGame.setForeColor(look.board);
  k.prt7.setCaption(look.face);
  k.Line4.setVisible(false);
  k.Line5.setVisible(false);
  k.Line6.setVisible(false);
  for (int box = 1; box <= 8; ++box) k.lblStrike(box).setBackColor(look.strikeBoxes);
  k.lblPlayer.setBackColor(look.board);
  k.lblPlayer2.setBackColor(look.board);
  k.Line1.setBorderColor(look.board);
  k.Line2.setBorderColor(look.board);
  for (int step = 1; step <= 4; ++step) k.shpPaso(step).setBorderColor(look.board);
  k.cmdMore.setBackColor(look.board);
  k.cmdMore2.setBackColor(look.board);
  k.cmdOk.setBackColor(look.board);
  k.cmdConfirm.setBackColor(look.board);
  k.txtTheme.setBackColor(look.themeBar);
  k.lblShape.setBackColor(look.themeBar);
  k.txtLetter.setBackColor(look.letterBox);

  // With guessing closed, tmrPasos_Timer no longer sets the step to 3 or 4 from the state of
  // cmdOk.
  g.m.blnGuessingOpen = false;
  intStep = look.step;
  k.cmdOk.setEnabled(false);
  k.cmdMore.setEnabled(false);
  k.cmdMore2.setEnabled(false);
  k.txtLetter.setEnabled(false);
  // With the board disabled behind the whole-phrase dialog the focus stays where it is.
  twinOfThisGame().setFocus();
}

// --- Gallows figure and death --------------------------------------------------------------------------

void frmZandrio::tmrZandrio_Timer() {
  auto& k = c();

  // The first strike brings the head, the face and LnSoga2 together; strikes 2 to 6 add one line
  // each. Visibility is set both ways, so an emptied box takes its part away again.
  const bool head = filled(k.lblStrike1);
  k.prt1.setVisible(head);
  k.prt7.setVisible(head);
  k.LnSoga2.setVisible(head);
  k.prt2.setVisible(filled(k.lblStrike2));
  k.prt3.setVisible(filled(k.lblStrike3));
  k.prt4.setVisible(filled(k.lblStrike4));
  k.prt5.setVisible(filled(k.lblStrike5));
  k.prt6.setVisible(filled(k.lblStrike6));
  // The win's status is excluded because this timer goes on after a win: with seven strikes made,
  // it would otherwise replace the calm face and bring back the marks endGame has hidden.
  if (filled(k.lblStrike7) && k.lblGame.caption() != kWinLook.status) {
    k.prt7.setCaption(u"o o");
    k.Line4.setVisible(true);
    k.Line5.setVisible(true);
    k.Line6.setVisible(true);
  }
  if (!filled(k.lblStrike8)) return;

  // The death: the stool gone, the figure dropped, the answer shown, the board red.
  k.prt8.setVisible(false);
  k.prt1.setTop(kDroppedPose.headTop);
  k.prt7.setTop(kDroppedPose.faceTop);
  for (const DroppedLine& part : kDroppedPose.lines) {
    // Each row names its line by a pointer to member, so the pose can be changed in the table
    // without touching this loop.
    forms::Line& line = k.*part.line;
    line.setY1(part.y1);
    line.setY2(part.y2);
    if (part.x2) line.setX2(*part.x2);
  }
  k.lblRe.setVisible(true);
  k.lblWords.setVisible(true);
  // Must come after the seventh-strike block above, which has just set the o o face and shown the
  // marks; endGame replaces the face and hides them.
  endGame(kDeathLook);
  // The death is played once. Another tick would find box 7 still filled and put the o o face back
  // before running all of this again.
  k.tmrZandrio.setEnabled(false);
}

}  // namespace zandrio
