// Fetches bundles from the asset server in the background and keeps them on disk. The server's index.json gives each
// file's size and digest; a file that does not match is neither opened nor cached.
#pragma once

#include "engine/assets/bundle.h"
#include "engine/core/fields.h"
#include "engine/net/http.h"
#include "engine/scene/engine.h"

namespace Vyperon {

class DownloadManager final : public EngineService {
public:
    static DownloadManager& Instance() { return Engine::Service<DownloadManager>(); }

    // The folder that holds the index and the bundles.
    void SetRootAddress(std::string url);

    // Does nothing for a file that is under way or finished, and tries a failed one again. The name also names the
    // cached file, so it must be a plain one that comes from the program.
    void StartDownload(const std::string& file);
    bool IsRequested(const std::string& file) const { return downloads_.contains(file); }
    // By bytes, from 0 to 1.
    float Progress(const std::vector<std::string>& files) const;
    // Null until the file has arrived.
    std::shared_ptr<AssetBundle> Finished(const std::string& file) const;
    // Why it will not arrive; empty while it may.
    std::string Failure(const std::string& file) const;
    // Starts the download and waits until it has finished or failed.
    Routine WaitDownload(std::string file);
    void Forget(const std::string& file);
    // Every file that has arrived; those under way go on.
    void ForgetFinished();

private:
    struct IndexEntry {
        std::string File;
        std::size_t Size = 0;
        std::string Sha256;
        VY_FIELDS(File, Size, Sha256)
    };
    struct Download {
        IndexEntry expected;
        std::shared_ptr<Http::Transfer> transfer;
        std::shared_ptr<AssetBundle> bundle;
        std::string failure;

        bool IsOver() const { return bundle || !failure.empty(); }
    };

    void FetchIndex();
    void OnIndex(const Http::Response& response);
    void Fetch(const std::string& file, const std::vector<IndexEntry>& index);
    void OnFile(const std::string& file, const Http::Response& response);

    std::string rootAddress_;
    std::shared_ptr<Http::Transfer> indexTransfer_;
    std::map<std::string, Download> downloads_;
};

} // namespace Vyperon
