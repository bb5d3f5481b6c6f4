// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

#include "text/languages.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct AboutState;
class StablePalettes;
class UiServices;

// The About box: name and version, a notice per language, the machine's
// memory, the mail and user guide buttons, and the Easter date of a year.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    // In the language langOffset (the state's LangOffset).
    AboutBox(const AboutState& about, int langOffset, UiServices& ui, StablePalettes& palettes,
             QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widgets by group, each built by its function.
    void BuildHeader();
    void BuildNotices();
    void BuildEaster();
    void BuildFooter();
    void ApplyColours();
    void FormCreate();

    void Year_EditKeyDown();
    void OK_ButtonClick();
    void Mail_ButtonClick();
    void WWW_ButtonClick();

    const AboutState& about_;
    int langOffset_;
    UiServices& ui_;
    StablePalettes& palettes_; // the main window's

    // Header.
    QLabel* Label7;
    QLabel* Version;
    QLabel* Credit_Label;
    std::array<QLabel*, kLanguageCount> credits_{}; // Label_english ...; none for German
    QFrame* Bevel2;
    // Notices, by language number.
    std::array<QPlainTextEdit*, kLanguageCount> memos_{}; // Memo_german ...
    // Easter.
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* GregDate_Label;
    QLineEdit* Year_Edit;
    QFrame* Bevel1;
    // Footer: memory, icon, buttons.
    QLabel* Label3;
    QLabel* PhysMem;
    QLabel* Image1;
    QPushButton* Mail_Button;
    QPushButton* WWW_Button;
    QPushButton* OK_Button;
};
