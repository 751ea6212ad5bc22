// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The elimination notepad: its table of twelve letter rows and the row operations.
#include "ui/Unit5.h"

#include <string>
#include <vector>

#include "ui/Fonts.h"
#include "ui/Logos.h"

using namespace forms;
using quorvant::AantalLetters;
using quorvant::Letter;

// Keeps a notepad in which each of twelve letters stands in one of three columns: In, the middle
// or Uit. This array says which letter belongs to each row; the place of a letter is stored only
// in the captions of its three labels. The constructor builds the rows from a table, and the
// creation event then writes the letters and puts them all in the middle. After that, clicks on
// labels and buttons end in ZetPlaats, which rewrites a whole row. Nothing here reads or changes
// the game.
std::array<Letter, AantalLetters> StreepLetters{};

namespace {

// A blank must never equal a letter, because InHetMidden compares captions to find out where a
// letter stands.
constexpr const char* Leeg = " ";

// What differs from row to row besides its top: the In button's name, the middle label's
// left edge, the tab order of both buttons and the four handlers.
struct StreepRij {
    // Stored because the first name is written differently: "zk1" beside "ZK2" to "ZK12".
    const char* inKnop;
    int middenX;
    // Both numbers are places in the list that ZetTabVolgorde builds. Places 0 and 1 belong to
    // OKBtn and Button1, so the rows use 2 to 25, each once.
    int inTab;
    int uitTab;
    void (TStreepDlg::*lClick)();
    // Bound to two labels, the In label and the Uit label: a click on either brings the letter
    // back to the middle.
    void (TStreepDlg::*wClick)();
    void (TStreepDlg::*inClick)();
    void (TStreepDlg::*wkClick)();
};
// Entry 0 is row 1. The In buttons take places 2 to 13, but not in row order: after row 1 come
// rows 5 to 12, then 2, 3 and 4. The Uit buttons follow in row order from 14 to 25.
const StreepRij StreepRijen[AantalLetters] = {
    {"zk1", 76, 2, 14, &TStreepDlg::L1Click, &TStreepDlg::W1Click, &TStreepDlg::zk1Click, &TStreepDlg::WK1Click},
    {"ZK2", 77, 11, 15, &TStreepDlg::L2Click, &TStreepDlg::W2Click, &TStreepDlg::ZK2Click, &TStreepDlg::WK2Click},
    {"ZK3", 77, 12, 16, &TStreepDlg::L3Click, &TStreepDlg::W3Click, &TStreepDlg::ZK3Click, &TStreepDlg::WK3Click},
    {"ZK4", 77, 13, 17, &TStreepDlg::L4Click, &TStreepDlg::W4Click, &TStreepDlg::ZK4Click, &TStreepDlg::WK4Click},
    {"ZK5", 77, 3, 18, &TStreepDlg::L5Click, &TStreepDlg::W5Click, &TStreepDlg::ZK5Click, &TStreepDlg::WK5Click},
    {"ZK6", 77, 4, 19, &TStreepDlg::L6Click, &TStreepDlg::W6Click, &TStreepDlg::ZK6Click, &TStreepDlg::WK6Click},
    {"ZK7", 77, 5, 20, &TStreepDlg::L7Click, &TStreepDlg::W7Click, &TStreepDlg::ZK7Click, &TStreepDlg::WK7Click},
    {"ZK8", 77, 6, 21, &TStreepDlg::L8Click, &TStreepDlg::W8Click, &TStreepDlg::ZK8Click, &TStreepDlg::WK8Click},
    {"ZK9", 77, 7, 22, &TStreepDlg::L9Click, &TStreepDlg::W9Click, &TStreepDlg::ZK9Click, &TStreepDlg::WK9Click},
    {"ZK10", 77, 8, 23, &TStreepDlg::L10Click, &TStreepDlg::W10Click, &TStreepDlg::ZK10Click, &TStreepDlg::WK10Click},
    {"ZK11", 77, 9, 24, &TStreepDlg::L11Click, &TStreepDlg::W11Click, &TStreepDlg::ZK11Click, &TStreepDlg::WK11Click},
    {"ZK12", 77, 10, 25, &TStreepDlg::L12Click, &TStreepDlg::W12Click, &TStreepDlg::ZK12Click, &TStreepDlg::WK12Click},
};

// Labels of row i have their top at LabelY(i); the row's buttons stand one pixel higher.
constexpr int LabelY(int rij) { return 55 + 32 * (rij - 1); }
// The columns from left to right: In label at 16, In button at 50, middle label at 76 or 77, Uit
// button at 102, Uit label at 136.
constexpr int InX = 16;
constexpr int InKnopX = 50;
constexpr int UitKnopX = 102;
constexpr int UitX = 136;
constexpr int VakBreedte = 17;
constexpr int VakHoogte = 25;

// Row 1 to 12 becomes 0 to 11. There is no check here, so the callers must keep to that range.
std::size_t Index(int rij) { return static_cast<std::size_t>(rij - 1); }

}  // namespace

// The rows and both lower buttons must exist before ZetTabVolgorde, which places them all in one
// list.
TStreepDlg::TStreepDlg(TApplication& application)
    : TForm(application, {.Name = "StreepDlg", .Caption = "Elimineer...", .ClientWidth = 168, .ClientHeight = 546,
                          .Position = TPosition::poDesigned, .Left = 731, .Top = 102, .Font = fonts::MsSansSerif8,
                          .Icon = Logo()}) {
    // One label holds both column headings; the spaces between the words set "Uit" above its
    // column.
    Label1 = Add<TLabel>({.Name = "Label1", .Left = 27, .Top = 24, .Width = 116, .Height = 16,
                          .Text = "In                 Uit", .Font = fonts::Verdana10, .AutoSize = true});
    MaakRijen();
    Button1 = Add<TButton>({.Name = "Button1", .Left = 8, .Top = 472, .Width = 153, .Height = 25,
                            .Text = "Herstel", .Font = fonts::Verdana10});
    Button1->OnClick = [this] { Button1Click(); };
    OKBtn = Add<TButton>({.Name = "OKBtn", .Left = 8, .Top = 504, .Width = 153, .Height = 25, .Text = "Sluiten",
                          .Font = fonts::Verdana10, .Default = true, .ModalResult = mrOk});
    OKBtn->OnClick = [this] { OKBtnClick(); };
    ZetTabVolgorde();
    SetActiveControl(OKBtn);
    // The letters are written when this event runs, not during construction.
    OnCreate = [this] { FormCreate(); };
}

// Creates three labels and two buttons for each row and binds their clicks to the handlers in the
// row's table entry.
void TStreepDlg::MaakRijen() {
    const TFont inLetter = fonts::InKleur(fonts::MsSansSerif14, clRed);
    const TFont uitLetter = fonts::InKleur(fonts::MsSansSerif14, clGray);
    for (int r = 1; r <= AantalLetters; ++r) {
        const StreepRij& rij = StreepRijen[Index(r)];
        const std::string nr = std::to_string(r);
        // From 55 for row 1 to 55 + 32 * 11 = 407 for row 12, which leaves room for the buttons at
        // 472 and 504.
        const int y = LabelY(r);
        // A label's name is the letter it shows; its description says which column of which row.
        const std::string letter(1, static_cast<char>(quorvant::EersteLetter + r - 1));
        // FormCreate writes the letters; until then every label is blank.
        const auto letterVak = [&](const std::string& naam, int x, const TFont& font, const std::string& plaats) {
            // This helper and the next refer to y and letter of the current row by reference. That
            // is sound because they are called only within the same turn of the loop.
            return Add<TLabel>({.Name = naam, .Left = x, .Top = y, .Width = VakBreedte, .Height = VakHoogte,
                                .Text = Leeg, .Font = font, .Alignment = TAlignment::taCenter,
                                .AccessibleDescription = plaats + ", rij " + letter});
        };
        // The button has no text, so its accessible name tells what it does, for example "C naar
        // Uit".
        const auto knop = [&](const std::string& naam, int x, const std::string& kant) {
            return Add<TButton>({.Name = naam, .Left = x, .Top = y - 1, .Width = VakBreedte, .Height = VakHoogte,
                                 .AccessibleName = letter + " naar " + kant});
        };
        // Each control is stored for the accessors and also kept in a local, for binding the
        // clicks below.
        TLabel* z = inLabels_[Index(r)] = letterVak("Z" + nr, InX, inLetter, "In");
        TButton* zk = inKnoppen_[Index(r)] = knop(rij.inKnop, InKnopX, "In");
        TLabel* l = middenLabels_[Index(r)] = letterVak("L" + nr, rij.middenX, fonts::MsSansSerif14, "midden");
        TButton* wk = uitKnoppen_[Index(r)] = knop("WK" + nr, UitKnopX, "Uit");
        TLabel* w = uitLabels_[Index(r)] = letterVak("W" + nr, UitX, uitLetter, "Uit");
        // The In label shares the Uit label's handler.
        z->OnClick = [this, click = rij.wClick] { (this->*click)(); };
        // The click lambdas outlive the loop, so they copy the member pointer instead of referring
        // to the table entry.
        zk->OnClick = [this, click = rij.inClick] { (this->*click)(); };
        l->OnClick = [this, click = rij.lClick] { (this->*click)(); };
        wk->OnClick = [this, click = rij.wkClick] { (this->*click)(); };
        w->OnClick = [this, click = rij.wClick] { (this->*click)(); };
    }
}

// Each button at its place in the table; a place given twice leaves another one empty, which
// SetTabOrder refuses, so a faulty table stops the window being built.
void TStreepDlg::ZetTabVolgorde() {
    // 2 + 2 * 12 = 26 places, all empty at first, so that a place that is never filled can be
    // noticed.
    std::vector<TControl*> volgorde(2 + 2 * AantalLetters, nullptr);
    volgorde[0] = OKBtn;
    volgorde[1] = Button1;
    for (int r = 1; r <= AantalLetters; ++r) {
        const StreepRij& rij = StreepRijen[Index(r)];
        // at() throws for a place outside the list, where [] would write past its end.
        volgorde.at(static_cast<std::size_t>(rij.inTab)) = ZK(r);
        volgorde.at(static_cast<std::size_t>(rij.uitTab)) = WK(r);
    }
    SetTabOrder(volgorde);
}

// The five accessors take a row from 1 to 12; the methods below reach the labels only through
// them.
TLabel* TStreepDlg::Z(int rij) const { return inLabels_[Index(rij)]; }
TButton* TStreepDlg::ZK(int rij) const { return inKnoppen_[Index(rij)]; }
TLabel* TStreepDlg::L(int rij) const { return middenLabels_[Index(rij)]; }
TButton* TStreepDlg::WK(int rij) const { return uitKnoppen_[Index(rij)]; }
TLabel* TStreepDlg::W(int rij) const { return uitLabels_[Index(rij)]; }

void TStreepDlg::FormCreate() { HerstelLetters(); }

// Gives row 1 the first letter and each next row the next one, then shows them. The letters must
// be written first, because VulLabels copies them.
void TStreepDlg::HerstelLetters() {
    for (int i = 1; i <= AantalLetters; ++i) {
        StreepLetters[Index(i)] = static_cast<Letter>(quorvant::EersteLetter + i - 1);
    }
    VulLabels();
}

// Puts every letter in the middle and blanks both outer columns, whatever stood there before.
void TStreepDlg::VulLabels() {
    for (int i = 1; i <= AantalLetters; ++i) {
        L(i)->SetCaption(std::string(1, StreepLetters[Index(i)]));
    }
    for (int i = 1; i <= AantalLetters; ++i) {
        W(i)->SetCaption(Leeg);
    }
    for (int i = 1; i <= AantalLetters; ++i) {
        Z(i)->SetCaption(Leeg);
    }
}

// "Herstel" resets only the places; the letters of the rows stay as HerstelLetters wrote them.
void TStreepDlg::Button1Click() { VulLabels(); }

// Modeless, so the button's ModalResult does nothing: the click itself hides the window.
void TStreepDlg::OKBtnClick() { Close(); }

// The caption is the state, so any code that writes a middle label also changes the answer given
// here.
bool TStreepDlg::InHetMidden(int rij) const {
    return L(rij)->Caption() == std::string(1, StreepLetters[Index(rij)]);
}

// Writes all three labels each time, so exactly one of them shows the letter. The letter comes
// from StreepLetters and not from a label, so the earlier place doesn't matter and repeating a
// call changes nothing.
void TStreepDlg::ZetPlaats(int rij, Plaats plaats) {
    const std::string letter(1, StreepLetters[Index(rij)]);
    Z(rij)->SetCaption(plaats == Plaats::In ? letter : Leeg);
    L(rij)->SetCaption(plaats == Plaats::Midden ? letter : Leeg);
    W(rij)->SetCaption(plaats == Plaats::Uit ? letter : Leeg);
}

// From the middle the letter goes to the given side; from either side it first returns to the
// middle. A letter in In thus needs two presses of the Uit button to reach Uit: In, middle, Uit.
void TStreepDlg::Wissel(int rij, Plaats kant) { ZetPlaats(rij, InHetMidden(rij) ? kant : Plaats::Midden); }

// A click in the middle column strikes the letter out directly, without Wissel, so it ends in Uit
// from any place.
void TStreepDlg::L1Click() { ZetPlaats(1, Plaats::Uit); }
void TStreepDlg::L2Click() { ZetPlaats(2, Plaats::Uit); }
void TStreepDlg::L3Click() { ZetPlaats(3, Plaats::Uit); }
void TStreepDlg::L4Click() { ZetPlaats(4, Plaats::Uit); }
void TStreepDlg::L5Click() { ZetPlaats(5, Plaats::Uit); }
void TStreepDlg::L6Click() { ZetPlaats(6, Plaats::Uit); }
void TStreepDlg::L7Click() { ZetPlaats(7, Plaats::Uit); }
void TStreepDlg::L8Click() { ZetPlaats(8, Plaats::Uit); }
void TStreepDlg::L9Click() { ZetPlaats(9, Plaats::Uit); }
void TStreepDlg::L10Click() { ZetPlaats(10, Plaats::Uit); }
void TStreepDlg::L11Click() { ZetPlaats(11, Plaats::Uit); }
void TStreepDlg::L12Click() { ZetPlaats(12, Plaats::Uit); }

// Serves the labels on both sides and also sets a fixed place: clicking a second time leaves the
// letter in the middle.
void TStreepDlg::W1Click() { ZetPlaats(1, Plaats::Midden); }
void TStreepDlg::W2Click() { ZetPlaats(2, Plaats::Midden); }
void TStreepDlg::W3Click() { ZetPlaats(3, Plaats::Midden); }
void TStreepDlg::W4Click() { ZetPlaats(4, Plaats::Midden); }
void TStreepDlg::W5Click() { ZetPlaats(5, Plaats::Midden); }
void TStreepDlg::W6Click() { ZetPlaats(6, Plaats::Midden); }
void TStreepDlg::W7Click() { ZetPlaats(7, Plaats::Midden); }
void TStreepDlg::W8Click() { ZetPlaats(8, Plaats::Midden); }
void TStreepDlg::W9Click() { ZetPlaats(9, Plaats::Midden); }
void TStreepDlg::W10Click() { ZetPlaats(10, Plaats::Midden); }
void TStreepDlg::W11Click() { ZetPlaats(11, Plaats::Midden); }
void TStreepDlg::W12Click() { ZetPlaats(12, Plaats::Midden); }

// The In buttons toggle: the first press moves a letter from the middle to In, the next one brings
// it back.
void TStreepDlg::zk1Click() { Wissel(1, Plaats::In); }
void TStreepDlg::ZK2Click() { Wissel(2, Plaats::In); }
void TStreepDlg::ZK3Click() { Wissel(3, Plaats::In); }
void TStreepDlg::ZK4Click() { Wissel(4, Plaats::In); }
void TStreepDlg::ZK5Click() { Wissel(5, Plaats::In); }
void TStreepDlg::ZK6Click() { Wissel(6, Plaats::In); }
void TStreepDlg::ZK7Click() { Wissel(7, Plaats::In); }
void TStreepDlg::ZK8Click() { Wissel(8, Plaats::In); }
void TStreepDlg::ZK9Click() { Wissel(9, Plaats::In); }
void TStreepDlg::ZK10Click() { Wissel(10, Plaats::In); }
void TStreepDlg::ZK11Click() { Wissel(11, Plaats::In); }
void TStreepDlg::ZK12Click() { Wissel(12, Plaats::In); }

// The same toggle towards Uit. Each handler carries its own row number, which must match the table
// entry that names it.
void TStreepDlg::WK1Click() { Wissel(1, Plaats::Uit); }
void TStreepDlg::WK2Click() { Wissel(2, Plaats::Uit); }
void TStreepDlg::WK3Click() { Wissel(3, Plaats::Uit); }
void TStreepDlg::WK4Click() { Wissel(4, Plaats::Uit); }
void TStreepDlg::WK5Click() { Wissel(5, Plaats::Uit); }
void TStreepDlg::WK6Click() { Wissel(6, Plaats::Uit); }
void TStreepDlg::WK7Click() { Wissel(7, Plaats::Uit); }
void TStreepDlg::WK8Click() { Wissel(8, Plaats::Uit); }
void TStreepDlg::WK9Click() { Wissel(9, Plaats::Uit); }
void TStreepDlg::WK10Click() { Wissel(10, Plaats::Uit); }
void TStreepDlg::WK11Click() { Wissel(11, Plaats::Uit); }
void TStreepDlg::WK12Click() { Wissel(12, Plaats::Uit); }
