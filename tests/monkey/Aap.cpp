// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The monkey: a seeded random player on the real five windows, in-process and offscreen, that
// after every event checks what the player must see against sources of its own: a count-based
// scoring, a plain filter of all codes, and a model of the input row, the notepad, the logos
// and the two messages kept from the events alone. It never presses the main window's
// "Sluiten" nor its close box: that would end the program it is testing.
//
// Usage: monkey [--seed N] [--events N]. A failure prints the seed and the number of the
// event after which a check failed; the same two arguments fail at that event again.
#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "engine/Beoordeling.h"
#include "forms/Button.h"
#include "forms/Edit.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "ui/Logos.h"
#include "forms/Memo.h"
#include "app/Project1.h"
#include "tests/support/SpelHulp.h"
#include "tests/support/WidgetAccess.h"
#include "engine/Trekking.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

namespace {

using quorvant::AantalLetters;
using quorvant::AantalRijen;
using quorvant::Beoordeling;
using quorvant::Letter;
using quorvant::LetterCode;
using quorvant::test::TelBeoordeling;

// Draws from the monkey's seed and keeps the last series, so the monkey knows the hidden code
// and the "XXXX" letters without asking the game.
class ZaadTrekking final : public quorvant::Trekking {
public:
    // The same seed gives the same series of draws, so a run can be replayed.
    explicit ZaadTrekking(std::uint64_t zaad) : generator_(zaad) {}
    // Starts a new series. LaatsteCode reads from the front of reeks_, so without this clearing it
    // would keep returning the first four draws ever made.
    void Herzaai() override { reeks_.clear(); }
    // Records each draw before handing it out, so that the monkey's copy and the value the game
    // receives are the same number.
    int Trek() override {
        reeks_.push_back(quorvant::TrekTwaalf(generator_));
        return reeks_.back();
    }
    // Turns the first four draws of the series into letters by adding each to EersteLetter: draws
    // 0, 3, 3, 1 become A, D, D, B. With fewer than four draws the remaining places stay zero
    // characters, which match no letter.
    LetterCode LaatsteCode() const {
        LetterCode code{};
        for (std::size_t k = 0; k < code.size() && k < reeks_.size(); ++k) {
            code[k] = static_cast<Letter>(quorvant::EersteLetter + reeks_[k]);
        }
        return code;
    }

private:
    std::mt19937_64 generator_;
    std::vector<int> reeks_;
};

// Los comes first, so a value-initialised array of markings starts with four unmarked positions.
// The Vast button steps through the three in this order and then returns to Los.
enum class Markering { Los, Gemarkeerd, Vastgezet };
// Where a letter stands in the notepad. Midden comes first, so the value-initialised streep array
// puts the letters in the middle at the start.
enum class Plaats { Midden, In, Uit };

// What a press on a control does, as the rules say.
enum class Werking {
    // A press that changes nothing in the model is Geen, and the checks after it then demand that
    // the windows still show what they did before.
    Geen, Sluiten, Beoordeel, Nieuw, Info, Elimineer, Omhoog, Omlaag, Vast, Vul, Reeks, Logo,
    StreepL, StreepZijkant, StreepIn, StreepUit, Herstel, StreepWeg, Memo
};

// The defaults describe a press without effect. An index of 0 means that the control has no
// position or row, and NaGebeurtenis must not use it as one.
struct Betekenis {
    Werking werking = Werking::Geen;
    int index = 0;     // position 1 to 4, or notepad row 1 to 12
    LetterCode vul{};  // the quick fill's letters
};

// What the windows must show, kept from the events alone.
struct Verwachting {
    LetterCode geheim{};
    std::vector<LetterCode> rijen;           // this game's guesses, row 1 first
    // Element r - 1 belongs to guess r, and the board shows it one row lower, in Aantal(r + 1).
    std::vector<std::int32_t> aantallen;     // the recount after each row
    // The hidden code survives each filtering, since it gives every guess the very score that
    // guess received. The list is therefore not empty, and picking a random element from it is
    // allowed.
    std::vector<LetterCode> mogelijk;        // the codes that agree with every row
    // Set by a correct guess or a filled twelfth row, and cleared only by a new game.
    bool onthuld = false;
    LetterCode invoer = quorvant::Code("ABCD");
    std::array<Markering, 4> markering{};
    std::array<Plaats, AantalLetters> streep{};
    bool streepZichtbaar = false;
    // Stays true after a button other than the left one went down on the logo and came up outside
    // it, until a later press puts the picture back.
    bool logoIngedrukt = false;
    bool infoLogoIngedrukt = false;
    std::string memo;
};

// Lists all codes once, 12 letters in 4 positions, so 12 * 12 * 12 * 12 = 20736. Each new game
// starts its filter from a copy of this list.
std::vector<LetterCode> AlleCodes() {
    std::vector<LetterCode> codes;
    for (int n = 0; n < quorvant::AantalCodes; ++n) {
        codes.push_back(quorvant::test::CodeNummer(n));
    }
    return codes;
}

std::string Tekst(Letter letter) { return std::string(1, letter); }

// The three colours must differ, because the colour of a letter is the only thing by which
// ControleerInvoer can tell the markings apart.
QColor Kleur(Markering m) {
    switch (m) {
        case Markering::Los: return QColor(0, 0, 0);
        case Markering::Gemarkeerd: return QColor(128, 0, 0);
        case Markering::Vastgezet: return QColor(255, 0, 0);
    }
    return {};
}

// The names serve both in the event lines of a failure report and as keys of telling_, so two
// meanings with one name would be counted together.
const char* Naam(Werking w) {
    switch (w) {
        case Werking::Geen: return "nothing";
        case Werking::Sluiten: return "Sluiten";
        case Werking::Beoordeel: return "turn";
        case Werking::Nieuw: return "new game";
        case Werking::Info: return "Info";
        case Werking::Elimineer: return "Elimineer";
        case Werking::Omhoog: return "letter up";
        case Werking::Omlaag: return "letter down";
        case Werking::Vast: return "Vast";
        case Werking::Vul: return "quick fill";
        case Werking::Reeks: return "XXXX";
        case Werking::Logo: return "logo";
        case Werking::StreepL: return "middle label";
        case Werking::StreepZijkant: return "side label";
        case Werking::StreepIn: return "In button";
        case Werking::StreepUit: return "Uit button";
        case Werking::Herstel: return "Herstel";
        case Werking::StreepWeg: return "close notepad";
        case Werking::Memo: return "help text";
    }
    return "?";
}

// Runs the loop of choosing an event, predicting its messages, delivering it, updating the model
// v_ and comparing the windows with it. Events nest: one that opens a message does not return
// until the message is closed, and the events on that message run inside it. geopend_ and modalen_
// are stacks for that reason.
class Aap {
public:
    // The seed feeds kans_, which makes the monkey's own choices; the two generators for the
    // game's draws get other seeds in Speel.
    Aap(std::uint64_t zaad, long maxGebeurtenissen)
        : zaad_(zaad), max_(maxGebeurtenissen), kans_(zaad), alle_(AlleCodes()) {}

    int Speel();

private:
    void KenBetekenissen();
    Betekenis BetekenisVan(QWidget* widget) const;

    // Gives a number from 0 to n - 1. n must not be 0, as it is the divisor.
    std::uint64_t Kies(std::uint64_t n) { return kans_() % n; }
    // Kans(30) is true for the draws 0 to 29 out of 0 to 99.
    bool Kans(int procent) { return Kies(100) < static_cast<std::uint64_t>(procent); }
    void Stap();
    void StapIn(forms::TForm& form);
    void SluitModaal(forms::TForm& form);
    void InModaal(forms::TForm& form);
    void KlikWillekeurig(forms::TForm& form);
    void KlikOp(forms::TForm& form, const forms::TControl& control);
    void DrukLogo(forms::TForm& form, forms::TImage& logo);
    void Toets(forms::TForm& form);
    void SpeelMogelijkeCode();
    void SluitKnop(forms::TForm& form);

    void Gebeurtenis(const std::string& wat, const Betekenis& betekenis, const std::function<void()>& doe);
    std::vector<std::string> Voorspel(const Betekenis& betekenis);
    void NaGebeurtenis(const Betekenis& betekenis);
    void Controleer();
    void ControleerBord();
    void ControleerInvoer();
    void ControleerStreep();
    [[noreturn]] void Fout(const std::string& wat);
    // The caller builds the text of `wat` even when the check holds, so a check costs its message
    // too. A failing check does not return.
    void Eis(bool goed, const std::string& wat) {
        if (!goed) {
            Fout(wat);
        }
    }
    void EisTekst(const std::string& echt, const std::string& verwacht, const std::string& wat) {
        Eis(echt == verwacht, wat + " shows \"" + echt + "\", not \"" + verwacht + "\"");
    }

    // The windows as the program starts them, and each by its window name.
    std::unique_ptr<Vensterset> vensters_;
    // These five only borrow: vensters_ owns the windows, and the pointers are valid from its
    // creation in Speel until its reset there.
    TZelvar* Zelvar = nullptr;
    TDlgBox1* DlgBox1 = nullptr;
    TUitdagingDlg* UitdagingDlg = nullptr;
    TGoedDlg* GoedDlg = nullptr;
    TStreepDlg* StreepDlg = nullptr;

    std::uint64_t zaad_;
    long max_;
    std::mt19937_64 kans_;
    const std::vector<LetterCode> alle_;
    // Both point to objects whose ownership Speel hands over along with the game and the windows,
    // so they may be used only while vensters_ lives.
    ZaadTrekking* spelTrekking_ = nullptr;
    ZaadTrekking* reeksTrekking_ = nullptr;
    // Keyed by the Qt widget and not by the form's control, because a hit test on the window
    // yields a widget.
    std::map<const QWidget*, Betekenis> betekenissen_;
    std::array<forms::TButton*, 4> omhoog_{};  // the input row's buttons by position
    std::array<forms::TButton*, 4> omlaag_{};
    std::array<forms::TButton*, 4> vast_{};
    Verwachting v_;

    long nummer_ = 0;
    std::deque<std::string> laatste_;               // the last events, for a failure report
    // A message is noted with the innermost running event, the last element. Gebeurtenis adds an
    // element before it acts and removes it afterwards.
    std::vector<std::vector<std::string>> geopend_;  // per running event: the messages it opened
    std::vector<forms::TForm*> modalen_;            // the open modal windows, innermost last
    // Counts events by meaning, and also opened messages, full twelfth rows and refused turns, so
    // the report shows what a run really reached.
    std::map<std::string, long> telling_;
};

// Needs the windows to exist. Controls that are not registered here, such as the cells of the
// board, count as having no effect when clicked.
void Aap::KenBetekenissen() {
    auto zet = [this](const forms::TControl* c, Werking w, int index = 0, LetterCode vul = {}) {
        betekenissen_[WidgetOf(*c)] = {w, index, vul};
    };
    zet(Zelvar->Button1, Werking::Sluiten);
    zet(Zelvar->Button2, Werking::Beoordeel);
    zet(Zelvar->Button3, Werking::Nieuw);
    zet(Zelvar->Button4, Werking::Info);
    zet(Zelvar->Button13, Werking::Elimineer);
    // The button numbers do not follow the positions: position 3 goes up with Button11 and down
    // with Button9. These arrays put them in order, so that element k belongs to position k + 1.
    omhoog_ = {Zelvar->Button5, Zelvar->Button6, Zelvar->Button11, Zelvar->Button12};
    omlaag_ = {Zelvar->Button7, Zelvar->Button8, Zelvar->Button9, Zelvar->Button10};
    vast_ = {Zelvar->Vast1, Zelvar->Vast2, Zelvar->vast3, Zelvar->vast4};
    for (std::size_t k = 0; k < 4; ++k) {
        zet(omhoog_[k], Werking::Omhoog, static_cast<int>(k) + 1);
        zet(omlaag_[k], Werking::Omlaag, static_cast<int>(k) + 1);
        zet(vast_[k], Werking::Vast, static_cast<int>(k) + 1);
    }
    zet(Zelvar->AbcdKnop, Werking::Vul, 0, quorvant::Code("ABCD"));
    zet(Zelvar->EfghKnop, Werking::Vul, 0, quorvant::Code("EFGH"));
    zet(Zelvar->IjklKnop, Werking::Vul, 0, quorvant::Code("IJKL"));
    zet(Zelvar->RandomKnop, Werking::Reeks);
    zet(Zelvar->Image1, Werking::Logo);
    for (int i = 1; i <= AantalLetters; ++i) {
        zet(StreepDlg->L(i), Werking::StreepL, i);
        // The labels on both sides mean the same: a click on either brings the letter of that row
        // back to the middle.
        zet(StreepDlg->Z(i), Werking::StreepZijkant, i);
        zet(StreepDlg->W(i), Werking::StreepZijkant, i);
        zet(StreepDlg->ZK(i), Werking::StreepIn, i);
        zet(StreepDlg->WK(i), Werking::StreepUit, i);
    }
    zet(StreepDlg->Button1, Werking::Herstel);
    // The notepad's OK button has a meaning of its own, since hiding the notepad changes the
    // model, while closing a message leaves the model as it is.
    zet(StreepDlg->OKBtn, Werking::StreepWeg);
    zet(DlgBox1->OKBtn, Werking::Sluiten);
    zet(DlgBox1->Image1, Werking::Logo);
    zet(DlgBox1->Memo1, Werking::Memo);
    zet(GoedDlg->OKBtn, Werking::Sluiten);
    zet(UitdagingDlg->OKBtn, Werking::Sluiten);
}

// The meaning of the control that holds `widget` (a memo's viewport belongs to the memo).
Betekenis Aap::BetekenisVan(QWidget* widget) const {
    // Climbs from the widget that was hit to the first registered ancestor. It stops at the
    // window, so a click on bare background gives Geen.
    for (QWidget* w = widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        if (auto it = betekenissen_.find(w); it != betekenissen_.end()) {
            return it->second;
        }
    }
    return {};
}

// Returns 0 when all events have passed. A failed check does not come back here, as Fout ends the
// process with status 1.
int Aap::Speel() {
    // Three generators with different seeds: seed 1 gives 1 for the choices, 3 for the hidden
    // codes and 4 for the "XXXX" letters. A change in how often one of them is used does not shift
    // the draws of the others.
    auto spel = std::make_unique<ZaadTrekking>(zaad_ * 2 + 1);
    auto reeks = std::make_unique<ZaadTrekking>(zaad_ * 2 + 2);
    // The bare pointers must be taken before the moves below, which leave `spel` and `reeks`
    // empty.
    spelTrekking_ = spel.get();
    reeksTrekking_ = reeks.get();
    // Every game, the first one at start-up included, draws from the seed.
    quorvant::Spel record;
    record.GebruikTrekking(std::move(spel));
    vensters_ = std::make_unique<Vensterset>(std::move(record), std::move(reeks));
    Zelvar = vensters_->Zelvar.get();
    DlgBox1 = vensters_->DlgBox1.get();
    UitdagingDlg = vensters_->UitdagingDlg.get();
    GoedDlg = vensters_->GoedDlg.get();
    StreepDlg = vensters_->StreepDlg.get();
    KenBetekenissen();
    Zelvar->Show();
    // From here on each modal loop calls InModaal, which plays on the message and closes it.
    // Without it the first message would wait for a user who is not there.
    vensters_->Application.OnModal = [this](forms::TForm& form) { InModaal(form); };
    // The first game has been drawn by now, so its code can be read from the recorded series.
    v_.geheim = spelTrekking_->LaatsteCode();
    v_.mogelijk = alle_;
    // The help text is taken as the window has it; later checks only ask whether it changed
    // without cause.
    v_.memo = DlgBox1->Memo1->Text();
    // Checks the windows at start-up, before any event. A failure here is reported as event 0.
    Controleer();

    const auto begin = std::chrono::steady_clock::now();
    // A step may count no event, one or several. The total can also pass max_, because a message
    // opened by the last event is still played on and closed.
    while (nummer_ < max_) {
        Stap();
    }
    const double seconden = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf("monkey: seed %llu, %ld events in %.1f s, every check held\n", static_cast<unsigned long long>(zaad_),
                nummer_, seconden);
    for (const auto& [wat, aantal] : telling_) {
        std::printf("  %-22s %ld\n", wat.c_str(), aantal);
    }
    // Before the leak check at exit, which ends the process on its own when it reports.
    std::fflush(stdout);
    vensters_.reset();
    return 0;
}

// One event (or a short run of them) on the main window or the open notepad.
void Aap::Stap() {
    // The notepad is chosen in 30 of 100 steps while it is open. While it is closed no number is
    // drawn for this, so the model's state also steers the series of choices.
    forms::TForm& venster = v_.streepZichtbaar && Kans(30) ? static_cast<forms::TForm&>(*StreepDlg) : *Zelvar;
    // One draw is split into bands, each as wide as its percentage: below 35 is a random click, 35
    // to 49 a key, 50 to 61 a turn with the letters as they stand, and so on.
    const std::uint64_t keuze = Kies(100);
    if (v_.rijen.size() == AantalRijen && Kans(25)) {
        KlikOp(*Zelvar, *Zelvar->Button3);  // a finished game mostly invites a new one
    } else if (keuze < 35) {
        KlikWillekeurig(venster);
    } else if (keuze < 50) {
        Toets(venster);
    } else if (keuze < 62) {
        KlikOp(*Zelvar, *Zelvar->Button2);
    } else if (keuze < 68) {
        // Few random turns would hit the code, so 6 of 100 steps play a code that still fits all
        // rows.
        SpeelMogelijkeCode();
    } else if (keuze < 70) {
        KlikOp(*Zelvar, *Zelvar->Button3);
    } else if (keuze < 73) {
        KlikOp(*Zelvar, *Zelvar->Button4);
    } else if (keuze < 76) {
        KlikOp(*Zelvar, *Zelvar->Button13);
    } else if (keuze < 90) {
        // A step meant for the notepad opens it first when it is hidden; its rows are then left to
        // later steps.
        if (!v_.streepZichtbaar) {
            KlikOp(*Zelvar, *Zelvar->Button13);
            return;
        }
        const int rij = static_cast<int>(Kies(AantalLetters)) + 1;
        // The five controls of one notepad row: the side labels, the In and Uit buttons and the
        // middle label.
        const forms::TControl* rijControls[] = {StreepDlg->Z(rij), StreepDlg->ZK(rij), StreepDlg->L(rij),
                                                StreepDlg->WK(rij), StreepDlg->W(rij)};
        KlikOp(*StreepDlg, *rijControls[Kies(5)]);
    } else if (keuze < 94) {
        DrukLogo(*Zelvar, *Zelvar->Image1);
    } else if (keuze < 96) {
        // With the notepad hidden this step does nothing and counts no event.
        if (v_.streepZichtbaar) {
            SluitKnop(*StreepDlg);
        }
    } else {
        KlikWillekeurig(*Zelvar);
    }
}

// A left click at a random point of a random control that lies inside the window, delivered
// to whatever is topmost there, as a mouse would.
void Aap::KlikWillekeurig(forms::TForm& form) {
    const QRect client = WidgetOf(form)->rect();
    // Draws again until a control fits, so the window needs at least one that lies wholly inside
    // it and is not the main window's "Sluiten".
    for (;;) {
        const auto& controls = form.Controls();
        const forms::TControl& c = *controls[Kies(controls.size())];
        // Positions are mapped to the window, because a control may sit inside another one and
        // then has coordinates relative to that parent.
        const QRect plek(WidgetOf(c)->mapTo(WidgetOf(form), QPoint(0, 0)), WidgetOf(c)->size());
        if (client.contains(plek) && &c != Zelvar->Button1) {
            KlikOp(form, c);
            return;
        }
    }
}

// Aims at a random point of the control but goes by the widget found there. When something else
// covers the point, the meaning and the click both follow what lies on top. The control needs a
// width and height above 0, as Kies divides by them.
void Aap::KlikOp(forms::TForm& form, const forms::TControl& control) {
    QWidget* venster = WidgetOf(form);
    const QRect plek(WidgetOf(control)->mapTo(venster, QPoint(0, 0)), WidgetOf(control)->size());
    const QPoint punt(plek.left() + static_cast<int>(Kies(static_cast<std::uint64_t>(plek.width()))),
                      plek.top() + static_cast<int>(Kies(static_cast<std::uint64_t>(plek.height()))));
    QWidget* doel = venster->childAt(punt);
    // No child at this point means that the click lands on the window itself, which BetekenisVan
    // reads as Geen.
    if (doel == nullptr) {
        doel = venster;
    }
    const Betekenis betekenis = BetekenisVan(doel);
    // On the other windows "Sluiten" is allowed, since there it only closes a message. Here the
    // step ends without an event being counted.
    if (betekenis.werking == Werking::Sluiten && &form == Zelvar) {
        return;  // the main window's "Sluiten" ends the program
    }
    // QTest expects the point in the coordinates of the widget that receives the click.
    const QPoint lokaal = doel->mapFrom(venster, punt);
    Gebeurtenis("click " + form.Name() + "." + control.Name() + " at " + std::to_string(punt.x()) + "," +
                    std::to_string(punt.y()) + " (" + Naam(betekenis.werking) + ")",
                betekenis, [&] { QTest::mouseClick(doel, Qt::LeftButton, Qt::NoModifier, lokaal); });
}

// Any button down on the logo and up again, over it or outside it.
void Aap::DrukLogo(forms::TForm& form, forms::TImage& logo) {
    const Qt::MouseButton knoppen[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::MouseButton knop = knoppen[Kies(3)];
    const bool buiten = Kans(40);
    QWidget* w = WidgetOf(logo);
    // A point in the top left 32 by 32 pixels of the logo.
    const QPoint binnen(static_cast<int>(Kies(32)), static_cast<int>(Kies(32)));
    // A negative x lies to the left of the logo, so this release falls outside it.
    const QPoint los = buiten ? QPoint(-30, 60) : binnen;
    bool& ingedrukt = &form == Zelvar ? v_.logoIngedrukt : v_.infoLogoIngedrukt;
    // The event is passed as having no meaning, because its result depends on the button and the
    // place of release. The action sets the flag itself, in time for the check that follows: the
    // right button released outside leaves the logo pressed, the left button does not.
    Gebeurtenis("press " + form.Name() + ".Image1 with button " + std::to_string(knop) +
                    (buiten ? ", released outside" : ", released over it"),
                {}, [&] {
                    QTest::mousePress(w, knop, Qt::NoModifier, binnen);
                    QTest::mouseRelease(w, knop, Qt::NoModifier, los);
                    // A left press keeps the mouse; another button counts only when released over it.
                    ingedrukt = knop != Qt::LeftButton && buiten;
                });
}

// A key on whatever has the focus in the window: Tab, Shift+Tab, Return, the keypad's Enter, Space,
// Escape or a letter.
void Aap::Toets(forms::TForm& form) {
    struct Soort {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* naam;
    };
    static constexpr Soort soorten[] = {
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},       {Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Return, Qt::NoModifier, "Return"}, {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},   {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_B, Qt::NoModifier, "B"},
    };
    const Soort& soort = soorten[Kies(std::size(soorten))];
    // Without a focused widget the key goes to the window itself.
    QWidget* focus = WidgetOf(form)->focusWidget();
    QWidget* doel = focus != nullptr ? focus : WidgetOf(form);
    // Enter and Space press the focused button; Enter elsewhere presses the window's default
    // button, if it has one; the help text takes every key but Tab and Escape as typing.
    Betekenis betekenis;
    const Betekenis opFocus = BetekenisVan(doel);
    const bool enter = soort.key == Qt::Key_Return || soort.key == Qt::Key_Enter;
    const bool typen = soort.key != Qt::Key_Tab && soort.key != Qt::Key_Escape;
    // Typed keys are not predicted letter by letter. The meaning Memo makes NaGebeurtenis take
    // over the text that the window shows afterwards.
    if (opFocus.werking == Werking::Memo) {
        if (typen) {
            betekenis = opFocus;
        }
    } else if (qobject_cast<QPushButton*>(doel) != nullptr) {
        if (enter || soort.key == Qt::Key_Space) {
            betekenis = opFocus;
        }
    } else if (enter) {
        // A key that matches none of these cases keeps the meaning Geen. Escape on the notepad,
        // for instance, must then leave it open, or the next check fails.
        for (const auto& c : form.Controls()) {
            if (auto* knop = dynamic_cast<forms::TButton*>(c.get()); knop != nullptr && knop->Default()) {
                betekenis = BetekenisVan(WidgetOf(*knop));
            }
        }
    }
    if (betekenis.werking == Werking::Sluiten && &form == Zelvar) {
        return;  // the main window's "Sluiten" ends the program
    }
    Gebeurtenis(soort.naam + std::string(" on ") + form.Name() + "." + doel->objectName().toStdString() + " (" +
                    Naam(betekenis.werking) + ")",
                betekenis, [&] { QTest::keyClick(doel, soort.key, soort.modifiers); });
}

// Composes one of the codes still possible with the step buttons (releasing fixed positions
// first) and submits it: so games reach their wins, challenges and twelfth rows.
void Aap::SpeelMogelijkeCode() {
    // The choice is copied out, as the turn at the end filters the list it came from.
    const LetterCode doel = v_.mogelijk[Kies(v_.mogelijk.size())];
    for (std::size_t k = 0; k < 4; ++k) {
        // Each press updates the model before the loop looks again. From Vastgezet one press leads
        // to Los, after which the letter can be stepped.
        while (v_.markering[k] == Markering::Vastgezet && nummer_ < max_) {
            KlikOp(*Zelvar, *vast_[k]);
        }
        // The number of steps upwards, counted round the alphabet of twelve. From K to B this is
        // (1 - 10 + 12) % 12 = 3: L, A, B. Adding AantalLetters keeps the left side of % from
        // being negative.
        const int verschil = (doel[k] - v_.invoer[k] + AantalLetters) % AantalLetters;
        // Takes the shorter way round. From A to L is 11 steps up, so it goes 12 - 11 = 1 step
        // down; at exactly 6 it goes up.
        const bool op = verschil <= AantalLetters / 2;
        for (int i = 0; i < (op ? verschil : AantalLetters - verschil) && nummer_ < max_; ++i) {
            KlikOp(*Zelvar, op ? *omhoog_[k] : *omlaag_[k]);
        }
    }
    // When the maximum is reached halfway, the turn is left out, as the letters may not yet form
    // the chosen code.
    if (nummer_ < max_) {
        KlikOp(*Zelvar, *Zelvar->Button2);
    }
}

// The close box of a window other than the main one.
void Aap::SluitKnop(forms::TForm& form) {
    // The same close box ends a message or hides the notepad; only the innermost modal window
    // counts as a message here.
    const bool modaal = !modalen_.empty() && modalen_.back() == &form;
    Gebeurtenis("close box of " + form.Name(), {modaal ? Werking::Sluiten : Werking::StreepWeg},
                [&] { WidgetOf(form)->close(); });
}

// Called inside each modal loop: a few events on the message, then closing it in one of its ways.
void Aap::InModaal(forms::TForm& form) {
    // An empty stack means that no Gebeurtenis is running, so the message has no event to belong
    // to.
    if (geopend_.empty()) {
        Fout(form.Name() + " opened outside any event");
    }
    geopend_.back().push_back(form.Name());
    ++telling_["opened " + form.Name()];
    modalen_.push_back(&form);
    // Checks while the message has just opened. Voorspel has already put the turn into the model,
    // so the new row, its count and a reveal must be visible behind the message.
    Controleer();
    const std::uint64_t aantal = Kies(4);
    // One of these events may already close the message, so its visibility is tested before each.
    for (std::uint64_t i = 0; i < aantal && form.Visible(); ++i) {
        StapIn(form);
    }
    // Closing may take several tries, because SluitModaal sometimes presses a key that does not
    // close the window. The maximum number of events is not looked at, as the modal loop must end.
    while (form.Visible()) {
        SluitModaal(form);
    }
    modalen_.pop_back();
}

void Aap::StapIn(forms::TForm& form) {
    const std::uint64_t keuze = Kies(100);
    // The bands below 35 hold only for the information window. On the other messages those draws
    // fall through to a key, which makes 70 of 100 steps there keys instead of 35.
    if (&form == DlgBox1 && keuze < 20) {
        DrukLogo(form, *DlgBox1->Image1);
    } else if (&form == DlgBox1 && keuze < 35) {
        KlikOp(form, *DlgBox1->Memo1);
    } else if (keuze < 70) {
        Toets(form);
    } else {
        KlikWillekeurig(form);
    }
}

void Aap::SluitModaal(forms::TForm& form) {
    const std::uint64_t keuze = Kies(100);
    if (keuze < 50) {
        // Half of the tries click OK, 30 of 100 press a random key and the rest use the close box.
        KlikOp(form, *form.FindComponent("OKBtn"));
    } else if (keuze < 80) {
        Toets(form);
    } else {
        SluitKnop(form);
    }
}

// Runs one event in a fixed order: number it, predict, act, complete the model, compare the
// messages, check the windows. While `doe` runs, a message can start further events that pass
// through this same method.
void Aap::Gebeurtenis(const std::string& wat, const Betekenis& betekenis, const std::function<void()>& doe) {
    // Numbered before the action, so that a failure inside it names this event, and a run with
    // that number as its maximum gets far enough to repeat it.
    const std::string deze = "#" + std::to_string(++nummer_) + " " + wat;
    laatste_.push_back(deze);
    if (laatste_.size() > 12) {
        laatste_.pop_front();
    }
    ++telling_[Naam(betekenis.werking)];
    // Must come before the action, as a message opened by it checks the board against the model at
    // once.
    const std::vector<std::string> verwacht = Voorspel(betekenis);
    geopend_.emplace_back();
    doe();
    // Handles what the action left in the queue, so that the checks see the settled windows and
    // messages opened late still count for this event.
    QCoreApplication::processEvents();
    // Nested events have removed their own elements by now, so the last one is again the list of
    // this event.
    const std::vector<std::string> echt = std::move(geopend_.back());
    geopend_.pop_back();
    NaGebeurtenis(betekenis);
    // Compared before the windows are, so a missing or surplus message is reported as such and not
    // as some difference it caused.
    if (echt != verwacht) {
        auto lijst = [](const std::vector<std::string>& namen) {
            std::string tekst;
            for (const auto& n : namen) {
                tekst += (tekst.empty() ? "" : ", ") + n;
            }
            return "[" + tekst + "]";
        };
        Fout("messages opened " + lijst(echt) + ", expected " + lijst(verwacht) + " by event " + deze);
    }
    Controleer();
}

// The part of an event's effect that must be visible while it runs (a turn's row, count and
// reveal, seen from inside its message), and the messages it must open, in order.
std::vector<std::string> Aap::Voorspel(const Betekenis& betekenis) {
    if (betekenis.werking == Werking::Info) {
        return {"DlgBox1"};
    }
    if (betekenis.werking != Werking::Beoordeel) {
        return {};
    }
    // A full board takes no more turns: no row is added and no message may open.
    if (v_.rijen.size() == AantalRijen) {
        ++telling_["turn refused after row 12"];
        return {};
    }
    const int r = static_cast<int>(v_.rijen.size()) + 1;
    const LetterCode gok = v_.invoer;
    const Beoordeling score = TelBeoordeling(gok, v_.geheim);
    // Keeps the codes that, had they been the hidden one, would have given this guess the same
    // score.
    std::erase_if(v_.mogelijk, [&](const LetterCode& code) { return TelBeoordeling(gok, code) != score; });
    v_.rijen.push_back(gok);
    v_.aantallen.push_back(static_cast<std::int32_t>(v_.mogelijk.size()));
    if (r == AantalRijen) {
        ++telling_["row 12 assessed"];
    }
    // Tested before the challenge, because a correct guess may also leave a single code, and then
    // only GoedDlg may open. A win does not end the game: the same guess in a next row opens
    // GoedDlg again.
    if (gok == v_.geheim) {
        v_.onthuld = true;
        return {"GoedDlg"};
    }
    // One code is left and it was not the guess, so the player could know it. After row 12 there
    // is no turn left to use it, hence no message. Another wrong guess in a later row opens the
    // message again.
    if (v_.mogelijk.size() == 1 && r < AantalRijen) {
        return {"UitdagingDlg"};
    }
    return {};
}

void Aap::NaGebeurtenis(const Betekenis& b) {
    // For an index of 0 this wraps to a huge number, so only the cases whose controls carry a
    // position or row may use k.
    const auto k = static_cast<std::size_t>(b.index - 1);
    auto volgende = [](Letter l) {
        return l == quorvant::LaatsteLetter ? quorvant::EersteLetter : static_cast<Letter>(l + 1);
    };
    auto vorige = [](Letter l) {
        return l == quorvant::EersteLetter ? quorvant::LaatsteLetter : static_cast<Letter>(l - 1);
    };
    switch (b.werking) {
        case Werking::Beoordeel:
            // The reveal after row 12 can wait until here, since a twelfth row that misses the
            // code opens no message from which the board would be checked too early.
            if (v_.rijen.size() == AantalRijen) {
                v_.onthuld = true;
            }
            break;
        case Werking::Nieuw:
            // Read after the event, when the game has drawn its new code. The notepad, the logos
            // and the help text are not reset: they must survive a new game.
            v_.geheim = spelTrekking_->LaatsteCode();
            v_.rijen.clear();
            v_.aantallen.clear();
            v_.mogelijk = alle_;
            v_.onthuld = false;
            v_.invoer = quorvant::Code("ABCD");
            v_.markering.fill(Markering::Los);
            break;
        case Werking::Omhoog:
            // A fixed letter does not move, though the press still counts as an event.
            if (v_.markering[k] != Markering::Vastgezet) {
                v_.invoer[k] = volgende(v_.invoer[k]);
            }
            break;
        case Werking::Omlaag:
            if (v_.markering[k] != Markering::Vastgezet) {
                v_.invoer[k] = vorige(v_.invoer[k]);
            }
            break;
        case Werking::Vast:
            // Three presses lead back to the start: Los, Gemarkeerd, Vastgezet, Los.
            v_.markering[k] = v_.markering[k] == Markering::Los          ? Markering::Gemarkeerd
                              : v_.markering[k] == Markering::Gemarkeerd ? Markering::Vastgezet
                                                                         : Markering::Los;
            break;
        // The quick fill and "XXXX" replace all four letters, fixed ones included, and leave the
        // markings as they are.
        case Werking::Vul: v_.invoer = b.vul; break;
        case Werking::Reeks: v_.invoer = reeksTrekking_->LaatsteCode(); break;
        // While a message is open the main window's logo is out of reach, so the press belongs to
        // the information window.
        case Werking::Logo:
            (modalen_.empty() ? v_.logoIngedrukt : v_.infoLogoIngedrukt) = false;
            break;
        case Werking::Elimineer: v_.streepZichtbaar = true; break;
        case Werking::StreepWeg: v_.streepZichtbaar = false; break;
        // A click on the middle label strikes the letter out to Uit, whatever its place was.
        case Werking::StreepL: v_.streep[k] = Plaats::Uit; break;
        case Werking::StreepZijkant: v_.streep[k] = Plaats::Midden; break;
        // The In button is a switch: from the middle to In, and from either side back to the
        // middle. With the letter at Uit, a first press gives Midden and a second one In.
        case Werking::StreepIn: v_.streep[k] = v_.streep[k] == Plaats::Midden ? Plaats::In : Plaats::Midden; break;
        case Werking::StreepUit: v_.streep[k] = v_.streep[k] == Plaats::Midden ? Plaats::Uit : Plaats::Midden; break;
        case Werking::Herstel: v_.streep.fill(Plaats::Midden); break;
        case Werking::Memo: v_.memo = DlgBox1->Memo1->Text(); break;
        case Werking::Geen:
        case Werking::Sluiten:
        case Werking::Info: break;
    }
}

// Compares the complete state after each event, not only what the event touched, so an unwanted
// side effect elsewhere shows up at the event that caused it.
void Aap::Controleer() {
    const forms::TForm* open = modalen_.empty() ? nullptr : modalen_.back();
    Eis(Zelvar->Visible(), "the main window is hidden");
    Eis(StreepDlg->Visible() == v_.streepZichtbaar, v_.streepZichtbaar ? "the notepad is hidden" : "the notepad shows");
    const std::array<const forms::TForm*, 3> berichten{DlgBox1, GoedDlg, UitdagingDlg};
    for (const forms::TForm* dlg : berichten) {
        // The open message stays until the event that closes it; the others are hidden.
        if (dlg != open) {
            Eis(!dlg->Visible(), dlg->Name() + " shows while it is not open");
        }
    }

    const quorvant::Spel& spel = Zelvar->Spel();
    Eis(spel.GeheimeCode() == v_.geheim, "the hidden code is " + quorvant::Tekst(spel.GeheimeCode()) + ", drawn was " +
                                           quorvant::Tekst(v_.geheim));
    // RijNr is the row to be filled next: 1 in a new game and 13 after twelve rows.
    Eis(spel.RijNr() == static_cast<int>(v_.rijen.size()) + 1,
        "RijNr is " + std::to_string(spel.RijNr()) + " after " + std::to_string(v_.rijen.size()) + " rows");
    Eis(spel.Invoer() == v_.invoer, "Invoer is " + quorvant::Tekst(spel.Invoer()) + ", not " + quorvant::Tekst(v_.invoer));
    for (int r = 1; r <= static_cast<int>(v_.rijen.size()); ++r) {
        const LetterCode& rij = v_.rijen[static_cast<std::size_t>(r - 1)];
        // Earlier rows are scored anew at each check, so a row that changes later in the game is
        // found too.
        const Beoordeling vers = TelBeoordeling(rij, v_.geheim);
        Eis(spel.RijVan(r) == quorvant::BeoordeeldeRij{rij, vers},
            "the record's row " + std::to_string(r));
    }
    ControleerBord();
    ControleerInvoer();
    ControleerStreep();
    Eis(Zelvar->Image1->Picture() == (v_.logoIngedrukt ? IngedruktLogo() : Logo()),
        "the main window's logo");
    Eis(DlgBox1->Image1->Picture() == (v_.infoLogoIngedrukt ? IngedruktLogo() : Logo()),
        "the information window's logo");
    // While the information window is open its text may be changing under an event that is not yet
    // finished, so the comparison waits until it is closed.
    if (open != DlgBox1) {
        Eis(DlgBox1->Memo1->Text() == v_.memo, "the help text changed while its window was closed");
    }
}

void Aap::ControleerBord() {
    const auto rijen = static_cast<int>(v_.rijen.size());
    for (int r = 1; r <= AantalRijen; ++r) {
        const std::string rij = "row " + std::to_string(r);
        // Null for a row not yet played, whose cells must then hold one space and not an empty
        // text.
        const LetterCode* gok = r <= rijen ? &v_.rijen[static_cast<std::size_t>(r - 1)] : nullptr;
        for (std::size_t k = 0; k < 4; ++k) {
            EisTekst(Zelvar->p(r, static_cast<int>(k) + 1)->Text(), gok ? Tekst((*gok)[k]) : " ",
                     rij + " cell " + std::to_string(k + 1));
        }
        const Beoordeling vers = gok ? TelBeoordeling(*gok, v_.geheim) : Beoordeling{};
        EisTekst(Zelvar->bw(r)->Caption(), gok ? std::to_string(vers.Wit) : " ", rij + " white");
        EisTekst(Zelvar->bz(r)->Caption(), gok ? std::to_string(vers.Zwart) : " ", rij + " black");
    }
    // Beside row 1 stands the number of all codes, 12 to the power 4, before anything has been
    // guessed.
    EisTekst(Zelvar->Aantal(1)->Text(), "20736", "Aantal_1");
    for (int r = 2; r <= AantalRijen; ++r) {
        std::string verwacht = " ";
        // Row r shows what was left after row r - 1, stored at r - 2: after the first guess,
        // Aantal(2) shows aantallen[0]. The count after row 12 has no field on the board.
        if (r - 1 <= rijen) {
            const std::int32_t aantal = v_.aantallen[static_cast<std::size_t>(r - 2)];
            // Guards the monkey's own recount: the hidden code fits every row, so a count of 0
            // would be an error in the model or in the scoring.
            Eis(aantal >= 1, "the recount left no code after row " + std::to_string(r - 1));
            verwacht = std::to_string(aantal);
        }
        EisTekst(Zelvar->Aantal(r)->Text(), verwacht, "Aantal_" + std::to_string(r) + " (beside the recount)");
    }
    const QColor wit(255, 255, 255);
    const QColor zilver(192, 192, 192);
    for (int k = 1; k <= 4; ++k) {
        const std::string naam = "Code" + std::to_string(k);
        const QPalette kleuren = WidgetOf(*Zelvar->Code(k))->palette();
        EisTekst(Zelvar->Code(k)->Text(), v_.onthuld ? Tekst(v_.geheim[static_cast<std::size_t>(k - 1)]) : " ", naam);
        // The background must change together with the letters: silver while the code is hidden,
        // white once it is revealed.
        Eis(kleuren.color(QPalette::Base) == (v_.onthuld ? wit : zilver), naam + "'s background");
        Eis(kleuren.color(QPalette::Text) == QColor(0, 128, 0), naam + "'s letter is not green");
    }
}

void Aap::ControleerInvoer() {
    for (int k = 1; k <= 4; ++k) {
        const forms::TEdit* cel = Zelvar->Invul(k);
        const std::string tekst = cel->Text();
        const QColor kleur = WidgetOf(*cel)->palette().color(QPalette::Text);
        const std::string naam = "Invul" + std::to_string(k);
        const auto i = static_cast<std::size_t>(k - 1);
        // Asked before the comparison with the model, so that a cell with no valid letter at all
        // is reported differently from one with the wrong letter.
        Eis(tekst.size() == 1 && tekst[0] >= quorvant::EersteLetter && tekst[0] <= quorvant::LaatsteLetter,
            naam + " shows \"" + tekst + "\"");
        EisTekst(tekst, Tekst(v_.invoer[i]), naam);
        // Likewise in two steps: first whether the colour is a marking at all, then whether it is
        // the right one.
        Eis(kleur == Kleur(Markering::Los) || kleur == Kleur(Markering::Gemarkeerd) ||
                kleur == Kleur(Markering::Vastgezet),
            naam + "'s colour is none of the three markings");
        Eis(kleur == Kleur(v_.markering[i]), naam + "'s colour is the wrong marking");
    }
}

void Aap::ControleerStreep() {
    for (int i = 1; i <= AantalLetters; ++i) {
        const std::string x = Tekst(static_cast<Letter>(quorvant::EersteLetter + i - 1));
        const std::string z = StreepDlg->Z(i)->Caption();
        const std::string l = StreepDlg->L(i)->Caption();
        const std::string w = StreepDlg->W(i)->Caption();
        const std::string rij = "notepad row " + x + " shows \"" + z + "\" \"" + l + "\" \"" + w + "\"";
        // The comparisons count as 0 or 1, so their sum is the number of places that show the
        // letter. The other two places must hold one space, which also rules out a letter from
        // another row.
        Eis((z == x) + (l == x) + (w == x) == 1 && (z == x || z == " ") && (l == x || l == " ") && (w == x || w == " "),
            rij + ": not its letter in exactly one place");
        const Plaats p = v_.streep[static_cast<std::size_t>(i - 1)];
        // Each place must show the letter exactly when the model puts it there.
        Eis((z == x) == (p == Plaats::In) && (l == x) == (p == Plaats::Midden) && (w == x) == (p == Plaats::Uit),
            rij + ": the wrong place");
    }
}

// Can be called from deep inside nested modal loops, with windows open and events half done, so it
// does not try to unwind.
void Aap::Fout(const std::string& wat) {
    std::fprintf(stderr, "monkey: FAILED after event %ld of seed %llu: %s\n", nummer_,
                 static_cast<unsigned long long>(zaad_), wat.c_str());
    std::fprintf(stderr, "the last events:\n");
    for (const std::string& g : laatste_) {
        std::fprintf(stderr, "  %s\n", g.c_str());
    }
    std::fprintf(stderr, "reproduce: monkey --seed %llu --events %ld\n", static_cast<unsigned long long>(zaad_),
                 nummer_);
    std::fflush(stderr);
    // Ends the process without destructors or exit handlers; the buffered output is therefore
    // flushed just before.
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t zaad = 1;
    long gebeurtenissen = 20000;
    // Reads the arguments in pairs of option and value. When an option is repeated, the last value
    // counts.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string optie = argv[i];
        if (optie == "--seed") {
            // A value that does not start with a number becomes 0, here as well as for the events;
            // with 0 events only the check at start-up runs.
            zaad = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (optie == "--events") {
            gebeurtenissen = std::strtol(argv[i + 1], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: monkey [--seed N] [--events N]\n");
            return 2;
        }
    }
    // The program name plus whole pairs makes argc odd. An even count means an option without a
    // value, which the loop above has passed over.
    if (argc % 2 == 0) {
        std::fprintf(stderr, "usage: monkey [--seed N] [--events N]\n");
        return 2;
    }
    // The windows need no display: Qt's offscreen platform, unless the caller chose another.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Must be set before the Qt application is created, as Qt reads it at that moment.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Aap aap(zaad, gebeurtenissen);
    return aap.Speel();
}
