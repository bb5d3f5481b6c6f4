// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/parser.h"
#include "gui/calcform.h"
#include "gui/editlength.h"
#include "gui/uiservices.h"
#include "support/files.h"

namespace {

// Answers nothing, shows modal windows without blocking (as the driver does).
class QuietUi : public UiServices {
public:
    void ShowMessage(QWidget*, const QString&, const QString& text) override {
        messages.push_back(text.toStdString());
    }
    std::optional<QString> AskSaveFileName(QWidget*, const SaveProposal&) override {
        return std::nullopt;
    }
    bool AskPrint(QWidget*, QPrinter&) override { return false; }
    void AskPrinterSetup(QWidget*, QPrinter&) override {}
    void ShowModal(QDialog* dialog, std::function<void()>) override {
        dialogs.emplace_back(dialog);
        dialog->show();
    }
    bool OpenAddress(const QString&) override { return true; }
    QDateTime Now() override { return QDateTime(); }

    std::vector<std::string> messages;
    std::vector<std::unique_ptr<QDialog>> dialogs;
};

class EditLength : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTempDir("quadrel-editlength");
        ASSERT_FALSE(dir_.empty());
        ini_ = (dir_ / "Quadrel.ini").string();
        WriteBytes(ini_, "[Main]\r\nFirstStart=0\r\n");
    }
    void TearDown() override { RemoveTempDir(dir_); }
    std::filesystem::path dir_;
    std::string ini_;
};

// Every edit of the main window's pages, of a dialog it opens and of one
// added after the window was shown holds the parser's limit; an edit with a
// limit of its own keeps it.
TEST_F(EditLength, EveryEditHoldsTheParsersLimit) {
    QuietUi ui;
    CalcForm form(ui, ini_);
    auto* own = new QLineEdit(&form);
    own->setMaxLength(5);
    form.show();
    form.findChild<QAction*>(QStringLiteral("Options_Item"))->trigger();
    ASSERT_EQ(ui.dialogs.size(), 1u);
    auto* later = new QLineEdit(&form);
    later->show();
    auto* combo = new QComboBox(ui.dialogs[0].get());
    combo->setEditable(true);
    combo->show();

    int edits = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* edit = qobject_cast<QLineEdit*>(widget);
        if (edit == nullptr || edit == own) continue;
        ++edits;
        EXPECT_EQ(edit->maxLength(), kEditMaxLength) << edit->objectName().toStdString();
    }
    EXPECT_GT(edits, 30);
    EXPECT_EQ(own->maxLength(), 5);
    EXPECT_EQ(later->maxLength(), kEditMaxLength);
    EXPECT_EQ(combo->lineEdit()->maxLength(), kEditMaxLength);
    ui.dialogs.clear();
    form.close();
}

// A long text is held whole; one beyond the parser's limit is cut to a text
// the parser refuses as too long, never to one it would take.
TEST_F(EditLength, LongTextsAreHeldOrRefusedByTheParser) {
    QuietUi ui;
    CalcForm form(ui, ini_);
    form.show();
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("ax_Edit"));
    ASSERT_NE(edit, nullptr);
    const std::string held = "1" + std::string(32770, ' ') + "+1";
    edit->setText(QString::fromStdString(held));
    EXPECT_EQ(edit->text().toStdString(), held);
    EXPECT_EQ(EvaluateCode(TranslateFormula(held), 0).v[0], 2);

    edit->setText(QString::fromStdString("1" + std::string(kMaxFormulaLength, ' ') + "+1"));
    const std::string cut = edit->text().toStdString();
    EXPECT_EQ(cut.size(), static_cast<std::size_t>(kEditMaxLength));
    try {
        TranslateFormula(cut);
        ADD_FAILURE() << "a cut text was taken";
    } catch (const QuadrelError& e) {
        EXPECT_STREQ(e.what(), kMsgTooLong);
    }
    form.close();
}

} // namespace
