// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "geometry/viewscene.h"

// The scene as plain text, one line per item in the scene's order, for the
// driver and the tests. The words are fixed English (not translated); the
// numbers are NumText with `precision`, written as the report writes them:
//   P1 point (1 ;2 ;3)
//   G2 line x= (0 ;1 ;1) + t * (0 ;0 ;1)
//   E1 plane x= (0 ;0 ;0) + t * (1 ;0 ;0) + s * (0 ;1 ;0)
//   K2 sphere m = (0 ;0 ;3); r = 5
//   intersection point (1 ;0 ;0)
//   intersection line x= (1 ;0 ;0) + t * (0 ;1 ;0)
//   intersection circle m = (0 ;0 ;0); r = 4; n = (0 ;0 ;-1)
//   touching point (0 ;0 ;0)
//   foot point (0 ;0 ;0)
//   perpendicular (0 ;0 ;1) - (0 ;0 ;0)
//   common perpendicular (0 ;0 ;0) - (0 ;1 ;0)
//   nearest point (0 ;0 ;4)
//   P1´ mirror image (7 ;10 ;3)
std::vector<std::string> ViewSceneText(const ViewScene& scene, int precision);

// The English word of a shape ("point", "line", "plane", "sphere", "segment",
// "circle") and of a result ("intersection point", ...; "" for None).
const char* ViewShapeWord(ViewShape s);
const char* ViewResultWord(ViewResult r);
