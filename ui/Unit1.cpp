// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The main window: its control tables, the game on the board and the input row.
#include "ui/Unit1.h"

#include <cassert>
#include <string>
#include <utility>
#include <vector>

#include "ui/Fonts.h"
#include "ui/Logos.h"

using namespace forms;
using quorvant::AantalRijen;
using quorvant::CodeLengte;
using quorvant::Letter;
using quorvant::LetterCode;

namespace {

// Runs the window of a letter-code guessing game: it builds the controls from constant tables,
// then turns clicks into changes of the game record and shows the outcome. The constructor creates
// and binds everything first; the creation event then starts a game through Opnieuw. Handlers
// change spel_ first and copy from it to the cells afterwards, so the cells only display letters.
// The Markering is the exception: it lives in the text colour of the input cells and nowhere in
// spel_. Other windows are reached through vensters_ at the moment they are opened.
std::string Tekst(Letter letter) { return std::string(1, letter); }

// A control name from its family, row or position, and suffix: Naam("p", 3, "2") is "p32".
std::string Naam(const char* familie, int nummer, const std::string& achter = "") {
    std::string naam(familie);
    naam.append(std::to_string(nummer));
    naam.append(achter);
    return naam;
}

// Board columns: x of positions 1 to 4; p31 and p41 stand one pixel further left, one wider.
constexpr int CelX[CodeLengte] = {97, 124, 151, 177};
// Rows are 32 pixels apart and counted from 1: row 1 has its top at 8, row 12 at 8 + 32 * 11 =
// 360.
constexpr int CelY(int rij) { return 8 + 32 * (rij - 1); }

// Row numbers: their names do not follow the rows.
struct RijNummer {
    // The name can't be computed from the row, so it is stored: row 6, for example, has Label2.
    const char* naam;
    const char* tekst;
    int x;
    int y;
};
// Indexed by row minus 1, so the order of the entries decides which row a number stands beside.
// The two-digit numbers start five pixels further left, at 77.
constexpr RijNummer RijNummers[AantalRijen] = {
    {"Label1", "1", 82, 15},    {"Label3", "2", 82, 47},    {"Label4", "3", 82, 80},
    {"Label5", "4", 82, 111},   {"Label6", "5", 82, 143},   {"Label2", "6", 82, 175},
    {"Label9", "7", 82, 207},   {"Label8", "8", 82, 239},   {"Label7", "9", 82, 271},
    {"Label10", "10", 77, 303}, {"Label11", "11", 77, 335}, {"Label12", "12", 77, 366},
};

// y of the count cells Aantal_1 to Aantal_12.
constexpr int AantalY[AantalRijen] = {14, 45, 78, 109, 140, 172, 204, 236, 268, 300, 332, 363};

// The code cells Code1 to Code4, relative to Panel1.
constexpr const char* CodeNamen[CodeLengte] = {"Code1", "Code2", "Code3", "Code4"};
constexpr int CodeX[CodeLengte] = {9, 35, 61, 88};

// One column of the input row: its cell and the three buttons under and over it.
struct InvoerKolom {
    const char* invul;
    int x;
    // Pointers to members let one table entry say both which button to create and which field of
    // the window keeps it.
    TButton* TZelvar::*omhoog;
    const char* omhoogNaam;
    // The handler takes no position; it has its own built in. An entry must therefore name
    // handlers that belong to its own column.
    void (TZelvar::*omhoogClick)();
    TButton* TZelvar::*omlaag;
    const char* omlaagNaam;
    void (TZelvar::*omlaagClick)();
    TButton* TZelvar::*vast;
    const char* vastNaam;
    void (TZelvar::*vastClick)();
};
// Entry k serves position k + 1. The button numbers do not follow the positions: position 3 goes
// up with Button11 and down with Button9, so check the handlers at the end before moving a name.
const InvoerKolom InvoerKolommen[CodeLengte] = {
    {"Invul1", 97, &TZelvar::Button5, "Button5", &TZelvar::Button5Click, &TZelvar::Button7, "Button7",
     &TZelvar::Button7Click, &TZelvar::Vast1, "Vast1", &TZelvar::Vast1Click},
    {"Invul2", 124, &TZelvar::Button6, "Button6", &TZelvar::Button6Click, &TZelvar::Button8, "Button8",
     &TZelvar::Button8Click, &TZelvar::Vast2, "Vast2", &TZelvar::Vast2Click},
    {"Invul3", 151, &TZelvar::Button11, "Button11", &TZelvar::Button11Click, &TZelvar::Button9, "Button9",
     &TZelvar::Button9Click, &TZelvar::vast3, "vast3", &TZelvar::vast3Click},
    {"Invul4", 177, &TZelvar::Button12, "Button12", &TZelvar::Button12Click, &TZelvar::Button10, "Button10",
     &TZelvar::Button10Click, &TZelvar::vast4, "vast4", &TZelvar::vast4Click},
};

// Buttons with a caption: the quick fills and the commands, all in Verdana 10.
struct Knop {
    // The field of the window that receives the created button; the rest of the window uses that
    // field, for instance for the tab order.
    TButton* TZelvar::*knop;
    const char* naam;
    int x, y, breedte, hoogte;
    const char* tekst;
    void (TZelvar::*click)();
};
// The array has no stated size and MaakKnoppen walks through all of it, so a new entry is created
// and bound without further code there. Its tab place is listed separately in ZetTabVolgorde.
const Knop Knoppen[] = {
    {&TZelvar::AbcdKnop, "AbcdKnop", 224, 395, 56, 26, "ABCD", &TZelvar::AbcdKnopClick},
    {&TZelvar::EfghKnop, "EfghKnop", 280, 395, 56, 26, "EFGH", &TZelvar::EfghKnopClick},
    {&TZelvar::IjklKnop, "IjklKnop", 336, 395, 56, 26, "IJKL", &TZelvar::IjklKnopClick},
    {&TZelvar::RandomKnop, "RandomKnop", 392, 395, 57, 26, "XXXX", &TZelvar::RandomKnopClick},
    {&TZelvar::Button2, "Button2", 224, 424, 225, 36, "Geef een beoordeling", &TZelvar::Button2Click},
    {&TZelvar::Button3, "Button3", 24, 488, 65, 46, "Nieuw", &TZelvar::Button3Click},
    {&TZelvar::Button13, "Button13", 223, 496, 97, 28, "Elimineer", &TZelvar::Button13Click},
    {&TZelvar::Button4, "Button4", 320, 496, 48, 28, "Info", &TZelvar::Button4Click},
    {&TZelvar::Button1, "Button1", 368, 496, 81, 28, "Sluiten", &TZelvar::Button1Click},
};

// The three Markering states in their cycle, each its cell's text colour and its spoken name.
struct Markering {
    // This colour is also the stored state: VolgendeMarkering finds the current entry by it, so no
    // two entries may share a colour.
    TColor kleur;
    const char* naam;
};
// The order is the cycle. Opnieuw relies on entry 0 being the unmarked state, and LetterStap tests
// for clRed by itself, so changing that colour here means changing it there too.
constexpr Markering Markeringen[] = {{clBlack, "los"}, {clMaroon, "gemarkeerd"}, {clRed, "vastgezet"}};

// The colour holds the Markering; the description says it to a screen reader as well.
void ZetMarkering(TEdit& cel, const Markering& markering) {
    cel.SetFontColor(markering.kleur);
    cel.SetAccessibleDescription(markering.naam);
}

// Accessible names: what a cell or count is, where the window shows it by place alone.
std::string RijNaam(int rij) { return "rij " + std::to_string(rij); }
std::string Positie(int positie) { return "positie " + std::to_string(positie); }

}  // namespace

// The window takes over the game record and the draw source, but keeps only a reference to the set
// of windows, which must therefore outlive it.
TZelvar::TZelvar(TApplication& application, quorvant::Spel spel, const ZelvarVensters& vensters,
                 std::unique_ptr<quorvant::Trekking> reeksTrekking)
    : TForm(application, {.Name = "Zelvar", .Caption = "Quorvant", .ClientWidth = 461, .ClientHeight = 556,
                          .Position = TPosition::poScreenCenter, .Font = fonts::MsSansSerif8, .Icon = Logo()}),
      spel_(std::move(spel)),
      vensters_(vensters),
      reeksTrekking_(std::move(reeksTrekking)) {
    // The three steps from here fill the control pointers that ZetTabVolgorde and SetActiveControl
    // read, so those two have to stay after them.
    MaakBord();
    MaakInvoerRij();
    MaakKnoppen();
    MaakLogo();
    ZetTabVolgorde();
    SetActiveControl(Button2);
    // Opnieuw touches the board, code and input cells, so the event is bound to a window that
    // already has them all.
    OnCreate = [this] { FormCreate(); };
}

void TZelvar::MaakBord() {
    for (int r = 1; r <= AantalRijen; ++r) {
        // Names and coordinates count rows from 1, the arrays from 0.
        const auto i = static_cast<std::size_t>(r - 1);
        for (int k = 1; k <= CodeLengte; ++k) {
            // True only for p31 and p41. They start at 96 and are 25 wide, so they end at 121,
            // just like the other cells of the column: 97 + 24.
            const bool smal = k == 1 && (r == 3 || r == 4);
            cellen_[i][static_cast<std::size_t>(k - 1)] = Add<TEdit>(
                {.Name = Naam("p", r, std::to_string(k)), .Left = CelX[k - 1] - (smal ? 1 : 0),
                 .Top = CelY(r), .Width = smal ? 25 : 24, .Height = 28, .Text = " ",
                 .Font = fonts::MsSansSerif12Bold, .ReadOnly = true,
                 .AccessibleName = "Rij " + std::to_string(r) + " " + Positie(k)});
        }
        const RijNummer& nummer = RijNummers[i];
        // The row numbers, named Label1, Label3, ... out of row order; only their place matters.
        Add<TLabel>({.Name = nummer.naam, .Left = nummer.x, .Top = nummer.y, .Text = nummer.tekst,
                     .Font = fonts::InKleur(fonts::TimesNewRoman8Bold, clGray), .AutoSize = true});
        // Three pixels below the top of the row's cells: 11 for row 1, 363 for row 12.
        const int scoreY = 11 + 32 * (r - 1);
        witLabels_[i] = Add<TLabel>({.Name = Naam("b", r, "w"), .Left = 218, .Top = scoreY,
                                     .Width = 4, .Height = 19,
                                     .Font = fonts::InKleur(fonts::TimesNewRoman12Bold, clWhite), .AutoSize = true,
                                     .AccessibleDescription = "wit, " + RijNaam(r)});
        zwartLabels_[i] = Add<TLabel>({.Name = Naam("b", r, "z"), .Left = r == 12 ? 233 : 234,
                                       .Top = scoreY, .Width = 4, .Height = 19,
                                       .Font = fonts::InKleur(fonts::TimesNewRoman12Bold, clBlack), .AutoSize = true,
                                       .AccessibleDescription = "zwart, " + RijNaam(r)});
        // The count in row 1 is fixed text: 12 * 12 * 12 * 12 = 20736, the number of four-letter
        // series from twelve letters. Opnieuw starts clearing at row 2 and so leaves it standing.
        aantallen_[i] = Add<TEdit>({.Name = Naam("Aantal_", r), .Left = 24, .Top = AantalY[i], .Width = 41,
                                    .Height = 21, .Text = r == 1 ? "20736" : "", .ReadOnly = true,
                                    .AccessibleName = "Aantal " + RijNaam(r)});
    }
    // The panel must exist before the loop below, which places the code cells inside it.
    Panel1 = Add<TPanel>(
        {.Name = "Panel1", .Left = 89, .Top = 488, .Width = 121, .Height = 46, .AccessibleName = "Code"});
    // Counts from 0 for the arrays, so the spoken position needs the + 1.
    for (std::size_t k = 0; k < CodeLengte; ++k) {
        code_[k] = AddIn<TEdit>(Panel1, {.Name = CodeNamen[k], .Left = CodeX[k], .Top = 7, .Width = 24, .Height = 32,
                                         .Text = " ", .Font = fonts::InKleur(fonts::MsSansSerif14Bold, clGreen),
                                         .Color = clSilver, .ReadOnly = true,
                                         .AccessibleName = "Code " + Positie(static_cast<int>(k) + 1)});
    }
}

// Builds each column of the input row from one table entry: the letter cell, the button above it,
// and the two below it.
void TZelvar::MaakInvoerRij() {
    for (std::size_t k = 0; k < CodeLengte; ++k) {
        const InvoerKolom& kolom = InvoerKolommen[k];
        const std::string nummer = std::to_string(k + 1);
        // Starts as A, B, C and D for k = 0 to 3. These are placeholders until Opnieuw shows the
        // Invoer of the game record.
        invul_[k] = Add<TEdit>({.Name = kolom.invul, .Left = kolom.x, .Top = 413, .Width = 24, .Height = 28,
                                .Text = Tekst(static_cast<Letter>('A' + k)), .Font = fonts::MsSansSerif14Bold,
                                .ReadOnly = true, .AccessibleName = "Invoer positie " + nummer});
        // The new button goes both into the window's field named by the table and into a local,
        // which is used to bind the click.
        TButton* omhoog = this->*kolom.omhoog =
            Add<TButton>({.Name = kolom.omhoogNaam, .Left = kolom.x, .Top = 395, .Width = 25, .Height = 17,
                          .AccessibleName = "Letter " + nummer + " omhoog"});
        // The member pointer is copied into the lambda, which runs long after this loop has ended;
        // `this` is captured because the handler is a member of this window.
        omhoog->OnClick = [this, click = kolom.omhoogClick] { (this->*click)(); };
        TButton* omlaag = this->*kolom.omlaag =
            Add<TButton>({.Name = kolom.omlaagNaam, .Left = kolom.x + 1, .Top = 443, .Width = 25, .Height = 17,
                          .AccessibleName = "Letter " + nummer + " omlaag"});
        omlaag->OnClick = [this, click = kolom.omlaagClick] { (this->*click)(); };
        // The mark button shows the same "o" in every state; the state itself is visible in the
        // colour of the cell above.
        TButton* vast = this->*kolom.vast = Add<TButton>({.Name = kolom.vastNaam, .Left = kolom.x + 1, .Top = 467,
                                                           .Width = 25, .Height = 14, .Text = "o",
                                                           .Font = fonts::SmallFonts6,
                                                           .AccessibleName = "Markering positie " + nummer});
        vast->OnClick = [this, click = kolom.vastClick] { (this->*click)(); };
    }
}

void TZelvar::MaakKnoppen() {
    for (const Knop& rij : Knoppen) {
        // Same pattern as the input row: create, store in the field the table names, then bind the
        // handler from the same entry.
        TButton* knop = this->*rij.knop = Add<TButton>({.Name = rij.naam, .Left = rij.x, .Top = rij.y,
                                                         .Width = rij.breedte, .Height = rij.hoogte,
                                                         .Text = rij.tekst, .Font = fonts::Verdana10});
        knop->OnClick = [this, click = rij.click] { (this->*click)(); };
    }
}

void TZelvar::MaakLogo() {
    // The frame begins at 414, 9, one pixel outside the first logo position of 415, 10.
    Bevel3 = Add<TBevel>({.Name = "Bevel3", .Left = 414, .Top = 9, .Width = 35, .Height = 35}, TBevelShape::bsBox);
    MaakDrukLogo(*this, {415, 10}, {465, 336}, {465, 384});
}

// Sets the keyboard order, which differs from the order of creation and from the layout. It uses
// the stored pointers, so every control listed must have been created.
void TZelvar::ZetTabVolgorde() {
    // Button2 comes second, between the first and second cell of row 1; the remaining rows follow
    // cell by cell.
    std::vector<TControl*> volgorde{p(1, 1), Button2, p(1, 2), p(1, 3), p(1, 4)};
    for (int r = 2; r <= AantalRijen; ++r) {
        for (int k = 1; k <= CodeLengte; ++k) {
            volgorde.push_back(p(r, k));
        }
    }
    volgorde.insert(volgorde.end(), {Button1, Button3});
    volgorde.insert(volgorde.end(), code_.begin(), code_.end());
    volgorde.insert(volgorde.end(), invul_.begin(), invul_.end());
    volgorde.insert(volgorde.end(),
                    {Button5, Button6, Button7, Button8, Button9, Button10, Button11, Button12, Button4});
    volgorde.insert(volgorde.end(), aantallen_.begin(), aantallen_.end());
    // Not left to right: IjklKnop, at x 336, comes before EfghKnop, at 280.
    volgorde.insert(volgorde.end(), {AbcdKnop, IjklKnop, EfghKnop, Vast1, Vast2, vast3, vast4, RandomKnop, Button13});
    SetTabOrder(volgorde);
}

namespace {
// Turns row 1 to 12 into index 0 to 11. The range is a precondition: an assert disappears when
// NDEBUG is defined, and row 0 would then become a huge unsigned index.
constexpr std::size_t RijIndex(int rij) {
    assert(rij >= 1 && rij <= AantalRijen);
    return static_cast<std::size_t>(rij - 1);
}
// The same for position 1 to 4. It also serves the letter codes of the game record, so cells and
// letters are indexed alike.
constexpr std::size_t PositieIndex(int positie) {
    assert(positie >= 1 && positie <= CodeLengte);
    return static_cast<std::size_t>(positie - 1);
}
// Opens `venster` modally; a window that is already destroyed opens nothing.
void Modaal(const forms::FormLink<forms::TForm>& venster) {
    // The link is read on each call, so a window created after the main window is found as soon as
    // the set holds it.
    if (forms::TForm* open = venster.get()) {
        open->ShowModal();
    }
}
}  // namespace

// The accessors from here on take rows and positions counted from 1 and return the stored pointer,
// which is null until the Maak methods have run.
TEdit* TZelvar::p(int rij, int positie) const { return cellen_[RijIndex(rij)][PositieIndex(positie)]; }
TLabel* TZelvar::bw(int rij) const { return witLabels_[RijIndex(rij)]; }
TLabel* TZelvar::bz(int rij) const { return zwartLabels_[RijIndex(rij)]; }
TEdit* TZelvar::Aantal(int rij) const { return aantallen_[RijIndex(rij)]; }
TEdit* TZelvar::Code(int positie) const { return code_[PositieIndex(positie)]; }
TEdit* TZelvar::Invul(int positie) const { return invul_[PositieIndex(positie)]; }

void TZelvar::FormCreate() { Opnieuw(); }

// Brings the record and all cells back to the start of a game; used for the first game as well as
// for "Nieuw".
void TZelvar::Opnieuw() {
    // Has to come before ToonInvoer below, which copies the letters from the record; otherwise the
    // input row would show those of the previous game.
    spel_.Opnieuw();
    for (int k = 1; k <= CodeLengte; ++k) {
        // Silver with a blank is the hidden state; ToonCode makes the cells white and fills in the
        // letters.
        Code(k)->SetColor(clSilver);
        Code(k)->SetText(" ");
    }
    for (int k = 1; k <= CodeLengte; ++k) {
        // Also releases the positions that were fixed, so that LetterStap accepts them again.
        ZetMarkering(*Invul(k), Markeringen[0]);
    }
    for (int k = 1; k <= CodeLengte; ++k) {
        ToonInvoer(k);
    }
    for (int r = 1; r <= AantalRijen; ++r) {
        for (int k = 1; k <= CodeLengte; ++k) {
            p(r, k)->SetText(" ");
        }
    }
    for (int r = 1; r <= AantalRijen; ++r) {
        bw(r)->SetCaption(" ");
        bz(r)->SetCaption(" ");
    }
    // Starts at row 2 because the count of row 1 is the same in every game.
    for (int r = 2; r <= AantalRijen; ++r) {
        Aantal(r)->SetText(" ");
    }
}

// Copies the hidden code from the record. It changes nothing in the game, so calling it twice
// gives the same picture.
void TZelvar::ToonCode() {
    for (int k = 1; k <= CodeLengte; ++k) {
        Code(k)->SetColor(clWhite);
        Code(k)->SetText(Tekst(spel_.GeheimeCode()[PositieIndex(k)]));
    }
}

// Plays one turn: the record judges the current Invoer and returns a result, and this method only
// displays it. The row is filled in completely before a message opens.
void TZelvar::Button2Click() {
    const auto uitslag = spel_.BeoordeelRij();
    if (!uitslag) {
        return;  // all twelve rows are filled: nothing until "Nieuw"
    }
    // Counted from 1, as p, bw and bz expect.
    const int r = uitslag->Rij;
    for (int k = 1; k <= CodeLengte; ++k) {
        p(r, k)->SetText(Tekst(uitslag->Gok[PositieIndex(k)]));
    }
    bw(r)->SetCaption(std::to_string(uitslag->Score.Wit));
    bz(r)->SetCaption(std::to_string(uitslag->Score.Zwart));
    // The count after this guess belongs to the next row: the guess in row 3 fills Aantal_4. Row
    // 12 has no next row, and Aantal(13) would break the range rule of RijIndex.
    if (r < AantalRijen) {
        Aantal(r + 1)->SetText(std::to_string(uitslag->Aantal));
    }
    // ShowModal returns only when the message is closed, so the checks below wait for the player.
    if (uitslag->Uitdaging) {
        Modaal(vensters_.UitdagingDlg);
    }
    if (uitslag->Gevonden) {
        // The code is revealed before the message opens, so it can be seen while the message is
        // still standing.
        ToonCode();
        Modaal(vensters_.GoedDlg);
    }
    // Covers a game that ends without the code being found: it is revealed without a message. If
    // Gevonden was set too, this only writes the same letters again.
    if (uitslag->Einde) {
        ToonCode();
    }
}

void TZelvar::Button3Click() { Opnieuw(); }

void TZelvar::Button1Click() { Close(); }

void TZelvar::Button4Click() { Modaal(vensters_.DlgBox1); }

void TZelvar::Button13Click() {
    // Show returns at once, unlike ShowModal, so the player can keep the notepad open beside the
    // board.
    if (forms::TForm* streep = vensters_.StreepDlg.get()) {
        streep->Show();
    }
}

// Past the last letter this gives a character outside the game's alphabet; LetterStap corrects
// that before it stores the letter.
Letter TZelvar::LetterPlus(Letter letter) { return static_cast<Letter>(letter + 1); }

Letter TZelvar::LetterMin(Letter letter) { return static_cast<Letter>(letter - 1); }

// Reads from the record, so it must be called after ZetInvoer, not before.
void TZelvar::ToonInvoer(int positie) {
    Invul(positie)->SetText(Tekst(spel_.Invoer()[PositieIndex(positie)]));
}

// A ring of twelve letters: past L comes A again, before A comes L.
void TZelvar::LetterStap(int positie, Richting richting) {
    // Red text is the lock, and it blocks both directions. The record knows nothing of it.
    if (Invul(positie)->FontColor() == clRed) {
        return;  // Vastgezet
    }
    // A copy: the record changes only when the complete code is handed back with ZetInvoer.
    LetterCode invoer = spel_.Invoer();
    Letter& letter = invoer[PositieIndex(positie)];
    const bool omhoog = richting == Richting::Omhoog;
    letter = omhoog ? LetterPlus(letter) : LetterMin(letter);
    // One step can leave the range by one character at most, so one check is enough. Up from L
    // gives M, which is above the last letter and becomes A; down from A falls below the first and
    // becomes L.
    if (letter < quorvant::EersteLetter || letter > quorvant::LaatsteLetter) {
        letter = omhoog ? quorvant::EersteLetter : quorvant::LaatsteLetter;
    }
    spel_.ZetInvoer(invoer);
    ToonInvoer(positie);
}

// Los (black) -> Gemarkeerd (maroon) -> Vastgezet (red) -> Los; any other colour stays.
void TZelvar::VolgendeMarkering(int positie) {
    // The cell's colour is read back as the current state; there is no separate variable to keep
    // in step.
    const TColor kleur = Invul(positie)->FontColor();
    constexpr std::size_t aantal = std::size(Markeringen);
    for (std::size_t i = 0; i < aantal; ++i) {
        if (Markeringen[i].kleur == kleur) {
            // The remainder closes the cycle: red is entry 2, and (2 + 1) % 3 = 0 is black again.
            ZetMarkering(*Invul(positie), Markeringen[(i + 1) % aantal]);
            return;
        }
    }
}

// Quick fills and the random series leave every Markering as it is.
void TZelvar::VulInvoer(const LetterCode& letters) {
    // Replaces all four letters, also in a red cell, because only LetterStap looks at the lock.
    spel_.ZetInvoer(letters);
    for (int k = 1; k <= CodeLengte; ++k) {
        ToonInvoer(k);
    }
}

// The step handlers tie each button to its position; this is where Button11 becomes position 3 and
// Button12 position 4.
void TZelvar::Button5Click() { LetterStap(1, Richting::Omhoog); }
void TZelvar::Button6Click() { LetterStap(2, Richting::Omhoog); }
void TZelvar::Button11Click() { LetterStap(3, Richting::Omhoog); }
void TZelvar::Button12Click() { LetterStap(4, Richting::Omhoog); }
void TZelvar::Button7Click() { LetterStap(1, Richting::Omlaag); }
void TZelvar::Button8Click() { LetterStap(2, Richting::Omlaag); }
// Going down, Button9 and Button10 serve positions 3 and 4.
void TZelvar::Button9Click() { LetterStap(3, Richting::Omlaag); }
void TZelvar::Button10Click() { LetterStap(4, Richting::Omlaag); }
void TZelvar::Vast1Click() { VolgendeMarkering(1); }
void TZelvar::Vast2Click() { VolgendeMarkering(2); }
void TZelvar::vast3Click() { VolgendeMarkering(3); }
void TZelvar::vast4Click() { VolgendeMarkering(4); }
// The namespace must be written out: inside this class, plain Code would find the member that
// returns a code cell.
void TZelvar::AbcdKnopClick() { VulInvoer(quorvant::Code("ABCD")); }
void TZelvar::EfghKnopClick() { VulInvoer(quorvant::Code("EFGH")); }
void TZelvar::IjklKnopClick() { VulInvoer(quorvant::Code("IJKL")); }
// Every press draws a new series from the window's own source. That pointer is used without a
// check, so the constructor must be given a real object.
void TZelvar::RandomKnopClick() { VulInvoer(quorvant::TrekCode(*reeksTrekking_)); }

