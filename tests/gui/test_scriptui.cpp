#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "scripterror.h"
#include "scriptui.h"

namespace {

// The fuzz target confines the driver's file answers to a scratch folder: no
// script can name a file outside it.
TEST(ScriptUi, ConfinedFileAnswersStayInTheirFolder) {
    std::ostringstream out;
    ScriptUiServices ui(out, QDateTime());
    EXPECT_EQ(ui.FileAnswer("/tmp/x.txt"), QStringLiteral("/tmp/x.txt")); // not confined
    ui.ConfineFilesTo(QStringLiteral("/scratch"));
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
