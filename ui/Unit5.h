// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The elimination notepad: each letter in the middle, In or Uit.
#pragma once

#include <array>

#include "engine/Beoordeling.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/Label.h"

// The notepad's letters; element 0 belongs to row 1. Set by HerstelLetters, read by VulLabels.
extern std::array<quorvant::Letter, quorvant::AantalLetters> StreepLetters;

class TStreepDlg : public forms::TForm {
public:
    explicit TStreepDlg(forms::TApplication& application);

    // Row 1 to 12, left to right: In label Z, In button (zk1, ZK2 to ZK12), middle label L,
    // Uit button WK, Uit label W. A row's placement lives only in its three labels' texts.
    forms::TLabel* Z(int rij) const;
    forms::TButton* ZK(int rij) const;
    forms::TLabel* L(int rij) const;
    forms::TButton* WK(int rij) const;
    forms::TLabel* W(int rij) const;

    forms::TLabel* Label1;  // the heading "In ... Uit"
    forms::TButton* Button1;  // "Herstel"
    forms::TButton* OKBtn;    // "Sluiten"

    void FormCreate();
    // Sets StreepLetters to "A" to "L", then VulLabels.
    void HerstelLetters();
    // Puts every row in the middle.
    void VulLabels();

    void Button1Click();
    void OKBtnClick();
    // Click on the middle label: to Uit.
    void L1Click();
    void L2Click();
    void L3Click();
    void L4Click();
    void L5Click();
    void L6Click();
    void L7Click();
    void L8Click();
    void L9Click();
    void L10Click();
    void L11Click();
    void L12Click();
    // Click on the Uit label or on the In label: to the middle.
    void W1Click();
    void W2Click();
    void W3Click();
    void W4Click();
    void W5Click();
    void W6Click();
    void W7Click();
    void W8Click();
    void W9Click();
    void W10Click();
    void W11Click();
    void W12Click();
    // The In button: from the middle to In, otherwise to the middle.
    void zk1Click();
    void ZK2Click();
    void ZK3Click();
    void ZK4Click();
    void ZK5Click();
    void ZK6Click();
    void ZK7Click();
    void ZK8Click();
    void ZK9Click();
    void ZK10Click();
    void ZK11Click();
    void ZK12Click();
    // The Uit button: from the middle to Uit, otherwise to the middle.
    void WK1Click();
    void WK2Click();
    void WK3Click();
    void WK4Click();
    void WK5Click();
    void WK6Click();
    void WK7Click();
    void WK8Click();
    void WK9Click();
    void WK10Click();
    void WK11Click();
    void WK12Click();

private:
    enum class Plaats { Midden, In, Uit };

    void MaakRijen();
    void ZetTabVolgorde();

    // Whether L of the row shows exactly the row's one-letter text.
    bool InHetMidden(int rij) const;
    // Writes all three labels of the row for the placement.
    void ZetPlaats(int rij, Plaats plaats);
    // A side button: from the middle to its own side, from either side back to the middle.
    void Wissel(int rij, Plaats kant);

    std::array<forms::TLabel*, quorvant::AantalLetters> inLabels_{};
    std::array<forms::TButton*, quorvant::AantalLetters> inKnoppen_{};
    std::array<forms::TLabel*, quorvant::AantalLetters> middenLabels_{};
    std::array<forms::TButton*, quorvant::AantalLetters> uitKnoppen_{};
    std::array<forms::TLabel*, quorvant::AantalLetters> uitLabels_{};
};
