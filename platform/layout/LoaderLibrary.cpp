#include "layout/LoaderLibrary.h"

#include "layout/Loaders.h"

namespace layout {

LoaderLibrary LoaderLibrary::standard() {
    LoaderLibrary library;
    library.add("Node", engine::make<NodeLoader>());
    library.add("Sprite", engine::make<SpriteLoader>());
    library.add("NineSlice", engine::make<NineSliceLoader>());
    library.add("Label", engine::make<LabelLoader>());
    library.add("ScrollView", engine::make<ScrollViewLoader>());
    library.add("ControlButton", engine::make<ControlButtonLoader>());
    return library;
}

void LoaderLibrary::add(std::string className, NodeLoader* loader) {
    loaders_[std::move(className)] = loader;
}

NodeLoader* LoaderLibrary::find(std::string_view className) const {
    const auto found = loaders_.find(className);
    return found == loaders_.end() ? nullptr : found->second.get();
}

} // namespace layout
