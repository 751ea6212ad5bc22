// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The main window: the board, the input row, the commands and the logo.
#pragma once

#include <array>
#include <memory>

#include "forms/Bevel.h"
#include "forms/Button.h"
#include "forms/Edit.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Panel.h"
#include "engine/Spel.h"
#include "engine/Trekking.h"
#include "ui/Logos.h"

// The windows the main window opens: "Info" and both result messages modally, "Elimineer"
// modelessly. Start-up creates them after the main window, whose creation already starts the
// first game, so it hands the main window this set while it is still empty and fills it in as
// it creates them; the main window reaches a window through it only when it opens one. A test
// fills it with stand-ins.
struct ZelvarVensters {
    forms::FormLink<forms::TForm> DlgBox1;
    forms::FormLink<forms::TForm> UitdagingDlg;
    forms::FormLink<forms::TForm> GoedDlg;
    forms::FormLink<forms::TForm> StreepDlg;
};

// The logo at the top right, with its press, is the shared DrukLogo.
class TZelvar : public forms::TForm, public DrukLogo {
public:
    // `spel` becomes the window's own game record; `reeksTrekking` is where "XXXX" draws.
    TZelvar(forms::TApplication& application, quorvant::Spel spel, const ZelvarVensters& vensters,
            std::unique_ptr<quorvant::Trekking> reeksTrekking);

    // The one game record, to read: only the window's own handlers change it (a new game, a
    // turn, the input row's Invoer).
    const quorvant::Spel& Spel() const { return spel_; }

    // Board cells p11 to p124: row 1 to 12, position 1 to 4.
    forms::TEdit* p(int rij, int positie) const;
    // Score labels b1w to b12w (white) and b1z to b12z (black) of row 1 to 12.
    forms::TLabel* bw(int rij) const;
    forms::TLabel* bz(int rij) const;
    // Count cells Aantal_1 to Aantal_12.
    forms::TEdit* Aantal(int rij) const;
    // Code1 to Code4 in Panel1, and Invul1 to Invul4, by position 1 to 4.
    forms::TEdit* Code(int positie) const;
    forms::TEdit* Invul(int positie) const;

    forms::TPanel* Panel1;
    forms::TButton* Button1;  // "Sluiten"
    forms::TButton* Button2;  // "Geef een beoordeling"
    forms::TButton* Button3;  // "Nieuw"
    forms::TButton* Button4;  // "Info"
    forms::TButton* Button13; // "Elimineer"
    forms::TButton* Button5;  // letter up, positions 1 to 4
    forms::TButton* Button6;
    forms::TButton* Button11;
    forms::TButton* Button12;
    forms::TButton* Button7;  // letter down, positions 1 to 4
    forms::TButton* Button8;
    forms::TButton* Button9;
    forms::TButton* Button10;
    forms::TButton* Vast1;    // Markering, positions 1 to 4
    forms::TButton* Vast2;
    forms::TButton* vast3;
    forms::TButton* vast4;
    forms::TButton* AbcdKnop;
    forms::TButton* EfghKnop;
    forms::TButton* IjklKnop;
    forms::TButton* RandomKnop;
    forms::TBevel* Bevel3;

    // Handlers, bound to their controls' events.
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button13Click();
    void Button5Click();
    void Button6Click();
    void Button11Click();
    void Button12Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Vast1Click();
    void Vast2Click();
    void vast3Click();
    void vast4Click();
    void AbcdKnopClick();
    void EfghKnopClick();
    void IjklKnopClick();
    void RandomKnopClick();
    // Image1MouseDown and Image1MouseUp come with DrukLogo.

    // A new game on the board, and the reveal of the hidden code.
    void Opnieuw();
    void ToonCode();

    // The next and previous character, without wrapping.
    static quorvant::Letter LetterPlus(quorvant::Letter letter);
    static quorvant::Letter LetterMin(quorvant::Letter letter);

private:
    void MaakBord();
    void MaakInvoerRij();
    void MaakKnoppen();
    void MaakLogo();
    void ZetTabVolgorde();

    // The shared steps of the families of input-row handlers, for one position 1 to 4.
    enum class Richting { Omhoog, Omlaag };
    void LetterStap(int positie, Richting richting);
    void VolgendeMarkering(int positie);
    void VulInvoer(const quorvant::LetterCode& letters);
    void ToonInvoer(int positie);

    quorvant::Spel spel_;
    const ZelvarVensters& vensters_;
    std::unique_ptr<quorvant::Trekking> reeksTrekking_;

    std::array<std::array<forms::TEdit*, quorvant::CodeLengte>, quorvant::AantalRijen> cellen_{};
    std::array<forms::TLabel*, quorvant::AantalRijen> witLabels_{};
    std::array<forms::TLabel*, quorvant::AantalRijen> zwartLabels_{};
    std::array<forms::TEdit*, quorvant::AantalRijen> aantallen_{};
    std::array<forms::TEdit*, quorvant::CodeLengte> code_{};
    std::array<forms::TEdit*, quorvant::CodeLengte> invul_{};
};
