#pragma once

// The coordinate page's stored state.
struct CoordPageState {
    int KKugelZ_ItemIndex = 0; // 0: theta from the z axis, 1: from the xy plane
};
