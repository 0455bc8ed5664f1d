#pragma once

#include "core/Bakery.h"
#include "engine/files/FileSystem.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace bake {

/// Bakes sources that the test writes, and has the engine find the products by their paths.
class BakeTest : public support::EngineTest {
protected:
    BakeTest() {
        engine::FileSystem::instance().setAssetRoot(output_.string());
        bake();
    }

    void write(const Path& source, std::string_view text) { writeFile(sources_ / source, text); }

    void writeSvg(const Path& source, const std::string& content,
                  const std::string& attributes = R"(viewBox="0 0 4 4")") {
        write(source, "<svg " + attributes + '>' + content + "</svg>");
    }

    Report bake() { return bakeAll(sources_, output_); }

    /// The sources that a bake takes up; it must find no fault.
    std::vector<std::string> bakeCleanly() {
        const Report report = bake();
        EXPECT_THAT(report.errors, testing::IsEmpty());
        return {report.baked.begin(), report.baked.end()};
    }

    const Path sources_ = engine::FileSystem::instance().writableFolder() + "sources";
    const Path output_ = engine::FileSystem::instance().writableFolder() + "output";
};

} // namespace bake
