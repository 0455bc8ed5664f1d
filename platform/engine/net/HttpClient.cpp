/*
 * Runs GET requests with libcurl's multi interface on one background thread and hands the results
 * back through the engine's scheduler. A request is set up on the calling thread, queued under a
 * mutex and moved into the running set by the network thread, which needs no lock for that set.
 * Once libcurl reports its end, the transfer leaves the set and travels with its response into a
 * posted task, which calls the callback.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr const char* Protocols = "http,https";
constexpr long TimeoutSeconds = 30;
constexpr long MaxRedirections = 5;
constexpr std::size_t MaxBodySize = 8 * 1024 * 1024;
constexpr int IdleMilliseconds = 60'000;

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* response) {
    std::string& body = static_cast<HttpResponse*>(response)->body;
    if (body.size() + count > MaxBodySize) {
        // A count other than the one given makes libcurl abort the transfer, so a body that
        // outgrows the limit ends as a failure; one of exactly 8 MiB passes.
        return 0;
    }
    body.append(bytes, count);
    return count;
}

/// One request. The network thread holds it from its start until it has ended.
struct Transfer {
    Transfer(const std::string& url, HttpCallback onEnd) : callback(std::move(onEnd)) {
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirections);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, TimeoutSeconds);
        // The signal handlers belong to the Java VM.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response);
    }
    ~Transfer() { curl_easy_cleanup(handle); }

    // libcurl holds the address of `response`, so a transfer must stay where it was built;
    // deleting the copies rules out moves too.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* const handle = curl_easy_init();
    HttpCallback callback;
    HttpResponse response;
};

/// Drives all transfers on one thread.
class Network {
public:
    Network() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

    ~Network() {
        thread_.request_stop();
        // The stop request does not interrupt a poll, which could otherwise sleep on for up to a
        // minute.
        curl_multi_wakeup(multi_);
        thread_.join();
        running_.clear();
        curl_multi_cleanup(multi_);
    }

    void start(std::shared_ptr<Transfer> transfer) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(transfer));
        // A wakeup sent outside a poll ends the next one at once, so a transfer queued just after
        // `startWaiting` does not wait for the timeout.
        curl_multi_wakeup(multi_);
    }

private:
    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startWaiting();
            int count = 0;
            curl_multi_perform(multi_, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
                // The message becomes invalid when its handle is removed, so its fields are passed
                // by value.
                finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(multi_, nullptr, 0, IdleMilliseconds, nullptr);
        }
    }

    void startWaiting() {
        const std::scoped_lock lock(mutex_);
        for (std::shared_ptr<Transfer>& transfer : waiting_) {
            CURL* handle = transfer->handle;
            curl_multi_add_handle(multi_, handle);
            running_.emplace(handle, std::move(transfer));
        }
        waiting_.clear();
    }

    void finish(CURL* handle, CURLcode result) {
        curl_multi_remove_handle(multi_, handle);
        std::shared_ptr<Transfer> transfer = std::move(running_.extract(handle).mapped());
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        // An answer of 404 still counts as a success here; without any answer the status stays 0.
        transfer->response.succeeded = result == CURLE_OK;
        transfer->response.status = static_cast<int>(status);
        scheduler_.post([transfer = std::move(transfer)] {
            // Taken out, so that what it holds is let go of on the engine thread.
            const HttpCallback callback = std::exchange(transfer->callback, nullptr);
            callback(std::move(transfer->response));
        });
    }

    Scheduler& scheduler_ = Director::instance().scheduler();
    CURLM* const multi_ = curl_multi_init();
    std::mutex mutex_;
    std::vector<std::shared_ptr<Transfer>> waiting_;
    std::map<CURL*, std::shared_ptr<Transfer>> running_;
    // Declared last, so that the thread starts after the members it uses are built.
    std::jthread thread_;
};

} // namespace

void httpGet(const std::string& url, HttpCallback callback) {
    auto transfer = std::make_shared<Transfer>(url, std::move(callback));
    static Network network;
    network.start(std::move(transfer));
}

} // namespace engine
