#pragma once

#include <utility>

/// Opens scenes and dialogs by their class.
class InterfaceFactory {
public:
    InterfaceFactory() = delete;

    template <class SceneClass>
    static auto openScene() {
        return SceneClass::openScene();
    }

    /// Opens the dialog with these arguments, and queues it to be shown.
    template <class DialogClass, class... Args>
    static void showDialog(Args... args) {
        DialogClass::openNode(std::move(args)...)->show(0);
    }
};
