/*
 * Stores typed values in an SQLite file, closes and reopens it, and damages it in between to see
 * how the store recovers. The store is a shared object that follows the writable folder, so the
 * fixture switches folders to make it let go of its file. Each recovery is checked three ways: by
 * the value read, by one log line, and by the store still taking new values.
 */
#include "engine/files/KeyValueStore.h"

#include "engine/files/FileSystem.h"
#include "support/CapturedLog.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::FileSystem;
using engine::KeyValueStore;

class KeyValueStoreTest : public testing::Test {
protected:
    /// Closes the store, by pointing it at another folder, for as long as `meanwhile` takes.
    void reopen(const std::function<void()>& meanwhile = [] {}) {
        FileSystem::instance().setWritableFolder(folder + "elsewhere");
        // This read makes the store move to the other folder. Getting the fallback proves that the
        // file in the original folder is no longer in use, so `meanwhile` may change it.
        EXPECT_EQ(store.getInt("int", -1), -1);
        meanwhile();
        FileSystem::instance().setWritableFolder(folder);
    }

    KeyValueStore& store = KeyValueStore::instance();
    const std::string folder = FileSystem::instance().writableFolder();
    const std::string path = folder + "preferences.sqlite";
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopening) {
    // A key with quotes and SQL in it must be treated as plain data, and "007" must stay text and
    // not turn into 7.
    const std::string awkward = "'); DROP TABLE entries; -- ∞";
    store.setInt("int", -7);
    store.setBool("bool", false);
    store.setFloat("float", 0.1F);
    store.setString(awkward, "007");
    store.setString("empty", "");
    reopen();

    EXPECT_EQ(store.getInt("int"), -7);
    EXPECT_FALSE(store.getBool("bool", true));
    EXPECT_EQ(store.getFloat("float"), 0.1F);
    EXPECT_EQ(store.getString(awkward), "007");
    // A stored empty string counts as a value, so the fallback is not used.
    EXPECT_EQ(store.getString("empty", "fallback"), "");
    EXPECT_EQ(store.getString("missing", "fallback"), "fallback");
}

TEST_F(KeyValueStoreTest, ADamagedFileIsSetAsideAndTheStoreWorks) {
    constexpr int SecondPage = 4096;
    // Offset 0 destroys the file header; 4096 leaves the first page intact, so the damage lies
    // deeper. The second file gets the suffix "-2" because the first round has already taken the
    // plain name.
    for (const auto& [offset, keptAs] : {std::pair{0, ".damaged"}, {SecondPage, ".damaged-2"}}) {
        store.setInt("int", 1);
        reopen([&] { std::fstream(path).seekp(offset) << std::string(200, 'x'); });

        EXPECT_EQ(store.getInt("int", -1), -1);
        EXPECT_EQ(support::capturedLog().take("damaged"), 1);
        EXPECT_TRUE(std::filesystem::exists(path + keptAs));
    }
    store.setInt("int", 2);
    reopen();
    EXPECT_EQ(store.getInt("int"), 2);
}

TEST_F(KeyValueStoreTest, AFileWithADamagedColumnNameIsSetAsideToo) {
    store.setInt("int", 1);
    reopen([&] {
        // The file stays a valid database, but one byte of its table definition changes, turning
        // "value" into "walue".
        const std::size_t column = engine::FileSystem::instance().read(path).value().find("value");
        std::fstream(path).seekp(static_cast<std::streamoff>(column)) << 'w';
    });

    store.setInt("int", 2);
    EXPECT_EQ(store.getInt("int"), 2);
    EXPECT_EQ(support::capturedLog().take("damaged"), 1);
}

TEST_F(KeyValueStoreTest, WithoutAUsableFileItWorksInMemory) {
    // A folder in the file's place cannot be opened as a database.
    std::filesystem::create_directory(path);
    store.setInt("int", 3);
    EXPECT_EQ(store.getInt("int"), 3);
    EXPECT_EQ(support::capturedLog().take("changes will be lost"), 1);
}

} // namespace
