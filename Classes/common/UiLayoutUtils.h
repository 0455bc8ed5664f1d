#pragma once

#include "layout/LoaderLibrary.h"

class UiLayoutUtils {
public:
    UiLayoutUtils() = delete;

    /// A new library of the engine's classes and of the widgets that any layout may name. Screens
    /// get theirs through `LayoutFile`.
    static layout::LoaderLibrary newCommonLibrary();
};
