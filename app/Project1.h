// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The program module: start-up of the application and its five windows.
#pragma once

// Initialize, Title and the five CreateForm calls: everything before the event loop runs.
void Opstarten();

// Opstarten, then Run until the main window closes.
int Project1();
