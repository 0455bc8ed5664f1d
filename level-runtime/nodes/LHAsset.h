#pragma once

#include "nodes/LHPhysicalNode.h"

/// A node whose children come from an asset file: a piece of level that many levels place.
class LHAsset : public LHPhysicalNode<> {
public:
    /// Null, with an error line, when the asset file is one that is being loaded round it.
    static LHAsset* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);
    /// An asset made at run time. When the file cannot be read it stays empty and out of `parent`.
    static LHAsset* createWithName(std::string name, const std::string& assetFileName,
                                   engine::Node* parent);

    /// Without a readable "assetFile" the children come from the entry itself.
    bool initWithDictionary(const LHDictionary& entry, engine::Node* parent) override;
    bool isAsset() const override { return true; }

    /// The polygons that the asset file holds under the UUID; empty when it holds none.
    LHArray tracedFixturesWithUUID(std::string_view uuid) const;

private:
    static bool isLoadingAround(const engine::Node* node, const std::string& fileName);
    void loadFile(const std::string& fileName, const LHDictionary& file);

    LHDictionary tracedFixtures_;
    /// Set only while the file's children are being made.
    std::string loadingFileName_;
};
