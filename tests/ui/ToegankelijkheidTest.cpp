// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// What a screen reader gets of the five windows through Qt's accessibility API: every control,
// its role, its text, the names of the controls without a caption, what the labels stand for,
// the input cells' Markering.
#include "tests/support/Vensters.h"

#include <QAccessible>

#include <map>
#include <set>

#include "forms/Bevel.h"
#include "forms/Edit.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Memo.h"
#include "forms/Panel.h"

using namespace venstertest;

namespace {

QAccessibleInterface* Interface(const forms::TControl* control) {
    return QAccessible::queryAccessibleInterface(WidgetOf(*control));
}

std::string Tekst(QAccessibleInterface* iface, QAccessible::Text soort) {
    return iface->text(soort).toStdString();
}

std::string Naam(const forms::TControl* control) { return Tekst(Interface(control), QAccessible::Name); }
std::string Beschrijving(const forms::TControl* control) {
    return Tekst(Interface(control), QAccessible::Description);
}

// Every interface below `iface`, as a screen reader walks the tree from the window down.
void VerzamelObjecten(QAccessibleInterface* iface, std::set<QObject*>& objecten) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* kind = iface->child(i);
        ASSERT_NE(kind, nullptr);
        objecten.insert(kind->object());
        VerzamelObjecten(kind, objecten);
    }
}

// The text a control shows and where its interface must report it.
struct Verwacht {
    QAccessible::Role rol;
    std::string tekst;        // what the control shows now
    QAccessible::Text waar;   // where the interface must report that text
    bool naamNodig;           // a screen reader needs a name (or, for a label, a description)
};

Verwacht VerwachtVoor(const forms::TControl& control) {
    if (auto* edit = dynamic_cast<const forms::TEdit*>(&control)) {
        return {QAccessible::EditableText, edit->Text(), QAccessible::Value, true};
    }
    if (auto* memo = dynamic_cast<const forms::TMemo*>(&control)) {
        return {QAccessible::EditableText, memo->Text(), QAccessible::Value, true};
    }
    if (auto* label = dynamic_cast<const forms::TLabel*>(&control)) {
        // A label is named by what it shows, and a blank (" ") by nothing.
        const std::string caption = label->Caption();
        const bool blank = caption.find_first_not_of(' ') == std::string::npos;
        return {QAccessible::StaticText, blank ? "" : caption, QAccessible::Name, true};
    }
    if (auto* knop = dynamic_cast<const forms::TButton*>(&control)) {
        const bool benoemd = !WidgetOf(*knop)->accessibleName().isEmpty();
        return {QAccessible::Button, benoemd ? WidgetOf(*knop)->accessibleName().toStdString() : knop->Caption(),
                QAccessible::Name, true};
    }
    if (dynamic_cast<const forms::TImage*>(&control) != nullptr) {
        return {QAccessible::Graphic, "", QAccessible::Name, true};
    }
    if (dynamic_cast<const forms::TPanel*>(&control) != nullptr) {
        return {QAccessible::Border, "", QAccessible::Name, true};
    }
    // A bevel is a frame line only; there is nothing to say about it.
    EXPECT_NE(dynamic_cast<const forms::TBevel*>(&control), nullptr) << control.Name() << " is of a kind not checked";
    return {QAccessible::Border, "", QAccessible::Name, false};
}

// The objects for which Qt looked for an interface to build, as its factories are asked: Qt
// builds one and caches it whenever an object without one sends an accessibility event.
std::set<const QObject*> gevraagd;

QAccessibleInterface* Vraag(const QString&, QObject* object) {
    gevraagd.insert(object);
    return nullptr;
}

class ToegankelijkheidTest : public VenstersTest {
protected:
    // Each control of each window: in the window's tree, its kind's role, its current text,
    // and a name where a screen reader needs one.
    void VerwachtAllesBereikbaar() {
        for (const auto& form : Application().Forms()) {
            SCOPED_TRACE(form->Name());
            QAccessibleInterface* venster = QAccessible::queryAccessibleInterface(WidgetOf(*form));
            ASSERT_NE(venster, nullptr);
            // The main window is a window; the others, with their dialog frames, are dialogs.
            const bool hoofd = form == Application().MainForm();
            EXPECT_EQ(venster->role(), hoofd ? QAccessible::Window : QAccessible::Dialog);
            EXPECT_EQ(Tekst(venster, QAccessible::Name), form->Caption());
            std::set<QObject*> bereikbaar;
            VerzamelObjecten(venster, bereikbaar);
            for (const auto& control : form->Controls()) {
                SCOPED_TRACE(control->Name());
                QAccessibleInterface* iface = Interface(control.get());
                ASSERT_NE(iface, nullptr);
                EXPECT_TRUE(bereikbaar.count(WidgetOf(*control)) == 1) << "not in the window's tree";
                const Verwacht verwacht = VerwachtVoor(*control);
                EXPECT_EQ(iface->role(), verwacht.rol);
                const bool label = verwacht.rol == QAccessible::StaticText;
                if (!verwacht.tekst.empty() || label) {
                    EXPECT_EQ(Tekst(iface, verwacht.waar), verwacht.tekst);
                }
                if (verwacht.naamNodig) {
                    // A blank label still says what it stands for, in its description.
                    const std::string naam = Tekst(iface, label && verwacht.tekst.empty()
                                                              ? QAccessible::Description
                                                              : QAccessible::Name);
                    EXPECT_NE(naam.find_first_not_of(' '), std::string::npos) << "nothing to say: '" << naam << "'";
                }
            }
        }
    }
};

// Guards the tree, the roles and the texts: a control Qt cannot describe (a painted picture,
// a label whose name hides its digit, a blank read out as a space) is silent or wrong for a screen reader.
TEST_F(ToegankelijkheidTest, everyControlIsReachableWithARoleAndItsCurrentText) {
    VerwachtAllesBereikbaar();
    // Texts change during a game: the interfaces report the new ones, not the first.
    NieuwSpelMet({"ABCD"});
    Beoordeel("ABCC");
    Beoordeel("ABCD");
    ASSERT_EQ(Zelvar->bz(1)->Caption(), "3");
    Klik(Zelvar->Button13);
    Klik(StreepDlg->ZK(2));
    Klik(StreepDlg->L(3));
    VerwachtAllesBereikbaar();
}

// Guards the order in which a window and its labels and pictures register their own interfaces:
// an event sent before it (a title, a description, a text set while the control is made) makes
// Qt build and cache its generic interface for the object. A debug Qt then asserts in
// QAccessibleCache::insert at the registration; a release Qt keeps the stale one, which is what a
// screen reader gets with those events when the windows are made with accessibility on.
TEST_F(ToegankelijkheidTest, windowsLabelsAndPicturesHaveTheirOwnInterfaceBeforeTheyAnnounceAnything) {
    gevraagd.clear();
    {
        // Listening while the windows are made, and only then, even when making them fails.
        struct Luister {
            Luister() { QAccessible::installFactory(Vraag); }
            ~Luister() { QAccessible::removeFactory(Vraag); }
        } luister;
        Opstarten();
    }
    // The recorder sees requests: an edit box named as it is made gets Qt's own interface then.
    EXPECT_TRUE(gevraagd.count(WidgetOf(*Zelvar->p(1, 1))) == 1);
    for (const forms::TForm* form : Application().Forms()) {
        SCOPED_TRACE(form->Name());
        EXPECT_TRUE(gevraagd.count(WidgetOf(*form)) == 0) << "Qt built an interface for the window itself";
        for (const auto& control : form->Controls()) {
            if (dynamic_cast<const forms::TLabel*>(control.get()) || dynamic_cast<const forms::TImage*>(control.get())) {
                EXPECT_TRUE(gevraagd.count(WidgetOf(*control)) == 0)
                    << control->Name() << ": Qt built an interface before the layer registered its own";
            }
        }
    }
    VerwachtAllesBereikbaar();
}

// Guards the names of controls that show no caption or only a place, and that they stay apart.
TEST_F(ToegankelijkheidTest, controlsWithoutACaptionSayWhatTheyDoAndCellsTheirPlace) {
    const struct {
        const forms::TControl* control;
        const char* naam;
    } gevallen[] = {
        {Zelvar->Button5, "Letter 1 omhoog"},    {Zelvar->Button11, "Letter 3 omhoog"},
        {Zelvar->Button12, "Letter 4 omhoog"},   {Zelvar->Button7, "Letter 1 omlaag"},
        {Zelvar->Button9, "Letter 3 omlaag"},    {Zelvar->Button10, "Letter 4 omlaag"},
        {Zelvar->Vast1, "Markering positie 1"},  {Zelvar->vast3, "Markering positie 3"},
        {Zelvar->p(1, 1), "Rij 1 positie 1"},    {Zelvar->p(3, 1), "Rij 3 positie 1"},
        {Zelvar->p(3, 2), "Rij 3 positie 2"},    {Zelvar->p(12, 4), "Rij 12 positie 4"},
        {Zelvar->Aantal(1), "Aantal rij 1"},     {Zelvar->Aantal(12), "Aantal rij 12"},
        {Zelvar->Code(1), "Code positie 1"},
        {Zelvar->Code(4), "Code positie 4"},     {Zelvar->Invul(1), "Invoer positie 1"},
        {Zelvar->Invul(4), "Invoer positie 4"},  {Zelvar->Image1, "Logo"},
        {DlgBox1->Image1, "Logo"},               {StreepDlg->ZK(1), "A naar In"},
        {StreepDlg->ZK(2), "B naar In"},         {StreepDlg->WK(2), "B naar Uit"},
        {StreepDlg->WK(12), "L naar Uit"},
    };
    for (const auto& geval : gevallen) {
        EXPECT_EQ(Naam(geval.control), geval.naam) << geval.control->Name();
    }
    // No two controls of a window that a player uses say the same, name and description
    // together (the picture stores aside).
    for (const auto& form : Application().Forms()) {
        std::map<std::string, std::string> gezien;
        for (const auto& control : form->Controls()) {
            if (dynamic_cast<forms::TImage*>(control.get()) != nullptr || dynamic_cast<forms::TBevel*>(control.get())) {
                continue;
            }
            const std::string gezegd = Naam(control.get()) + " | " + Beschrijving(control.get());
            const auto [plek, nieuw] = gezien.emplace(gezegd, control->Name());
            EXPECT_TRUE(nieuw) << form->Name() << ": " << control->Name() << " and " << plek->second
                               << " both say '" << plek->first << "'";
        }
    }
}

// Guards what the labels say: the digit or letter they show as the name (a label named by
// what it stands for hides it), what they stand for as the description, nothing for a blank.
TEST_F(ToegankelijkheidTest, labelsSayWhatTheyShowAndDescribeWhatTheyStandFor) {
    NieuwSpelMet({"ABCD"});
    Beoordeel("ABCC");  // 3 black, 0 white
    Klik(Zelvar->Button13);
    Klik(StreepDlg->ZK(3));  // C moves to In
    const struct {
        const forms::TControl* label;
        const char* naam;
        const char* beschrijving;
    } gevallen[] = {
        {Zelvar->bz(1), "3", "zwart, rij 1"},      {Zelvar->bw(1), "0", "wit, rij 1"},
        {Zelvar->bz(2), "", "zwart, rij 2"},       {Zelvar->bw(12), "", "wit, rij 12"},
        {Zelvar->FindComponent("Label1"), "1", ""}, {StreepDlg->Z(3), "C", "In, rij C"},
        {StreepDlg->L(3), "", "midden, rij C"},    {StreepDlg->W(3), "", "Uit, rij C"},
        {StreepDlg->L(4), "D", "midden, rij D"},   {StreepDlg->W(12), "", "Uit, rij L"},
        {StreepDlg->Label1, "In                 Uit", ""},
    };
    for (const auto& geval : gevallen) {
        ASSERT_NE(geval.label, nullptr);
        SCOPED_TRACE(geval.label->Name());
        EXPECT_EQ(Naam(geval.label), geval.naam);
        EXPECT_EQ(Beschrijving(geval.label), geval.beschrijving);
    }
}

// Guards the Markering for a screen-reader user: it is the cell's colour, and the description
// must say the same after every step of the cycle, a quick fill and a new game.
TEST_F(ToegankelijkheidTest, inputCellDescriptionFollowsItsMarking) {
    const std::map<forms::TColor, std::string> woord = {
        {forms::clBlack, "los"}, {forms::clMaroon, "gemarkeerd"}, {forms::clRed, "vastgezet"}};
    const auto verwachtBeschrijving = [&](const char* wat) {
        for (int k = 1; k <= 4; ++k) {
            const forms::TEdit* cel = Zelvar->Invul(k);
            ASSERT_TRUE(woord.count(cel->FontColor())) << wat;
            EXPECT_EQ(Tekst(Interface(cel), QAccessible::Description), woord.at(cel->FontColor()))
                << wat << ", position " << k;
        }
    };
    forms::TButton* vast[] = {Zelvar->Vast1, Zelvar->Vast2, Zelvar->vast3, Zelvar->vast4};
    verwachtBeschrijving("at start");
    EXPECT_EQ(Tekst(Interface(Zelvar->Invul(1)), QAccessible::Description), "los");
    // Position k is stepped k times: 1 gemarkeerd, 2 vastgezet, 3 los again, 4 gemarkeerd.
    for (int k = 1; k <= 4; ++k) {
        for (int i = 0; i < k; ++i) {
            Klik(vast[k - 1]);
            verwachtBeschrijving("after a Vast click");
        }
    }
    EXPECT_EQ(Tekst(Interface(Zelvar->Invul(2)), QAccessible::Description), "vastgezet");
    Klik(Zelvar->AbcdKnop);
    Klik(Zelvar->RandomKnop);
    verwachtBeschrijving("after the quick fills");
    EXPECT_EQ(Tekst(Interface(Zelvar->Invul(1)), QAccessible::Description), "gemarkeerd");
    Klik(Zelvar->Button3);
    verwachtBeschrijving("after Nieuw");
    EXPECT_EQ(Tekst(Interface(Zelvar->Invul(4)), QAccessible::Description), "los");
}

}  // namespace
