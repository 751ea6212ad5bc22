// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Free stand-ins put in for the Windows font families.
#include "forms/platform/StandIns.h"

#include <QFont>
#include <QString>

namespace forms {

void InsertStandIns(std::span<const StandIn> table) {
    for (const StandIn& standIn : table) {
        QFont::insertSubstitution(QString::fromLatin1(standIn.original), QString::fromLatin1(standIn.family));
    }
}

}  // namespace forms
