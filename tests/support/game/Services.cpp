/*
 * Stands in for the online services with a folder of text files, to which a system property points
 * the Java side while a Services object lives. The setters append lines to these files and return
 * the object for chaining. Logging in and reading state both settle first: they wait for the Java
 * workers and step the stage, so that answers have arrived. Analytics hits come from the captured
 * log instead, and need no such object.
 */
#include "support/game/Services.h"

#include "GameSettings.h"
#include "bridge/QOJniCall.h"
#include "engine/files/FileSystem.h"
#include "services/Facebook.h"
#include "services/GooglePlus.h"
#include "support/CapturedLog.h"
#include "support/Java.h"
#include "support/Sandbox.h"

#include <array>
#include <fstream>

namespace support {

namespace fs = std::filesystem;

// The link and the copy throw when their target exists, so one writable folder takes one Services.
// The property is set last, when the folder is complete.
Services::Services(Stage& stage)
    : stage_(stage),
      folder_(fs::path(engine::FileSystem::instance().writableFolder()) / "services") {
    const fs::path example = buildFolder() / "example-services";
    fs::create_directories(folder_);
    fs::create_directory_symlink(example / "pictures", folder_ / "pictures");
    fs::copy_file(example / "services.properties", folder_ / "services.properties");
    set("video", "none");
    java::setProperty("hollopikku.services", folder_);
}

// Requests under way are finished while the property still names their folder.
Services::~Services() {
    awaitServices();
    qo::callStatic<std::string>("java/lang/System", "clearProperty", "hollopikku.services");
}

Services& Services::set(const std::string& key, const std::string& value) {
    // Of two lines with one key, the later holds.
    append("services.properties", key + " = " + value);
    return *this;
}

// A first friend "friend1" with two scores becomes "friend1 | g-friend1 | Friend 1 |
// pictures/aino.png | 1000 1000"; without scores the row ends at the last bar. The count runs on
// across calls, and the sixth friend gets "aino" again.
Services& Services::addFriend(const Friend& person) {
    constexpr std::array Portraits{"aino", "mateo", "zuri", "kenji", "elsa"};
    std::string row = person.id + " | g-" + person.id + " | " + person.name + " | pictures/" +
                      Portraits[friendCount_++ % Portraits.size()] + ".png |";
    for (const int score : person.scores) {
        row += " " + std::to_string(score);
    }
    append("friends.txt", row);
    return *this;
}

Services& Services::addFriends(int count, int lastLevel) {
    for (int n = 1; n <= count; ++n) {
        const std::string number = std::to_string(n);
        // The parentheses make `lastLevel` copies of one score; braces would list two numbers.
        addFriend({"friend" + number, "Friend " + number, std::vector(lastLevel, n * 1000)});
    }
    return *this;
}

Services& Services::addInvitableFriends(int count) {
    for (int n = 1; n <= count; ++n) {
        addFriend({"guest" + std::to_string(n), "Guest " + std::to_string(n)});
    }
    return *this;
}

Services& Services::addRequest(const std::string& friendId, const std::string& kind) {
    append("requests.txt", std::to_string(++requestCount_) + " | " + friendId + " | " + kind);
    return *this;
}

void Services::logInToFacebook() {
    facebook::logIn();
    settle();
}

void Services::signInToGoogle() {
    googlePlus::signIn();
    settle();
}

void Services::settle() {
    // Twice, because an answer's listener may make the next request.
    for (int round = 0; round < 2; ++round) {
        awaitServices();
        stage_.step();
    }
}

// A file that does not exist gives no lines.
std::vector<std::string> Services::state(const std::string& name) {
    settle();
    std::vector<std::string> lines;
    std::ifstream file(folder_ / "state" / name);
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

void Services::write(const std::string& name, const std::string& content) {
    writeFile("services/" + name, content);
}

void Services::append(const std::string& name, const std::string& line) {
    // The temporary stream closes with the statement, so the line is written before the next call.
    std::ofstream(folder_ / name, std::ios::app) << line << '\n';
}

void awaitServices() {
    qo::callStatic("com/kelvaro/services/Worker", "finishAll");
}

// A hit is logged for each tracker, so only the first one's lines are kept. With a first tracker
// T1, "T1 | screen | [VNOA] Home scene" becomes "screen | Home scene".
std::vector<std::string> takeAnalytics() {
    const std::string tracker = GameSettings::get().analyticsTrackers.front() + " | ";
    const std::string prefix = "[VNOA] ";
    std::vector<std::string> hits;
    for (std::string& line : capturedLog().takeDebug("analytics")) {
        if (line.starts_with(tracker)) {
            line.erase(0, tracker.size());
            if (const std::size_t at = line.find(prefix); at != std::string::npos) {
                line.erase(at, prefix.size());
            }
            hits.push_back(line);
        }
    }
    return hits;
}

} // namespace support
