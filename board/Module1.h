#pragma once
// The shared game state: the one record through which the windows exchange
// data. Windows read and write it directly; the board polls it on its timers.

#include <cstdint>

#include "forms/Text.h"

namespace zandrio {

struct Module1 {
  // Phrase and theme
  forms::String strPhrase;            // the secret phrase: A-Z, Ñ, 0-9 and blanks, at most 42
  std::int16_t intPhraseLength = 0;   // characters of strPhrase, blanks included
  std::int16_t intLettersToFind = 0;  // characters of strPhrase that are not blanks
  forms::String strTheme;             // a bank theme, "????", a typed theme, or empty
  bool blnThemeFromBank = false;      // strTheme came with a drawn phrase: cleared by the next game
  forms::String strDrawTheme;         // strTheme taken at a drawn phrase's "OK"
  forms::String strLastDrawTheme;     // theme text of the previous drawn phrase
  std::int16_t intThemeIndex = 0;     // theme wheel: 0 "????", 1 to 15 the bank's themes
  bool blnRandomTheme = false;        // the wheel stands on "????"
  std::int16_t intEntryIndex = 0;     // entry of the last draw, 0 to 19
  forms::String strPhraseGuess;       // the whole-phrase guess, upper case

  // Players and turns
  bool blnFriendsMode = false;               // game with friends; false is the solo game
  std::int16_t intPlayersInTurn = 0;         // bound of the turn rotation
  std::int16_t intPlayersWithoutSetter = 0;  // 1 to 9
  std::int16_t intPlayersWithSetter = 0;     // intPlayersWithoutSetter + 1
  std::int16_t intCurrentPlayer = 0;         // 1 to intPlayersInTurn
  bool blnSetterPlays = false;               // "PARTICIPAR"
  bool blnGuessingOpen = false;              // from the theme confirmation to the win or death

  // Options and design (the three defaults are those the splash writes at start)
  bool blnShowSteps = true;           // "Señalar pasos"
  bool blnShowAnimation = false;      // "Mostrar animación"
  bool blnAutoWord = false;           // "Palabra automática"
  std::int16_t intLetterDesign = 0;   // 0 "Normal", 1 "Colores", 2 "Sombrix"
  bool blnTransparentLetters = true;  // "Letras Transparentes"
  forms::String strBackgroundPath;    // picture picked during this run; empty after "X"
  forms::String strBackgroundFolder;  // folder of the last pick, ending in "/"

  // One-shot signals: a dialog raises one, the board lowers it after acting on it
  bool blnThemeUpdated = false;        // a phrase dialog has just written strTheme
  bool blnAutoConfirmTheme = false;    // the board confirms a drawn phrase's theme by itself
  bool blnPhraseGuessPending = false;  // a whole-phrase guess stands in strPhraseGuess
};

}  // namespace zandrio
