/*
 * Turns the command line into either a preview of one source or a bake of a whole set, and the
 * outcome into an exit code. Exceptions from both paths end up in `main`, which prints them as
 * errors.
 */
#include "core/Bakery.h"
#include "preview/Preview.h"

#include <iostream>

namespace {

constexpr const char* Usage = "usage: bake SOURCES OUTPUT\n"
                              "       bake --preview SOURCE [SKIN] [ANIMATION] OUT.png\n";

int runBake(const std::string& sources, const std::string& output) {
    const bake::Report report = bake::bakeAll(sources, output);
    for (const std::string& error : report.errors) {
        std::cerr << "error: " << error << '\n';
    }
    if (!report.baked.empty()) {
        std::cout << "Baked " << report.baked.size() << " of " << sources << '\n';
    }
    // One error makes the run fail, even when other things were baked and counted above.
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(const std::vector<std::string>& arguments) {
    if (arguments.size() >= 3 && arguments[0] == "--preview" &&
        arguments.back().ends_with(".png")) {
        // The size check keeps this range valid: with exactly three arguments it is empty, and the
        // preview gets no choices.
        const std::vector<std::string> choices(arguments.begin() + 2, arguments.end() - 1);
        bake::writeFile(arguments.back(), bake::preview(arguments[1], choices));
        return EXIT_SUCCESS;
    }
    // A leading dash is refused here, so a mistyped option falls through to the usage text.
    if (arguments.size() == 2 && !arguments[0].starts_with('-')) {
        return runBake(arguments[0], arguments[1]);
    }
    std::cerr << Usage;
    return EXIT_FAILURE;
}

} // namespace

int main(int count, char** arguments) {
    try {
        return run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
