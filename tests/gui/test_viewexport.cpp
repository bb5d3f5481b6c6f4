// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <optional>
#include <string>

#include "core/error.h"
#include "geometry/viewscene.h"
#include "gui/viewcanvas.h"
#include "gui/viewexport.h"
#include "support/errorof.h"
#include "support/files.h"

namespace {

enum class Want { Png, Svg, Error };

struct ExportCase {
    const char* name;
    std::string file; // in the scratch folder; "" is the folder itself
    std::optional<std::string> before;
    QSize canvas;
    Want want;
};

// The picture is written as PNG or SVG by the name; a failure (no folder, a
// folder as the name, a picture that cannot be made) gives the error and
// leaves what was there.
TEST(ViewExport, WritesPictureOrLeavesTheOldFile) {
    const std::filesystem::path dir = MakeTempDir("quadrel-viewexport");
    ASSERT_FALSE(dir.empty());
    const ExportCase cases[] = {
        {"a new PNG", "view.png", std::nullopt, {200, 150}, Want::Png},
        {"SVG by the name, in any case", "VIEW.SVG", std::nullopt, {200, 150}, Want::Svg},
        {"an old file is replaced", "old.png", "old bytes", {120, 90}, Want::Png},
        {"a name without suffix is a PNG", "picture", std::nullopt, {80, 60}, Want::Png},
        {"no such folder", "nodir/view.png", std::nullopt, {200, 150}, Want::Error},
        {"a folder as the name", "", std::nullopt, {200, 150}, Want::Error},
        {"no picture to write: the old file stays", "kept.png", "old bytes", {0, 0}, Want::Error},
    };
    ViewCanvas canvas;
    canvas.SetScene(BuildViewScene(TVektor{1, 2, 3}, TKugel{{0, 0, 0}, 2}, {}), 15);
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = c.file.empty() ? dir : dir / c.file;
        if (c.before) WriteBytes(path, *c.before);
        canvas.resize(c.canvas);
        const std::string error =
            ErrorOf([&] { SaveViewPicture(canvas, QString::fromStdString(path.string())); });
        if (c.want == Want::Error) {
            EXPECT_EQ(error, FormatMessage(kMsgCannotWrite, path.string()));
            // What was there stays: the old file, the folder, or nothing.
            if (c.before)
                EXPECT_EQ(ReadBytes(path), *c.before);
            else
                EXPECT_EQ(std::filesystem::exists(path), c.file.empty());
            continue;
        }
        EXPECT_EQ(error, "");
        if (c.want == Want::Png) {
            const QImage image(QString::fromStdString(path.string()), "PNG");
            EXPECT_EQ(image.size(), c.canvas);
        } else {
            const std::string svg = ReadBytes(path);
            EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
            EXPECT_NE(svg.find("<svg"), std::string::npos);
        }
    }
    // Only the files written remain: no temporary file is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 5);
    RemoveTempDir(dir);
}

} // namespace
