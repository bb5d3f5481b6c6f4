// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/about.h"

#include <gtest/gtest.h>

namespace {

// Checks two helpers of the about page with tables: the user guide's file name for a language
// offset, and the mailto URL for an address setting. Offsets go in steps of 1000, and 3000 and
// 4000 share the English page.
TEST(About, UserGuideByLanguage) {
    const struct {
        int langOffset;
        const char* file;
    } cases[] = {
        {0, "quadrel-de.html"},    {1000, "quadrel-en.html"}, {2000, "quadrel-es.html"},
        {3000, "quadrel-en.html"}, {4000, "quadrel-en.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserGuideFileName(c.langOffset), c.file) << c.langOffset;
}

// Outer blanks are trimmed, and a blank setting leaves the recipient empty. The characters @ , +
// stay as they are, while ? & = # / and % are escaped, so "100%" becomes "100%25". Other letters
// are escaped by their UTF-8 bytes: ö gives %C3%B6.
TEST(About, MailAddressUrl) {
    const struct {
        const char* setting;
        const char* url;
    } cases[] = {
        {"", "mailto:?subject=Quadrel"},
        {"   ", "mailto:?subject=Quadrel"},
        {"team@quadrel.example", "mailto:team@quadrel.example?subject=Quadrel"},
        {" a.b+c@x.example ", "mailto:a.b+c@x.example?subject=Quadrel"},
        {"a@x.example,b@y.example", "mailto:a@x.example,b@y.example?subject=Quadrel"},
        // A setting names recipients only: it cannot add fields of its own.
        {"a@x.example?attach=/etc/passwd",
         "mailto:a@x.example%3Fattach%3D%2Fetc%2Fpasswd?subject=Quadrel"},
        {"a@x.example&body=x#y", "mailto:a@x.example%26body%3Dx%23y?subject=Quadrel"},
        {"100%@x.example", "mailto:100%25@x.example?subject=Quadrel"},
        {"Jörg@x.example", "mailto:J%C3%B6rg@x.example?subject=Quadrel"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MailAddressUrl(c.setting), c.url) << c.setting;
}

} // namespace
