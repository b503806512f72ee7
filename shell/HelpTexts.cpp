/*
 * Holds the Spanish wording of the help window as two constant UTF-16 strings. Adjacent literals
 * are joined by the compiler with nothing between them, so each line break in the text is an
 * explicit \r\n and a blank before it is part of the text. The include matters: a namespace-scope
 * const is private to its source file unless an extern declaration has been seen first, and
 * without that the other users would not link.
 */
#include "shell/HelpTexts.h"

namespace zandrio {

// One source line a line of text, so that the blanks at some line ends stay where they belong.
// clang-format off
const forms::StringView kHelpText =
    u"-Esta versión de Ahorcado es tan fácil de jugar como el original de lápiz y papel, sólo necesita saber lo que \r\n"
    u"hace cada parte del juego y podrá jugar este juego muy bien.\r\n"
    u"-Si requiere saber de pasos para jugarlo, solo vaya y haga clic en la opción que está en el menú: \"Señalar \r\n"
    u"Pasos\", el juego automáticamente le señalará en remarcado color verde, azul o rojo uno por uno las \r\n"
    u"partes del juego que debe seguir para poder jugarlo.\r\n"
    u"-Si desea que la animación del estado del juego esté activo vaya y haga clic en opción que está en el menú \r\n"
    u"\"Animación\" y le activará la animación.\r\n"
    u"-Si quiere pasar su turno, haga clic en el cuadro que muestra el turno del jugador actual para que muestre \r\n"
    u"el siguiente jugador.\r\n"
    u"-Si desea adivinar la frase directamente, vaya al botón con el signo de exclamación (!) y escriba la \r\n"
    u"respuesta que pueda ser y de \"Ok\".\r\n"
    u"-Si desea cambiar el estilo de las letras de la frase que se anda adivinando o cambiar el fondo del juego, \r\n"
    u"vaya a Opciones y cambie al diseño que le guste.\r\n"
    u"-Si desea borrar lo que hay en las cajas de texto (disponibles), solo haga doble clic en ellas.\r\n"
    u"-El juego por defecto, solo muestra turnos para los que jugarán a decir letras, pero si quiere participar el que puso la palabra, active la casilla \"PARTICIPAR\" que se encuentra en la ventana selector (palabras).\r\n";

const forms::StringView kCausesText =
    u"CAUSA 1: EL DOCUMENTO QUE GUARDA LA DIRECCIÓN \r\n"
    u"DEL FONDO ESTÁ EN BLANCO.\r\n"
    u"\r\n"
    u"CAUSA 2: EL DOCUMENTO QUE GUARDA LA DIRECCIÓN \r\n"
    u"DEL FONDO NO TIENE COMILLAS (\" \").\r\n"
    u"\r\n"
    u"CAUSA 3: EL DOCUMENTO QUE GUARDA LA DIRECCIÓN \r\n"
    u"DEL FONDO NO TIENE UNA DIRECCIÓN CORRECTA O EL \r\n"
    u"ARCHIVO NO EXISTE.\r\n"
    u"\r\n"
    u"CAUSA 4: EL JUEGO NO ENCUENTRA EL DOCUMENTO \r\n"
    u"QUE GUARDA LA DIRECCIÓN DEL FONDO, GUARDELO O \r\n"
    u"HAGA UNO EN \"C:\\PROGRAM FILES\" (SIN CARPETA), \r\n"
    u"CON EL NOMBRE: \"ZANDRIO\" .\r\n"
    u"\r\n"
    u"AL CORREGIR EL PROBLEMA, REINICIE EL JUEGO.\r\n";
// clang-format on

}  // namespace zandrio
