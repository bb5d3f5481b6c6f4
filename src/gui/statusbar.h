// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QStatusBar;
class QToolButton;

// The main window's status bar holds indicators at its right end, each a
// flat tool button that reads like a label and acts when clicked (the angle
// unit switches). Each new one goes after those already there.
QToolButton* AddStatusIndicator(QStatusBar* bar, const char* name);
