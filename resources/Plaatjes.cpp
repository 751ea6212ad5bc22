// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// Compiles the .xpm files beside this one into the program; they are the pictures' source.
#include "resources/Plaatjes.h"

namespace {
#include "info.xpm"
#include "logo.xpm"
#include "logo_ingedrukt.xpm"
}  // namespace

namespace quorvant::plaatjes {

const char* const* Logo() { return logo_xpm; }
const char* const* LogoIngedrukt() { return logo_ingedrukt_xpm; }
const char* const* InfoIcoon() { return info_xpm; }

}  // namespace quorvant::plaatjes
