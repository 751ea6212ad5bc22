// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The table of free stand-ins for the Windows font families.
#include "forms/platform/StandIns.h"

#include <QFont>
#include <QString>

#include <array>
#include <utility>

namespace forms {

void InsertStandIns(const char* sans, const char* serif) {
    const std::array<std::pair<const char*, const char*>, 4> standIns{{
        {"MS Sans Serif", sans},
        {"Small Fonts", sans},
        {"Times New Roman", serif},
        {"Verdana", "DejaVu Sans"},
    }};
    for (const auto& [original, standIn] : standIns) {
        QFont::insertSubstitution(QString::fromLatin1(original), QString::fromLatin1(standIn));
    }
}

}  // namespace forms
