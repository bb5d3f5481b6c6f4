// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTabWidget;

// Narrower tabs than the style's default, so that a page control's
// captions fit a fixed width in every language.
void UseNarrowTabs(QTabWidget* tabs);
