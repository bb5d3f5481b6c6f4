// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QPalette>
#include <QPushButton>
#include <cstddef>
#include <vector>

// Palettes that keep their identity from one window to the next. The style
// keeps what it draws in the application's pixmap cache under the palette's
// cache key, and a palette set on a new widget always gets a new key: a
// window that draws its controls in colours of its own would leave a set of
// pixmaps (and Qt's keys for them) behind at every opening. A control that
// draws with Stable(its palette) finds what an earlier window drew instead.
// Owned by the main window, which outlives every other window.
class StablePalettes {
public:
    // A copy of the kept palette equal to `palette` (the same colours; the
    // copy has its cache key), which is kept now if there is none yet.
    QPalette Stable(const QPalette& palette);

private:
    // A handful is plenty: one per colour scheme in use; the oldest goes first.
    static constexpr std::size_t kKept = 8;
    std::vector<QPalette> kept_;
};

// The two controls the style draws through its pixmap cache, drawn as Qt
// draws them but with the kept palette of their colours. For the controls
// of a window that sets colours of its own.
class StablePushButton : public QPushButton {
public:
    StablePushButton(StablePalettes& palettes, const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StablePalettes& palettes_;
};

class StableComboBox : public QComboBox {
public:
    StableComboBox(StablePalettes& palettes, QWidget* parent);

protected:
    // Without a placeholder text, which the program's lists do not use.
    void paintEvent(QPaintEvent* event) override;

private:
    StablePalettes& palettes_;
};
