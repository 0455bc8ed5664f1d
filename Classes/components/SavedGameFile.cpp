/*
 * Keeps the saved game in memory and reloads it only when the file's stamp has changed. Both
 * reading and writing refresh under the lock first, so they work from the file's present state.
 * Content that fails the hash check is presented as an empty map.
 */
#include "components/SavedGameFile.h"

#include "GameSettings.h"
#include "data/QOValueMap.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "support/QOHash.h"

#include <sys/stat.h>

namespace {

using engine::FileSystem;
using engine::Value;
using engine::ValueMap;

constexpr const char* FileName = "vno-game-data.plist";
constexpr const char* HashKey = "hash";

std::string integrityHash(const ValueMap& data) {
    // The map may already hold a hash entry, so the description has to come out the same whatever
    // that entry contains.
    return qo::generateSha1(qo::getDescription(data) + GameSettings::get().savedGameSalt);
}

bool isIntact(const Value& content) {
    if (content.type() != Value::Type::Map) {
        return false;
    }
    const ValueMap& data = content.asMap();
    // An empty map passes without a hash, so a missing file does not count as damaged.
    return data.empty() || content[HashKey].asString() == integrityHash(data);
}

} // namespace

Value SavedGameFile::read() {
    const std::scoped_lock lock(mutex_);
    refresh();
    return content_;
}

void SavedGameFile::write(ValueMap& data) {
    data[HashKey] = integrityHash(data);

    const std::scoped_lock lock(mutex_);
    refresh();
    // If the damaged file cannot be set aside, nothing is written and it stays in place.
    if (!damaged_ || FileSystem::setAside(stamp_->path)) {
        FileSystem::write(stamp_->path, engine::formatPropertyList(data));
    }
    // Forces a reload next time, even if the new file's stamp should equal the old one.
    stamp_.reset();
}

SavedGameFile::Stamp SavedGameFile::currentStamp() {
    std::string path = FileSystem::instance().writableFolder() + FileName;
    // Zeroed so that two stamps of a missing file compare equal.
    struct stat status {};
    const bool exists = ::stat(path.c_str(), &status) == 0;
    return {std::move(path),       exists, status.st_ino, status.st_size, status.st_mtim.tv_sec,
            status.st_mtim.tv_nsec};
}

void SavedGameFile::refresh() {
    // Taken before reading, so a change made during the read shows up as a different stamp next
    // time.
    Stamp stamp = currentStamp();
    if (stamp == stamp_) {
        return;
    }
    const Value content = stamp.exists ? engine::readPropertyList(stamp.path) : ValueMap();
    damaged_ = !isIntact(content);
    content_ = damaged_ ? ValueMap() : content;
    stamp_ = std::move(stamp);
}
