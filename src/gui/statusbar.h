// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QStatusBar;
class QToolButton;

// The main window's status bar holds indicators at its right end, each a
// flat tool button that reads like a label and acts when clicked (the angle
// unit switches). Each new one goes after those already there.
QToolButton* AddStatusIndicator(QStatusBar* bar, const char* name);

// A note at the status bar's left end: its text, cut with an ellipsis where
// the bar is too narrow for it, and whole as its tooltip.
class StatusNote : public QLabel {
public:
    using QLabel::QLabel;
    void SetNote(const QString& note);

protected:
    void paintEvent(QPaintEvent* event) override;
};
StatusNote* AddStatusNote(QStatusBar* bar, const char* name);
