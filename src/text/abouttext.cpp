// SPDX-License-Identifier: GPL-3.0-or-later
// Our own wording about Quadrel, in every language.

#include "text/abouttext.h"

#include <iterator>

#include "text/languages.h"

namespace {

// By language, in the order of the language table.
const char* const kNotices[] = {
    // German
    "Quadrel ist ein Rechner für die analytische\n"
    "Geometrie des Raumes und die lineare Algebra:\n"
    "Vektoren, Punkte, Geraden, Ebenen und Kugeln,\n"
    "3×3-Matrizen, komplexe Zahlen und die Umrechnung\n"
    "von Koordinaten. Jedes Zahlenfeld nimmt auch\n"
    "eine Formel an, etwa 2*pi/3 oder sqrt(2)/2.\n"
    "\n"
    "Die Benutzung von Quadrel ist frei und kostenlos.\n"
    "\n"
    "„www“ öffnet die Anleitung, die dem Programm\n"
    "beiliegt, „Mail“ eine neue E-Mail.",
    // English
    "Quadrel is a calculator for analytic geometry in\n"
    "space and for linear algebra: vectors, points,\n"
    "lines, planes and spheres, 3×3 matrices, complex\n"
    "numbers and the conversion of coordinates. Every\n"
    "number field also takes a formula, such as\n"
    "2*pi/3 or sqrt(2)/2.\n"
    "\n"
    "Quadrel is free to use.\n"
    "\n"
    "\"www\" opens the user guide that comes with the\n"
    "program, \"Mail\" a new mail message.",
    // Spanish
    "Quadrel es una calculadora de geometría analítica\n"
    "del espacio y de álgebra lineal: vectores, puntos,\n"
    "rectas, planos y esferas, matrices 3×3, números\n"
    "complejos y la conversión de coordenadas. Cada\n"
    "casilla numérica admite también una fórmula,\n"
    "como 2*pi/3 o sqrt(2)/2.\n"
    "\n"
    "El uso de Quadrel es libre y gratuito.\n"
    "\n"
    "«www» abre la guía del usuario que acompaña al\n"
    "programa, «Mail» un mensaje de correo nuevo.",
    // Italian
    "Quadrel è una calcolatrice per la geometria\n"
    "analitica dello spazio e per l'algebra lineare:\n"
    "vettori, punti, rette, piani e sfere, matrici 3×3,\n"
    "numeri complessi e la conversione di coordinate.\n"
    "Ogni campo numerico accetta anche una formula,\n"
    "come 2*pi/3 o sqrt(2)/2.\n"
    "\n"
    "L'uso di Quadrel è libero e gratuito.\n"
    "\n"
    "«www» apre la guida (in inglese) fornita con il\n"
    "programma, «Mail» un nuovo messaggio di posta.",
    // Portuguese
    "Quadrel é uma calculadora de geometria analítica\n"
    "do espaço e de álgebra linear: vetores, pontos,\n"
    "retas, planos e esferas, matrizes 3×3, números\n"
    "complexos e a conversão de coordenadas. Cada\n"
    "campo numérico aceita também uma fórmula, como\n"
    "2*pi/3 ou sqrt(2)/2.\n"
    "\n"
    "O uso do Quadrel é livre e gratuito.\n"
    "\n"
    "«www» abre o guia do usuário (em inglês) que\n"
    "acompanha o programa, «Mail» uma nova mensagem.",
};

// One credit per row of kLanguages, in the same order as kNotices, because both arrays are read
// with the same row number. The German row needs its entry too: dropping it would move the English
// credit to row 0 and shift each one after it.
const char* const kTranslationCredits[] = {
    "",
    "English texts: the Quadrel team",
    "Textos en español: el equipo de Quadrel",
    "Testi italiani: il team di Quadrel",
    "Textos em português: a equipe do Quadrel",
};

// The array takes its size from its initialisers, so a forgotten notice makes it shorter instead
// of leaving a null pointer. A missing comma between two notices is caught as well, since adjacent
// literals join into one and the count falls from 5 to 4. Only the number is checked: two notices
// in swapped order still compile.
static_assert(std::size(kNotices) == kLanguageCount, "an About notice for every language");
static_assert(std::size(kTranslationCredits) == kLanguageCount,
              "a translation credit for every language");

} // namespace

// Expects a row number, 0 to 4, not a LangOffset: 1000, the offset of English, is out of range
// here. The result is never null and points to a string literal, so it stays valid for the whole
// run and must not be freed.
const char* AboutNotice(int lang) {
    // The range test decides before the array is read, so a negative or too large number never
    // reaches kNotices.
    return lang >= 0 && lang < kLanguageCount ? kNotices[lang] : "";
}

// Takes the same row number as AboutNotice and gives the same kind of pointer, so one value of
// lang serves both calls.
const char* AboutTranslationCredit(int lang) {
    return lang >= 0 && lang < kLanguageCount ? kTranslationCredits[lang] : "";
}
