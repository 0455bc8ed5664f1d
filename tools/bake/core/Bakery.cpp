/*
 * Runs all bake jobs and keeps the output folder in step with them. Each job is planned on a
 * worker thread, and its products are made only if the fingerprint of its inputs has changed or a
 * product is missing. The outcomes are then gathered on the calling thread into a new manifest and
 * a report. Clashes must be looked for before the manifest is saved, since they clear fingerprints
 * in it.
 */
#include "core/Bakery.h"

#include "core/Manifest.h"
#include "kinds/Kinds.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace bake {
namespace {

struct Outcome {
    Record record;
    bool wasBaked = false;
    std::string error;
};

// Workers draw the next index from a shared counter, so a slow job holds up only its own thread.
// The call returns when all work is done, because the jthreads join as the vector is destroyed.
// The vector is declared after the counter so that the threads end before the counter does. An
// exception that escaped from the work would end the program.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0 when the number is unknown.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
}

bool areAllPresent(const std::vector<Path>& products, const Path& output) {
    return std::ranges::all_of(products, [&](const Path& path) { return exists(output / path); });
}

Outcome runJob(const Job& job, const Record& previous, const Path& output) {
    try {
        const Recipe recipe = job.plan();
        Record record{std::to_string(std::hash<std::string>()(recipe.inputs)), {}};
        // A source without a record has an empty fingerprint, which no hash equals, so it is
        // baked.
        if (record.fingerprint == previous.fingerprint &&
            areAllPresent(previous.products, output)) {
            return {previous, false, ""};
        }
        for (const auto& [path, content] : recipe.make()) {
            writeFile(output / path, content);
            record.products.push_back(path);
        }
        return {record, true, ""};
    } catch (const std::exception& error) {
        // The empty fingerprint makes the next bake try again, and the old products stay listed so
        // that removeStaleProducts leaves them alone.
        return {{"", previous.products}, false, job.source.string() + ": " + error.what()};
    }
}

/// Two sources that overwrite one another are both baked again, once that has been mended.
void reportClashes(Manifest& manifest, Report& report) {
    std::map<Path, Path> makers;
    for (auto& [source, record] : manifest) {
        for (const Path& product : record.products) {
            // The first source to claim a product stays its maker; each later one is reported
            // against it. Both lose their fingerprints, as the file can hold the content of only
            // one.
            if (const auto [maker, isFirst] = makers.emplace(product, source); !isFirst) {
                report.errors.push_back(source.string() + ": " + maker->second.string() +
                                        " makes " + product.string() + " too");
                record.fingerprint.clear();
                manifest.at(maker->second).fingerprint.clear();
            }
        }
    }
}

std::set<Path> allProducts(const Manifest& manifest) {
    std::set<Path> products;
    for (const auto& [source, record] : manifest) {
        products.insert(record.products.begin(), record.products.end());
    }
    return products;
}

// Compares the products of all sources together, so a file that has passed from one source to
// another is kept. The products of a deleted source go, because it has no record in the current
// manifest.
void removeStaleProducts(const Manifest& previous, const Manifest& current, const Path& output) {
    const std::set<Path> wanted = allProducts(current);
    for (const Path& product : allProducts(previous)) {
        if (!wanted.contains(product)) {
            std::filesystem::remove(output / product);
        }
    }
}

} // namespace

Report bakeAll(const Path& sourceRoot, const Path& output) {
    const Sources sources(sourceRoot);
    const std::vector<Job> jobs = listJobs(sources);
    const Manifest previous = loadManifest(output);

    // Sized beforehand, so that each thread writes to its own element and needs no lock.
    std::vector<Outcome> outcomes(jobs.size());
    const auto nameOf = [&](const Job& job) { return job.source.lexically_proximate(sourceRoot); };
    forEachInParallel(jobs.size(), [&](std::size_t index) {
        const auto found = previous.find(nameOf(jobs[index]));
        const Record record = found == previous.end() ? Record() : found->second;
        outcomes[index] = runJob(jobs[index], record, output);
    });

    Report report{{}, sources.library.errors()};
    Manifest current;
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        const Outcome& outcome = outcomes[index];
        current[nameOf(jobs[index])] = outcome.record;
        if (outcome.wasBaked) {
            report.baked.push_back(nameOf(jobs[index]));
        } else if (!outcome.error.empty()) {
            report.errors.push_back(outcome.error);
        }
    }
    reportClashes(current, report);
    removeStaleProducts(previous, current, output);
    saveManifest(output, current);
    return report;
}

} // namespace bake
