// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The help text that the information window shows: head lines, six blocks, the closing lines.
#include "ui/Helptekst.h"

// Holds the whole help text as one raw string literal, so every line break below is a newline in
// the text and any indentation would show up in it. The text starts right after the opening
// parenthesis and stops right before the closing one, which keeps an empty line from both ends.
// Quotes such as those around "Elimineer" need no escape, but a closing parenthesis directly
// followed by a quote would end the literal early. A line with a lone asterisk between empty lines
// separates the blocks. The extern declaration in the header gives this const external linkage;
// without that include it would be local to this file.
const std::string_view Helptekst = R"(Quorvant

versie mei 2005

*

Dit spel is een variant van het bekende denkspel met
kleuren, maar dan met letters in plaats van kleuren.
Om je houvast te geven bij het toepassen van een
oplossingsstrategie, is het aantal mogelijkheden
toegevoegd dat na elke beoordeling nog overblijft: de
getallen in de meest linkse kolom.

*

Met de knoppen onderaan met een klein rondje kun je
goede letters op hun plaats markeren (bruin), daarna
vastzetten (rood) en vervolgens weer vrijgeven (zwart).
NB: dit werkt niet met XXXX-knop.

*

Aan het begin van een spel is het alleen een kwestie
van raden. Met elke rij wordt het toeval kleiner, en
vanaf het moment dat er een 1 in de eerste kolom staat,
rest alleen nog zorgvuldig redeneren.

Het blijft de vraag of je eerder bij de goede code
komt als je het verloop van de reductiegetallen in de
eerste kolom bij je redenering betrekt. De uitdaging
is in elk geval om de goede lettercode te weten op het
moment dat er nog maar één mogelijkheid over is.

*

Verder werkt de puzzel zoals bekend mag worden
verondersteld: een zwarte stip voor elke letter die
op de goede plaats blijkt te staan, en een witte stip
voor elke letter die goed is maar op een andere plaats
staat. Voor de fijne kneepjes van de beoordeling kun
je het best een paar spellen bestuderen met de
oplossing in beeld: de groene letters onderaan, die
verschijnen als je de code hebt gevonden of als je
hem bij de twaalfde rij nog steeds niet wist.

*

Met de knoppen met de reeksen ABCD, EFGH en IJKL
stel je de letters sneller in. Wie geen zin heeft om
zelf een gok te bedenken, kan de XXXX-knop gebruiken
voor een willekeurige reeks letters.

*

De knop "Elimineer" opent een klein hulpvenster
waarin je letters die niet gebruikt worden kunt
wegzetten, namelijk in de rij "Uit". Letters waarvan
je zeker bent, kun je in de rode rij "In" zetten.

*

Utrecht, mei 2005
Handleiding: man quorvant)";
