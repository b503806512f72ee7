/*
 * Stores the game's phrases by theme and looks them up by copy, theme number and entry number. The
 * first copy is held whole in constant arrays; the second is a short list of replaced entries,
 * which bankPhrase searches before it falls back to the first. The data is fixed at compile time,
 * so no set-up call is needed, and the returned views point at string literals and stay valid for
 * the whole run. Theme numbers start at 1 and entry numbers at 0, and a number out of range gives
 * an empty view. A compile-time check covers the phrases of both copies.
 */
#include "words/WordBank.h"

#include <array>

namespace zandrio {

namespace {

using Phrases = std::array<forms::StringView, kEntriesPerTheme>;

// Ties a theme's name to its phrase table, so that one index into kThemes reaches both and they
// cannot drift apart.
struct Theme {
  // Names are outside the phrase check below and may hold what a phrase may not, such as the
  // accent in "PAÍS DEL MUNDO" or the slash in "S/CLASES".
  forms::StringView name;
  // A reference, so the table is not copied into kThemes. For kThemes to be constexpr the table
  // must have static storage, which the constants above have by standing at namespace scope; a
  // local array would not do.
  const Phrases& phrases;
};

// The first copy, theme by theme, entries 0 to 19.

// Theme 1, "COMIDA MEXICANA"
constexpr Phrases kComidaMexicana = {
    u"CHALUPAS",                  // 0
    u"CHILES EN NOGADA",          // 1
    u"HUEVOS MOTULEÑOS",          // 2
    u"COCHINITA PIBIL",           // 3
    u"CALDO DE CAMARON",          // 4
    u"CHILPACHOLE",               // 5
    u"SOPA DE HONGOS",            // 6
    u"SOPA DE FLOR DE CALABAZA",  // 7
    u"CALDO TLALPEÑO",            // 8
    u"CHONGOS ZAMORANOS",         // 9
    u"CORUNDAS",                  // 10
    u"CEVICHE",                   // 11
    u"POZOLE VERDE",              // 12
    u"BARBACOA",                  // 13
    u"TORTAS AHOGADAS",           // 14
    u"BIRRIA",                    // 15
    u"MENUDO",                    // 16
    u"TACOS",                     // 17
    u"POZOLE ROJO",               // 18
    u"QUESADILLAS",               // 19
};

// Theme 2, "ESTADO MEXICANO"
constexpr Phrases kEstadoMexicano = {
    u"DISTRITO FEDERAL",  // 0
    u"BAJA CALIFORNIA",   // 1
    u"CAMPECHE",          // 2
    u"CHIHUAHUA",         // 3
    u"COLIMA",            // 4
    u"GUANAJUATO",        // 5
    u"GUERRERO",          // 6
    u"JALISCO",           // 7
    u"MORELOS",           // 8
    u"NAYARIT",           // 9
    u"OAXACA",            // 10
    u"PUEBLA",            // 11
    u"QUERETARO",         // 12
    u"SINALOA",           // 13
    u"SONORA",            // 14
    u"TABASCO",           // 15
    u"TAMAULIPAS",        // 16
    u"YUCATAN",           // 17
    u"QUINTANA ROO",      // 18
    u"ZACATECAS",         // 19
};

// Theme 3, "ESCUELA U OBJETO DE S/CLASES"
constexpr Phrases kEscuela = {
    u"AULA",             // 0
    u"MAESTRO",          // 1
    u"BUTACA",           // 2
    u"PINTARRON",        // 3
    u"ALUMNO",           // 4
    u"MARCADOR",         // 5
    u"LIBRO",            // 6
    u"UTILES",           // 7
    u"MOCHILA",          // 8
    u"BORRADOR",         // 9
    u"ASIGNATURA",       // 10
    u"DIRECTOR",         // 11
    u"SUBDIRECTOR",      // 12
    u"PATIO",            // 13
    u"ADMINISTRACION",   // 14
    u"DIRECCION",        // 15
    u"BAÑO",             // 16
    u"AUDITORIO",        // 17
    u"CANCHA",           // 18
    u"CESTO DE BASURA",  // 19
};

// Theme 4, "INVENTO IMPORTANTE"
constexpr Phrases kInvento = {
    u"LA RUEDA",                        // 0
    u"LA REGLA Y LA BALANZA",           // 1
    u"LA PLUMA Y LA TINTA",             // 2
    u"LA LAMPARA Y LA BOMBILLA",        // 3
    u"EL RELOJ Y LA BRUJULA",           // 4
    u"LA PALANCA Y LA POLEA",           // 5
    u"LA IMPRENTA Y EL TEXTIL",         // 6
    u"EL LENTE Y EL TELESCOPIO",        // 7
    u"LA CALCULADORA Y EL ABANICO",     // 8
    u"LA MAQUINA DE VAPOR",             // 9
    u"LA BATERIA Y EL CIRCUITO",        // 10
    u"LA FOTOGRAFIA  Y  EL CINE",       // 11
    u"LOS APARATOS MEDICOS",            // 12
    u"EL TELEFONO Y LA RADIO",          // 13
    u"LA GRABACION Y LA TELEVISION",    // 14
    u"EL MOTOR DE COMBUSTION INTERNA",  // 15
    u"EL CHIP DE SILICIO",              // 16
    u"EL BARCO Y EL AVION",             // 17
    u"EL PLASTICO Y EL PAPEL",          // 18
    u"LA COMPUTADORA Y EL INTERNET",    // 19
};

// Theme 5, "MEDIO DE TRANSPORTE"
constexpr Phrases kTransporte = {
    u"AVION",               // 0
    u"AVIONETA",            // 1
    u"COHETE",              // 2
    u"HELICOPTERO",         // 3
    u"PLANEADOR",           // 4
    u"TREN",                // 5
    u"METRO",               // 6
    u"MONORRAIL",           // 7
    u"TRANVIA",             // 8
    u"FUNICULAR",           // 9
    u"AUTOBUS",             // 10
    u"AUTOMOVIL",           // 11
    u"BICICLETA",           // 12
    u"CAMION",              // 13
    u"ESCALERA ELECTRICA",  // 14
    u"MOTOCICLETA",         // 15
    u"SILLA DE RUEDAS",     // 16
    u"TROLEBUS",            // 17
    u"BARCO",               // 18
    u"SUBMARINO",           // 19
};

// Theme 6, "ROPA O ACCESORIO"
constexpr Phrases kRopa = {
    u"CAMISA",          // 0
    u"PLAYERA",         // 1
    u"BLUSA",           // 2
    u"PANTALON",        // 3
    u"PANS",            // 4
    u"FALDA",           // 5
    u"VESTIDO",         // 6
    u"SHORT",           // 7
    u"SUETER",          // 8
    u"ABRIGO",          // 9
    u"CALCETINES",      // 10
    u"CINTURON",        // 11
    u"BRASIER",         // 12
    u"ZAPATOS",         // 13
    u"SANDALIAS",       // 14
    u"GORRA",           // 15
    u"BOXER",           // 16
    u"BUFANDA",         // 17
    u"GUANTES",         // 18
    u"SACO Y CHALECO",  // 19
};

// Theme 7, "LUGAR O EDIFICIO"
constexpr Phrases kLugar = {
    u"ESCUELA",               // 0
    u"HOSPITAL",              // 1
    u"ESTACION DE POLICIA",   // 2
    u"FARMACIA",              // 3
    u"MERCADO",               // 4
    u"ESTACION DE BOMBEROS",  // 5
    u"BANCO",                 // 6
    u"PARQUE",                // 7
    u"ZOOLOGICO",             // 8
    u"GASOLINERA",            // 9
    u"IGLESIA",               // 10
    u"PANADERIA",             // 11
    u"CARNICERIA",            // 12
    u"CINE",                  // 13
    u"RESTAURANTE",           // 14
    u"CEMENTERIO",            // 15
    u"CARCEL",                // 16
    u"OFICINA POSTAL",        // 17
    u"CATEDRAL",              // 18
    u"BAR",                   // 19
};

// Theme 8, "PAÍS DEL MUNDO"
constexpr Phrases kPais = {
    u"ESTADOS UNIDOS",  // 0
    u"MEXICO",          // 1
    u"COLOMBIA",        // 2
    u"ARGENTINA",       // 3
    u"BRASIL",          // 4
    u"DINAMARCA",       // 5
    u"FRANCIA",         // 6
    u"ITALIA",          // 7
    u"INGLATERRA",      // 8
    u"AUSTRIA",         // 9
    u"RUSIA",           // 10
    u"JAPON",           // 11
    u"CHINA",           // 12
    u"INDIA",           // 13
    u"ISRAEL",          // 14
    u"EGIPTO",          // 15
    u"MARRUECOS",       // 16
    u"NIGERIA",         // 17
    u"AUSTRALIA",       // 18
    u"NUEVA ZELANDA",   // 19
};

// Theme 9, "ANIMAL O INSECTO"
constexpr Phrases kAnimal = {
    u"GALLINA",     // 0
    u"VACA",        // 1
    u"PUERCO",      // 2
    u"ARAÑA",       // 3
    u"PERRO",       // 4
    u"GATO",        // 5
    u"RATON",       // 6
    u"LAGARTO",     // 7
    u"LIBELULA",    // 8
    u"SERPIENTE",   // 9
    u"MONO",        // 10
    u"ESCARABAJO",  // 11
    u"LEON",        // 12
    u"TIGRE",       // 13
    u"JIRAFA",      // 14
    u"LOMBRIZ",     // 15
    u"ELEFANTE",    // 16
    u"HORMIGA",     // 17
    u"OSO",         // 18
    u"CIERVO",      // 19
};

// Theme 10, "PLANTA O FLOR"
constexpr Phrases kPlanta = {
    u"ALAMO",    // 0
    u"ROBLE",    // 1
    u"CEDRO",    // 2
    u"ENCINA",   // 3
    u"FRESNO",   // 4
    u"PINO",     // 5
    u"ABETO",    // 6
    u"PALMERA",  // 7
    u"ROSA",     // 8
    u"TULIPAN",  // 9
    u"GIRASOL",  // 10
    u"NARANJO",  // 11
    u"CEREZO",   // 12
    u"ALGA",     // 13
    u"CACTUS",   // 14
    u"CIPRES",   // 15
    u"CLAVEL",   // 16
    u"HELECHO",  // 17
    u"HIEDRA",   // 18
    u"SAUCE",    // 19
};

// Theme 11, "MARCA CONOCIDA"
constexpr Phrases kMarca = {
    u"COCA COLA",          // 0
    u"MICROSOFT",          // 1
    u"IMB",                // 2
    u"GOOGLE",             // 3
    u"NOKIA",              // 4
    u"APPLE",              // 5
    u"INTEL",              // 6
    u"MCDONALDS",          // 7
    u"DISNEY",             // 8
    u"SONY",               // 9
    u"NINTENDO",           // 10
    u"DELL",               // 11
    u"BIMBO",              // 12
    u"GENERAL ELECTRICS",  // 13
    u"KELLOGGS",           // 14
    u"NIKE",               // 15
    u"DIVERSIFIED",        // 16
    u"HP",                 // 17
    u"SAMSUNG",            // 18
    u"PEPSI",              // 19
};

// Theme 12, "ELEMENTOS O PARTE DE LA CASA"
constexpr Phrases kCasa = {
    u"CIMIENTO",        // 0
    u"PARED",           // 1
    u"TECHO",           // 2
    u"PISO",            // 3
    u"PUERTA",          // 4
    u"RECAMARA",        // 5
    u"LAVADERO",        // 6
    u"SALA DE ESTAR",   // 7
    u"COMEDOR",         // 8
    u"BAÑO",            // 9
    u"COCINA",          // 10
    u"JARDIN",          // 11
    u"AZOTEA",          // 12
    u"SOTANO",          // 13
    u"PATIO",           // 14
    u"ESTUFA Y HORNO",  // 15
    u"REFRIGERADOR",    // 16
    u"LAVABO",          // 17
    u"MUEBLES",         // 18
    u"SERVICIOS",       // 19
};

// Theme 13, "INSTRUMENTO MUSICAL"
constexpr Phrases kInstrumento = {
    u"ACORDEON",            // 0
    u"GUITARRA ACUSTICA",   // 1
    u"GUITARRA ELECTRICA",  // 2
    u"BANJO",               // 3
    u"BAJO",                // 4
    u"VIOLONCHELO",         // 5
    u"ARPA",                // 6
    u"TECLADO",             // 7
    u"PIANO",               // 8
    u"TROMPETA",            // 9
    u"CLARINETE",           // 10
    u"TAMBOR",              // 11
    u"BATERIA",             // 12
    u"FLAUTA",              // 13
    u"ARMONICA",            // 14
    u"MANDOLINA",           // 15
    u"TROMBON",             // 16
    u"VIOLIN",              // 17
    u"SAXOFON",             // 18
    u"XILOFONO",            // 19
};

// Theme 14, "PARTES DEL CUERPO"
constexpr Phrases kCuerpo = {
    u"CABEZA Y CABELLO",    // 0
    u"OJOS Y CEJAS",        // 1
    u"NARIZ",               // 2
    u"MEJILLAS",            // 3
    u"BOCA Y LABIOS",       // 4
    u"DIENTES Y LENGUA",    // 5
    u"BARBILLA",            // 6
    u"OREJAS",              // 7
    u"CUELLO",              // 8
    u"HOMBROS",             // 9
    u"BRAZOS",              // 10
    u"CODOS Y RODILLAS",    // 11
    u"MUÑECAS Y TOBILLOS",  // 12
    u"MANOS Y DEDOS",       // 13
    u"PECHO",               // 14
    u"ESPALDA Y LUMBAR",    // 15
    u"ABDOMEN Y OMBLIGO",   // 16
    u"CINTURA Y CADERA",    // 17
    u"PIES Y DEDOS",        // 18
    u"PIERNAS",             // 19
};

// Theme 15, "ELEMENTO DE MATEMÁTICAS"
constexpr Phrases kMatematicas = {
    u"PROBABILIDAD",          // 0
    u"ANGULOS",               // 1
    u"AREA",                  // 2
    u"BASE Y ALTURA",         // 3
    u"MEDIA Y MODA",          // 4
    u"MEDIANA",               // 5
    u"SENO Y COSENO",         // 6
    u"TANGENTE",              // 7
    u"PERIMETRO",             // 8
    u"RAIZ Y POTENCIA",       // 9
    u"RADIO Y DIAMETRO",      // 10
    u"ALGEBRA Y ARITMETICA",  // 11
    u"HIPOTENUSA",            // 12
    u"NUMEROS Y FRACCIONES",  // 13
    u"COORDENADAS",           // 14
    u"ECUACIONES",            // 15
    u"SUMA Y RESTA",          // 16
    u"ABSCISA Y ORDENADA",    // 17
    u"MULTIPLICACION",        // 18
    u"DIVISION",              // 19
};

// The place in this array is the theme number less one: "PAÍS DEL MUNDO" stands at index 7 and is
// theme 8. Moving a row renumbers themes, which the wheel, the differences below and the tests
// refer to by number. The row count must equal kThemeCount: an extra row does not compile, and
// neither does a missing one, because the reference in Theme would be left without a table.
constexpr std::array<Theme, kThemeCount> kThemes = {{
    {u"COMIDA MEXICANA", kComidaMexicana},        // 1
    {u"ESTADO MEXICANO", kEstadoMexicano},        // 2
    {u"ESCUELA U OBJETO DE S/CLASES", kEscuela},  // 3
    {u"INVENTO IMPORTANTE", kInvento},            // 4
    {u"MEDIO DE TRANSPORTE", kTransporte},        // 5
    {u"ROPA O ACCESORIO", kRopa},                 // 6
    {u"LUGAR O EDIFICIO", kLugar},                // 7
    {u"PAÍS DEL MUNDO", kPais},                   // 8
    {u"ANIMAL O INSECTO", kAnimal},               // 9
    {u"PLANTA O FLOR", kPlanta},                  // 10
    {u"MARCA CONOCIDA", kMarca},                  // 11
    {u"ELEMENTOS O PARTE DE LA CASA", kCasa},     // 12
    {u"INSTRUMENTO MUSICAL", kInstrumento},       // 13
    {u"PARTES DEL CUERPO", kCuerpo},              // 14
    {u"ELEMENTO DE MATEMÁTICAS", kMatematicas},   // 15
}};

// The second copy is the first with these three entries changed.
struct Difference {
  // The theme number as callers pass it, from 1, not an index into kThemes.
  int theme;
  // Counts from 0, like the numbers noted beside the phrases above.
  int entry;
  // The whole replacement text, not a patch to the first copy's phrase.
  forms::StringView phrase;
};

// bankPhrase searches this from the top, so if a theme and entry stood here twice, the earlier row
// would win. A row whose numbers lie outside the bank would have no effect, since the range check
// comes before the search. The word bank test lists the same three rows, so a change here has to
// be made there too.
constexpr std::array<Difference, 3> kSecondCopyDifferences = {{
    {1, 18, u"POZOLE"},              // first copy: "POZOLE ROJO"
    {12, 12, u"SOTEA"},              // first copy: "AZOTEA"
    {15, 17, u"ABSISA Y ORDENADA"},  // first copy: "ABSCISA Y ORDENADA"
}};

// The solo dialog hands its phrase to the board unchecked, so every phrase
// must already be a phrase of the game: capitals, Ñ and inner blanks only.
constexpr bool isPhrase(forms::StringView p) {
  // The empty test comes first because front and back are undefined on an empty view. It also
  // catches a phrase table with too few rows, whose remaining places std::array fills with empty
  // views. The length counts char16_t units, in which Ñ is one, and 42 is the same limit as
  // kPhraseMax in words/EntryRules.h, so the two must change together. Blanks inside are not
  // counted or limited: "LA FOTOGRAFIA  Y  EL CINE", with its double blanks, passes at 25.
  if (p.empty() || p.size() > 42 || p.front() == u' ' || p.back() == u' ') return false;
  // Narrower than inPhraseSet, which also takes digits. Accented vowels fail, which is why the
  // phrases read "CAMION" and "JAPON" without an accent. An Ñ written as N and a combining tilde
  // fails as well, since the tilde is a character of its own.
  for (char16_t ch : p)
    if (!((ch >= u'A' && ch <= u'Z') || ch == u'Ñ' || ch == u' ')) return false;
  return true;
}

// Tests the first copy and then the replacements. The second copy has no other text of its own, so
// the two passes together cover both copies. It has to be constexpr for static_assert to call it.
constexpr bool allPhrases() {
  // With 15 themes of 20 entries this goes through 300 phrases, including the three that the
  // second copy replaces.
  for (const Theme& t : kThemes)
    for (forms::StringView p : t.phrases)
      if (!isPhrase(p)) return false;
  // The replacements are not part of kThemes, so without this pass a bad one would compile and
  // show up only in the solo dialog.
  for (const Difference& d : kSecondCopyDifferences)
    if (!isPhrase(d.phrase)) return false;
  return true;
}
// A phrase that breaks the rules stops the build. The compiler's message does not say which phrase
// it was, so after adding several, look for an accent, a digit, a blank at either end or more than
// 42 characters.
static_assert(allPhrases());

}  // namespace

// Checks the range, then the replacements when the second copy is asked for, then the first copy's
// table. For the second copy, theme 12 and entry 12 match a replacement and give "SOTEA", while
// theme 12 and entry 13 match none and give "SOTANO" from the shared table.
forms::StringView bankPhrase(BankCopy copy, int theme, int entry) {
  // This must come before the indexing below, because operator[] on std::array does not check its
  // index and a negative number cast to size_t becomes a huge one. An empty result cannot be
  // mistaken for a phrase, since isPhrase refuses empty text.
  if (theme < 1 || theme > kThemeCount || entry < 0 || entry >= kEntriesPerTheme) return {};
  // Both numbers have to match: theme 1, entry 12 is not replaced, although an entry 12 is listed
  // for theme 12. When no row matches, control falls through to the first copy.
  if (copy == BankCopy::Second)
    for (const Difference& d : kSecondCopyDifferences)
      if (d.theme == theme && d.entry == entry) return d.phrase;
  // Only the theme number is lowered by one, as entries already start at 0: theme 15, entry 17
  // reads kThemes[14].phrases[17].
  return kThemes[static_cast<std::size_t>(theme - 1)].phrases[static_cast<std::size_t>(entry)];
}

// Takes no copy, because the two copies differ in phrases and share their theme names.
forms::StringView themeName(int theme) {
  if (theme < 1 || theme > kThemeCount) return {};
  // The view refers to the literal in kThemes, so callers may keep it. Theme 9 reads index 8,
  // "ANIMAL O INSECTO".
  return kThemes[static_cast<std::size_t>(theme - 1)].name;
}

}  // namespace zandrio
