/*
 * Turns requested file names into opened bundles. A request leaves an entry in downloads_ and
 * starts an index transfer unless one is running; the index's answer then moves each waiting entry
 * on to the cached copy or to a transfer of its own. An entry ends with a bundle or a failure
 * text, and the query methods just read that state, so callers poll it or await WaitDownload.
 */
#include "engine/assets/download_manager.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace Vyperon {
namespace {

// The bundles' index; ours is about 2.3 KB.
constexpr std::size_t kMaxIndexBytes = 1 << 20;

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Two lowercase digits for each byte, so 10 gives "0a". The digests are compared as text, so
    // the index must write them in lowercase too.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// Joins the name as it stands and relies on the check in StartDownload.
std::filesystem::path CachePath(const std::string& file) {
    return Engine::Current().DataDirectory() / "bundles" / file;
}

} // namespace

void DownloadManager::SetRootAddress(std::string url) {
    rootAddress_ = url.ends_with('/') ? std::move(url) : url + '/';
    // A running index transfer still asks the old address, so it is replaced. File transfers that
    // have already started go on from there.
    if (indexTransfer_) {
        indexTransfer_->Cancel();
        FetchIndex();
    }
}

void DownloadManager::StartDownload(const std::string& file) {
    // The name goes unescaped into both the address and the cache path, so one that escaping would
    // change is refused.
    if (file.starts_with('.') || file.empty() || PercentEncode(file) != file)
        throw std::invalid_argument("not a plain file name: " + file);
    if (IsRequested(file) && Failure(file).empty())
        return;
    // Also clears the failure of an earlier try; OnIndex would skip the entry otherwise.
    downloads_[file] = {};
    // Each batch of requests reads the index anew, so a retry sees a server that has been updated meanwhile.
    if (!indexTransfer_)
        FetchIndex();
}

void DownloadManager::FetchIndex() {
    indexTransfer_ = Http::Start(this, {.url = rootAddress_ + "index.json", .maxResponseBytes = kMaxIndexBytes},
                                 std::bind_front(&DownloadManager::OnIndex, this));
}

void DownloadManager::OnIndex(const Http::Response& response) {
    // Cleared first, so that the next StartDownload reads the index again.
    indexTransfer_.reset();
    for (auto& [file, download] : downloads_) {
        if (download.IsOver() || download.transfer)
            continue;
        // Caught file by file: a name that the index lacks fails alone, and the others go on.
        try {
            if (!response.Ok())
                throw AssetError("the index is not available: " + response.error);
            Fetch(file, FromJson<std::vector<IndexEntry>>(response.body, {.source = "index.json"}));
        } catch (const std::runtime_error& error) {
            download.failure = error.what();
        }
    }
}

void DownloadManager::Fetch(const std::string& file, const std::vector<IndexEntry>& index) {
    const auto entry = std::ranges::find(index, file, &IndexEntry::File);
    if (entry == index.end())
        throw AssetError("the server does not offer it");
    if (entry->Size > AssetBundle::kMaxFileBytes)
        throw AssetError("the bundle is too large");

    Download& download = downloads_.at(file);
    // A copy, because the parsed index is gone by the time OnFile checks the digest.
    download.expected = *entry;
    // The digest comes from the fresh index, so a cached file that has since changed on the server
    // is fetched again.
    if (const auto cached = ReadFile(CachePath(file)); cached && Sha256Hex(*cached) == entry->Sha256)
        download.bundle = std::make_shared<AssetBundle>(*cached);
    else
        download.transfer =
            Http::Start(this, {.url = rootAddress_ + file, .timeoutSeconds = 0, .maxResponseBytes = entry->Size},
                        std::bind_front(&DownloadManager::OnFile, this, file));
}

void DownloadManager::OnFile(const std::string& file, const Http::Response& response) {
    // Needs the entry to be in the map still, which is why Forget cancels the transfer of an entry
    // it removes.
    Download& download = downloads_.at(file);
    try {
        if (!response.Ok())
            throw AssetError(response.error);
        if (Sha256Hex(response.body) != download.expected.Sha256)
            throw AssetError("the file arrived damaged");
        // Opened before it is cached, so bytes that match the digest but do not open as a bundle
        // are not written.
        download.bundle = std::make_shared<AssetBundle>(response.body);
        // A full disk only costs the next start a download.
        Log::Guarded("Caching " + file, [&] { WriteFileAtomically(CachePath(file), response.body); });
    } catch (const AssetError& error) {
        download.failure = error.what();
    }
}

float DownloadManager::Progress(const std::vector<std::string>& files) const {
    double arrived = 0, total = 0;
    for (const std::string& file : files) {
        if (!IsRequested(file))
            continue;
        const Download& download = downloads_.at(file);
        // Zero until the index has arrived, so such a file has no weight yet. A finished file of
        // 30 bytes and a half-arrived one of 10 give 35 / 40 = 0.875.
        const auto size = static_cast<double>(download.expected.Size);
        total += size;
        arrived += download.bundle ? size : download.transfer ? size * download.transfer->Progress() : 0;
    }
    return total > 0 ? static_cast<float>(arrived / total) : 0;
}

std::shared_ptr<AssetBundle> DownloadManager::Finished(const std::string& file) const {
    return IsRequested(file) ? downloads_.at(file).bundle : nullptr;
}

std::string DownloadManager::Failure(const std::string& file) const {
    return IsRequested(file) ? downloads_.at(file).failure : std::string();
}

// Takes the name by value because the coroutine outlives the call's argument.
Routine DownloadManager::WaitDownload(std::string file) {
    StartDownload(file);
    // Asked anew each frame, so a Forget during the wait ends it instead of making at() throw.
    while (IsRequested(file) && !downloads_.at(file).IsOver())
        co_await NextFrame();
}

void DownloadManager::Forget(const std::string& file) {
    if (const auto entry = downloads_.extract(file); entry && entry.mapped().transfer)
        entry.mapped().transfer->Cancel();
}

void DownloadManager::ForgetFinished() {
    // Failed entries stay and keep their reason. A bundle lives on for those who still hold it.
    std::erase_if(downloads_, [](const auto& entry) { return entry.second.bundle != nullptr; });
}

} // namespace Vyperon
