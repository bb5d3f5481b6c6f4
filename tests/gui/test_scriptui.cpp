// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <sstream>
#include <string>

#include "gui/calcform.h"
#include "scripterror.h"
#include "scriptrunner.h"
#include "scriptui.h"

namespace {

// The fuzz target confines the driver's file answers to a scratch folder: no
// script can name a file outside it.
TEST(ScriptUi, ConfinedFileAnswersStayInTheirFolder) {
    std::ostringstream out;
    ScriptUiServices ui(out, QDateTime());
    EXPECT_EQ(ui.FileAnswer("/tmp/x.txt"), QStringLiteral("/tmp/x.txt")); // not confined
    ui.ConfineFilesTo(QStringLiteral("/scratch"));
    // Only a whole path component ".." climbs: "..." and "a..b" are ordinary names.
    // "sub/../../a.txt" ends one level above the folder, and "sub/.." is the folder itself, not a
    // file in it. The folders need not exist for an answer.
    const struct {
        const char* answer;
        const char* file; // nullptr: refused
    } cases[] = {
        {"a.txt", "/scratch/a.txt"}, {"nodir/a.txt", "/scratch/nodir/a.txt"},
        {"...", "/scratch/..."},     {"a..b/c", "/scratch/a..b/c"},
        {"/etc/passwd", nullptr},    {"..", nullptr},
        {"../a.txt", nullptr},       {"sub/../../a.txt", nullptr},
        {"sub/..", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        if (c.file != nullptr)
            EXPECT_EQ(ui.FileAnswer(c.answer).toStdString(), c.file);
        else
            EXPECT_THROW(ui.FileAnswer(c.answer), ScriptError);
    }
}

} // namespace

namespace {

// A confined run's grab writes its picture inside the folder and nowhere else.
TEST(ScriptUi, ConfinedGrabStaysInItsFolder) {
    QTemporaryDir scratch, outside;
    ASSERT_TRUE(scratch.isValid() && outside.isValid());
    const QString elsewhere = outside.filePath(QStringLiteral("x.png"));
    std::ostringstream out, err;
    {
        // The form is built on ui and the runner on both, so this order of declaration lets them
        // end in reverse, the runner first.
        ScriptUiServices ui(out, QDateTime());
        ui.ConfineFilesTo(scratch.path());
        // The ini path lies in the scratch folder too, which is removed with its contents at the
        // end of the test.
        CalcForm form(ui, scratch.filePath(QStringLiteral("Quadrel.ini")).toStdString());
        form.show();
        ScriptRunner runner(form, ui, out, err);
        // The first grab has a relative name and must succeed. The second names a file in another
        // folder that does exist, so a missing folder cannot be what stops it.
        std::istringstream script("grab Quadrel_PageControl in.png\n"
                                  "grab Quadrel_PageControl " +
                                  elsewhere.toStdString() + "\n");
        EXPECT_EQ(runner.Run(script), 2);
    }
    EXPECT_TRUE(QFileInfo::exists(scratch.filePath(QStringLiteral("in.png"))));
    EXPECT_FALSE(QFileInfo::exists(elsewhere));
    // The message must give the reason, since a missing picture alone could come from some other
    // failure.
    EXPECT_NE(err.str().find("outside"), std::string::npos) << err.str();
}

} // namespace
