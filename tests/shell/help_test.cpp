// The help window with its panel of causes, and the about window: both
// opened from the board's menus, both passive.

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "assets/Assets.h"
#include "board/Game.h"
#include "board/frmZandrio.h"
#include "shell/HelpTexts.h"
#include "shell/frmAcerca.h"
#include "shell/frmAyuda.h"
#include "tests/support/Headless.h"

namespace {

using forms::String;
using forms::StringView;

// The lines of a text whose every line ends in CR LF; fails on a stray CR or LF.
std::vector<String> linesOf(StringView text) {
  // Each pass cuts one line and steps over its CR LF, so "a\r\nb\r\n" gives "a" and "b", and the
  // loop stops with start at the end of the text. No extra empty line appears after the last CR
  // LF, and an empty text gives no lines.
  std::vector<String> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find(u"\r\n", start);
    // ADD_FAILURE does not leave the function, so the break is needed: npos + 2 wraps round to 1,
    // and the loop would start again near the front of the text. The unfinished tail is left out
    // of the result.
    if (end == StringView::npos) {
      ADD_FAILURE() << "the last line has no CR LF";
      break;
    }
    const String line(text.substr(start, end - start));
    // The search above looks for the pair, so a lone CR or LF stays inside the line, as in
    // "a\rb\r\n", which gives "a\rb". The set of two characters here matches either one alone. The
    // line is not stored yet, hence the + 1 for its number.
    EXPECT_EQ(line.find_first_of(u"\r\n"), String::npos) << "stray CR or LF in line " << lines.size() + 1;
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

// Gives line numbers counted from 1. The test for an empty line must come first, since back() on
// an empty string is undefined.
std::vector<int> linesEndingInABlank(const std::vector<String>& lines) {
  std::vector<int> n;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].empty() && lines[i].back() == u' ') n.push_back(static_cast<int>(i + 1));
  return n;
}

// Also counts from 1. A line holding just a blank is not empty here; linesEndingInABlank reports
// it instead.
std::vector<int> emptyLines(const std::vector<String>& lines) {
  std::vector<int> n;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].empty()) n.push_back(static_cast<int>(i + 1));
  return n;
}

// The two texts line by line, without their CR LF; some lines end in a blank.
// clang-format off
const StringView kHelpLines[] = {
    u"-Esta versión de Ahorcado es tan fácil de jugar como el original de lápiz y papel, sólo necesita saber lo que ",
    u"hace cada parte del juego y podrá jugar este juego muy bien.",
    u"-Si requiere saber de pasos para jugarlo, solo vaya y haga clic en la opción que está en el menú: \"Señalar ",
    u"Pasos\", el juego automáticamente le señalará en remarcado color verde, azul o rojo uno por uno las ",
    u"partes del juego que debe seguir para poder jugarlo.",
    u"-Si desea que la animación del estado del juego esté activo vaya y haga clic en opción que está en el menú ",
    u"\"Animación\" y le activará la animación.",
    u"-Si quiere pasar su turno, haga clic en el cuadro que muestra el turno del jugador actual para que muestre ",
    u"el siguiente jugador.",
    u"-Si desea adivinar la frase directamente, vaya al botón con el signo de exclamación (!) y escriba la ",
    u"respuesta que pueda ser y de \"Ok\".",
    u"-Si desea cambiar el estilo de las letras de la frase que se anda adivinando o cambiar el fondo del juego, ",
    u"vaya a Opciones y cambie al diseño que le guste.",
    u"-Si desea borrar lo que hay en las cajas de texto (disponibles), solo haga doble clic en ellas.",
    u"-El juego por defecto, solo muestra turnos para los que jugarán a decir letras, pero si quiere participar el que puso la palabra, active la casilla \"PARTICIPAR\" que se encuentra en la ventana selector (palabras).",
};

// An empty entry stands for a bare CR LF in the text, so it counts as a line: eleven lines with
// words and four... empty ones make sixteen with the closing sentence.
const StringView kCausesLines[] = {
    u"CAUSA 1: EL DOCUMENTO QUE GUARDA LA DIRECCIÓN ",
    u"DEL FONDO ESTÁ EN BLANCO.",
    u"",
    u"CAUSA 2: EL DOCUMENTO QUE GUARDA LA DIRECCIÓN ",
    u"DEL FONDO NO TIENE COMILLAS (\" \").",
    u"",
    u"CAUSA 3: EL DOCUMENTO QUE GUARDA LA DIRECCIÓN ",
    u"DEL FONDO NO TIENE UNA DIRECCIÓN CORRECTA O EL ",
    u"ARCHIVO NO EXISTE.",
    u"",
    u"CAUSA 4: EL JUEGO NO ENCUENTRA EL DOCUMENTO ",
    u"QUE GUARDA LA DIRECCIÓN DEL FONDO, GUARDELO O ",
    u"HAGA UNO EN \"C:\\PROGRAM FILES\" (SIN CARPETA), ",
    u"CON EL NOMBRE: \"ZANDRIO\" .",
    u"",
    u"AL CORREGIR EL PROBLEMA, REINICIE EL JUEGO.",
};
// clang-format on

void expectLines(StringView text, std::span<const StringView> expected) {
  // The sizes are compared with ASSERT because the loop indexes both sequences by the same i. A
  // mismatch there leaves this helper but not the test that called it, which goes on to its own
  // checks.
  const std::vector<String> lines = linesOf(text);
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST(HelpTexts, HelpTextIsFifteenLinesOf1329Characters) {
  // The size counts the line ends too: 15 lines take 30 characters for CR LF, which leaves 1299
  // for the words.
  EXPECT_EQ(zandrio::kHelpText.size(), 1329u);
  expectLines(zandrio::kHelpText, kHelpLines);
  const std::vector<String> lines = linesOf(zandrio::kHelpText);
  // If trailing blanks were stripped from the text and from the table above alike, expectLines
  // would still pass; this list of line numbers would not.
  EXPECT_EQ(linesEndingInABlank(lines), (std::vector<int>{1, 3, 4, 6, 8, 10, 12}));
  EXPECT_EQ(emptyLines(lines), std::vector<int>{});
}

TEST(HelpTexts, CausesAreSixteenLinesOf499Characters) {
  // Sixteen line ends take 32 of these, leaving 467 for the words.
  EXPECT_EQ(zandrio::kCausesText.size(), 499u);
  expectLines(zandrio::kCausesText, kCausesLines);
  const std::vector<String> lines = linesOf(zandrio::kCausesText);
  EXPECT_EQ(linesEndingInABlank(lines), (std::vector<int>{1, 4, 7, 8, 11, 12, 13}));
  EXPECT_EQ(emptyLines(lines), (std::vector<int>{3, 6, 10, 15}));
}

// Builds the game and its three windows, enters them in g.w and shows the board alone; the tests
// open the other two through its menus. GoogleTest makes a new fixture for each test, so no open
// window or panel carries over.
class HelpWindows : public testsupport::Headless {
 protected:
  HelpWindows() {
    g.w.frmZandrio = &board;
    g.w.frmAyuda = &help;
    g.w.frmAcerca = &about;
    board.show();
  }

  // ASSERT_TRUE needs a void function and returns from this helper alone, so a test that depends
  // on the window has to check it again.
  void openHelp() { ASSERT_TRUE(board.c().mnuHelpAyuda.userClick()); }

  // Members are built in this order and destroyed in reverse, so g exists before the windows that
  // take it and outlasts them.
  zandrio::Game g{rt};
  zandrio::frmZandrio board{g};
  zandrio::frmAyuda help{g};
  zandrio::frmAcerca about{g};
};

TEST_F(HelpWindows, HelpWindowShowsTheTextOverItsPicture) {
  openHelp();
  ASSERT_TRUE(help.isShown());
  EXPECT_EQ(help.caption(), u"Ayuda-ZANDRIO");
  const forms::FormDesign& w = help.design();
  EXPECT_EQ(w.icon, forms::FormIcon::Help);
  EXPECT_EQ(w.border, forms::BorderStyle::Sizable);
  EXPECT_TRUE(w.controlBox);
  EXPECT_TRUE(w.minButton);
  EXPECT_FALSE(w.maxButton);
  EXPECT_EQ(w.clientWidth, 11175);
  EXPECT_EQ(w.clientHeight, 6615);

  const assets::Pixels art = assets::helpBackground();
  // Both dimensions are asserted before the pixels are compared: std::equal gets no end for its
  // second range and reads 831 * 529 = 439599 pixels from it, past the end of a smaller bitmap.
  ASSERT_EQ(help.picture().width(), 831);
  ASSERT_EQ(help.picture().height(), 529);
  EXPECT_TRUE(std::equal(art.argb, art.argb + std::size_t{831} * 529, help.picture().bitmap()->argb.begin()));

  auto& h = help.c();
  EXPECT_EQ(h.Text1.text(), zandrio::kHelpText);
  EXPECT_TRUE(h.Text1.hasFocus());
  // The causes are already in their box while the panel is still hidden.
  EXPECT_EQ(h.Text2.text(), zandrio::kCausesText);
  EXPECT_FALSE(h.Frame1.visible());
  EXPECT_EQ(h.lblClick1.caption(), u"VER: CAUSA(S) DEL PORQUE NO SE GUARDA EL FONDO.");
  EXPECT_TRUE(h.lblClick1.font().underline);
  EXPECT_EQ(h.Label1.caption(), u"+POSIBLES CAUSAS:");
  // The board stays usable beside it.
  EXPECT_TRUE(board.enabled());
  EXPECT_TRUE(board.c().cmdGame.userClick());
}

TEST_F(HelpWindows, PanelOfCausesOpensAndClosesAnyNumberOfTimes) {
  openHelp();
  auto& h = help.c();
  // Later rounds show that closing the panel leaves the link able to open it again.
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(h.lblClick1.userClick());
    EXPECT_TRUE(h.Frame1.visible());
    ASSERT_TRUE(h.lblClick1.userClick());  // already shown: nothing changes
    EXPECT_TRUE(h.Frame1.visible());
    EXPECT_TRUE(h.Text2.acceptsInput());
    ASSERT_TRUE(h.lblClick2.userClick());
    EXPECT_FALSE(h.Frame1.visible());
    EXPECT_FALSE(h.lblClick2.userClick());  // hidden with its panel
  }

  // "Ver la Ayuda" while the window is open keeps the panel as it is.
  ASSERT_TRUE(h.lblClick1.userClick());
  // Brings the board forward first; otherwise help could still be active from the first opening,
  // and the activeForm check would prove nothing.
  board.show();
  openHelp();
  EXPECT_EQ(rt.activeForm(), &help);
  EXPECT_TRUE(help.c().Frame1.visible());

  // Closed and opened again, it starts with the panel hidden.
  ASSERT_TRUE(help.userClose());
  // The window must really be unloaded here, or the next opening would not test a fresh load.
  ASSERT_FALSE(help.isLoaded());
  openHelp();
  EXPECT_FALSE(help.c().Frame1.visible());
  EXPECT_EQ(help.picture().width(), 831);
}

TEST_F(HelpWindows, TextBoxesTakeNoTypingButLetTheTextBeSelected) {
  openHelp();
  auto& h = help.c();
  // Text2 sits in the panel of causes, so the panel is opened before both boxes get the same
  // input.
  ASSERT_TRUE(h.lblClick1.userClick());
  for (forms::TextBox* box : {&h.Text1, &h.Text2}) {
    SCOPED_TRACE(forms::toUtf8(box->name()));
    // A copy taken before the input lets one loop serve both boxes, whatever text each holds.
    const String before = box->text();
    EXPECT_TRUE(box->locked());
    EXPECT_TRUE(box->multiLine());
    EXPECT_TRUE(box->scrollBar());
    // Selects five characters from position 10, so the typing, deleting and pasting below are
    // tried with a selection in place.
    ASSERT_TRUE(box->userSetCaret(10, 5));
    EXPECT_EQ(box->selStart(), 10);
    EXPECT_EQ(box->selLength(), 5);
    box->userType(u"hola");
    box->userKey(13);
    box->userKey(8);
    box->userDelete();
    box->userPaste(u"pegado");
    // The keys and the delete are tried once more from the start of the text.
    ASSERT_TRUE(box->userSetCaret(0));
    box->userKey(8);
    box->userDelete();
    EXPECT_EQ(box->text(), before);
  }
}

TEST_F(HelpWindows, AboutWindowShowsLogoNameVersionAndCredit) {
  ASSERT_TRUE(board.c().mnuHelpAbout.userClick());
  ASSERT_TRUE(about.isShown());
  EXPECT_EQ(about.caption(), u"");
  const forms::FormDesign& w = about.design();
  EXPECT_EQ(w.border, forms::BorderStyle::FixedSingle);
  EXPECT_TRUE(w.controlBox);
  EXPECT_FALSE(w.minButton);
  EXPECT_FALSE(w.maxButton);
  EXPECT_EQ(w.clientWidth, 5295);
  EXPECT_EQ(w.clientHeight, 3135);
  EXPECT_EQ(w.icon, forms::FormIcon::Program);

  auto& a = about.c();
  const assets::Pixels logo = assets::logo();
  // As with the help picture, the size is asserted first because the comparison reads 40 * 40 =
  // 1600 pixels from the shown bitmap.
  ASSERT_EQ(a.Image1.picture().width(), 40);
  ASSERT_EQ(a.Image1.picture().height(), 40);
  EXPECT_TRUE(
      std::equal(logo.argb, logo.argb + std::size_t{40} * 40, a.Image1.picture().bitmap()->argb.begin()));
  EXPECT_TRUE(a.Image1.stretch());
  // Kept in a variable of its own so that it can be compared with the picture shown after the
  // window has been closed and loaded again.
  const forms::Picture logoShown = a.Image1.picture();
  EXPECT_EQ(a.Label1.caption(), u"Zandrio");
  EXPECT_EQ(a.Label2.caption(), u"Versión Nimbral 3.1");
  // Checked just for being present, so its wording can change without breaking this test.
  EXPECT_FALSE(a.Label3.caption().empty());
  EXPECT_TRUE(board.enabled());

  board.show();
  ASSERT_TRUE(board.c().mnuHelpAbout.userClick());
  EXPECT_EQ(rt.activeForm(), &about);
  // Closing this window unloads it and must leave the board open.
  ASSERT_TRUE(about.userClose());
  EXPECT_FALSE(about.isLoaded());
  EXPECT_TRUE(board.isShown());

  ASSERT_TRUE(board.c().mnuHelpAbout.userClick());
  EXPECT_EQ(about.c().Image1.picture(), logoShown) << "the logo is made once for the run";
}

}  // namespace
