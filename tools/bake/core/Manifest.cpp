/*
 * Stores the records of the last bake as text and reads them back. Quoting keeps paths with spaces
 * whole.
 */
#include "core/Manifest.h"

#include <fstream>
#include <sstream>

namespace bake {
namespace {

/// A line for each source: its path, its fingerprint and its products, each in quotes.
constexpr const char* FileName = ".manifest";

} // namespace

Manifest loadManifest(const Path& output) {
    Manifest manifest;
    std::ifstream file(output / FileName);
    // A missing file ends the loop at once and leaves the manifest empty.
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        Path source;
        Record record;
        fields >> source >> std::quoted(record.fingerprint);
        for (Path product; fields >> product;) {
            record.products.push_back(product);
        }
        manifest[source] = std::move(record);
    }
    return manifest;
}

void saveManifest(const Path& output, const Manifest& manifest) {
    std::ostringstream text;
    for (const auto& [source, record] : manifest) {
        // The quotes also preserve an empty fingerprint, the mark of a failed or clashing source.
        // Without them, loading would take the first product for the fingerprint.
        text << source << ' ' << std::quoted(record.fingerprint);
        for (const Path& product : record.products) {
            text << ' ' << product;
        }
        text << '\n';
    }
    writeFile(output / FileName, text.str());
}

} // namespace bake
