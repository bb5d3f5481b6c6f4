// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A push button whose caption is a small formula of the letter z, drawn at
// paint time in the palette's button text colour: crisp at every scale and
// legible on a dark palette. Its text stays empty.
class SymbolButton : public QPushButton {
public:
    enum class Symbol {
        SquareRoot, // the root sign over z
        Conjugate,  // z with a bar above it
    };

    SymbolButton(Symbol symbol, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol symbol_;
};
